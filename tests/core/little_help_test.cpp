// The Little Help worked out from the state: each state's lines, plurals, and the one file's size.
#include "core/little_help.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "core/state.h"
#include "support/fake_services.h"
#include "support/recording_windows.h"

namespace qv::test {
namespace {

// Each test starts and ends with the shared state S reset, so no case sees values left by another
// test.
class LittleHelpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetState();
        // The second test reads a real file's size from a temporary folder, so file services are
        // pointed at the real disk.
        services_.useRealFiles();
    }
    void TearDown() override { ResetState(); }
    // Records what the code under test puts into the file lists; a case fills them through
    // ShowList.
    RecordingWindows windows;
    // Installs windows for the fixture's lifetime. Because it is declared after windows, it is
    // built after it and destroyed before it.
    ScopedWindows installed{windows};
    ScopedServices services_;
};

TEST_F(LittleHelpTest, LinesByState) {
    // Each case names itself for the trace, changes S and the lists in set, and gives how each of
    // the four Little Help lines must begin.
    struct Case {
        const char* name;
        std::function<void()> set;
        std::array<const char*, 4> starts;  // how each line begins; "" for an empty line
    };
    const Case cases[] = {
        {"free, manual, nothing selected",
         [] {},
         {"Select files manually.", "To change Action press :- Action.",
          "To set Rename Criteria press :- Rename Criteria.", "To process single file"}},
        {"free, automatic selection found nothing, Delete, undo possible",
         [] { S.SelKind = 2, S.ActionIndex = 6, S.ActionName = Action::Delete, S.UndoAvailable = true; },
         {"Change your selection criteria.", "To undo last Action press :- Undo.\r\nTo change Action",
          "You are trying to Delete files.", "To access Easy Process"}},
        {"free, automatic selection still finds files in the list, none selected",
         [this] {
             // The criterion's extension is lower case while the list holds "b.TXT", yet the lines
             // say the criteria still find files, so the extension match ignores case.
             S.SelKind = 3, S.SelectionMode = "ByExtension", S.SelExtension = "txt";
             windows.ShowList(FileList::Work, {"a.jpg", "b.TXT"}, {});
         },
         {"No file is selected now, but your selection criteria find files.", "To change Action",
          "To set Rename Criteria press", "To access Easy Process"}},
        {"free, automatic selection finds nothing in the list",
         [this] {
             // No entry ends in png, so the lines ask for new criteria.
             S.SelKind = 3, S.SelectionMode = "ByExtension", S.SelExtension = "png";
             windows.ShowList(FileList::Work, {"a.jpg", "b.TXT"}, {});
         },
         {"Change your selection criteria.", "To change Action", "To set Rename Criteria press",
          "To access Easy Process"}},
        {"free, all files from beyond the end of the list",
         [this] {
             // Skipping two entries of a two-entry list leaves nothing to select, which gives the
             // same lines as an empty result.
             S.SelKind = 1, S.SelectionMode = "All", S.SelSkip = 2;
             windows.ShowList(FileList::Work, {"a.jpg", "b.TXT"}, {});
         },
         {"Change your selection criteria.", "To change Action", "To set Rename Criteria press",
          "To access Easy Process"}},
        {"free, selection, Copy",
         [] { S.HasSelection = 1, S.ActionIndex = 4, S.ActionName = Action::Copy; },
         {"To check for possible conflict press :- Finalize.", "To change Action",
          "To change Destination press", "To process single file"}},
        {"free, selection, Rename without criteria",
         [] { S.HasSelection = 1; },
         {"Rename Criteria is not set.", "To change Action", "To set Rename Criteria: press", "To process"}},
        {"free, selection, Rename with criteria",
         [] { S.HasSelection = 1, S.CriteriaCount = 2; },
         {"To Preview Renaming press :- Preview.", "To change Action", "To set Rename Criteria: press",
          "To process"}},
        {"free, selection, Set Attribute",
         [] { S.HasSelection = 1, S.ActionIndex = 7; },
         {"", "To change Action", "", "To process single file"}},
        {"locked, ready to rename",
         [] {
             // Locked and ready, the second line names the button by the action's first word and
             // the action by its full words.
             S.ViewLocked = true, S.ReadyToFinalize = true, S.ActionName = Action::MoveAndRename,
             S.ActionIndex = 3;
         },
         {"", "Press :- Move button to Move And Rename.\r\nPress :- Cancel to cancel.",
          "Everything else is disabled now.", ""}},
        {"locked, Delete ready with files",
         [] {
             // With Delete and a selection, the third line lets the user go on selecting files
             // instead of saying everything is disabled.
             S.ViewLocked = true, S.ReadyToFinalize = true, S.ActionName = Action::Delete, S.ActionIndex = 6;
             S.HasSelection = 1;
         },
         {"", "Press :- Delete button to Delete.", "You can select files.", ""}},
        {"locked, Set Attribute ready in review mode: no Cancel, no action",
         [] {
             S.ViewLocked = true, S.ReadyToFinalize = true, S.ActionName = Action::SetAttribute,
             S.ActionIndex = 7;
             // Review mode turns the second line into a note that the files are not changed. The
             // third line then offers a reset of Action where Cancel would be.
             S.HasSelection = 1, S.ReviewMode = 1;
         },
         {"", "Review Mode is on: the files are not changed.\r\nTo Set Attribute them press :- Action",
          "You can select files. To cancel reset Action", ""}},
        {"locked, Set Attribute without files",
         [] { S.ViewLocked = true, S.ActionName = Action::SetAttribute, S.ActionIndex = 7; },
         {"", "Select files to Set Attribute.", "To cancel reset Action", ""}},
        {"panel Family",
         [] { S.PanelOpen = true, S.PanelKey = PanelId::Family; },
         {"", "Select Program if not selected already.", "Quorvan will exit", "You must finish with Run"}},
        {"panel Help, no help at start",
         [] { S.PanelOpen = true, S.PanelKey = PanelId::Help; },
         {"", "", "If you want to view Help", "You must finish with Help"}},
        {"panel Help, help at start: the box named as Options shows it",
         [] { S.PanelOpen = true, S.PanelKey = PanelId::Help, S.HelpAtStart = true; },
         {"", "",
          "Uncheck the 'Show Little Help From Start Of Program' box in Options if you do not want to see "
          "these informations from start of Program.",
          "You must finish with Help"}},
        {"panel Help, no help at start: the box named as Options shows it",
         [] { S.PanelOpen = true, S.PanelKey = PanelId::Help; },
         {"", "",
          "If you want to view Help informations from start of Program then check the 'Show Little Help From "
          "Start Of Program' box in Options.",
          "You must finish with Help"}},
        {"panel Selection",
         [] { S.PanelOpen = true, S.PanelKey = PanelId::Selection; },
         {"While setting File Selection", "1. Current and old", "Pressing Cancel",
          "You must finish or cancel"}},
        {"Easy Process",
         [] { S.EasyProcessMode = true, S.PanelOpen = true, S.PanelKey = PanelId::Selection; },
         {"", "To change Action press :- Action.", "", "To process multiple files"}},
        {"busy",
         [] { S.JobBusy = true, S.EasyProcessMode = true; },
         {"", "", "Working.....Please Wait.", ""}},
        {"criteria dialog wins",
         [] { S.CriteriaHelpShown = true, S.JobBusy = true, S.PanelOpen = true; },
         {"Set renaming options.", "Order of action", "2 :- a.Insert", "To be able to set Priority"}},
    };
    // Every case starts from reset state and an empty work list, so set only has to state what
    // differs from the defaults.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetState();
        windows.ShowList(FileList::Work, {});
        c.set();
        const LittleHelpTexts t = LittleHelp();
        for (int i = 0; i < 4; ++i) {
            const QString want = QString::fromUtf8(c.starts[i]);
            // An empty expectation is checked on its own because every string starts with the
            // empty string, so the prefix test would pass anything.
            if (want.isEmpty())
                EXPECT_TRUE(t.info[i].isEmpty()) << i << ": " << t.info[i].toStdString();
            else
                EXPECT_TRUE(t.info[i].startsWith(want)) << i << ": " << t.info[i].toStdString();
        }
    }
}

// Walks the captions through the counts 0, 1 and 2, so both singular and plural forms are checked.
TEST_F(LittleHelpTest, CaptionsPluralsAndTheOneFile) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    // The work path gets a trailing slash so file names can be appended directly.
    S.WorkPath = WithTrailingSlash(work.path());
    QFile f(S.WorkPath + "b.bin");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // b.bin holds 3000 bytes; the size line below expects it to show as 4KB.
    f.write(QByteArray(3000, 'x'));
    f.close();

    EXPECT_EQ(LittleHelp().selection, "Select File");
    EXPECT_FALSE(LittleHelp().resetVisible);
    S.SelectionMode = "All";
    // With a selection mode set but nothing chosen, the count is 0 and the singular "File" is
    // used; the caption switches to "Files" only at 2.
    EXPECT_EQ(LittleHelp().selection, "0 File Selected");
    S.HasSelection = 1, S.SelectedCount = 1;
    EXPECT_EQ(LittleHelp().selection, "1 File Selected");
    S.SelectedCount = 2;
    EXPECT_EQ(LittleHelp().selection, "2 Files Selected");
    // The reset control shows once something is selected; at the start it was hidden.
    EXPECT_TRUE(LittleHelp().resetVisible);

    S.ReadyToFinalize = true;
    // The list heading follows the number of preview names: one gives the singular heading and two
    // the plural.
    S.PreviewNames = {"x"};
    EXPECT_EQ(LittleHelp().listHead, "New Name - File to be Renamed");
    S.PreviewNames = {"x", "y"};
    EXPECT_EQ(LittleHelp().listHead, "New Names - Files to be Renamed");
    // Delete and Set Attribute list the selected files, not new names.
    S.ActionName = Action::SetAttribute;
    // For Set Attribute the heading comes from ComboFile1, not from PreviewNames. With that list
    // empty the heading is empty, even though preview names remain.
    EXPECT_EQ(LittleHelp().listHead, "");
    S.ComboFile1 = {"a.txt", "b.bin"};
    EXPECT_EQ(LittleHelp().listHead, "Files Attribute to be changed");
    S.PreviewNames.clear();
    S.ComboFile1 = {"a.txt"};
    S.ActionName = Action::Delete;
    EXPECT_EQ(LittleHelp().listHead, "File to be Deleted");
    S.ComboFile1.clear();

    // Exactly one selected entry: its own position and size, wherever the focus is.
    windows.ShowList(FileList::Work, {"a.txt", "b.bin", "c.txt"}, {"b.bin"});
    // b.bin is second in the list, so its position, counted from 1, is 2.
    EXPECT_EQ(LittleHelp().fileNum, "File # 2 : 4KB");
    windows.ShowList(FileList::Work, {"a.txt", "b.bin", "c.txt"}, {"a.txt", "b.bin"});
    // Two selected entries give no file line at all.
    EXPECT_EQ(LittleHelp().fileNum, "");
    windows.ShowList(FileList::Work, {"a.txt", "b.bin", "c.txt"}, {"c.txt"});  // gone from the disk
    // c.txt was never written, so its size shows as 0KB rather than failing.
    EXPECT_EQ(LittleHelp().fileNum, "File # 3 : 0KB");

    S.FrameKey = FrameId::InfoFrame;
    // With the info frame as the current frame, the priority line tells how to reach it; once the
    // view is locked only the bare label is left.
    EXPECT_EQ(LittleHelp().priority, "Priority : To access press Hide.");
    EXPECT_TRUE(LittleHelp().head.startsWith("Little Help is being shown"));
    S.ViewLocked = true;
    EXPECT_EQ(LittleHelp().priority, "Priority :");
}

}  // namespace
}  // namespace qv::test
