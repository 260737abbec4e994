// Per-user settings: one INI file per application name in the user's configuration folder.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/services.h"

namespace qv {
namespace {

constexpr int kLockWaitMs = 5000;
// A note of files set aside is a few lines; anything longer is not one.
constexpr qint64 kNoteMaxBytes = 64 * 1024;

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// A new, empty file of this process's own beside `path`, open for writing: made exclusively, so a
// name that is taken (by a link too) is passed over, never opened. -1 with errno set when none could
// be made.
int MakeFileBeside(const QString& path, QString& made) {
    const QFileInfo info(path);
    const QString start = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.');
    for (int attempt = 0; attempt < 64; ++attempt) {
        made = start + QString::number(QRandomGenerator::system()->generate64(), 36) + QStringLiteral(".new");
        const int fd = ::open(QFile::encodeName(made).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

int RenameOver(const QString& from, const QString& to) {
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ? 0 : errno;
}

QString configFolder() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The XDG rules ignore a relative value.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}

// The application name becomes a file name: nothing in it may climb out of the folder.
QString settingsFileFor(const QString& app) {
    QString name = app;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._ -]")), QStringLiteral("_"));
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QLatin1Char('_'));
    return configFolder() + QLatin1Char('/') + name + QStringLiteral(".ini");
}

QString keyPath(const QString& section, const QString& key) {
    // "/" would open a sub-group in QSettings; keep section and key flat.
    QString s = section;
    QString k = key;
    s.replace(QLatin1Char('/'), QLatin1Char('_'));
    s.replace(QLatin1Char('\\'), QLatin1Char('_'));
    k.replace(QLatin1Char('/'), QLatin1Char('_'));
    k.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return s + QLatin1Char('/') + k;
}

// Sections are read as they are asked for: a fault anywhere in the file shows only once every
// section has been read.
bool Damaged(QSettings& settings) {
    settings.allKeys();
    return settings.status() == QSettings::FormatError;
}

// The note of the damaged files of a records file that were set aside and are still to be told.
QString NoteFor(const QString& file) {
    return file + QStringLiteral(".untold");
}

// Whether `kept` is a name the store sets a damaged `file` aside under: what is read back from the
// note is trusted no further.
bool IsKeptName(const QString& file, const QString& kept) {
    static const QRegularExpression ending(QStringLiteral("^\\.damaged(-[1-9][0-9]{0,8})?$"));
    return kept.startsWith(file) && ending.match(kept.mid(file.size())).hasMatch();
}

bool EntryExists(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// The kept files the note names, those still there; a note that is no plain file is no note.
QStringList ReadNote(const QString& file) {
    const QString note = NoteFor(file);
    struct stat st;
    if (::lstat(QFile::encodeName(note).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size > kNoteMaxBytes)
        return {};
    QFile in(note);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QStringList kept;
    for (const QString& line : QString::fromUtf8(in.read(kNoteMaxBytes)).split(QLatin1Char('\n'))) {
        if (IsKeptName(file, line) && EntryExists(line) && !kept.contains(line))
            kept.append(line);
    }
    return kept;
}

QString SetAsideText(const QString& file, const QString& kept) {
    return QStringLiteral(
               "The file %1 could not be read: it is not a settings file (it may have been "
               "damaged). It is kept as %2, and a new one is begun in its place.")
        .arg(file, kept);
}

QString Joined(const QString& said, const QString& more) {
    return said.isEmpty() ? more : said + QStringLiteral("\r\n") + more;
}

class IniSettingsStore : public SettingsStore {
  public:
    void SaveSetting(const QString& app, const QString& section, const QString& key,
                     const QString& value) override {
        const QString file = settingsFileFor(app);
        if (!QDir().mkpath(QFileInfo(file).absolutePath()))
            throw PlatformError(QStringLiteral("Cannot create the settings folder for %1").arg(file),
                                kSystemRefused);
        // Our own lock, so that concurrent savers from several processes each carry the other's
        // values over into the file they put in place.
        QLockFile lock(file + QStringLiteral(".guard"));
        if (!lock.tryLock(kLockWaitMs))
            throw PlatformError(QStringLiteral("The settings file %1 is locked").arg(file), kSystemRefused);
        bool damaged = false;
        if (QFileInfo::exists(file)) {
            QSettings probe(file, QSettings::IniFormat);
            damaged = Damaged(probe);
        }
        if (damaged)
            setAside(file);
        writeRecords(file, keyPath(section, key), value);
    }

    QString GetSetting(const QString& app, const QString& section, const QString& key) override {
        const QString file = settingsFileFor(app);
        if (!QFileInfo::exists(file))
            return QString();
        // A fresh object re-reads the file when another store or process has changed it.
        QSettings settings(file, QSettings::IniFormat);
        if (Damaged(settings)) {
            QLockFile lock(file + QStringLiteral(".guard"));
            if (lock.tryLock(kLockWaitMs))
                setAside(file);
            return QString();
        }
        const QVariant value = settings.value(keyPath(section, key));
        return value.isValid() ? value.toString() : QString();
    }

    QString TakeNotice() override { return std::exchange(notice_, QString()); }

    void LeaveNotice(const QString& app) override {
        const QString file = settingsFileFor(app);
        QStringList mine;
        for (const auto& [from, kept] : setAside_)
            if (from == file)
                mine.append(kept);
        if (mine.isEmpty())
            return;
        QLockFile lock(file + QStringLiteral(".guard"));
        if (!lock.tryLock(kLockWaitMs))
            throw PlatformError(QStringLiteral("The settings file %1 is locked").arg(file), kSystemRefused);
        QStringList noted = ReadNote(file);
        for (const QString& kept : mine)
            if (!noted.contains(kept))
                noted.append(kept);
        if (const int error = ReplaceFileWith(NoteFor(file), noted.join(QLatin1Char('\n')).toUtf8() + '\n'))
            throw PlatformError(
                QStringLiteral("Cannot write the note %1: %2").arg(NoteFor(file), SystemReason(error)),
                error);
        setAside_.removeIf([&file](const auto& entry) { return entry.first == file; });
    }

    QString ReadNoticeLeft(const QString& app) override {
        const QString file = settingsFileFor(app);
        QString said;
        for (const QString& kept : ReadNote(file)) said = Joined(said, SetAsideText(file, kept));
        return said;
    }

    QString TakeNoticeLeft(const QString& app) override {
        const QString file = settingsFileFor(app);
        if (!EntryExists(NoteFor(file)))
            return QString();
        QLockFile lock(file + QStringLiteral(".guard"));
        if (!lock.tryLock(kLockWaitMs))
            return QString();  // told at a later start
        const QString said = ReadNoticeLeft(app);
        QFile::remove(NoteFor(file));
        return said;
    }

  private:
    // QSettings writes its file through a link standing at the file's name. The records are written
    // into a file of this store's own beside it instead, with what they hold now, and that file is
    // renamed over the name. Called with the guard held.
    void writeRecords(const QString& file, const QString& path, const QString& value) {
        QString made;
        const int fd = MakeFileBeside(file, made);
        if (fd < 0) {
            const int error = errno;
            throw PlatformError(
                QStringLiteral("Cannot write the settings file %1: %2").arg(file, SystemReason(error)),
                error);
        }
        ::close(fd);
        QSettings::Status status = QSettings::NoError;
        {
            QSettings next(made, QSettings::IniFormat);
            next.setAtomicSyncRequired(true);
            if (QFileInfo::exists(file)) {
                QSettings now(file, QSettings::IniFormat);
                for (const QString& k : now.allKeys()) next.setValue(k, now.value(k));
            }
            next.setValue(path, value);
            next.sync();
            status = next.status();
        }
        const int error = status == QSettings::NoError ? RenameOver(made, file) : 0;
        if (status == QSettings::NoError && error == 0)
            return;
        QFile::remove(made);
        if (error != 0)
            throw PlatformError(
                QStringLiteral("Cannot write the settings file %1: %2").arg(file, SystemReason(error)),
                error);
        throw PlatformError(QStringLiteral("Cannot write the settings file %1").arg(file),
                            status == QSettings::AccessError ? EACCES : kSystemRefused);
    }

    // A file that cannot be read as settings would be written over with what little could be made
    // of it: it is kept beside the new one instead, under a name of its own, and the user is told.
    // Called with the guard held.
    void setAside(const QString& file) {
        QString kept = file + QStringLiteral(".damaged");
        for (int n = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
            kept = file + QStringLiteral(".damaged-%1").arg(n);
        QFile damaged(file);
        if (!damaged.rename(kept))
            throw PlatformError(
                QStringLiteral(
                    "The settings file %1 is damaged and cannot be set aside to begin a new one: %2")
                    .arg(file, damaged.errorString()),
                kSystemRefused);
        notice_ = Joined(notice_, SetAsideText(file, kept));
        setAside_.append({file, kept});
    }

    QString notice_;
    QList<std::pair<QString, QString>> setAside_;  // records file, where it is kept
};

}  // namespace

int ReplaceFileWith(const QString& path, const QByteArray& data) {
    QString made;
    const int fd = MakeFileBeside(path, made);
    if (fd < 0)
        return errno;
    int error = 0;
    for (qsizetype done = 0; done < data.size() && error == 0;) {
        const ssize_t n = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (n > 0)
            done += n;
        else if (n == 0)
            error = EIO;
        else if (errno != EINTR)
            error = errno;
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0)
        error = RenameOver(made, path);
    if (error != 0)
        ::unlink(QFile::encodeName(made).constData());
    return error;
}

std::unique_ptr<SettingsStore> makeIniSettingsStore() {
    return std::make_unique<IniSettingsStore>();
}

}  // namespace qv
