// The drive, folder and file lists on real temporary folders.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <QAbstractItemView>
#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include "platform/fs_posix.h"
#include "platform/services.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "support/harness_testform.h"

namespace qv::test {
namespace {

// A fatal ASSERT inside a void helper returns only from the helper, so the calling test goes on
// after recording the failure.
void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

// Stores the attribute bits as decimal text in an extended attribute; the listings below judge
// hidden and system files by it.
void storeAttributes(const QString& path, int bits) {
    const QByteArray value = QByteArray::number(bits);
    ASSERT_EQ(::setxattr(QFile::encodeName(path).constData(), "user.quorvan.attrib", value.constData(),
                         value.size(), 0),
              0);
}

// A file or folder whose name is raw bytes, as another program may leave it.
void makeRaw(const QByteArray& path, bool folder = false) {
    // mkdir and open take the bytes of the path as they are, so names that are not valid UTF-8 can
    // be made, which a QString path could not express.
    if (folder) {
        ASSERT_EQ(::mkdir(path.constData(), 0755), 0) << path.constData();
        return;
    }
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0) << path.constData();
    ::close(fd);
}

// The real file system with one name kept out of every listing.
class FilesWithout : public PosixFileSystem {
  public:
    explicit FilesWithout(QString name) : name_(std::move(name)) {}
    QStringList FileNames(const QString& folder) override {
        QStringList names = PosixFileSystem::FileNames(folder);
        // removeAll drops only names that match exactly, so a folder called "dropped.txt.d" still
        // shows when "dropped.txt" is filtered out.
        names.removeAll(name_);
        return names;
    }
    QStringList FolderNames(const QString& folder) override {
        QStringList names = PosixFileSystem::FolderNames(folder);
        names.removeAll(name_);
        return names;
    }

  private:
    QString name_;
};

class FormsLists : public ::testing::Test {
  protected:
    // Each test gets a fresh temporary folder, the real file system and a shown form holding one
    // file list, one folder list and one drive list; TearDown unloads the form.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path();
        services.useRealFiles();
        f.design = [this](TestForm& t) {
            files = t.add<FileListBox>("File1");
            files->Move(10, 10, 200, 300);
            dirs = t.add<DirListBox>("Dir1");
            dirs->Move(220, 10, 200, 300);
            drives = t.add<DriveListBox>("Drive1");
            drives->Move(430, 10, 100, 24);
        };
        f.Move(0, 0, 560, 330);
        f.Show();
    }
    void TearDown() override { f.Unload(); }

    QTemporaryDir tmp;
    QString root;
    ScopedServices services;
    TestForm f;
    FileListBox* files = nullptr;
    DirListBox* dirs = nullptr;
    DriveListBox* drives = nullptr;
};

TEST_F(FormsLists, FileListShowsVisibleFilesSortedIgnoringCase) {
    for (const char* name : {"b.txt", "a.txt", "A.txt", "C.dat", ".hidden", "hid.txt", "sys.bin", "arch.txt"})
        touch(root + "/" + name);
    storeAttributes(root + "/hid.txt", AttrHidden | AttrArchive);
    storeAttributes(root + "/sys.bin", AttrSystem);
    storeAttributes(root + "/arch.txt", AttrArchive);
    ASSERT_TRUE(QDir(root).mkdir("sub"));
    ASSERT_TRUE(QFile::link(root + "/b.txt", root + "/link.txt"));
    ASSERT_TRUE(QFile::link(root + "/gone", root + "/broken.txt"));
    ASSERT_TRUE(QFile::link(root + "/sub", root + "/dirlink"));
    makeRaw(QFile::encodeName(root) + "/bad\xff\xfe.txt");

    int pathChanges = 0;
    files->PathChange = [&] { ++pathChanges; };
    // A trailing slash is stripped from the stored path; setting the same folder again, with or
    // without the slash, fires no PathChange.
    files->SetPath(root + "/");
    EXPECT_EQ(pathChanges, 1);
    EXPECT_EQ(files->Path(), root);
    // Names are ordered ignoring case, with the exact name breaking ties ("A.txt" before "a.txt").
    // Dot files, files marked hidden or system, the sub folder, the broken link, the link to a
    // folder and the non-UTF-8 name are all left out. The link to a file stays, and the archive
    // bit alone hides nothing.
    EXPECT_EQ(items(*files), (QStringList{"A.txt", "a.txt", "arch.txt", "b.txt", "C.dat", "link.txt"}));
    EXPECT_EQ(files->ListIndex(), -1);
    // An index past the end returns an empty string instead of failing.
    EXPECT_EQ(files->List(99), "");
    files->SetPath(root);
    EXPECT_EQ(pathChanges, 1) << "the same folder again fires nothing";
    // The service lists what the checks see: hidden names too, never the one that is not UTF-8.
    QStringList listed = fileSystem().FileNames(root);
    listed.sort();
    EXPECT_EQ(listed, (QStringList{".hidden", "A.txt", "C.dat", "a.txt", "arch.txt", "b.txt", "hid.txt",
                                   "link.txt", "sys.bin"}));

    // A failed SetPath throws and leaves the path, the entries and the PathChange count as they
    // were.
    EXPECT_THROW(files->SetPath(root + "/no such folder"), PlatformError);
    EXPECT_EQ(files->Path(), root);
    EXPECT_EQ(files->ListCount(), 6);
    EXPECT_EQ(pathChanges, 1);
}

// Past the first sixteen characters and beyond ASCII the order is the same: case folded, the
// exact name breaking ties, a hidden name left out wherever it would fall.
TEST_F(FormsLists, FileListOrderHoldsForLongAndNonAsciiNames) {
    const QStringList names = {"Trip 2026 - 010.jpg", "trip 2026 - 002.jpg", "TRIP 2026 - 002.jpg",
                               "Trip 2026 - 1.jpg",   "\u00c9mile.txt",      "\u00e9mile.txt",
                               "emile.txt",           "Stra\u00dfe.txt",     "strasse.txt",
                               "STRASSF.txt",         "_under.txt",          "Zeta.txt",
                               "trip 2026 - 003.jpg", "Trip 2026 - 003.JPG"};
    for (const QString& name : names) touch(root + "/" + name);
    // Only the lower-case "trip 2026 - 002.jpg" is hidden; its upper-case twin remains in the
    // list.
    storeAttributes(root + "/trip 2026 - 002.jpg", AttrHidden);
    files->SetPath(root);
    // The comparison goes character by character, so "010" comes before "1" and "Straße" comes
    // after "STRASSF", since ß is not read as "ss". É and é fold to é, a code point above every
    // ASCII letter, so both land after "Zeta", with É first on the exact-name tie.
    EXPECT_EQ(items(*files), (QStringList{"_under.txt", "emile.txt", "strasse.txt", "STRASSF.txt",
                                          "Stra\u00dfe.txt", "TRIP 2026 - 002.jpg", "Trip 2026 - 003.JPG",
                                          "trip 2026 - 003.jpg", "Trip 2026 - 010.jpg", "Trip 2026 - 1.jpg",
                                          "Zeta.txt", "\u00c9mile.txt", "\u00e9mile.txt"}));
}

TEST_F(FormsLists, ListsShowWhatTheFileSystemInForceLists) {
    touch(root + "/kept.txt");
    touch(root + "/dropped.txt");
    ASSERT_TRUE(QDir(root).mkdir("keptdir"));
    ASSERT_TRUE(QDir(root).mkdir("dropped.txt.d"));
    // The lists read through whatever file system the services hold when they list; a swap is seen
    // on the next SetPath or Refresh.
    services.useFiles<FilesWithout>("dropped.txt");
    files->SetPath(root);
    dirs->SetPath(root);
    EXPECT_EQ(items(*files), QStringList{"kept.txt"});
    // Folder list entries are full paths, sorted like file names.
    EXPECT_EQ(items(*dirs), (QStringList{root + "/dropped.txt.d", root + "/keptdir"}));
    services.useFiles<FilesWithout>("keptdir");
    dirs->Refresh();
    files->Refresh();
    EXPECT_EQ(items(*dirs), QStringList{root + "/dropped.txt.d"});
    EXPECT_EQ(items(*files), (QStringList{"dropped.txt", "kept.txt"}));
}

TEST_F(FormsLists, FileListSelectionFollowsTheUsersClicks) {
    for (int i = 0; i < 6; ++i) touch(root + QStringLiteral("/f%1").arg(i));
    files->SetPath(root);
    // MultiSelect 2 is extended selection: Ctrl toggles one entry, and Shift selects from the
    // anchor to the clicked entry, replacing the rest of the selection.
    files->SetMultiSelect(2);
    int clicks = 0;
    files->Click = [&] { ++clicks; };

    ASSERT_TRUE(clickFile(*files, 1));
    EXPECT_EQ(selectedItems(*files), QStringList{"f1"});
    ASSERT_TRUE(clickFile(*files, 3, /*ctrl=*/true));
    EXPECT_EQ(selectedItems(*files), (QStringList{"f1", "f3"}));
    ASSERT_TRUE(clickFile(*files, 5, false, /*shift=*/true));
    // The anchor is f3, the last Ctrl click, so Shift+click on f5 selects f3 through f5 and drops
    // f1.
    EXPECT_EQ(selectedItems(*files), (QStringList{"f3", "f4", "f5"})) << "shift extends from the anchor";
    ASSERT_TRUE(clickFile(*files, 4, /*ctrl=*/true));
    EXPECT_EQ(selectedItems(*files), (QStringList{"f3", "f5"}));
    ASSERT_TRUE(clickFile(*files, "f0"));
    EXPECT_EQ(selectedItems(*files), QStringList{"f0"}) << "a plain click selects one entry only";
    // Five user clicks give five Click events.
    EXPECT_EQ(clicks, 5);
    EXPECT_EQ(files->ListIndex(), 0);

    // Code: each real change fires Click once.
    files->SetSelected(2, true);
    files->SetSelected(2, true);
    files->SetListIndex(4);
    files->SetListIndex(4);
    // Repeating a call with the same value changes nothing and fires nothing, so only two of the
    // four calls count, giving 5 + 2 = 7.
    EXPECT_EQ(clicks, 7);
    // The selection is f0 and f2; SetListIndex(4) moved only the focus.
    EXPECT_EQ(files->SelCount(), 2) << "in extended mode ListIndex only moves the focus";
    // Index 6 is past the last of the six entries, 0 through 5.
    EXPECT_THROW(files->SetSelected(6, true), PlatformError);

    // Refresh re-reads and drops every selection.
    touch(root + "/f6");
    // Refresh reads the folder again and clears every selection without firing Click.
    files->Refresh();
    EXPECT_EQ(files->ListCount(), 7);
    EXPECT_EQ(files->SelCount(), 0);
    EXPECT_EQ(files->ListIndex(), -1);
    EXPECT_EQ(clicks, 7);

    // Single-select lists keep one entry, which is the ListIndex.
    files->SetMultiSelect(0);
    ASSERT_TRUE(clickFile(*files, 2));
    ASSERT_TRUE(clickFile(*files, 3, true));
    // In single-select mode, a Ctrl click still leaves just the clicked entry selected.
    EXPECT_EQ(selectedItems(*files), QStringList{"f3"});
    files->SetListIndex(1);
    EXPECT_EQ(selectedItems(*files), QStringList{"f1"});

    // Keys go through KeyPress; swallowed keys do nothing.
    std::vector<int> keys;
    // KeyPress gets the key by reference; setting it to 0 swallows the key, so 'x' does not move
    // the list.
    files->KeyPress = [&](int& k) {
        keys.push_back(k);
        if (k == 'x')
            k = 0;
    };
    ASSERT_TRUE(typeInFileList(*files, 'x'));
    EXPECT_EQ(files->ListIndex(), 1);
    ASSERT_TRUE(typeInFileList(*files, 'f'));
    // From f1, typing 'f' moves to the next entry that starts with f, which is f2.
    EXPECT_EQ(files->ListIndex(), 2) << "a letter moves to the next entry it begins";
    EXPECT_EQ(keys, (std::vector<int>{'x', 'f'}));
}

// The real file system, counting the folder reads of the file lists.
class CountingFiles : public PosixFileSystem {
  public:
    int reads = 0;
    QStringList FileNames(const QString& folder) override {
        ++reads;
        return PosixFileSystem::FileNames(folder);
    }
};

// What a big folder costs that does not hang on the machine's speed: one read of the folder, one
// reset of the list's model, one Click per selecting step; the speed itself is in the benchmarks.
TEST_F(FormsLists, HundredThousandFilesListInOneReadAndSelect) {
    constexpr int kFiles = 100000;
    const QByteArray base = QFile::encodeName(root) + "/file";
    for (int i = 0; i < kFiles; ++i) {
        const QByteArray name = base + QByteArray::number(i);
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    // The counting file system is installed after the files are made, so only listing reads are
    // counted.
    auto& counting = services.useFiles<CountingFiles>();
    auto* view = qobject_cast<QAbstractItemView*>(WidgetOf(*files));
    ASSERT_TRUE(view && view->model());
    int resets = 0;
    QObject::connect(view->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    int paths = 0;
    files->PathChange = [&] { ++paths; };
    files->SetPath(root);
    ASSERT_EQ(files->ListCount(), kFiles);
    EXPECT_EQ(counting.reads, 1) << "the folder is read once";
    EXPECT_EQ(resets, 1) << "the list is filled in one step";
    EXPECT_EQ(paths, 1);
    EXPECT_EQ(files->List(0), "file0");
    EXPECT_EQ(files->List(1), "file1");
    // Character order puts "file10" before "file2", so the third entry is file10.
    EXPECT_EQ(files->List(2), "file10");

    files->SetMultiSelect(2);
    int clicks = 0;
    files->Click = [&] { ++clicks; };
    ASSERT_TRUE(clickFile(*files, 0));
    // A Shift click on the last entry selects all 100000 entries and fires a single Click.
    ASSERT_TRUE(clickFile(*files, kFiles - 1, false, true));
    EXPECT_EQ(clicks, 2) << "one Click for each click, however many it selects";
    EXPECT_EQ(files->SelCount(), kFiles);

    files->Refresh();
    EXPECT_EQ(counting.reads, 2);
    clicks = 0;
    for (int i = 0; i < kFiles; ++i) files->SetSelected(i, true);
    // Lets any queued work run before the view's selection model is compared with the list's own
    // count.
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, kFiles);
    EXPECT_EQ(files->SelCount(), kFiles);
    EXPECT_EQ(view->selectionModel()->selectedIndexes().size(), kFiles)
        << "the view shows what code selected";
    EXPECT_EQ(resets, 2) << "selecting resets nothing";
    EXPECT_EQ(counting.reads, 2) << "selecting reads nothing";
}

// For a folder list, List(-1) is the current folder, List(-2) its parent, and entries from 0 up
// are its visible subfolders. Dot folders, folders marked hidden, names that are not UTF-8, and
// plain files are left out; X comes before y because case is ignored.
TEST_F(FormsLists, FolderListWalksUpAndDownTheTree) {
    const QString a = root + "/a";
    ASSERT_TRUE(QDir().mkpath(a + "/y"));
    ASSERT_TRUE(QDir().mkpath(a + "/X"));
    ASSERT_TRUE(QDir().mkpath(a + "/.dot"));
    ASSERT_TRUE(QDir().mkpath(a + "/secret"));
    storeAttributes(a + "/secret", AttrHidden);
    touch(a + "/file.txt");
    makeRaw(QFile::encodeName(a) + "/bad\xff", /*folder=*/true);

    int changes = 0, clicks = 0;
    dirs->Change = [&] { ++changes; };
    dirs->Click = [&] { ++clicks; };
    dirs->SetPath(a + "/");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dirs->Path(), a);
    EXPECT_EQ(dirs->ListIndex(), -1);
    EXPECT_EQ(dirs->List(-1), a);
    EXPECT_EQ(dirs->List(-2), root);
    EXPECT_EQ(items(*dirs), (QStringList{a + "/X", a + "/y"}));
    dirs->SetPath(a);
    EXPECT_EQ(changes, 1);

    ASSERT_TRUE(clickFolder(*dirs, 1));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(dirs->ListIndex(), 1);
    // A single click moves only ListIndex and fires Click; the path and Change stay as they were.
    EXPECT_EQ(dirs->Path(), a) << "a click only moves the list index";
    EXPECT_EQ(changes, 1);

    // Opening an entry, as a double click does, enters that folder, resets ListIndex to -1 and
    // fires Change; X is empty, so the list then has no entries.
    ASSERT_TRUE(openFolder(*dirs, 0));
    EXPECT_EQ(dirs->Path(), a + "/X");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(dirs->ListIndex(), -1);
    EXPECT_EQ(dirs->ListCount(), 0);
    // Index -2 is the parent entry, so opening it goes back up to a.
    ASSERT_TRUE(openFolder(*dirs, -2));
    EXPECT_EQ(dirs->Path(), a);
    EXPECT_EQ(changes, 3);

    EXPECT_THROW(dirs->SetPath(root + "/missing"), PlatformError);
    EXPECT_EQ(dirs->Path(), a);
    EXPECT_EQ(changes, 3);
    // Only indexes 0 and 1 exist with two subfolders; 2 throws.
    EXPECT_THROW(dirs->SetListIndex(2), PlatformError);

    dirs->SetPath("/");
    EXPECT_EQ(dirs->List(-1), "/");
    // The root has no parent entry, so List(-2) is empty, and subfolder paths start with a single
    // slash.
    EXPECT_EQ(dirs->List(-2), "");
    EXPECT_TRUE(dirs->List(0).startsWith("/") && !dirs->List(0).startsWith("//"));
}

// Escape in any of the lists is the window's: it presses a Cancel button that can be pressed, and
// with none it chooses nothing.
TEST_F(FormsLists, EscapeInAListPressesTheWindowsCancel) {
    touch(root + "/a.txt");
    touch(root + "/b.txt");
    ASSERT_TRUE(QDir().mkpath(root + "/sub"));
    TestForm w(QStringLiteral("frmEscape"));
    FileListBox* fileList = nullptr;
    DirListBox* folderList = nullptr;
    DriveListBox* driveList = nullptr;
    CommandButton* cancel = nullptr;
    int cancels = 0, fileClicks = 0, typed27 = 0;
    w.design = [&](TestForm& t) {
        fileList = t.add<FileListBox>("File1");
        fileList->Move(10, 10, 200, 300);
        folderList = t.add<DirListBox>("Dir1");
        folderList->Move(220, 10, 200, 300);
        driveList = t.add<DriveListBox>("Drive1");
        driveList->Move(430, 10, 100, 24);
        cancel = t.add<CommandButton>("CommandCancel");
        cancel->Move(430, 50, 90, 30);
        cancel->SetCaption("Cancel");
        cancel->SetCancel(true);
    };
    w.Move(0, 0, 560, 330);
    w.Show();
    fileList->SetPath(root);
    folderList->SetPath(root);
    cancel->Click = [&] { ++cancels; };
    fileList->Click = [&] { ++fileClicks; };
    fileList->KeyPress = [&](int& k) { typed27 += k == 27; };
    ASSERT_TRUE(clickFile(*fileList, "a.txt"));
    // Clicks from selecting a.txt are reset so that only clicks caused by Escape would count.
    fileClicks = 0;
    // Each of the three lists is focused in turn and gets Escape; every one presses the Cancel
    // button once, giving 3.
    for (Control* list : std::initializer_list<Control*>{fileList, folderList, driveList}) {
        SCOPED_TRACE(controlName(*list).toStdString());
        WidgetOf(*list)->setFocus();
        pressKey(w, Qt::Key_Escape);
    }
    EXPECT_EQ(cancels, 3);
    cancel->SetVisible(false);
    WidgetOf(*fileList)->setFocus();
    pressKey(w, Qt::Key_Escape);
    EXPECT_EQ(cancels, 3) << "a hidden Cancel is not pressed";
    EXPECT_EQ(fileClicks, 0);
    EXPECT_EQ(typed27, 0) << "Escape is no character typed into the list";
    // Escape leaves the file list's selection as it was.
    EXPECT_EQ(selectedItems(*fileList), QStringList{"a.txt"});
    w.Unload();
}

TEST_F(FormsLists, DriveListFollowsThePathsDrive) {
    const QString drive = fileSystem().GetDriveName(root);
    ASSERT_FALSE(drive.isEmpty());
    EXPECT_TRUE(drives->ListCount() > 0);
    int changes = 0;
    drives->Change = [&] { ++changes; };
    drives->SetDrive("/");
    const int afterRoot = changes;
    drives->SetDrive(root);
    EXPECT_EQ(drives->Drive(), drive);
    EXPECT_EQ(drives->List(drives->ListIndex()), drive);
    // If the temporary folder is itself on the "/" drive, moving from "/" to root changes nothing
    // and fires no Change; otherwise Change fires once.
    EXPECT_EQ(changes, afterRoot + (drive == "/" ? 0 : 1));
    drives->SetDrive(root + "/");
    EXPECT_EQ(changes, afterRoot + (drive == "/" ? 0 : 1)) << "same drive, no Change";
    ASSERT_TRUE(chooseDrive(*drives, "/"));
    EXPECT_EQ(drives->Drive(), "/");
}

// Multiples of 997 are hidden, multiples of 1009 are marked system and archive, and multiples of
// 1013 are renamed to dot names; with else-if, a number matching several rules, such as 0, takes
// the first. The names are zero-padded to five digits, so their sorted order is their numeric
// order, which is how expected is built.
TEST_F(FormsLists, ManyFilesAreJudgedByTheirAttributesWhereverTheyFall) {
    // Enough files for the attributes to be asked from several threads; the marked ones lie in every
    // part of the folder's own order.
    constexpr int kFiles = 9000;
    QStringList expected;
    for (int i = 0; i < kFiles; ++i) {
        const QString name = QStringLiteral("F%1.txt").arg(i, 5, 10, QLatin1Char('0'));
        const QString path = root + "/" + name;
        const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
        if (i % 997 == 0)
            storeAttributes(path, AttrHidden);
        else if (i % 1009 == 0)
            storeAttributes(path, AttrSystem | AttrArchive);
        else if (i % 1013 == 0)
            ASSERT_TRUE(QFile::rename(path, root + "/." + name));
        else
            expected << name;
    }
    files->SetPath(root);
    ASSERT_EQ(files->ListCount(), expected.size());
    EXPECT_EQ(items(*files), expected);
}

TEST_F(FormsLists, AFolderThatCannotBeReadIsTakenListingNothing) {
    touch(root + "/a.txt");
    ASSERT_TRUE(QDir(root).mkdir("locked"));
    touch(root + "/locked/b.txt");
    files->SetPath(root);
    files->SetMultiSelect(2);
    files->SetSelected(0, true);
    int changes = 0, clicks = 0;
    files->PathChange = [&] { ++changes; };
    files->Click = [&] { ++clicks; };

    // SetPathUnread sets the path without reading the folder: the list is empty, selections and
    // ListIndex are cleared, and PathChange fires once.
    files->SetPathUnread(root + "/locked/");
    EXPECT_EQ(files->Path(), root + "/locked");
    EXPECT_EQ(files->ListCount(), 0);
    EXPECT_EQ(files->SelCount(), 0);
    EXPECT_EQ(files->ListIndex(), -1);
    EXPECT_EQ(changes, 1);
    files->SetPathUnread(root + "/locked");
    EXPECT_EQ(changes, 1) << "the same folder again fires nothing";
    // Refresh tries the folder again.
    files->Refresh();
    EXPECT_EQ(items(*files), QStringList{"b.txt"});
    EXPECT_EQ(clicks, 0);
}

TEST_F(FormsLists, ASecondListOfTheSameFolderTakesTheFirstsEntries) {
    for (const char* name : {"b.txt", "A.txt", "c.txt"}) touch(root + "/" + name);
    ASSERT_TRUE(QDir(root).mkdir("other"));
    touch(root + "/other/z.txt");
    CountingFiles& counted = services.useFiles<CountingFiles>();
    FileListBox* second = nullptr;
    TestForm g(QStringLiteral("frmSecond"));
    g.design = [&](TestForm& t) { second = t.add<FileListBox>("File2"); };
    g.Show();
    second->SetMultiSelect(2);
    int changes = 0;
    second->PathChange = [&] { ++changes; };

    files->SetPath(root);
    second->SetPath(root + "/other");
    second->SetSelected(0, true);  // what it listed before goes, selection and all
    changes = 0;
    counted.reads = 0;
    // SetPathAs copies the entries of a list that already shows the folder, with no read of its
    // own, and drops the second list's earlier entries and selection.
    second->SetPathAs(*files);
    EXPECT_EQ(counted.reads, 0);
    EXPECT_EQ(second->Path(), root);
    EXPECT_EQ(items(*second), (QStringList{"A.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(second->SelCount(), 0);
    EXPECT_EQ(second->ListIndex(), -1);
    EXPECT_EQ(changes, 1);
    second->SetPathAs(*files);
    EXPECT_EQ(changes, 1) << "the same folder again fires nothing";

    // Refresh: the entries the first list has just read, selections dropped.
    touch(root + "/d.txt");
    files->Refresh();
    second->SetSelected(1, true);
    counted.reads = 0;
    // RefreshAs takes the entries the first list has just read, including d.txt, if both lists
    // show the same folder.
    second->RefreshAs(*files);
    EXPECT_EQ(counted.reads, 0);
    EXPECT_EQ(items(*second), (QStringList{"A.txt", "b.txt", "c.txt", "d.txt"}));
    EXPECT_EQ(second->SelCount(), 0);
    // A first list of another folder lends nothing: the second reads its own.
    files->SetPath(root + "/other");
    touch(root + "/e.txt");
    second->RefreshAs(*files);
    // Two reads: one for the first list's SetPath to "other", one for the second list reading root
    // itself, which now holds five files.
    EXPECT_EQ(counted.reads, 2);
    EXPECT_EQ(second->ListCount(), 5);
    EXPECT_EQ(changes, 1);
    g.Unload();
}

TEST_F(FormsLists, SetItemsFillsAListInOneGoFiringNothing) {
    ListBox* single = nullptr;
    ListBox* multi = nullptr;
    TestForm g(QStringLiteral("frmItems"));
    g.design = [&](TestForm& t) {
        single = t.add<ListBox>("List1");
        multi = t.add<ListBox>("List2");
    };
    g.Show();
    multi->SetMultiSelect(1);
    int clicks = 0;
    single->Click = [&] { ++clicks; };
    multi->Click = [&] { ++clicks; };
    for (ListBox* l : {single, multi}) {
        l->AddItem("old 1");
        l->AddItem("old 2");
        l->SetSelected(1, true);
    }
    clicks = 0;

    const QStringList names{"x.txt", "y.txt", "z.txt"};
    for (ListBox* l : {single, multi}) {
        SCOPED_TRACE(l->Name().toStdString());
        // SetItems replaces the entries, clears the selection and ListIndex, and fires no Click,
        // both in single-select mode and with MultiSelect 1.
        l->SetItems(names);
        EXPECT_EQ(items(*l), names);
        EXPECT_EQ(l->ListIndex(), -1);
        EXPECT_EQ(l->SelCount(), 0);
        // The cast relies on ListBox being drawn by a QListWidget, so the widget's own items and
        // selection can be checked.
        auto* w = static_cast<QListWidget*>(WidgetOf(*l));
        ASSERT_EQ(w->count(), 3);
        EXPECT_EQ(w->item(2)->text(), "z.txt");
        EXPECT_TRUE(w->selectedItems().isEmpty());
    }
    EXPECT_EQ(clicks, 0);
    multi->SetSelected(2, true);
    EXPECT_TRUE(multi->Selected(2));
    EXPECT_EQ(multi->SelCount(), 1);
    single->SetItems({});
    EXPECT_EQ(single->ListCount(), 0);
    g.Unload();
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

TEST_F(FormsLists, AssistiveToolsReadAndMakeTheSelectionsTheUserSees) {
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "f.txt"}) touch(root + "/" + name);
    files->SetPath(root);
    files->SetMultiSelect(2);
    int clicks = 0;
    files->Click = [&] { ++clicks; };
    ASSERT_TRUE(clickFile(*files, 0));
    ASSERT_TRUE(clickFile(*files, 2, false, true));
    files->SetSelected(4, true);
    // a through c come from the Shift click and e from code; assistive tools read the same four
    // names.
    EXPECT_EQ(accessibleSelection(*files), (QStringList{"a.txt", "b.txt", "c.txt", "e.txt"}));
    clicks = 0;
    // A toggle through the accessibility interface counts as a user click: it fires Click and
    // moves ListIndex to the toggled entry.
    ASSERT_TRUE(toggleThroughAccessibility(*files, 5));
    EXPECT_EQ(clicks, 1) << "a selection through the interface is a click";
    EXPECT_EQ(selectedItems(*files), (QStringList{"a.txt", "b.txt", "c.txt", "e.txt", "f.txt"}));
    EXPECT_EQ(files->ListIndex(), 5);
    ASSERT_TRUE(toggleThroughAccessibility(*files, 0));
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(files->Selected(0));

    // The folder list: one current entry, read by the folder's name; Enter opens what a tool chose.
    ASSERT_TRUE(QDir(root).mkdir("sub1"));
    ASSERT_TRUE(QDir(root).mkdir("sub2"));
    dirs->SetPath(root);
    const QStringList names = accessibleItems(*dirs);
    ASSERT_GE(names.size(), 3);
    EXPECT_EQ(names.last(), "sub2");
    // The accessible items list the ancestor folders before the subfolders; with sub1 and sub2 as
    // the last two, the third from the end is the current folder's bare name, without indentation.
    EXPECT_EQ(names.value(names.size() - 3), root.section('/', -1)) << "no indentation in the name";
    int dirClicks = 0;
    dirs->Click = [&] { ++dirClicks; };
    ASSERT_TRUE(toggleThroughAccessibility(*dirs, static_cast<int>(names.size()) - 1));
    EXPECT_EQ(dirClicks, 1);
    // The accessible row of sub2 matches list index 1, the second subfolder.
    EXPECT_EQ(dirs->ListIndex(), 1);
    EXPECT_EQ(accessibleSelection(*dirs), QStringList{"sub2"});
    WidgetOf(*dirs)->setFocus();
    // Return opens the entry the tool chose, entering sub2.
    pressKey(f, Qt::Key_Return);
    EXPECT_EQ(dirs->Path(), root + "/sub2");
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

// A live bridge may ask for a folder list while the list is still being built: its entries open
// all the same, as a double click does, and a plain list's entries offer no open.
TEST(FormsListsAskedEarly, AFolderListAskedForWhileBeingBuiltStillOpensItsEntries) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    ScopedServices services;
    services.useRealFiles();
    ASSERT_TRUE(QDir(tmp.path()).mkdir("sub"));
    TestForm f{"frmAskedEarly"};
    DirListBox* dirs = nullptr;
    ListBox* plain = nullptr;
    BridgeAsksWhileBuilt bridge;
    f.design = [&](TestForm& t) {
        dirs = t.add<DirListBox>("Dir1");
        dirs->Move(10, 10, 200, 200);
        plain = t.add<ListBox>("List1");
        plain->Move(220, 10, 200, 200);
    };
    f.Show();
    // With two lists on the form, the bridge asked twice while they were being built.
    ASSERT_EQ(bridge.asked(), 2);
    dirs->SetPath(tmp.path());
    plain->AddItem("one");
    const int row = accessibleItems(*dirs).indexOf("sub");
    ASSERT_GE(row, 0);
    QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(WidgetOf(*dirs))->child(row);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->actionInterface(), nullptr);
    // Entries in a folder list offer press and then toggle; entries in a plain list offer only
    // toggle.
    EXPECT_EQ(
        entry->actionInterface()->actionNames(),
        (QStringList{QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()}));
    // The press action opens the folder, as a double click does.
    ASSERT_TRUE(activateThroughAccessibility(*dirs, row));
    EXPECT_EQ(dirs->Path(), tmp.path() + "/sub");

    QAccessibleInterface* one = QAccessible::queryAccessibleInterface(WidgetOf(*plain))->child(0);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
    int clicks = 0;
    plain->Click = [&] { ++clicks; };
    // Toggling an entry of a plain list selects it, moves ListIndex to it and fires one Click.
    ASSERT_TRUE(toggleThroughAccessibility(*plain, 0));
    EXPECT_EQ(plain->ListIndex(), 0);
    EXPECT_EQ(clicks, 1);
    f.Unload();
}

}  // namespace
}  // namespace qv::test
