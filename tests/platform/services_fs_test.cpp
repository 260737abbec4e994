/*
 * Tests PosixFileSystem on a real temporary folder per test, through ScriptedFileSystem, whose
 * std::function slots take the place of the steps the class overrides: rename without replacing,
 * placing a finished copy by rename or by link, setting the mode and copying the data. An empty
 * slot runs the real step, so a test fills a slot to fail with an error number, to change the
 * folder mid-operation or to pass through, and sets it back to nullptr when done. A rename slot
 * answering EXDEV for different folders drives the copy-then-remove path of a move. Failures come
 * as PlatformError, whose message and systemError the tests check, and entries() shows whether a
 * temporary copy was left.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>

#include "platform/fs_posix.h"

namespace qv {
namespace {

// The real file system with its kernel calls replaceable.
class ScriptedFileSystem : public PosixFileSystem {
  public:
    std::function<int(const QByteArray&, const QByteArray&)> rename;
    std::function<void(int, int, const QString&)> copy;
    std::function<int(int, unsigned)> mode;
    // The last steps of a copy that may not replace: into place by a rename, else by a link.
    std::function<int(int, const QByteArray&, const QByteArray&)> place;
    std::function<int(int, const QByteArray&, const QByteArray&)> link;

    // A slot reaches the real step through these qualified calls; calling the virtual step from
    // inside its own slot would come back to the slot.
    int realRename(const QByteArray& from, const QByteArray& to) {
        return PosixFileSystem::renameNoReplace(from, to);
    }
    int realPlace(int folder, const QByteArray& temporary, const QByteArray& to) {
        return PosixFileSystem::renameIntoPlace(folder, temporary, to);
    }

  protected:
    // PosixFileSystem's public operations call these protected steps, so a slot changes one step
    // while the rest of the operation runs for real.
    int renameIntoPlace(int folder, const QByteArray& temporary, const QByteArray& to) override {
        return place ? place(folder, temporary, to) : PosixFileSystem::renameIntoPlace(folder, temporary, to);
    }
    int linkIntoPlace(int folder, const QByteArray& temporary, const QByteArray& to) override {
        return link ? link(folder, temporary, to) : PosixFileSystem::linkIntoPlace(folder, temporary, to);
    }
    // Sets the copy's permission bits through its open descriptor; a slot can refuse, as a file
    // system without such bits would.
    int changeMode(int fd, unsigned bits) override {
        return mode ? mode(fd, bits) : PosixFileSystem::changeMode(fd, bits);
    }
    int renameNoReplace(const QByteArray& from, const QByteArray& to) override {
        return rename ? rename(from, to) : PosixFileSystem::renameNoReplace(from, to);
    }
    // Takes the source and target descriptors and the source path, and reports failure by
    // throwing, as failHalfWay does, since it returns nothing.
    void copyData(int in, int out, const QString& from) override {
        if (copy)
            copy(in, out, from);
        else
            PosixFileSystem::copyData(in, out, from);
    }
};

// Keeps everything before the last slash: "/t/there/data.bin" gives "/t/there", so two paths in
// one folder compare equal.
QByteArray folderOf(const QByteArray& path) {
    return path.left(path.lastIndexOf('/'));
}

// Copies all of the data, as the real copy does.
void copyAll(int in, int out, const QString&) {
    // Reads 4096 bytes at a time until read answers 0 at the end or -1; a short write fails the
    // test.
    char buffer[4096];
    for (ssize_t got; (got = ::read(in, buffer, sizeof buffer)) > 0;) {
        ASSERT_EQ(::write(out, buffer, static_cast<size_t>(got)), got);
    }
}

// Copies half of the data, then fails as a full disk would.
void failHalfWay(int in, int out, const QString&) {
    // With a four-byte buffer, a ten-byte source such as "0123456789" has "0123" written before
    // the throw.
    char buffer[4];
    const ssize_t got = ::read(in, buffer, sizeof buffer);
    if (got > 0) {
        EXPECT_EQ(::write(out, buffer, static_cast<size_t>(got)), got);
    }
    throw PlatformError("No space left on device");
}

// Each test gets its own temporary folder and its own ScriptedFileSystem with every slot empty.
class FileSystemTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Truncates a file that exists and returns its full path; a failed open is recorded, but the
    // test goes on.
    QString write(const QString& name, const QByteArray& contents) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return path(name);
    }

    // A missing file reads as "<missing>", which no test writes, so it differs from an empty file.
    static QByteArray read(const QString& p) {
        QFile file(p);
        if (!file.open(QIODevice::ReadOnly))
            return "<missing>";
        return file.readAll();
    }

    // Hidden names count too, so a temporary left with a leading dot still shows.
    QStringList entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    static mode_t modeOf(const QString& p) {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(p).constData(), &st), 0);
        // Masking with 07777 drops the file type bits and keeps the permission, setuid, setgid and
        // sticky bits, so a 0640 file compares as 0640u.
        return st.st_mode & 07777;
    }

    QTemporaryDir dir;
    ScriptedFileSystem fs;
};

TEST_F(FileSystemTest, RenameAndMoveNeverReplaceATarget) {
    const QString a = write("a.txt", "alpha");
    const QString b = write("b.txt", "beta");
    // Both a and b exist, so neither call may replace b; the contents below show that nothing
    // moved.
    EXPECT_THROW(fs.Rename(a, b), PlatformError);
    EXPECT_THROW(fs.MoveFile(a, b), PlatformError);
    EXPECT_EQ(read(a), "alpha");
    EXPECT_EQ(read(b), "beta");

    // A swap through a third name loses nothing.
    fs.Rename(a, path("t.txt"));
    fs.Rename(b, a);
    fs.MoveFile(path("t.txt"), b);
    EXPECT_EQ(read(a), "beta");
    EXPECT_EQ(read(b), "alpha");
    EXPECT_FALSE(fs.FileExists(path("t.txt")));

    // Folders too.
    fs.MakeFolder(path("one"));
    fs.MakeFolder(path("two"));
    EXPECT_THROW(fs.Rename(path("one"), path("two")), PlatformError);
    fs.Rename(path("one"), path("three"));
    EXPECT_TRUE(fs.FolderExists(path("three")));
    EXPECT_FALSE(fs.FolderExists(path("one")));

    EXPECT_THROW(fs.Rename(path("missing"), path("x")), PlatformError);
    // two is a folder, and MoveFile takes files only.
    EXPECT_THROW(fs.MoveFile(path("two"), path("four")), PlatformError);  // moves files only
}

TEST_F(FileSystemTest, RenamesInAFolderAnswerAsRenamesByTheirPaths) {
    write("a", "alpha");
    write("c", "gamma");
    write(QStringLiteral("\u00e9t\u00e9"), "summer");
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    write("sub/in", "inner");
    using Result = FileSystem::RenameResult;
    const struct {
        const char* from;
        const char* to;
        Result result;
    } rows[] = {
        {"a", "b", Result::Done},
        {"b", "c", Result::TargetTaken},
        {"missing", "x", Result::SourceMissing},
        {"\u00e9t\u00e9", "\u00fc", Result::Done},
        {"sub/in", "sub/out", Result::Done},
        {"b", "sub", Result::TargetTaken},
    };
    // RenamesIn takes the folder with its trailing slash, and names are relative to it, sub/in
    // included. The rows run in order, each on what the earlier ones left: a becomes b, so b to c
    // then meets the existing c, and b to sub meets the folder.
    const std::unique_ptr<FileSystem::FolderRenames> renames = fs.RenamesIn(dir.path() + "/");
    for (const auto& row : rows)
        EXPECT_EQ(renames->RenameNoReplace(QString::fromUtf8(row.from), QString::fromUtf8(row.to)),
                  row.result)
            << row.from << " -> " << row.to;
    EXPECT_EQ(read(path("b")), "alpha");
    EXPECT_EQ(read(path("c")), "gamma");
    EXPECT_EQ(read(path(QStringLiteral("\u00fc"))), "summer");
    EXPECT_EQ(read(path("sub/out")), "inner");
    // The listing shows a renamed to b and the accented name to ü, with nothing left under the old
    // names.
    EXPECT_EQ(entries(), QStringList({"b", "c", "sub", QStringLiteral("\u00fc")}));
}

TEST_F(FileSystemTest, WithoutNoReplaceRenameFilesAreLinkedAndFoldersChecked) {
    int calls = 0;
    // Every no-replace rename answers EINVAL, as on a file system without one; calls proves the
    // slot was reached.
    fs.rename = [&calls](const QByteArray&, const QByteArray&) {
        ++calls;
        return EINVAL;
    };
    const QString a = write("a", "alpha");
    const QString b = write("b", "beta");
    // Even without that rename, an existing b is refused by both calls.
    EXPECT_THROW(fs.Rename(a, b), PlatformError);
    EXPECT_THROW(fs.MoveFile(a, b), PlatformError);
    EXPECT_EQ(read(a), "alpha");
    EXPECT_EQ(read(b), "beta");

    // A file still renames and moves to a free name, with nothing left at the old name.
    fs.Rename(a, path("c"));
    EXPECT_FALSE(fs.FileExists(a));
    EXPECT_EQ(read(path("c")), "alpha");
    fs.MoveFile(path("c"), a);
    EXPECT_EQ(read(a), "alpha");
    EXPECT_FALSE(fs.FileExists(path("c")));

    fs.MakeFolder(path("one"));
    fs.MakeFolder(path("two"));
    // A folder renamed onto an existing folder is refused and stays where it was.
    EXPECT_THROW(fs.Rename(path("one"), path("two")), PlatformError);
    EXPECT_TRUE(fs.FolderExists(path("one")));
    fs.Rename(path("one"), path("three"));
    EXPECT_TRUE(fs.FolderExists(path("three")));
    EXPECT_FALSE(fs.FolderExists(path("one")));
    EXPECT_GT(calls, 0);
}

TEST_F(FileSystemTest, MoveToAnotherFileSystemCopiesThenRemovesTheSource) {
    // Every rename between two folders acts as if they were on different file systems.
    fs.rename = [this](const QByteArray& from, const QByteArray& to) {
        return folderOf(from) != folderOf(to) ? EXDEV : fs.realRename(from, to);
    };
    fs.MakeFolder(path("there"));
    // 300003 bytes with "end" last, so a copy that stopped short would show; the data is copied by
    // the real step here.
    const QString source = write("data.bin", QByteArray(300000, 'x') + "end");
    ASSERT_EQ(::chmod(QFile::encodeName(source).constData(), 0640), 0);
    const QString target = path("there/data.bin");

    fs.MoveFile(source, target);
    EXPECT_FALSE(fs.FileExists(source));
    EXPECT_EQ(read(target), QByteArray(300000, 'x') + "end");
    EXPECT_EQ(modeOf(target), 0640u);
    // Only data.bin is there, hidden names included, so no temporary copy stayed.
    EXPECT_EQ(QDir(path("there")).entryList(QDir::Files | QDir::Hidden), QStringList{"data.bin"});

    // An existing target stops the move before anything is copied.
    const QString other = write("other.bin", "other");
    // The target is taken, so the move fails and both files keep their data.
    EXPECT_THROW(fs.MoveFile(other, target), PlatformError);
    EXPECT_EQ(read(other), "other");
    EXPECT_EQ(read(target), QByteArray(300000, 'x') + "end");
}

TEST_F(FileSystemTest, MoveThatFailsHalfWayLeavesTheSourceAndNoTarget) {
    fs.rename = [this](const QByteArray& from, const QByteArray& to) {
        return folderOf(from) != folderOf(to) ? EXDEV : fs.realRename(from, to);
    };
    // The copy writes four bytes, then throws.
    fs.copy = failHalfWay;
    fs.MakeFolder(path("there"));
    const QString source = write("data.bin", "0123456789");
    EXPECT_THROW(fs.MoveFile(source, path("there/data.bin")), PlatformError);
    EXPECT_EQ(read(source), "0123456789");
    // there stays empty, hidden names included, so the partial copy is gone, and the source keeps
    // all ten bytes.
    EXPECT_TRUE(
        QDir(path("there")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

// A copy that may not replace goes in only while its name is free, whichever way the file system
// lets it in without replacing: a name another program takes while the copy is made keeps that
// program's file, and nothing of the copy is left.
TEST_F(FileSystemTest, ACopyThatMayNotReplaceGoesInOnlyWhileItsNameIsFree) {
    struct Case {
        const char* what;
        int rename, link;  // what those steps answer; 0 for the real step
    };
    const Case cases[] = {
        {"a rename that never replaces", 0, 0},
        {"no such rename: a hard link", EINVAL, 0},
        {"neither (FAT through FUSE): the name taken by a file made there", EINVAL, EPERM},
    };
    // A zero gives an empty slot, so the real step runs; any other value makes a slot that answers
    // with that error.
    const auto refuse = [](int error) {
        return error == 0 ? std::function<int(int, const QByteArray&, const QByteArray&)>()
                          : [error](int, const QByteArray&, const QByteArray&) { return error; };
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Files from the case before are removed first.
        for (const QString& e : entries()) QFile::remove(path(e));
        fs.place = refuse(c.rename);
        fs.link = refuse(c.link);
        const QString source = write("src.txt", "contents");
        ASSERT_EQ(::chmod(QFile::encodeName(source).constData(), 0640), 0);
        // A free name takes the copy, with the source's 0640 mode.
        fs.CopyFileNoReplace(source, path("free.txt"));
        EXPECT_EQ(read(path("free.txt")), "contents");
        EXPECT_EQ(modeOf(path("free.txt")), 0640u);

        // Another program writes the name while the copy is made.
        fs.copy = [this](int in, int out, const QString& from) {
            write("dst.txt", "theirs");
            fs.copy = nullptr;
            copyAll(in, out, from);
        };
        try {
            fs.CopyFileNoReplace(source, path("dst.txt"));
            ADD_FAILURE() << "the copy replaced a file";
        } catch (const PlatformError& e) {
            EXPECT_TRUE(e.message().endsWith(": the target already exists")) << e.message().toStdString();
            // The same error comes in each of the three cases, whichever step refused the name.
            EXPECT_EQ(e.systemError(), EEXIST);
        }
        EXPECT_EQ(read(path("dst.txt")), "theirs");
        // Only the three named files remain, so the refused copy left no temporary.
        EXPECT_EQ(entries(), (QStringList{"dst.txt", "free.txt", "src.txt"}));
        // A name taken before is refused without a copy being made.
        EXPECT_THROW(fs.CopyFileNoReplace(source, path("dst.txt")), PlatformError);
        EXPECT_EQ(read(path("dst.txt")), "theirs");
        EXPECT_EQ(entries(), (QStringList{"dst.txt", "free.txt", "src.txt"}));
    }
}

// A file another program writes while it is moved to another file system, during the copy or after
// it and before the source is removed, is left where it was with that program's data, and the copy
// goes; the failure says so, and is no drive fault.
TEST_F(FileSystemTest, AFileThatChangesWhileItIsMovedIsLeftWhereItWas) {
    struct Case {
        const char* what;
        bool duringCopy;
        bool replaced;  // saved by a rename over it, as editors do, rather than written to
        // rename is answered by the place slot and link by the link slot; 0 leaves the real step.
        int rename = 0, link = 0;
    };
    const Case cases[] = {
        {"grows during the copy", true, false},
        {"written after the copy", false, false},
        {"replaced after the copy", false, true},
        {"written after the copy, on a file system with neither rename nor link", false, false, EINVAL,
         EPERM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& e : entries()) QFile::remove(path(e));
        QDir(dir.path()).mkpath("there");
        // EXDEV between folders sends MoveFile to its copy path.
        fs.rename = [this](const QByteArray& from, const QByteArray& to) {
            return folderOf(from) != folderOf(to) ? EXDEV : fs.realRename(from, to);
        };
        const QString source = write("log.txt", "line 1\n");
        const auto meddle = [&] {
            if (c.replaced) {
                write("saved.txt", "line 1\nline 2\n");
                ASSERT_EQ(::rename(QFile::encodeName(path("saved.txt")).constData(),
                                   QFile::encodeName(source).constData()),
                          0);
                return;
            }
            QFile log(source);
            ASSERT_TRUE(log.open(QIODevice::Append));
            log.write("line 2\n");
        };
        // In the during-copy case the change comes once all the data is copied, before the copy is
        // placed.
        fs.copy = [&](int in, int out, const QString& from) {
            copyAll(in, out, from);
            if (c.duringCopy)
                meddle();
        };
        fs.link = c.link ? [&c](int, const QByteArray&, const QByteArray&) { return c.link; }
                         : std::function<int(int, const QByteArray&, const QByteArray&)>();
        // The other cases change the source as the copy is about to be placed, after its data is
        // written and before the source would be removed; a nonzero rename value refuses the
        // rename, as the last case needs.
        fs.place = [&](int folder, const QByteArray& temporary, const QByteArray& to) {
            if (!c.duringCopy)
                meddle();
            return c.rename ? c.rename : fs.realPlace(folder, temporary, to);
        };
        try {
            fs.MoveFile(source, path("there/log.txt"));
            ADD_FAILURE() << "the move went on";
        } catch (const PlatformError& e) {
            EXPECT_TRUE(
                e.message().endsWith(": the file changed while it was being moved and was left where it was"))
                << e.message().toStdString();
            EXPECT_EQ(e.systemError(), kFileChanged);
        }
        // The source keeps both lines, the other program's data, and there holds no copy.
        EXPECT_EQ(read(source), "line 1\nline 2\n");
        EXPECT_TRUE(
            QDir(path("there")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        // The slots go back to empty; the next case sets rename again.
        fs.place = nullptr;
        fs.link = nullptr;
        fs.copy = nullptr;
    }
    // Unchanged, it moves.
    const QString source = write("log.txt", "line 1\n");
    // rename still holds the EXDEV slot from the last case, so this move also copies across and
    // removes the source.
    fs.MoveFile(source, path("there/log.txt"));
    EXPECT_EQ(read(path("there/log.txt")), "line 1\n");
    EXPECT_FALSE(QFile::exists(source));
}

TEST_F(FileSystemTest, CopyOverwritesAndKeepsTimeAndPermissions) {
    const QString source = write("src.txt", "new contents");
    const QString target = write("dst.txt", "old");
    const QByteArray native = QFile::encodeName(source);
    ASSERT_EQ(::chmod(native.constData(), 0604), 0);
    // Access time 1000000000 s, modification time 1000000000.5 s, so the copy must keep the
    // nanoseconds to match.
    const struct timespec times[2] = {{1000000000, 0}, {1000000000, 500000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, native.constData(), times, 0), 0);

    fs.CopyFile(source, target);
    EXPECT_EQ(read(target), "new contents");
    EXPECT_EQ(read(source), "new contents");
    EXPECT_EQ(modeOf(target), 0604u);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);
    EXPECT_EQ(st.st_mtim.tv_nsec, 500000000);
    EXPECT_EQ(entries().size(), 2);  // no temporary left behind

    fs.CopyFile(source, path("fresh.txt"));
    EXPECT_EQ(read(path("fresh.txt")), "new contents");

    // A copy onto itself is refused and leaves the source whole; a missing source leaves the
    // target whole too.
    EXPECT_THROW(fs.CopyFile(source, source), PlatformError);
    EXPECT_EQ(read(source), "new contents");
    EXPECT_THROW(fs.CopyFile(path("missing"), target), PlatformError);
    EXPECT_EQ(read(target), "new contents");
}

// A file system that holds no permission bits (FAT through FUSE answers ENOSYS) still takes copies
// and moves; a real failure to set them still stops the copy.
TEST_F(FileSystemTest, CopyOntoAFileSystemWithoutPermissionBits) {
    // ENOSYS, ENOTSUP and EPERM from the mode step are each taken as a file system without
    // permission bits, and both the copy and the cross-device move go through.
    for (const int refusal : {ENOSYS, ENOTSUP, EPERM}) {
        SCOPED_TRACE(refusal);
        fs.mode = [refusal](int, unsigned) { return refusal; };
        const QString source = write("src.txt", "contents");
        fs.CopyFile(source, path("copy.txt"));
        EXPECT_EQ(read(path("copy.txt")), "contents");
        fs.rename = [this](const QByteArray& from, const QByteArray& to) {
            return folderOf(from) != folderOf(to) ? EXDEV : fs.realRename(from, to);
        };
        QDir(dir.path()).mkpath("there");
        fs.MoveFile(source, path("there/moved.txt"));
        EXPECT_EQ(read(path("there/moved.txt")), "contents");
        EXPECT_FALSE(QFile::exists(source));
        // Only copy.txt and there remain: the moved source is gone, and no temporary stayed.
        EXPECT_EQ(entries(), (QStringList{"copy.txt", "there"}));
        QFile::remove(path("copy.txt"));
        QFile::remove(path("there/moved.txt"));
        // The files and the slot are cleared so the next refusal starts from the same folder.
        fs.rename = nullptr;
    }
    // EIO is a real failure: the copy stops, and only src.txt and there, left from the loop,
    // remain.
    fs.mode = [](int, unsigned) { return EIO; };
    const QString source = write("src.txt", "contents");
    EXPECT_THROW(fs.CopyFile(source, path("copy.txt")), PlatformError);
    EXPECT_EQ(entries(), (QStringList{"src.txt", "there"}));
}

// Runs a program to its end; false when it cannot be found, does not start or does not succeed.
bool RunTool(const QString& program, const QStringList& arguments) {
    // Looks in PATH first, then in the usual system tool folders.
    const QString found =
        QStandardPaths::findExecutable(program).isEmpty()
            ? QStandardPaths::findExecutable(program, {"/usr/sbin", "/sbin", "/usr/bin", "/bin"})
            : QStandardPaths::findExecutable(program);
    if (found.isEmpty())
        return false;
    QProcess tool;
    tool.start(found, arguments);
    // Waits thirty seconds at most; a timeout, a crash or a nonzero exit each answer false.
    return tool.waitForFinished(30000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// The same on a real FAT image mounted through FUSE, where the machine can mount one.
TEST_F(FileSystemTest, CopyAndMoveOntoAFatDriveMountedThroughFuse) {
    // Skipped rather than failed where the machine cannot mount through FUSE.
    if (!QFileInfo::exists("/dev/fuse"))
        GTEST_SKIP() << "no /dev/fuse";
    const QString image = path("fat.img");
    {
        QFile file(image);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 4 << 20 makes a 4 MiB image to format as FAT.
        ASSERT_TRUE(file.resize(4 << 20));
    }
    QDir(dir.path()).mkpath("mnt");
    const QString mount = path("mnt");
    if (!RunTool("mkfs.vfat", {image}) || !RunTool("fusefat", {"-o", "rw+", image, mount}))
        GTEST_SKIP() << "no FAT image can be made and mounted through FUSE here";
    // Its destructor unmounts when the test ends, also when an ASSERT returns early, and tries the
    // second command only if the first fails.
    struct Unmount {
        QString at;
        ~Unmount() {
            if (!RunTool("fusermount", {"-u", at}))
                RunTool("umount", {at});
        }
    } unmount{mount};
    QFile mounts("/proc/self/mounts");
    ASSERT_TRUE(mounts.open(QIODevice::ReadOnly));
    // /proc/self/mounts gives each mount point followed by its type, so this finds the mount point
    // with a type starting with fuse.
    if (!mounts.readAll().contains(QFile::encodeName(mount) + " fuse"))
        GTEST_SKIP() << "the image did not mount";

    const QString source = write("src.txt", "contents");
    ASSERT_EQ(::chmod(QFile::encodeName(source).constData(), 0640), 0);
    fs.CopyFile(source, mount + "/copy.txt");
    EXPECT_EQ(read(mount + "/copy.txt"), "contents");
    EXPECT_EQ(read(source), "contents");
    fs.MoveFile(source, mount + "/moved.txt");
    EXPECT_EQ(read(mount + "/moved.txt"), "contents");
    EXPECT_FALSE(QFile::exists(source));
    QStringList onDrive = QDir(mount).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    onDrive.sort();
    EXPECT_EQ(onDrive, (QStringList{"copy.txt", "moved.txt"}));

    // Names in another case are one name there, and the drive says it ignores case. Where nothing
    // may be replaced, a name taken in any case, before the copy or while it is written, is refused.
    EXPECT_TRUE(fs.FolderIgnoresCase(mount));
    EXPECT_FALSE(fs.FolderIgnoresCase(dir.path()));
    const QString other = write("other.txt", "other");
    try {
        // COPY.TXT is copy.txt on this drive, so the copy is refused with EEXIST and copy.txt
        // keeps its data.
        fs.CopyFileNoReplace(other, mount + "/COPY.TXT");
        ADD_FAILURE() << "a copy replaced a file in another case";
    } catch (const PlatformError& e) {
        EXPECT_EQ(e.systemError(), EEXIST) << e.message().toStdString();
    }
    EXPECT_EQ(read(mount + "/copy.txt"), "contents");
    // The slot makes Late.txt while the copy to late.TXT is written, and that is the same name on
    // this drive.
    fs.copy = [&](int in, int out, const QString& from) {
        QFile late(mount + "/Late.txt");
        ASSERT_TRUE(late.open(QIODevice::WriteOnly));
        late.write("theirs");
        late.close();
        fs.copy = nullptr;
        copyAll(in, out, from);
    };
    EXPECT_THROW(fs.CopyFileNoReplace(other, mount + "/late.TXT"), PlatformError);
    // Read back by a third spelling, the name gives the other program's file.
    EXPECT_EQ(read(mount + "/late.txt"), "theirs");
    // MOVED.TXT meets moved.txt, so the move is refused and other.txt stays.
    EXPECT_THROW(fs.MoveFile(other, mount + "/MOVED.TXT"), PlatformError);
    EXPECT_EQ(read(other), "other");
    EXPECT_EQ(read(mount + "/moved.txt"), "contents");
    // A free name in any case goes in and keeps the case it was given, as the listing below shows.
    fs.CopyFileNoReplace(other, mount + "/Other.TXT");
    EXPECT_EQ(read(mount + "/other.txt"), "other");
    // Looked at once more before it goes, a file on the drive that nothing changed moves off it.
    fs.MoveFile(mount + "/moved.txt", path("back.txt"));
    EXPECT_EQ(read(path("back.txt")), "contents");
    fs.MoveFile(path("back.txt"), mount + "/moved.txt");
    onDrive = QDir(mount).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    onDrive.sort();
    // Names keep the case they were made with, and the sort is case-sensitive, so capitals come
    // first: Late.txt, Other.TXT, then copy.txt and moved.txt.
    EXPECT_EQ(onDrive, (QStringList{"Late.txt", "Other.TXT", "copy.txt", "moved.txt"}));
}

// A destination folder moved away while a copy is written: the partial copy goes with the folder and
// is removed there, and the reason says it is the destination that is missing, not the source.
TEST_F(FileSystemTest, ADestinationMovedAwayDuringACopyKeepsNoPartialCopy) {
    // Run once as a copy and once as a move across devices, the move by the EXDEV slot.
    for (const bool move : {false, true}) {
        SCOPED_TRACE(move ? "move to another file system" : "copy");
        const QString source = write("src.txt", "0123456789");
        QDir(dir.path()).mkpath("there");
        fs.rename = [this](const QByteArray& from, const QByteArray& to) {
            return folderOf(from) != folderOf(to) ? EXDEV : fs.realRename(from, to);
        };
        // Mid-copy the slot renames there to moved, empties itself and writes up to 16 bytes, here
        // all ten of the source, into the copy, which now lies in moved.
        fs.copy = [this](int in, int out, const QString&) {
            ASSERT_TRUE(QDir(dir.path()).rename("there", "moved"));
            fs.copy = nullptr;
            char buffer[16];
            const ssize_t got = ::read(in, buffer, sizeof buffer);
            ASSERT_EQ(::write(out, buffer, static_cast<size_t>(got)), got);
        };
        try {
            if (move)
                fs.MoveFile(source, path("there/dst.txt"));
            else
                fs.CopyFile(source, path("there/dst.txt"));
            ADD_FAILURE() << "the copy went into a folder that had gone";
        } catch (const PlatformError& e) {
            EXPECT_TRUE(e.message().endsWith(": the folder " + path("there") + " is not there any more"))
                << e.message().toStdString();
            // The message names the destination folder, there, with ENOENT, so the missing folder
            // is not taken for a missing source.
            EXPECT_EQ(e.systemError(), ENOENT);
        }
        EXPECT_TRUE(
            QDir(path("moved")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
            << QDir(path("moved")).entryList(QDir::AllEntries | QDir::Hidden).join(' ').toStdString();
        EXPECT_EQ(read(source), "0123456789");
        // Cleared so the next pass can make there and moved again.
        QDir(path("moved")).removeRecursively();
        fs.rename = nullptr;
    }
    // A source that has gone is named as the source.
    try {
        fs.CopyFile(path("gone.txt"), path("dst.txt"));
        ADD_FAILURE() << "a missing file was copied";
    } catch (const PlatformError& e) {
        // For the source, the system's text for ENOENT follows the path.
        EXPECT_EQ(e.message(), "Cannot read " + path("gone.txt") + ": No such file or directory");
    }
}

// A copy on its way in is named for the process that makes it, so that one left by a process that
// has ended can be told from one under way; a process ended but not yet reaped runs no more.
TEST_F(FileSystemTest, ACopyOnItsWayIsNamedForItsMaker) {
    const QString source = write("src.txt", "0123456789");
    QStringList during;
    bool inner = false;
    // The first call lists the folder, runs a nested CopyFile whose own call of this slot only
    // copies because inner is set, and lists again; each call then copies the ten bytes in one
    // 16-byte read.
    fs.copy = [&](int in, int out, const QString& from) {
        if (!inner) {
            during = entries();
            inner = true;
            fs.CopyFile(source, path("other.txt"));  // no name of this copy is taken by another
            during += entries();
        }
        char buffer[16];
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        ASSERT_EQ(::write(out, buffer, static_cast<size_t>(got)), got) << from.toStdString();
    };
    fs.CopyFile(source, path("dst.txt"));
    // Without src.txt, other.txt and duplicates, one name is left: the outer copy's temporary, the
    // same in both listings.
    during.removeAll("src.txt");
    during.removeAll("other.txt");
    during.removeDuplicates();
    ASSERT_EQ(during.size(), 1);
    // ReadTemporaryName reads the kind and the owner back out of that name: the owner's process id
    // and start time.
    const TemporaryName made = ReadTemporaryName(during.at(0));
    EXPECT_EQ(made.kind, TemporaryKind::PartialCopy) << during.at(0).toStdString();
    EXPECT_EQ(made.owner.pid, ::getpid());
    EXPECT_EQ(made.owner.started, ThisProcess().started);
    EXPECT_TRUE(OwnerRuns(made.owner));
    EXPECT_EQ(entries(), (QStringList{"dst.txt", "other.txt", "src.txt"}));

    // The child exits at once; waitid with WNOWAIT waits for its end without reaping it, so it is
    // checked while still a zombie and again after waitpid reaps it.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    siginfo_t ended{};
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT), 0);  // not reaped
    EXPECT_FALSE(OwnerRuns({child, 0}));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_FALSE(OwnerRuns({child, 0}));
}

TEST_F(FileSystemTest, FailedCopyLeavesTheOldTargetUntouched) {
    const QString source = write("src.txt", "0123456789");
    const QString target = write("dst.txt", "old target");
    // The copy breaks after four bytes; the target keeps its old text, and entries shows no
    // temporary.
    fs.copy = failHalfWay;
    EXPECT_THROW(fs.CopyFile(source, target), PlatformError);
    EXPECT_EQ(read(target), "old target");
    EXPECT_EQ(entries().size(), 2);

    // A read-only target is refused, as the desktop file tools do.
    fs.copy = nullptr;
    // 0444 leaves no write bit, and the copy is refused.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0444), 0);
    EXPECT_THROW(fs.CopyFile(source, target), PlatformError);
    EXPECT_EQ(read(target), "old target");

    // Only a file is overwritten: a link, dangling or not, or a pipe of the name stays as it is.
    const QByteArray link = QFile::encodeName(path("link"));
    const QByteArray pipe = QFile::encodeName(path("pipe"));
    ASSERT_EQ(::symlink("nowhere", link.constData()), 0);
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    for (const QByteArray& taken : {link, pipe}) {
        SCOPED_TRACE(taken.constData());
        struct stat before {};
        ASSERT_EQ(::lstat(taken.constData(), &before), 0);
        EXPECT_THROW(fs.CopyFile(source, QFile::decodeName(taken)), PlatformError);
        struct stat after {};
        ASSERT_EQ(::lstat(taken.constData(), &after), 0);
        // The same inode and file type before and after show that neither the link nor the pipe
        // was replaced.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    }
    // nowhere was never made, so the copy did not follow the dangling link to create its target.
    EXPECT_FALSE(QFileInfo::exists(path("nowhere")));
}

TEST_F(FileSystemTest, DeleteOfReadOnlyFilesNeedsForce) {
    const QString file = write("ro.txt", "keep");
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
    // A 0444 file is refused without force and removed with it; a second forced delete finds
    // nothing and throws.
    EXPECT_THROW(fs.DeleteFile(file, false), PlatformError);
    EXPECT_TRUE(fs.FileExists(file));
    fs.DeleteFile(file, true);
    EXPECT_FALSE(fs.FileExists(file));
    EXPECT_THROW(fs.DeleteFile(file, true), PlatformError);

    const QString plain = write("plain.txt", "x");
    fs.DeleteFile(plain, false);
    EXPECT_FALSE(fs.FileExists(plain));

    fs.MakeFolder(path("sub"));
    // DeleteFile takes files only, so a folder stays even when forced.
    EXPECT_THROW(fs.DeleteFile(path("sub"), true), PlatformError);
    EXPECT_TRUE(fs.FolderExists(path("sub")));
}

TEST_F(FileSystemTest, FoldersAndTheirContents) {
    fs.MakeFolder(path("sub"));
    EXPECT_THROW(fs.MakeFolder(path("sub")), PlatformError);
    write("sub/.hidden", "h");
    write("sub/visible.txt", "v");
    fs.MakeFolder(path("sub/inner"));
    ASSERT_EQ(::symlink("nowhere", QFile::encodeName(path("sub/dangling")).constData()), 0);

    // FileNames lists hidden files, but neither the folder inner nor the dangling link.
    QStringList files = fs.FileNames(path("sub"));
    files.sort();
    EXPECT_EQ(files, (QStringList{".hidden", "visible.txt"}));
    EXPECT_EQ(fs.FolderNames(path("sub")), QStringList{"inner"});
    EXPECT_TRUE(fs.FolderExists(path("sub/inner")));
    EXPECT_FALSE(fs.FileExists(path("sub/inner")));
    EXPECT_FALSE(fs.FolderExists(path("sub/visible.txt")));
    EXPECT_FALSE(fs.FileExists(""));

    // sub still holds files, so it cannot be removed.
    EXPECT_THROW(fs.RemoveFolder(path("sub")), PlatformError);

    // A name that is not UTF-8 is never listed, yet it is there.
    const QByteArray sub = QFile::encodeName(path("sub"));
    // The bytes \xff and \xfe cannot appear in UTF-8, so these names are made with the raw calls.
    const int fd = ::open((sub + "/bad\xff.txt").constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    ASSERT_EQ(::mkdir((sub + "/bad\xfe").constData(), 0755), 0);
    files = fs.FileNames(path("sub"));
    files.sort();
    EXPECT_EQ(files, (QStringList{".hidden", "visible.txt"}));
    EXPECT_EQ(fs.FolderNames(path("sub")), QStringList{"inner"});
    EXPECT_TRUE(fs.FileExists(path("sub/visible.txt")));
    ASSERT_EQ(::unlink((sub + "/visible.txt").constData()), 0);
    ASSERT_EQ(::unlink((sub + "/.hidden").constData()), 0);
    ASSERT_EQ(::unlink((sub + "/dangling").constData()), 0);
    ASSERT_EQ(::rmdir((sub + "/bad\xfe").constData()), 0);
    // Only the unlisted file is left, so FileNames answers empty while RemoveFolder still fails.
    EXPECT_TRUE(fs.FileNames(path("sub")).isEmpty());
    fs.RemoveFolder(path("sub/inner"));
    EXPECT_FALSE(fs.FolderExists(path("sub/inner")));
    EXPECT_THROW(fs.RemoveFolder(path("sub")), PlatformError) << "the unlisted file still holds it";
    ASSERT_EQ(::unlink((sub + "/bad\xff.txt").constData()), 0);
    fs.RemoveFolder(path("sub"));
    EXPECT_FALSE(fs.FolderExists(path("sub")));
    // A missing folder throws rather than listing nothing.
    EXPECT_THROW(fs.FileNames(path("nothere")), PlatformError);

    // A dangling link read last is no read error.
    fs.MakeFolder(path("links"));
    ASSERT_EQ(::symlink("nowhere", QFile::encodeName(path("links/dangling")).constData()), 0);
    // The dangling link is the folder's only entry, so it is the last one read, and both listings
    // still answer empty.
    EXPECT_TRUE(fs.FileNames(path("links")).isEmpty());
    EXPECT_TRUE(fs.FolderNames(path("links")).isEmpty());
}

// A link is not given attributes through the file it points to, which may be in any other folder.
TEST_F(FileSystemTest, ALinkGetsNoAttributesThroughItsTarget) {
    // The target lies in a second temporary folder, apart from the test's own.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString target = elsewhere.filePath("theirs.txt");
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0644), 0);
    const QString link = path("link.txt");
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
    ASSERT_TRUE(fs.FileExists(link));
    // ReadOnly, Hidden and Normal are each refused on the link with ELOOP; after each one the
    // target keeps 0644, getxattr finds no attribute under kAttributeXattr's name on it, and the
    // link still points to it.
    for (const int value : {int(AttrReadOnly), int(AttrHidden), int(AttrNormal)}) {
        SCOPED_TRACE(value);
        try {
            fs.SetAttributes(link, value);
            ADD_FAILURE() << "the link was given attributes";
        } catch (const PlatformError& e) {
            EXPECT_TRUE(
                e.message().endsWith("it is a symbolic link, and the file it points to is left alone"))
                << e.message().toStdString();
            EXPECT_EQ(e.systemError(), ELOOP) << "the user's own link, no fault of the program";
        }
        EXPECT_EQ(modeOf(target), 0644u);
        char bits[32];
        EXPECT_LT(::getxattr(QFile::encodeName(target).constData(), kAttributeXattr, bits, sizeof bits), 0);
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    }
}

TEST_F(FileSystemTest, SizesBeyondFourGigabytes) {
    const QString file = write("sparse.bin", "");
    // 5 GiB plus 7 is 5368709127 bytes, past what 32 bits hold; truncate extends the empty file
    // without writing its bytes.
    const qint64 size = (qint64{5} << 30) + 7;
    ASSERT_EQ(::truncate(QFile::encodeName(file).constData(), size), 0);
    EXPECT_EQ(fs.FileSize(file), size);
    EXPECT_EQ(fs.FileSize(write("small", "abc")), 3);
    EXPECT_THROW(fs.FileSize(path("missing")), PlatformError);
    // A folder has no file size and throws.
    EXPECT_THROW(fs.FileSize(dir.path()), PlatformError);
}

TEST_F(FileSystemTest, AttributesRoundTrip) {
    const QString file = write("f.txt", "x");
    // A new file reads as Archive only; 0444 adds ReadOnly, and a folder reads as Directory only.
    EXPECT_EQ(fs.GetAttributes(file), AttrArchive);
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
    EXPECT_EQ(fs.GetAttributes(file), AttrArchive | AttrReadOnly);
    EXPECT_EQ(fs.GetAttributes(dir.path()), AttrDirectory);
    EXPECT_THROW(fs.GetAttributes(path("missing")), PlatformError);

    const QByteArray probe = QFile::encodeName(write("probe", ""));
    // A probe attribute shows whether the folder's file system keeps user extended attributes,
    // which the rest of this test sets.
    if (::setxattr(probe.constData(), "user.probe", "1", 1, 0) != 0 && (errno == ENOTSUP || errno == EPERM))
        GTEST_SKIP() << "the temporary folder's file system keeps no user extended attributes";

    fs.SetAttributes(file, AttrReadOnly | AttrHidden | AttrArchive);
    EXPECT_EQ(fs.GetAttributes(file), AttrReadOnly | AttrHidden | AttrArchive);
    // ReadOnly clears the owner write bit, and AttrSystem without ReadOnly gives it back.
    EXPECT_EQ(modeOf(file) & S_IWUSR, 0u);

    fs.SetAttributes(file, AttrSystem);
    EXPECT_EQ(fs.GetAttributes(file), AttrSystem);
    EXPECT_NE(modeOf(file) & S_IWUSR, 0u);

    fs.SetAttributes(file, AttrNormal);
    EXPECT_EQ(fs.GetAttributes(file), AttrNormal);

    fs.SetAttributes(file, AttrArchive);
    EXPECT_EQ(fs.GetAttributes(file), AttrArchive);

    // A copy keeps the attributes; folders keep theirs beside the folder bit.
    fs.SetAttributes(file, AttrHidden | AttrReadOnly);
    fs.CopyFile(file, path("copy.txt"));
    EXPECT_EQ(fs.GetAttributes(path("copy.txt")), AttrHidden | AttrReadOnly);
    fs.MakeFolder(path("sub"));
    fs.SetAttributes(path("sub"), AttrHidden | AttrDirectory | AttrReadOnly);
    // A folder keeps Hidden beside Directory but not ReadOnly, and its owner write bit stays.
    EXPECT_EQ(fs.GetAttributes(path("sub")), AttrDirectory | AttrHidden);
    EXPECT_NE(modeOf(path("sub")) & S_IWUSR, 0u);
    EXPECT_THROW(fs.SetAttributes(path("missing"), AttrHidden), PlatformError);
}

}  // namespace
}  // namespace qv
