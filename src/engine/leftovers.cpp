#include "engine/leftovers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/message.h"
#include "core/state.h"
#include "core/windows.h"
#include "engine/filename.h"
#include "platform/services.h"

namespace qv {

namespace {

const QLatin1String kRecordEnding(".rows");

// The program's temporaries in the folder: as the last read of it saw them (the file list's, or
// Preview's), or read now when it has not been read.
QStringList NamesOf(const QString& folder) {
    QStringList names;
    if (fileSystem().TemporariesSeen(folder, names))
        return names;
    try {
        return fileSystem().FileNames(folder);
    } catch (const PlatformError&) {
        return {};
    }
}

// The holder a record belongs to, or "" for a name that is no record.
QString HolderOfRecord(const QString& name) {
    if (!name.endsWith(kRecordEnding))
        return {};
    const QString holder = name.chopped(kRecordEnding.size());
    return ReadTemporaryName(holder).kind == TemporaryKind::RenameHolder ? holder : QString();
}

// A ring of renames as its record gives it: rows[0] is the file that stepped aside to `holder` and
// the name it goes to last; the rows after it are the ring's other renames in the order they run.
struct RecordRing {
    QString holder;
    QList<QPair<QString, QString>> rows;
};
// What a record says: the rings it tells of, or the file a copy replaced.
struct Record {
    bool readable = false;
    QList<RecordRing> rings;
    bool undo = false;  // the rings are an undo's
    QString replacedHolder;
    QString replacedName;
    QString source;        // where the copy came from, "" when the record does not say
    bool undoing = false;  // an undo was taking the copy out of the replaced file's place
    QStringList holders() const {
        QStringList h;
        for (const RecordRing& r : rings) h << r.holder;
        if (!replacedHolder.isEmpty())
            h << replacedHolder;
        return h;
    }
};

// A record or note as it lies on disk, read only when it is a plain file of a sane size: a pipe or a
// device planted under a record's name must not hold the program up, nor a link lead elsewhere.
bool ReadPlainFile(const QString& path, QByteArray& data) {
    constexpr qint64 kMostBytes = 256 << 20;
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    QFile file;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMostBytes ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    data = file.readAll();
    return true;
}

// A name read from a record: one plain name of the record's own folder, or the record is refused.
bool PlainName(const QJsonValue& v, QString& name) {
    if (!v.isString())
        return false;
    name = v.toString();
    return IsUsableFileName(name);
}

bool HolderName(const QJsonValue& v, QString& name) {
    if (!v.isString())
        return false;
    name = v.toString();
    return ReadTemporaryName(name).kind == TemporaryKind::RenameHolder;
}

// An optional flag: absent is false, anything but a Boolean refuses the record.
bool Flag(const QJsonObject& o, const QString& key, bool& flag) {
    const QJsonValue v = o.value(key);
    flag = v.toBool();
    return v.isUndefined() || v.isBool();
}

bool ReadRing(const QJsonObject& o, RecordRing& ring) {
    const QJsonArray rows = o.value(QStringLiteral("rows")).toArray();
    if (!HolderName(o.value(QStringLiteral("holder")), ring.holder) || rows.isEmpty())
        return false;
    for (const QJsonValue& v : rows) {
        const QJsonArray row = v.toArray();
        QString old, neu;
        if (row.size() != 2 || !PlainName(row.at(0), old) || !PlainName(row.at(1), neu))
            return false;
        ring.rows.append({old, neu});
    }
    return true;
}

// The record `name` of `folder`. Every name in it must be a plain name of the folder and every
// temporary name of the program's own form; a record of one held file names that file's holder.
Record ReadRecord(const QString& folder, const QString& name) {
    Record r;
    const QString base = HolderOfRecord(name);
    QByteArray data;
    if (base.isEmpty() || !ReadPlainFile(folder + name, data))
        return r;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return r;
    const QJsonObject o = doc.object();
    if (o.contains(QStringLiteral("rings"))) {
        const QJsonArray rings = o.value(QStringLiteral("rings")).toArray();
        if (rings.isEmpty() || !Flag(o, QStringLiteral("undo"), r.undo))
            return r;
        for (const QJsonValue& v : rings) {
            RecordRing ring;
            if (!ReadRing(v.toObject(), ring))
                return r;
            r.rings.append(ring);
        }
    } else if (o.contains(QStringLiteral("replaced"))) {
        const QJsonValue source = o.value(QStringLiteral("source"));
        if (!HolderName(o.value(QStringLiteral("holder")), r.replacedHolder) || r.replacedHolder != base ||
            !PlainName(o.value(QStringLiteral("replaced")), r.replacedName) ||
            !Flag(o, QStringLiteral("undoing"), r.undoing) || !(source.isUndefined() || source.isString()))
            return {};
        r.source = source.toString();
        if (!r.source.isEmpty() && (!QDir::isAbsolutePath(r.source) || QDir::cleanPath(r.source) != r.source))
            return {};
    } else {
        RecordRing ring;
        if (!ReadRing(o, ring) || ring.holder != base)
            return r;
        r.rings.append(ring);
    }
    r.readable = true;
    return r;
}

// The records among the names whose maker is gone.
QStringList DeadRecords(const QStringList& names) {
    QStringList records;
    for (const QString& name : names) {
        if (!name.startsWith(QLatin1String(".quorvan-")))
            continue;
        const QString base = HolderOfRecord(name);
        if (!base.isEmpty() && !OwnerRuns(ReadTemporaryName(base).owner))
            records << name;
    }
    return records;
}

// A record is done with once none of the files it tells of is under its temporary name.
bool RecordDone(const Record& record, const QSet<QString>& present) {
    if (!record.readable)
        return false;
    for (const QString& h : record.holders())
        if (present.contains(h))
            return false;
    return true;
}

// What nobody needs any more: partial copies, and records whose held files are back, of makers gone.
QStringList Waste(const QString& folder, const QStringList& names) {
    QStringList waste;
    QSet<QString> present;
    for (const QString& name : names) {
        if (!name.startsWith(QLatin1String(".quorvan-")))
            continue;
        if (present.isEmpty())
            present = QSet<QString>(names.begin(), names.end());
        const TemporaryName t = ReadTemporaryName(name);
        if (t.kind == TemporaryKind::PartialCopy && !OwnerRuns(t.owner))
            waste << name;
    }
    for (const QString& name : DeadRecords(names))
        if (RecordDone(ReadRecord(folder, name), present))
            waste << name;
    return waste;
}

void RemoveFrom(const QString& folder) {
    if (folder.isEmpty())
        return;
    for (const QString& name : Waste(folder, NamesOf(folder))) {
        try {
            fileSystem().DeleteFile(folder + name, true);
        } catch (const PlatformError&) {
            // Waste that cannot go now goes another time.
        }
    }
}

[[noreturn]] void Refused(const QString& what, int error) {
    throw PlatformError(what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)), error);
}

// Data to disk, then the name into place; each step waits for the one before to be on disk. A
// failure keeps the system's error number, so that a full disk is told as one.
void WriteWhole(const QString& folder, const QString& name, const QByteArray& data) {
    static quint64 counter = 0;
    // A partial record is waste like a partial copy, and goes the same way.
    const QByteArray part =
        QFile::encodeName(folder + MakeTemporaryName(TemporaryKind::PartialCopy, ++counter));
    const QByteArray target = QFile::encodeName(folder + name);
    const QString what = QStringLiteral("Cannot write %1").arg(folder + name);
    const int fd = ::open(part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        Refused(what, errno);
    int error = 0;
    for (qsizetype at = 0; at < data.size();) {
        const ssize_t n = ::write(fd, data.constData() + at, static_cast<size_t>(data.size() - at));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            break;
        }
        at += n;
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error == 0 && ::rename(part.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(part.constData());
        Refused(what, error);
    }
    // The record's name must be on disk before the rename it tells of.
    const QByteArray dirPath = QFile::encodeName(folder);
    const int dir = ::open(dirPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || (::fsync(dir) != 0 && errno != EINVAL)) {
        error = errno;
        if (dir >= 0)
            ::close(dir);
        ::unlink(target.constData());
        Refused(what, error);
    }
    ::close(dir);
}

// ---- the user's note of the folders where files may be held aside ----

const QLatin1String kNoteName("held-aside.json");

// The folders this run has noted.
QSet<QString>& NotedByThisRun() {
    static QSet<QString> noted;
    return noted;
}

// A folder as the note keeps it: whole, clean, with a trailing "/".
QString NotedForm(const QString& folder) {
    return WithTrailingSlash(QDir::cleanPath(folder));
}

// The note read back: only whole, clean paths of folders count.
QStringList ReadNote(const QString& state) {
    QByteArray data;
    if (!ReadPlainFile(state + kNoteName, data))
        return {};
    const QJsonValue list = QJsonDocument::fromJson(data).object().value(QStringLiteral("folders"));
    QStringList folders;
    for (const QJsonValue& v : list.toArray()) {
        const QString folder = v.toString();
        if (QDir::isAbsolutePath(folder) && folder.endsWith(QLatin1Char('/')) &&
            NotedForm(folder) == folder && !folders.contains(folder))
            folders << folder;
    }
    return folders;
}

void MakeFolders(const QString& path) {
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString at;
    for (const QString& part : parts) {
        at += QLatin1Char('/') + part;
        if (::mkdir(QFile::encodeName(at).constData(), 0700) != 0 && errno != EEXIST)
            Refused(QStringLiteral("Cannot make %1").arg(at), errno);
    }
}

void WriteNote(const QString& state, const QStringList& folders) {
    if (folders.isEmpty()) {
        ::unlink(QFile::encodeName(state + kNoteName).constData());
        return;
    }
    MakeFolders(state);
    const QJsonObject note{{QStringLiteral("folders"), QJsonArray::fromStringList(folders)}};
    WriteWhole(state, kNoteName, QJsonDocument(note).toJson(QJsonDocument::Compact));
}

// Whether the folder holds a temporary name that `left` says is left there.
bool Holds(const QString& folder, const std::function<bool(const TemporaryOwner&)>& left) {
    QStringList names;
    try {
        names = fileSystem().FileNames(folder);
    } catch (const PlatformError&) {
        return true;  // not known: it stays noted
    }
    for (const QString& name : names) {
        if (!name.startsWith(QLatin1String(".quorvan-")))
            continue;
        const TemporaryName t = ReadTemporaryName(name);
        if (t.kind == TemporaryKind::RenameHolder && left(t.owner))
            return true;
    }
    return false;
}

}  // namespace

void NoteHeldAsideFolder(const QString& folder) {
    const QString noted = NotedForm(folder);
    if (NotedByThisRun().contains(noted))
        return;
    const QString state = systemServices().UserStateFolder();
    if (state.isEmpty())
        return;
    QStringList folders = ReadNote(state);
    if (!folders.contains(noted)) {
        folders << noted;
        WriteNote(state, folders);
    }
    NotedByThisRun().insert(noted);
    static const bool endsWithTheRun = [] {
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, [] { ForgetHeldAsideFolders(); });
        return true;
    }();
    (void)endsWithTheRun;
}

void ForgetHeldAsideFolders() {
    QSet<QString>& noted = NotedByThisRun();
    if (noted.isEmpty())
        return;
    const TemporaryOwner self = ThisProcess();
    QStringList done;
    for (const QString& folder : std::as_const(noted))
        if (!Holds(folder,
                   [&](const TemporaryOwner& o) { return o.pid == self.pid && o.started == self.started; }))
            done << folder;
    if (done.isEmpty())
        return;
    for (const QString& folder : done) noted.remove(folder);
    const QString state = systemServices().UserStateFolder();
    if (state.isEmpty())
        return;
    QStringList folders = ReadNote(state);
    for (const QString& folder : done) folders.removeAll(folder);
    try {
        WriteNote(state, folders);
    } catch (const PlatformError&) {
        // A folder left noted is looked at once more at the next start, and then goes.
    }
}

void RemoveAbandonedCopies(std::optional<Action> action, bool undo, const QString& work,
                           const QString& dest) {
    if (!action || action == Action::Delete || action == Action::SetAttribute)
        return;
    // An undo puts files back into the work folder; an action writes new names into the work folder
    // when it renames there, and files into the destination when it copies or moves.
    const bool renamesInPlace = action == Action::Rename || action == Action::RenameAndCopy;
    if (undo || renamesInPlace)
        RemoveFrom(work);
    if (!undo && action != Action::Rename && dest != work)
        RemoveFrom(dest);
}

QString HolderRecordName(const QString& holder) {
    return holder + kRecordEnding;
}

void WriteHolderRecord(const QString& folder, const QString& holder,
                       const QList<QPair<QString, QString>>& rows) {
    QJsonArray list;
    for (const auto& [old, neu] : rows) list.append(QJsonArray{old, neu});
    QJsonObject record;
    record.insert(QStringLiteral("holder"), holder);
    record.insert(QStringLiteral("rows"), list);
    NoteHeldAsideFolder(folder);
    WriteWhole(folder, HolderRecordName(holder), QJsonDocument(record).toJson(QJsonDocument::Compact));
}

void WriteRingsRecord(const QString& folder, const QString& name, const QList<RecordedRing>& rings,
                      bool undo) {
    QJsonArray list;
    for (const RecordedRing& ring : rings) {
        QJsonArray rows;
        for (const auto& [old, neu] : ring.rows) rows.append(QJsonArray{old, neu});
        list.append(QJsonObject{{QStringLiteral("holder"), ring.holder}, {QStringLiteral("rows"), rows}});
    }
    QJsonObject record{{QStringLiteral("rings"), list}};
    if (undo)
        record.insert(QStringLiteral("undo"), true);
    NoteHeldAsideFolder(folder);
    WriteWhole(folder, HolderRecordName(name), QJsonDocument(record).toJson(QJsonDocument::Compact));
}

void WriteReplacedRecord(const QString& folder, const QString& holder, const QString& name,
                         const QString& source, bool undoing) {
    QJsonObject record;
    record.insert(QStringLiteral("holder"), holder);
    record.insert(QStringLiteral("replaced"), name);
    if (!source.isEmpty())
        record.insert(QStringLiteral("source"), source);
    if (undoing)
        record.insert(QStringLiteral("undoing"), true);
    NoteHeldAsideFolder(folder);
    WriteWhole(folder, HolderRecordName(holder), QJsonDocument(record).toJson(QJsonDocument::Compact));
}

void RemoveHolderRecord(const QString& folder, const QString& holder) {
    ::unlink(QFile::encodeName(folder + HolderRecordName(holder)).constData());
}

namespace {

// A ring found open: where its renames stand on disk.
struct OpenRing {
    QString holder;
    QStringList names;  // the names of its files before the Rename, the one stepped aside first
    int done = -1;      // how many of the other files have their new names; -1 when the disk says otherwise
};

// The names of the ring's files before the Rename, in the order of its renames, when its rows are a
// ring: each rename takes the name the one before it freed, and the last frees the held file's target.
QStringList RingNames(const RecordRing& ring) {
    const auto& rows = ring.rows;
    // A change of case through a temporary name: one file, one name.
    if (rows.size() == 1)
        return {rows.at(0).first};
    if (rows.size() < 2 || rows.at(1).second != rows.at(0).first || rows.last().first != rows.at(0).second)
        return {};
    QStringList names{rows.at(0).first};
    for (qsizetype k = 1; k < rows.size(); ++k) {
        if (k > 1 && rows.at(k).second != rows.at(k - 1).first)
            return {};
        names << rows.at(k).first;
    }
    return names;
}

// After k of the ring's renames every name of the ring is taken but the k-th, which the last of them
// freed (the first name when none ran): so the one free name says how far the ring went.
OpenRing Progress(const QString& folder, const RecordRing& ring) {
    OpenRing open{ring.holder, RingNames(ring), -1};
    FileSystem& fs = fileSystem();
    int free = -1;
    for (int k = 0; k < open.names.size(); ++k) {
        if (fs.Stat(folder + open.names.at(k)).exists())
            continue;
        if (free >= 0)
            return open;
        free = k;
    }
    open.done = free;
    return open;
}

// The name that is free, and the file that was under it before the Rename, as one line.
QString FreeNameLine(const OpenRing& r) {
    const QString free = r.names.at(r.done);
    const QString holds = r.done == 0 ? r.holder : r.names.at(r.done - 1);
    return r.holder + QStringLiteral(" holds ") + r.names.at(0) +
           QStringLiteral(". The one free name of its ring is ") + free + QStringLiteral(": ") + holds +
           QStringLiteral(" holds the file that was ") + free + QStringLiteral(".");
}

// Every file of the ring back under its name from before the Rename, the last rename first, never
// onto a taken name. "" when done, else why not.
QString PutRingBack(const QString& folder, const OpenRing& r) {
    FileSystem& fs = fileSystem();
    try {
        for (int k = r.done; k >= 0; --k) {
            const QString from = k == 0 ? r.holder : r.names.at(k - 1);
            if (fs.RenameNoReplace(folder + from, folder + r.names.at(k)) != FileSystem::RenameResult::Done)
                return QStringLiteral("the name ") + r.names.at(k) + QStringLiteral(" is taken or ") + from +
                       QStringLiteral(" has gone");
        }
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

// What was interrupted, from the kinds of records found: "Rename", "Undo", "Copy", or some of them.
QString WhatOf(const QSet<QString>& kinds) {
    QStringList k(kinds.begin(), kinds.end());
    k.sort();
    return k.join(QStringLiteral(" or "));
}

void Show(MessageId key, const QStringList& lines, const QString& what) {
    S.InterruptedRenameFiles = lines;
    S.InterruptedRenameHeld.clear();
    S.InterruptedRenameTo.clear();
    S.InterruptedWhat = what;
    S.MessageKey = key;
    MessageShowWork();
    S.InterruptedRenameFiles.clear();
    S.InterruptedWhat.clear();
}

// A file a copy replaced, held aside by a run that has gone.
struct HeldFile {
    QString holder;
    QString name;
    QString source;
};

QString HeldLine(const HeldFile& h, bool copyThere) {
    const QString kept =
        QStringLiteral("your earlier ") + h.name + QStringLiteral(" is kept hidden as ") + h.holder;
    if (!copyThere)
        return QStringLiteral("Y") + kept.mid(1) + QStringLiteral("; ") + h.name +
               QStringLiteral(" is free.");
    return h.name + QStringLiteral(" is the copy") +
           (h.source.isEmpty() ? QString() : QStringLiteral(" of ") + h.source) + QStringLiteral("; ") +
           kept + QStringLiteral(".");
}

// Whether the two paths hold the same bytes (and are two files, not one).
bool SameContent(const QString& a, const QString& b) {
    FileSystem& fs = fileSystem();
    const FileSystem::Entry ea = fs.Stat(a);
    const FileSystem::Entry eb = fs.Stat(b);
    if (ea.kind != FileSystem::Entry::File || eb.kind != FileSystem::Entry::File || ea.sameAs(eb))
        return false;
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    constexpr qint64 kChunk = 1 << 20;
    while (!fa.atEnd()) {
        const QByteArray x = fa.read(kChunk);
        if (x.isEmpty() || x != fb.read(kChunk))
            return false;
    }
    return fb.atEnd();
}

// Whether the held file's name holds its copy: the same bytes as the source the record names. A
// file another program put there since, or one whose source has changed, is not taken for it.
bool HoldsTheCopy(const QString& folder, const HeldFile& h) {
    return !h.source.isEmpty() && SameContent(folder + h.name, h.source);
}

// The held file whose name holds a file that may not be its copy: nothing is offered for it.
QString NotTheCopyLine(const HeldFile& h) {
    const QString holds = h.source.isEmpty()
                              ? h.name + QStringLiteral(" holds a file the Program cannot tell for the copy")
                              : h.name + QStringLiteral(" holds a file that is not the same as ") + h.source +
                                    QStringLiteral(", so it may not be the copy");
    return holds + QStringLiteral("; your earlier ") + h.name + QStringLiteral(" is kept hidden as ") +
           h.holder + QStringLiteral(".");
}

// The copy under the held file's name goes, only while its source is still there as the copy has
// it: nothing is lost, the copy can be made again. "" when it went, else why not.
QString TakeCopyOut(const QString& folder, const HeldFile& h) {
    if (h.source.isEmpty())
        return QStringLiteral("the Program does not know where it was copied from");
    if (!SameContent(folder + h.name, h.source))
        return QStringLiteral("its source ") + h.source +
               QStringLiteral(" is no longer there as the copy has it");
    try {
        fileSystem().DeleteFile(folder + h.name, true);
    } catch (const std::exception& e) {
        return QStringLiteral("it could not be removed (") + QString::fromStdString(e.what()) +
               QStringLiteral(")");
    }
    return {};
}

// The earlier file back under its name, in place of its copy, never replacing a file.
QString PutEarlierBack(const QString& folder, const HeldFile& h) {
    FileSystem& fs = fileSystem();
    const bool copyThere = fs.Stat(folder + h.name).exists();
    if (copyThere) {
        const QString why = TakeCopyOut(folder, h);
        if (!why.isEmpty())
            return h.name + QStringLiteral(" stays as it is: ") + why + QStringLiteral(". Your earlier ") +
                   h.name + QStringLiteral(" stays hidden as ") + h.holder + QStringLiteral(".");
    }
    FileSystem::RenameResult result = FileSystem::RenameResult::TargetTaken;
    try {
        result = fs.RenameNoReplace(folder + h.holder, folder + h.name);
    } catch (const std::exception&) {
    }
    if (result != FileSystem::RenameResult::Done)
        return QStringLiteral("Your earlier ") + h.name +
               QStringLiteral(" could not be put back and stays hidden as ") + h.holder + QStringLiteral(".");
    RemoveHolderRecord(folder, h.holder);
    return QStringLiteral("Your earlier ") + h.name + QStringLiteral(" is back") +
           (copyThere ? QStringLiteral(" in place of the copy.") : QStringLiteral("."));
}

// The copy stays where the Copy put it, and the earlier file it replaced goes, as the Copy asked.
QString KeepCopy(const QString& folder, const HeldFile& h) {
    if (!fileSystem().Stat(folder + h.name).exists())
        return PutEarlierBack(folder, h);
    // The earlier file goes only for its copy: the name may hold another file since it was asked.
    if (!HoldsTheCopy(folder, h))
        return NotTheCopyLine(h) + QStringLiteral(" Both stay as they are.");
    try {
        fileSystem().DeleteFile(folder + h.holder, true);
    } catch (const std::exception&) {
        return QStringLiteral("Your earlier ") + h.name +
               QStringLiteral(" could not be removed and stays hidden as ") + h.holder + QStringLiteral(".");
    }
    RemoveHolderRecord(folder, h.holder);
    return h.name + QStringLiteral(" keeps the copy; your earlier ") + h.name +
           QStringLiteral(" was removed.");
}

// Asks `key` about the held files, and on the answer does `yes` or `no` (none: nothing) to each.
void AskOfHeldFiles(const QString& folder, MessageId key, const QString& what, const QList<HeldFile>& files,
                    ReplyId yesReply, QString (*yes)(const QString&, const HeldFile&),
                    QString (*no)(const QString&, const HeldFile&)) {
    FileSystem& fs = fileSystem();
    QStringList lines;
    for (const HeldFile& h : files) lines << HeldLine(h, fs.Stat(folder + h.name).exists());
    S.MessageReply.clear();
    Show(key, lines, what);
    const bool answeredYes = S.MessageReply == yesReply;
    S.MessageReply.clear();
    QString (*act)(const QString&, const HeldFile&) = answeredYes ? yes : no;
    if (!act)
        return;
    QStringList told;
    for (const HeldFile& h : files) told << act(folder, h);
    Show(MessageId::MessageHeldAsideDone, told, what);
    windows().RefreshFileLists();
}

const bool kRecoveryKeysRegistered = [] {
    RegisterMessageWork({{MessageId::MessageInterruptedRingPutBack,
                          [](const MessageAnswer&) { S.MessageReply = ReplyId::PutRingBack; },
                          {}},
                         {MessageId::MessageHeldAsideCopy,
                          [](const MessageAnswer&) { S.MessageReply = ReplyId::KeepCopies; },
                          {}},
                         {MessageId::MessageHeldAsideUndo,
                          [](const MessageAnswer&) { S.MessageReply = ReplyId::FinishUndo; },
                          {}}});
    return true;
}();

// A folder's interrupted runs: what their records say, sorted by what can be done about it.
struct InterruptedRuns {
    const QString& folder;
    QStringList names;
    QSet<QString> present;
    QStringList holders;       // of makers gone
    QList<OpenRing> rings;     // that can be put back
    QSet<QString> ringKinds;   // what they were part of
    QList<HeldFile> replaced;  // whose copy was never put in place: their names are free
    QList<HeldFile> copies;    // whose names hold their copies
    QList<HeldFile> undoing;   // that an undo was putting back
    QStringList plain;         // lines of what is only named
    QSet<QString> plainKinds;
    QSet<QString> explained;
    bool unreadable = false;

    explicit InterruptedRuns(const QString& f) : folder(f) {}
    bool ReadNames();
    void SortRecords();
    void SortRings(const Record& record);
    void SortHeldFile(const Record& record);
    void OfferToPutBack();
    QStringList OfferLines() const;
    void PutAllBack(const QString& what);
    bool PutRingsBack(QStringList& told) const;
    bool PutReplacedBack(QStringList& told) const;
    void RemoveFinishedRecords() const;
    void TellKept(const QString& what) const;
    void NameWhatStays();
    void AskOfCopiesAndUndos() const;
    void TellWhatIsOnlyNamed() const;
};

// The program's temporaries in the folder, and the holders among them whose maker no longer runs.
// False when there are none.
bool InterruptedRuns::ReadNames() {
    names = NamesOf(folder);
    names.sort();
    for (const QString& name : names) {
        if (!name.startsWith(QLatin1String(".quorvan-")))
            continue;
        present.insert(name);
        const TemporaryName t = ReadTemporaryName(name);
        if (t.kind == TemporaryKind::RenameHolder && !OwnerRuns(t.owner))
            holders << name;
    }
    return !present.isEmpty();
}

// Every record whose maker is gone, by what it says; a holder that no record tells of is only named.
void InterruptedRuns::SortRecords() {
    for (const QString& name : DeadRecords(names)) {
        const Record record = ReadRecord(folder, name);
        if (!record.readable) {
            unreadable = true;
            plain << name + QStringLiteral(" is a record of an interrupted Rename that cannot be read.");
            continue;
        }
        if (RecordDone(record, present)) {
            // Its files are all back under their names: the record tells of nothing any more.
            ::unlink(QFile::encodeName(folder + name).constData());
            continue;
        }
        SortRings(record);
        SortHeldFile(record);
    }
    for (const QString& h : holders)
        if (!explained.contains(h))
            plain << h;
}

void InterruptedRuns::SortRings(const Record& record) {
    const QString kind = record.undo ? QStringLiteral("Undo") : QStringLiteral("Rename");
    for (const RecordRing& ring : record.rings) {
        if (!present.contains(ring.holder))
            continue;
        explained.insert(ring.holder);
        const OpenRing open = Progress(folder, ring);
        if (open.done >= 0) {
            rings << open;
            ringKinds.insert(kind);
        } else {
            plainKinds.insert(kind);
            plain << ring.holder + QStringLiteral(" holds the file that was ") + ring.rows.at(0).first +
                         QStringLiteral(
                             ". The files of its ring of renames have changed since, so the "
                             "Program renames nothing there.");
        }
    }
}

void InterruptedRuns::SortHeldFile(const Record& record) {
    if (record.replacedHolder.isEmpty() || !present.contains(record.replacedHolder))
        return;
    explained.insert(record.replacedHolder);
    const HeldFile h{record.replacedHolder, record.replacedName, record.source};
    const bool taken = fileSystem().Stat(folder + h.name).exists();
    if (taken && !HoldsTheCopy(folder, h)) {
        plainKinds.insert(record.undoing ? QStringLiteral("Undo") : QStringLiteral("Copy"));
        plain << NotTheCopyLine(h);
    } else if (record.undoing) {
        undoing << h;
    } else if (taken) {
        copies << h;
    } else {
        replaced << h;
    }
}

// The rings, and the files whose copies never came: the user says whether they go back.
void InterruptedRuns::OfferToPutBack() {
    const QStringList offer = OfferLines();
    QSet<QString> kinds = ringKinds;
    if (!replaced.isEmpty())
        kinds.insert(QStringLiteral("Copy"));
    const QString what = WhatOf(kinds);
    S.MessageReply.clear();
    Show(MessageId::MessageInterruptedRingPutBack, offer, what);
    const bool yes = S.MessageReply == ReplyId::PutRingBack;
    S.MessageReply.clear();
    if (yes)
        PutAllBack(what);
    else
        TellKept(what);
}

QStringList InterruptedRuns::OfferLines() const {
    QStringList offer;
    for (const OpenRing& r : rings)
        offer << r.holder + QStringLiteral(" holds the file that was ") + r.names.at(0) +
                     QStringLiteral(" (") + QString::number(r.done) + QStringLiteral(" of the other ") +
                     QString::number(r.names.size() - 1) +
                     QStringLiteral(" files of its ring of renames have their new names).");
    for (const HeldFile& h : replaced)
        offer << h.holder + QStringLiteral(" holds your earlier ") + h.name + QStringLiteral(", and ") +
                     h.name + QStringLiteral(" is free.");
    return offer;
}

void InterruptedRuns::PutAllBack(const QString& what) {
    QStringList told;
    const bool ringsRenamed = PutRingsBack(told);
    const bool replacedRenamed = PutReplacedBack(told);
    RemoveFinishedRecords();
    Show(MessageId::MessageInterruptedRingPutBackDone, told, what);
    if (ringsRenamed || replacedRenamed)
        windows().RefreshFileLists();
}

// Adds to `told` how each ring went; true when one was put back.
bool InterruptedRuns::PutRingsBack(QStringList& told) const {
    bool renamed = false;
    for (const OpenRing& r : rings) {
        const QString why = PutRingBack(folder, r);
        if (why.isEmpty()) {
            renamed = true;
            told << r.names.at(0) + QStringLiteral(" and the other ") + QString::number(r.names.size() - 1) +
                        QStringLiteral(" files of its ring are back under their names.");
        } else {
            told << r.holder + QStringLiteral(" could not be put back: ") + why + QStringLiteral(".");
        }
    }
    return renamed;
}

// Adds to `told` how each replaced file went; true when one came back.
bool InterruptedRuns::PutReplacedBack(QStringList& told) const {
    FileSystem& fs = fileSystem();
    bool renamed = false;
    for (const HeldFile& h : replaced) {
        FileSystem::RenameResult result = FileSystem::RenameResult::TargetTaken;
        try {
            result = fs.RenameNoReplace(folder + h.holder, folder + h.name);
        } catch (const std::exception&) {
        }
        if (result == FileSystem::RenameResult::Done) {
            renamed = true;
            told << h.name + QStringLiteral(" is back.");
        } else {
            told << h.holder + QStringLiteral(" could not be put back as ") + h.name + QStringLiteral(".");
        }
    }
    return renamed;
}

// Records whose files are all back go.
void InterruptedRuns::RemoveFinishedRecords() const {
    QSet<QString> now;
    try {
        const QStringList after = fileSystem().FileNames(folder);
        now = QSet<QString>(after.begin(), after.end());
    } catch (const PlatformError&) {
        now = present;
    }
    for (const QString& name : DeadRecords(names))
        if (RecordDone(ReadRecord(folder, name), now))
            ::unlink(QFile::encodeName(folder + name).constData());
}

void InterruptedRuns::TellKept(const QString& what) const {
    QStringList told;
    for (const OpenRing& r : rings) told << FreeNameLine(r);
    for (const HeldFile& h : replaced)
        told << h.holder + QStringLiteral(" holds your earlier ") + h.name + QStringLiteral("; ") + h.name +
                    QStringLiteral(" is free.");
    Show(MessageId::MessageInterruptedRingKept, told, what);
}

// A record that cannot be read puts nothing back: what the others tell of is only named.
void InterruptedRuns::NameWhatStays() {
    for (const OpenRing& r : rings) plain << FreeNameLine(r);
    for (const HeldFile& h : replaced + copies + undoing)
        plain << HeldLine(h, fileSystem().Stat(folder + h.name).exists());
}

void InterruptedRuns::AskOfCopiesAndUndos() const {
    // The Copy asked for the copies: the user says whether they stay, or the earlier files come back.
    if (!copies.isEmpty())
        AskOfHeldFiles(folder, MessageId::MessageHeldAsideCopy, QStringLiteral("Copy"), copies,
                       ReplyId::KeepCopies, KeepCopy, PutEarlierBack);
    // The Undo asked for the earlier files: it is finished, or nothing changes.
    if (!undoing.isEmpty())
        AskOfHeldFiles(folder, MessageId::MessageHeldAsideUndo, QStringLiteral("Undo"), undoing,
                       ReplyId::FinishUndo, PutEarlierBack, nullptr);
}

void InterruptedRuns::TellWhatIsOnlyNamed() const {
    if (!plain.isEmpty())
        Show(MessageId::MessageInterruptedRename, plain, WhatOf(plainKinds));
}

}  // namespace

void TellOfInterruptedRenames(const QString& folder) {
    (void)kRecoveryKeysRegistered;
    InterruptedRuns runs(folder);
    if (!runs.ReadNames())
        return;
    runs.SortRecords();
    S.InterruptedFolder = folder;
    if (!runs.unreadable && (!runs.rings.isEmpty() || !runs.replaced.isEmpty()))
        runs.OfferToPutBack();
    else if (runs.unreadable)
        runs.NameWhatStays();
    if (!runs.unreadable)
        runs.AskOfCopiesAndUndos();
    runs.TellWhatIsOnlyNamed();
    S.InterruptedFolder.clear();
}

void TellOfNotedFolders(const QString& opened) {
    const QString state = systemServices().UserStateFolder();
    if (state.isEmpty())
        return;
    const QStringList folders = ReadNote(state);
    const QString open = opened.isEmpty() ? QString() : NotedForm(opened);
    QStringList left;
    for (const QString& folder : folders) {
        if (!fileSystem().FolderExists(folder))
            continue;
        if (folder != open) {
            // Read now: what an earlier read of the folder saw may be gone.
            try {
                fileSystem().FileNames(folder);
            } catch (const PlatformError&) {
            }
            TellOfInterruptedRenames(folder);
        }
        if (Holds(folder, [](const TemporaryOwner& o) { return !OwnerRuns(o); }))
            left << folder;
    }
    if (left == folders && QFile::exists(state + kNoteName) == !folders.isEmpty())
        return;
    try {
        WriteNote(state, left);
    } catch (const PlatformError&) {
        // Looked at again at the next start.
    }
}

}  // namespace qv
