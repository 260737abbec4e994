// The whole road from the window's own buttons, for every action: an automatic selection from the
// File Selection panel, the action and its destination from the Action panel and the folder dialog,
// the criteria, Preview, the action, the folders on disk, Undo and the folders again.
#include "panels_fixture.h"

namespace qv::test {
namespace {

// PanelRoad adds nothing to PanelsTest and serves only to give these tests their own suite name.
class PanelRoad : public PanelsTest {};

// Each case goes through one full round trip. The cases share one fixture, so Undo and the Reset
// All checks at the end of the loop must leave everything at its defaults before the next case
// starts.
TEST_F(PanelRoad, EveryActionFromThePanels) {
    // action is the index into OptionAction. renames says whether a rename criterion is set. work
    // and dest are the file lists FilesIn must report for the work and destination folders right
    // after the job.
    struct Case {
        const char* label;
        int action;
        bool renames;
        QStringList work, dest;
    };
    // Only the two .jpg names match the extension selection below, so notes.txt shows which files
    // an action must leave alone.
    const QStringList start{"IMG_1.jpg", "IMG_2.jpg", "notes.txt"};
    const QStringList renamed{"2024_IMG_1.jpg", "2024_IMG_2.jpg"};
    const QStringList plain{"IMG_1.jpg", "IMG_2.jpg"};
    // For example, Move And Rename (3) leaves only notes.txt in the work folder and puts
    // 2024_IMG_1.jpg and 2024_IMG_2.jpg in the destination. Rename And Copy renames in place and
    // also copies the renamed pair.
    const Case cases[] = {
        {"Rename", 0, true, {"2024_IMG_1.jpg", "2024_IMG_2.jpg", "notes.txt"}, {}},
        {"Rename And Copy", 1, true, {"2024_IMG_1.jpg", "2024_IMG_2.jpg", "notes.txt"}, renamed},
        {"Copy And Rename", 2, true, start, renamed},
        {"Move And Rename", 3, true, {"notes.txt"}, renamed},
        {"Copy", 4, false, start, plain},
        {"Move", 5, false, {"notes.txt"}, plain},
        {"Delete", 6, false, {"notes.txt"}, {}},
        {"Set Attribute", 7, false, start, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The destination is emptied and recreated on every pass, so FilesIn(dest_) sees only what
        // this case's action put there.
        QDir(dest_).removeRecursively();
        QDir().mkpath(dest_);
        Go(dest_);  // away first, so that the work folder is read afresh
        OpenWork(start);

        // The files: by extension.
        ClickIn(M().CommandSelection);
        Choose(M().OptionSelection[3]);
        // Typing jpg matches IMG_1.jpg and IMG_2.jpg but not notes.txt, which is why the selection
        // must equal plain.
        ASSERT_TRUE(type(*M().TextSelectionString, "jpg"));
        ClickIn(M().CommandSelectionOK);
        ASSERT_EQ(selectedItems(*M().File1), plain);

        // The action, with its destination chosen in the folder dialog.
        ClickIn(M().CommandAction);
        Choose(M().OptionAction[c.action]);
        // Actions 1 to 5 copy or move files and so need a destination. It is set by giving the
        // folder dialog a path and confirming with its OK.
        if (c.action >= 1 && c.action <= 5) {
            ClickIn(M().CommandActionBrowse);
            ASSERT_TRUE(frmMove().Visible());
            frmMove().Dir1->SetPath(dest_);
            ASSERT_TRUE(click(*frmMove().CommandActionMoveOK));
        } else if (c.action == 7) {
            // The check after the job expects IMG_1.jpg to lose its owner write permission, and
            // the check after Undo expects it back.
            Choose(M().OptionAttribute[2]);
            ClickIn(M().CommandActionOK);
        } else if (c.action == 6) {
            ClickIn(M().CommandActionOK);
        } else {
            ClickIn(M().CommandActionCancel);  // Rename is already the action
        }
        // The chosen action's words must equal the case label, so each label is also the expected
        // caption.
        ASSERT_EQ(ActionWords(S.ActionName), QLatin1String(c.label));
        ASSERT_FALSE(M().FrameAction->Visible());

        // Only renaming actions open the criteria dialog here. It is cancelled and the 2024_
        // prefix is added through the fixture helpers. For the other actions the criteria button
        // must stay disabled.
        if (c.renames) {
            ClickIn(M().CommandRenameCriteria);
            ASSERT_TRUE(frmRen().Visible());
            ASSERT_TRUE(click(*frmRen().CommandCancel));
            InsertAtStart("2024_");
            RenameSet();
        } else {
            EXPECT_FALSE(M().CommandRenameCriteria->Enabled());
        }
        // The selection made at the start must survive the action and criteria steps unchanged.
        EXPECT_EQ(S.ComboFile1, plain);

        // Preview runs only for actions 0 to 5. For Delete and Set Attribute the list is checked
        // as it is, still showing the original names.
        if (c.action < 6) {
            ASSERT_TRUE(click(*M().CommandPreview));
            EXPECT_EQ(Listed(), c.renames ? renamed : plain);
        } else {
            EXPECT_EQ(Listed(), plain);
        }
        ASSERT_TRUE(click(*M().CommandJob));
        EXPECT_EQ(FilesIn(work_), c.work);
        EXPECT_EQ(FilesIn(dest_), c.dest);
        if (c.action == 7) {
            EXPECT_FALSE((QFileInfo(work_ + "/IMG_1.jpg").permissions() & QFile::WriteOwner));
        }
        // Delete offers no Undo, so this pass stops here and skips the Undo and Reset All steps
        // below.
        if (c.action == 6) {
            EXPECT_FALSE(M().CommandUndo->Enabled());
            continue;
        }
        // Whatever the action did, Undo must restore all three start files in the work folder and
        // leave the destination empty.
        ASSERT_TRUE(click(*M().CommandUndo));
        EXPECT_EQ(FilesIn(work_), start);
        EXPECT_TRUE(FilesIn(dest_).isEmpty());
        if (c.action == 7) {
            EXPECT_TRUE((QFileInfo(work_ + "/IMG_1.jpg").permissions() & QFile::WriteOwner));
        }

        // Everything back to its default for the next action.
        ClickIn(M().CommandResetAll);
        EXPECT_EQ(S.ActionIndex, 0);
        EXPECT_EQ(S.SelKind, 0);
        EXPECT_EQ(S.CriteriaCount, 0);
        EXPECT_EQ(S.NonDefaultCount, 0);
    }
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

// Each panel is opened in turn and set to a state that shows its extra controls. unnamedControls
// must then report none. The folder dialog is checked last.
TEST_F(PanelRoad, EveryOperableControlOfAnOpenPanelHasAName) {
    OpenWork({"a.txt"});
    S.DestPath = dest_ + "/";
    S.DestPathChosen = true;
    struct Panel {
        const char* label;
        // button is a pointer to a member of FrmMain, so one table can click any of the main
        // window's panel buttons through M().*p.button.
        CommandButton* FrmMain::*button;
        std::function<void()> inside;
    };
    const Panel panels[] = {
        {"selection", &FrmMain::CommandSelection, [this] { Choose(M().OptionSelection[2]); }},
        {"action", &FrmMain::CommandAction, [this] { Choose(M().OptionAction[4]); }},
        {"attribute", &FrmMain::CommandAction, [this] { Choose(M().OptionAction[7]); }},
        {"options", &FrmMain::CommandRigidity, [] {}},
    };
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.label);
        ClickIn(M().*p.button);
        p.inside();
        EXPECT_EQ(unnamedControls(M()), QStringList());
        // A second click on the same button closes the panel, so the next row starts with no panel
        // open.
        ClickIn(M().*p.button);
    }
    ClickIn(M().CommandAction);
    // OptionAction[4] is Copy, an action with a destination, so Browse opens the folder dialog.
    // The dialog is cancelled after its check.
    Choose(M().OptionAction[4]);
    ClickIn(M().CommandActionBrowse);
    EXPECT_EQ(unnamedControls(frmMove()), QStringList());
    ASSERT_TRUE(click(*frmMove().CommandActionMoveCancel));
}

}  // namespace
}  // namespace qv::test
