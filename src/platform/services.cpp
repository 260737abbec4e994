// The services in force and the path helpers shared by every caller.
#include "platform/services.h"

#include <signal.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>
#include <climits>

namespace qv {

namespace {

// Keeps the one Services instance, installs the real services in it, and provides the path helpers
// and the naming of the program's hidden temporaries. A temporary's name carries its kind, its
// maker's process id and start time, and a counter; ReadTemporaryName parses that back out, and
// OwnerRuns checks /proc to tell a live maker from an ended one or a reused id. The default
// FolderRenames joins the folder to each bare name and asks RenameNoReplace. FolderIgnoresCase
// tests a folder by making a hidden folder there and looking it up under the upper-case form of
// its name.
struct ProcessFacts {
    char state = 0;
    quint64 started = 0;
};

// State and start time from /proc/<pid>/stat; false when it cannot be read.
bool ReadProcessFacts(qint64 pid, ProcessFacts& facts) {
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = file.readAll();
    // The command name in parentheses may hold anything, blanks and parentheses too.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return false;
    const QList<QByteArray> fields = line.mid(close + 1).simplified().split(' ');
    // Fields from the third (state) on; the start time is the twenty-second.
    if (fields.size() < 20 || fields.at(0).size() != 1)
        return false;
    bool ok = false;
    facts.state = fields.at(0).at(0);
    // Index 19 counts from field three, so it is field twenty-two; a value that is not a number
    // leaves ok false, though the state has already been stored.
    facts.started = fields.at(19).toULongLong(&ok);
    return ok;
}

const char* KindWord(TemporaryKind kind) {
    return kind == TemporaryKind::PartialCopy ? "copy" : "rename";
}

const char* KindEnding(TemporaryKind kind) {
    return kind == TemporaryKind::PartialCopy ? "part" : "tmp";
}

// Renames by paths: the folder joined to each name.
class JoinedRenames : public FileSystem::FolderRenames {
  public:
    JoinedRenames(FileSystem& files, const QString& folder) : files_(files), folder_(folder) {}
    FileSystem::RenameResult RenameNoReplace(const QString& from, const QString& to) override {
        return files_.RenameNoReplace(folder_ + from, folder_ + to);
    }

  private:
    FileSystem& files_;
    const QString folder_;
};

}  // namespace

std::unique_ptr<FileSystem::FolderRenames> FileSystem::RenamesIn(const QString& folder) {
    // Nothing is held open here: each rename is a plain RenameNoReplace on the joined paths, so
    // `folder` must end in "/" for the names to land inside it.
    return std::make_unique<JoinedRenames>(*this, folder);
}

TemporaryOwner ThisProcess() {
    // The cached owner is refreshed only when getpid changes, so a forked child reads its own
    // start time; the start time is 0 when /proc cannot be read.
    thread_local TemporaryOwner self;
    const qint64 pid = ::getpid();
    if (self.pid != pid) {
        ProcessFacts facts;
        self.pid = pid;
        self.started = ReadProcessFacts(pid, facts) ? facts.started : 0;
    }
    return self;
}

// For example, PartialCopy, n 7, pid 1234 and start time 5678 give
// ".quorvan-copy-1234-5678-7.part".
QString MakeTemporaryName(TemporaryKind kind, quint64 n, const TemporaryOwner& owner) {
    return QStringLiteral(".quorvan-%1-%2-%3-%4.%5")
        .arg(QLatin1String(KindWord(kind)))
        .arg(owner.pid)
        .arg(owner.started)
        .arg(n)
        .arg(QLatin1String(KindEnding(kind)));
}

TemporaryName ReadTemporaryName(const QString& name) {
    static const QRegularExpression shape(
        QStringLiteral("^\\.quorvan-(copy|rename)-([0-9]{1,10})-([0-9]{1,20})-[0-9]{1,20}\\.(part|tmp)$"));
    // Earlier versions named the file a ring of renames stepped aside as ".quorvan-<pid>-<n>.tmp".
    static const QRegularExpression earlierHolder(
        QStringLiteral("^\\.quorvan-([0-9]{1,10})-[0-9]{1,20}\\.tmp$"));
    if (!name.startsWith(QLatin1String(".quorvan-")))
        return {};
    TemporaryName out;
    bool pidOk = false;
    if (const QRegularExpressionMatch m = shape.match(name); m.hasMatch()) {
        const TemporaryKind kind =
            m.captured(1) == QLatin1String("copy") ? TemporaryKind::PartialCopy : TemporaryKind::RenameHolder;
        // The word and the ending must agree ("copy" with "part", "rename" with "tmp"); a mismatch
        // returns kind None.
        if (m.captured(4) != QLatin1String(KindEnding(kind)))
            return out;
        bool startOk = false;
        out.owner.pid = m.captured(2).toLongLong(&pidOk);
        out.owner.started = m.captured(3).toULongLong(&startOk);
        // A start time too large for quint64 makes the name not one of the program's own.
        if (!startOk)
            return {};
        out.kind = kind;
    } else if (const QRegularExpressionMatch e = earlierHolder.match(name); e.hasMatch()) {
        // The earlier form has no start time, so started stays 0, and OwnerRuns then accepts any
        // live process with that id.
        out.owner.pid = e.captured(1).toLongLong(&pidOk);
        out.kind = TemporaryKind::RenameHolder;
    }
    // Keeps only ids from 1 to INT_MAX, the range OwnerRuns can pass to kill as a pid_t.
    if (out.kind != TemporaryKind::None && (!pidOk || out.owner.pid <= 0 || out.owner.pid > INT_MAX))
        return {};
    return out;
}

bool OwnerRuns(const TemporaryOwner& owner) {
    if (owner.pid <= 0 || owner.pid > INT_MAX)
        return true;  // nothing to ask about: taken as running, so nothing is touched
    // Signal 0 sends nothing and only checks the id; only ESRCH proves the process is gone, while
    // EPERM (another user's process) goes on to the /proc check.
    if (::kill(static_cast<pid_t>(owner.pid), 0) != 0 && errno == ESRCH)
        return false;
    ProcessFacts facts;
    if (!ReadProcessFacts(owner.pid, facts))
        return true;
    if (facts.state == 'Z' || facts.state == 'X')
        return false;
    // A start time of 0 means unknown, so any live process with that id counts as the owner.
    return owner.started == 0 || facts.started == owner.started;
}

bool FileSystem::FolderIgnoresCase(const QString& folder) {
    // One counter for all folders and calls, so each try uses a name not tried before in this run.
    static quint64 counter = 0;
    const QString base = WithTrailingSlash(folder);
    for (int tries = 0; tries < 8; ++tries) {
        const QString name = MakeTemporaryName(TemporaryKind::PartialCopy, ++counter);
        const QString other = name.toUpper();
        // A name taken in either case is skipped: an existing upper-case entry would look like
        // case folding.
        if (Stat(base + name).exists() || Stat(base + other).exists())
            continue;
        try {
            MakeFolder(base + name);
        } catch (const PlatformError&) {
            return false;
        }
        // The upper-case name finds the folder just made only when the folder ignores case.
        const bool blind = Stat(base + other).exists();
        try {
            RemoveFolder(base + name);
        } catch (const PlatformError&) {
            // Empty, hidden, and named as the program's own.
        }
        return blind;
    }
    return false;
}

Services& services() {
    static Services instance;
    return instance;
}

void installRealServices() {
    Services& s = services();
    s.settings = makeIniSettingsStore();
    s.files = makePosixFileSystem();
    s.system = makeDesktopSystem();
    s.instance = makeLocalSocketSingleInstance();
}

QString ProgramFilePath(const QString& folder, const QString& name) {
    return WithTrailingSlash(folder) + name.toLower();
}

bool IsPlainProgramName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

bool NamesProgramFile(const QString& path, const QString& name) {
    if (!path.startsWith(QLatin1Char('/')) || !IsPlainProgramName(name) || path.contains(QChar(0)))
        return false;
    // Only the last component is compared, with the name lower-cased: "/opt/app/tool" names
    // "Tool".
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1) == ProgramFilePath(QString(), name);
}

// An empty path stays empty: turning it into "/" would quietly aim the caller at the root.
QString WithTrailingSlash(const QString& path) {
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

QString WithoutTrailingSlash(const QString& path) {
    QString result = path;
    while (result.size() > 1 && result.endsWith(QLatin1Char('/'))) result.chop(1);
    return result;
}

}  // namespace qv
