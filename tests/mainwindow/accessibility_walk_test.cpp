// The main window and its dialogs as a keyboard or screen-reader user meets them, state by state.
#include <QAccessible>
#include <QCoreApplication>
#include <QWidget>
#include <tuple>

#include "folder_dialog_fixture.h"
#include "window_fixture.h"

namespace qv::test {
namespace {

class AccessibilityWalk : public WindowTest {};

TEST_F(AccessibilityWalk, EveryOperableControlIsNamedActsAndIsReached) {
    struct Row {
        const char* state;
        std::function<void()> setUp;
        Form* (*form)();
    };
    auto main = [] { return static_cast<Form*>(&frmMain()); };
    const std::vector<Row> rows = {
        {"just started", [] {}, main},
        {"files chosen by hand",
         [this] {
             OpenWork({"a.txt", "b.txt", "c.txt"}), SelectByHand({"a.txt", "c.txt"});
         },
         main},
        {"ready to preview",
         [this] {
             OpenWork({"a.txt", "b.txt"});
             InsertAtStart("n_");
             RenameSet();
             SelectByHand({"a.txt"});
             ASSERT_TRUE(On(M().CommandPreview));
         },
         main},
        {"File Selection panel open", [this] { ASSERT_TRUE(click(*M().CommandSelection)); }, main},
        {"Easy Process with a file picked",
         [this] {
             OpenWork({"a.txt", "b.txt"});
             ASSERT_TRUE(click(*M().CheckEasyProcess));
             ASSERT_TRUE(clickFile(*M().File2, "b.txt"));
         },
         main},
        {"Action panel open", [this] { ASSERT_TRUE(click(*M().CommandAction)); }, main},
        {"a destination committed",
         [this] {
             dest_ = root_ + "/a destination folder with a long name/and another one below it/and one more";
             QDir().mkpath(dest_);
             CommitAction(2);
             ASSERT_TRUE(readingOrder(M()).contains("TextActionDestination"));
         },
         main},
        {"Options panel open", [this] { ASSERT_TRUE(click(*M().CommandRigidity)); }, main},
        {"Help panel open", [this] { ASSERT_TRUE(click(*M().CommandHelp)); }, main},
        {"Run panel open",
         [this] {
             S.RunListNames = QStringList{QStringLiteral("Member0"), QStringLiteral("Member1")};
             S.RunListPaths =
                 QStringList{QStringLiteral("/opt/m0/Member0"), QStringLiteral("/opt/m1/Member1")};
             S.RunListLast = 1;
             SetButPictures();
             ASSERT_TRUE(click(*M().CommandRun));
         },
         main},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        TearDown();
        SetUp();
        row.setUp();
        Form& f = *row.form();
        EXPECT_EQ(accessibilityProblems(f), QStringList());
        // Tab reaches every control a user can operate, each once.
        const QStringList reading = readingOrder(f);
        ASSERT_FALSE(reading.isEmpty());
        Control* first =
            f.Find(reading[0].section('(', 0, 0),
                   reading[0].contains('(') ? reading[0].section('(', 1).chopped(1).toInt() : -1);
        ASSERT_NE(first, nullptr);
        // In reading order, and round: the Tab after the last stop is on the first again.
        EXPECT_EQ(tabCycle(*first), reading);
        EXPECT_EQ(focused(f), first);
    }
}

TEST_F(AccessibilityWalk, ToolsSeeAndMakeWhatTheUserSees) {
    OpenWork({"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"});
    SelectByHand({"a.txt", "b.txt", "d.txt", "e.txt"});
    EXPECT_EQ(accessibleSelection(*M().File1), (QStringList{"a.txt", "b.txt", "d.txt", "e.txt"}));
    ASSERT_TRUE(toggleThroughAccessibility(*M().File1, 2));
    EXPECT_EQ(selectedItems(*M().File1), (QStringList{"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}));

    // Easy Process switched on by a tool's toggle shows its frame, as a click does.
    ASSERT_TRUE(accessibleAction(*M().CheckEasyProcess, QAccessibleActionInterface::toggleAction()));
    EXPECT_TRUE(S.EasyProcessMode);
    EXPECT_TRUE(M().FrameSingleProcess->Visible());
    EXPECT_EQ(accessibleShowing(*M().File1), QStringList()) << "the batch list is hidden";
    EXPECT_FALSE(accessibleShowing(*M().File2).isEmpty());
    // A tool's pick in the Easy Process list moves the pick, as one click on the entry does.
    ASSERT_TRUE(clickFile(*M().File2, "b.txt"));
    ASSERT_TRUE(toggleThroughAccessibility(*M().File2, 0));
    EXPECT_EQ(selectedItems(*M().File2), QStringList{"a.txt"});
    EXPECT_EQ(accessibleSelection(*M().File2), QStringList{"a.txt"});
    EXPECT_EQ(text(*M().TextSingleProcessName), "a");
    ASSERT_TRUE(clickFile(*M().File2, "b.txt"));
    ASSERT_TRUE(type(*M().TextSingleProcessName, "x"));
    // The extension box comes before the buttons that act on the name.
    EXPECT_EQ(tabCycle(*M().TextSingleProcessName).mid(0, 5),
              (QStringList{"TextSingleProcessName", "TextSingleProcessExt", "CheckSingleSpace",
                           "CommandSingleProcess", "CommandSingleCancel"}));
}

TEST_F(AccessibilityWalk, AKeyOrToolPressKeepsTheUsersPlaceAMouseClickRestsTheFocus) {
    // Options opens its panel and closes it again, staying where it is.
    WidgetOf(*M().CommandRigidity)->setFocus();
    pressKey(M(), Qt::Key_Space);
    ASSERT_TRUE(M().FrameRigidity->Visible());
    EXPECT_EQ(focused(M()), M().CommandRigidity);
    pressKey(M(), Qt::Key_Return);
    ASSERT_FALSE(M().FrameRigidity->Visible());
    EXPECT_EQ(focused(M()), M().CommandRigidity);
    ASSERT_TRUE(accessibleAction(*M().CommandRigidity, QAccessibleActionInterface::pressAction()));
    ASSERT_TRUE(M().FrameRigidity->Visible());
    EXPECT_EQ(focused(M()), M().CommandRigidity);
    // Cancel goes with its panel: the focus goes back to the button that opened it.
    WidgetOf(*M().CommandRigidityCancel)->setFocus();
    pressKey(M(), Qt::Key_Space);
    ASSERT_FALSE(M().FrameRigidity->Visible());
    ASSERT_NE(focused(M()), nullptr);
    EXPECT_TRUE(readingOrder(M()).contains(controlName(*focused(M()))));
    EXPECT_EQ(focused(M()), M().CommandRigidity);
    // A tool's press on a button that cannot act is refused, and the user keeps the place.
    WidgetOf(*M().CommandRigidity)->setFocus();
    ASSERT_FALSE(M().CommandUndo->EffectivelyEnabled());
    accessibleAction(*M().CommandUndo, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(focused(M()), M().CommandRigidity);
    // A click rests the focus on the window's picture box, off the clicked button.
    ASSERT_TRUE(click(*M().CommandRigidity));
    EXPECT_EQ(focused(M()), M().PictureMain);
}

bool isInsideFrame(const Control& c, const Control* frame) {
    for (const Control* up = c.Container(); up; up = up->Container())
        if (up == frame)
            return true;
    return false;
}

TEST_F(AccessibilityWalk, AKeyPressThatClosesAPanelOrDialogGivesTheFocusBackToItsOpener) {
    auto press = [](Control& c, Qt::Key k = Qt::Key_Return) {
        ASSERT_TRUE(c.EffectivelyEnabled() && c.EffectivelyVisible()) << controlName(c).toStdString();
        WidgetOf(c)->setFocus();
        ASSERT_TRUE(c.HasFocus()) << controlName(c).toStdString();
        pressKey(*c.ParentForm(), k);
    };
    auto on = [](Form& f) {
        Control* c = focused(f);
        return c ? controlName(*c) : QStringLiteral("(nothing)");
    };
    OpenWork({"a.txt", "b.txt"});
    S.RunListNames = QStringList{QStringLiteral("Member0"), QStringLiteral("Member1")};
    S.RunListPaths = QStringList{QStringLiteral("/opt/m0/Member0"), QStringLiteral("/opt/m1/Member1")};
    S.RunListLast = 1;
    SetButPictures();

    press(*M().CommandSelection);
    ASSERT_TRUE(M().FrameSelection->Visible());
    press(*M().CommandSelectionCancel);
    ASSERT_FALSE(M().FrameSelection->Visible());
    EXPECT_EQ(on(M()), "CommandSelection");
    press(*M().CommandSelection);
    ASSERT_TRUE(click(*M().OptionSelection[3]));
    ASSERT_TRUE(type(*M().TextSelectionString, "txt"));
    press(*M().CommandSelectionOK);
    ASSERT_FALSE(M().FrameSelection->Visible());
    EXPECT_EQ(on(M()), "CommandSelection");

    for (auto [open, cancel, frame] :
         {std::tuple{M().CommandAction, M().CommandActionCancel, M().FrameAction},
          std::tuple{M().CommandRigidity, M().CommandRigidityCancel, M().FrameRigidity},
          std::tuple{M().CommandRun, M().CommandRunCancel, M().FrameRun}}) {
        SCOPED_TRACE(controlName(*open).toStdString());
        press(*open);
        ASSERT_TRUE(frame->Visible());
        press(*cancel);
        ASSERT_FALSE(frame->Visible());
        EXPECT_EQ(on(M()), controlName(*open));
    }

    // The information frames: one that opens takes the focus on its first control; Hide hands it back.
    press(*M().CommandViewChoice);
    ASSERT_TRUE(M().FrameChoice->Visible());
    press(*M().CommandChoiceHide);
    EXPECT_EQ(on(M()), "CommandViewChoice");
    S.PriorityCount = 2;
    S.SetButKey = SetButId::setButGlobal;
    SetButtons();
    press(*M().CommandViewPriority);
    ASSERT_TRUE(M().FramePriority->Visible());
    EXPECT_EQ(on(M()), "ComboPriority1st");
    press(*M().CommandPriorityHide);
    EXPECT_EQ(on(M()), "CommandViewPriority");

    // The picture chooser, left with Escape.
    press(*M().CommandViewChoice);
    press(*M().CommandChoiceSetPic);
    ASSERT_TRUE(frmMove().Visible());
    press(*frmMove().CommandActionMoveCancel, Qt::Key_Escape);
    ASSERT_FALSE(frmMove().Visible());
    EXPECT_EQ(on(M()), "CommandChoiceSetPic");
    press(*M().CommandChoiceHide);

    // The criteria dialog, left with Escape, and with OK.
    press(*M().CommandRenameCriteria);
    ASSERT_TRUE(frmRen().Visible());
    press(*frmRen().CommandCancel, Qt::Key_Escape);
    ASSERT_FALSE(frmRen().Visible());
    EXPECT_EQ(on(M()), "CommandRenameCriteria");
    ASSERT_TRUE(click(*M().CommandRenameCriteria));
    ASSERT_TRUE(frmRen().Visible());
    press(*frmRen().CommandOK);
    ASSERT_FALSE(frmRen().Visible());
    EXPECT_EQ(on(M()), "CommandRenameCriteria");
    // Escape from one of its boxes, the dialog opened by a click.
    ASSERT_TRUE(click(*M().CommandRenameCriteria));
    ASSERT_TRUE(frmRen().Visible());
    ASSERT_EQ(focused(M()), M().PictureMain);
    ASSERT_TRUE(click(*frmRen().CheckExt));
    TextBox* box = frmRen().TextExt;
    ASSERT_TRUE(box->EffectivelyEnabled() && box->EffectivelyVisible());
    WidgetOf(*box)->setFocus();
    pressKey(frmRen(), Qt::Key_Escape);
    ASSERT_FALSE(frmRen().Visible());
    EXPECT_EQ(on(M()), "CommandRenameCriteria");

    // Set Destination, left with Escape from its path box, then confirmed with Enter.
    press(*M().CommandAction);
    ASSERT_TRUE(click(*M().OptionAction[4]));
    press(*M().CommandActionBrowse);
    ASSERT_TRUE(frmMove().Visible());
    frmMove().Dir1->SetPath(dest_);
    WidgetOf(*frmMove().TextActionMovePath)->setFocus();
    ASSERT_TRUE(frmMove().TextActionMovePath->HasFocus());
    pressKey(frmMove(), Qt::Key_Escape);
    ASSERT_FALSE(frmMove().Visible());
    // Set Destination cannot act again until an action is chosen anew: the focus goes to the first
    // stop of its panel.
    ASSERT_FALSE(M().CommandActionBrowse->Enabled());
    ASSERT_TRUE(focused(M()) && isInsideFrame(*focused(M()), M().FrameAction));
    EXPECT_EQ(on(M()), "OptionAction(0)");
    ASSERT_TRUE(click(*M().OptionAction[4]));
    press(*M().CommandActionBrowse);
    ASSERT_TRUE(frmMove().Visible());
    frmMove().Dir1->SetPath(dest_);
    press(*frmMove().CommandActionMoveOK);
    ASSERT_FALSE(frmMove().Visible());
    // OK commits the destination and closes the Action panel with it: the focus goes to its button.
    ASSERT_FALSE(M().FrameAction->Visible());
    EXPECT_EQ(on(M()), "CommandAction");

    // A mouse click keeps resting the focus on the window's pane.
    ASSERT_TRUE(click(*M().CommandSelection));
    ASSERT_TRUE(click(*M().CommandSelectionCancel));
    EXPECT_EQ(focused(M()), M().PictureMain);
}

TEST_F(AccessibilityWalk, AnEmptyFrameIsNotReportedAsShowing) {
    auto showing = [](const Control& c) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(WidgetOf(c));
        return a && !a->state().invisible;
    };
    // No other program of the family: the Run button's frame holds nothing that shows.
    ASSERT_EQ(S.RunListLast, -1);
    ASSERT_TRUE(M().FrameButRun->EffectivelyVisible());
    ASSERT_FALSE(M().FrameShowRun->Visible());
    EXPECT_FALSE(showing(*M().FrameButRun));
    EXPECT_TRUE(showing(*M().FrameView)) << "a frame with a border shows";
    S.RunListNames = QStringList{QStringLiteral("Member0")};
    S.RunListPaths = QStringList{QStringLiteral("/opt/m0/Member0")};
    S.RunListLast = 0;
    SetButPictures();
    ASSERT_TRUE(M().CommandRun->EffectivelyVisible());
    EXPECT_TRUE(showing(*M().FrameButRun));
    EXPECT_TRUE(showing(*M().FrameShowRun));
}

TEST_F(AccessibilityWalk, AButtonThatDisablesItselfUnderEnterLeavesTheFocusOffQuit) {
    OpenWork({"a.txt", "b.txt"});
    ASSERT_TRUE(click(*M().CommandSelection));
    ASSERT_TRUE(click(*M().OptionSelection[3]));
    ASSERT_TRUE(type(*M().TextSelectionString, "txt"));
    ASSERT_TRUE(click(*M().CommandSelectionOK));
    ASSERT_TRUE(M().CommandResetAll->EffectivelyEnabled());
    WidgetOf(*M().CommandResetAll)->setFocus();
    pressKey(M(), Qt::Key_Return);
    ASSERT_FALSE(M().CommandResetAll->EffectivelyEnabled());
    EXPECT_EQ(S.SelKind, 0);
    ASSERT_NE(focused(M()), nullptr);
    EXPECT_NE(focused(M()), M().CommandGoodbye);
    EXPECT_EQ(controlName(*focused(M())), readingOrder(M()).value(0));
    // A second Enter does not end the program.
    pressKey(M(), Qt::Key_Return);
    EXPECT_TRUE(M().Loaded());
    EXPECT_TRUE(M().Visible());
}

TEST_F(AccessibilityWalk, PreviewIsReadInTheRowOfTheButtonsBesideIt) {
    OpenWork({"a.txt", "b.txt"});
    InsertAtStart("n_");
    RenameSet();
    SelectByHand({"a.txt"});
    ASSERT_TRUE(On(M().CommandPreview));
    // Its frame's caption stands higher, but the button itself lies in the row of File Selection.
    const QStringList cycle = tabCycle(*M().CommandSelection);
    ASSERT_TRUE(cycle.contains("CommandPreview"));
    EXPECT_EQ(cycle.mid(0, 6), (QStringList{"CommandSelection", "CommandAction", "CommandRenameCriteria",
                                            "CommandRigidity", "CommandHelp", "CommandPreview"}));
}

TEST_F(AccessibilityWalk, AToolOpensAFolderByItsEntrysDefaultAction) {
    QDir().mkpath(work_ + "/sub");
    Go(work_);
    const int row = accessibleItems(*M().Dir1).indexOf("sub");
    ASSERT_GE(row, 0);
    // Its selection is still there, and selects without opening.
    ASSERT_TRUE(toggleThroughAccessibility(*M().Dir1, row));
    EXPECT_EQ(M().Dir1->Path(), work_);
    ASSERT_TRUE(activateThroughAccessibility(*M().Dir1, row));
    EXPECT_EQ(M().Dir1->Path(), work_ + "/sub");
    EXPECT_EQ(M().File1->Path(), work_ + "/sub") << "as a double click, the window follows";
}

TEST_F(AccessibilityWalk, BackAndForwardArePictureButtonsToTheKeyboard) {
    QDir().mkpath(work_ + "/sub");
    Go(work_);
    Go(work_ + "/sub");
    ASSERT_TRUE(M().ImageGoBack->EffectivelyEnabled());
    EXPECT_TRUE(tabCycle(*M().Dir1).contains("ImageGoBack"));
    WidgetOf(*M().ImageGoBack)->setFocus();
    pressKey(M(), Qt::Key_Return);
    EXPECT_EQ(M().Dir1->Path(), work_);
    ASSERT_TRUE(accessibleAction(*M().ImageGoForward, QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(M().Dir1->Path(), work_ + "/sub");
}

TEST_F(AccessibilityWalk, DisabledButtonsShowTheirCaptionsDisabled) {
    ASSERT_FALSE(M().CommandJob->Enabled());
    EXPECT_TRUE(M().LabelJob->OnDisabledFace());
    // A message box offering OK alone: its Cancel face does not look like OK's.
    bool answered = false;
    ModalScript script;
    script.expect(kMessageBox, [&](Form& f) {
        auto& box = static_cast<FrmMessage&>(f);
        EXPECT_FALSE(box.LabelOK->OnDisabledFace());
        EXPECT_TRUE(box.LabelCancel->OnDisabledFace());
        EXPECT_EQ(accessibilityProblems(box), QStringList());
        answered = click(*box.CommandOK);
    });
    MessageBoxRequest request;
    request.caption = request.head = request.text = QStringLiteral("Note");
    request.okFace = QStringLiteral("OK");
    request.cancelFace = QStringLiteral("Cancel");
    request.okEnabled = true;
    frmMessage().Present(request);
    EXPECT_TRUE(answered);
}

// On a first start the window is built after the name question, when a live bridge is already
// listening and asks for the folder list while it is being built: its entries open all the same.
TEST_F(AccessibilityWalk, OnAFirstStartAToolStillOpensAFolderByItsEntry) {
    UnloadEveryForm();
    ResetState();
    store_->values.clear();  // no name and no settings yet: a first start
    QFile::remove(prog_ + "Quorvan/Set.Kastrel");
    system_->dayOfMonth = 25;
    QDir().mkpath(prog_ + "sub");
    BridgeAsksWhileBuilt bridge;
    ModalScript script;
    script
        .expect(kMessageBox,
                [](Form& f) {
                    auto& box = static_cast<FrmMessage&>(f);
                    box.TextInput0->UserTypes(QStringLiteral("Mira"));
                    box.CommandOK->UserClicks();
                })
        .expect(kMessageBox, [](Form& f) { static_cast<FrmMessage&>(f).CommandOK->UserClicks(); });
    Main();
    script.verifyDone();
    ASSERT_TRUE(M().Visible());
    ASSERT_GT(bridge.asked(), 0);
    ASSERT_EQ(M().Dir1->Path() + "/", prog_);
    const int row = accessibleItems(*M().Dir1).indexOf("sub");
    ASSERT_GE(row, 0);
    QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(WidgetOf(*M().Dir1))->child(row);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->actionInterface(), nullptr);
    EXPECT_EQ(entry->actionInterface()->actionNames().value(0), QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(activateThroughAccessibility(*M().Dir1, row));
    EXPECT_EQ(M().Dir1->Path(), prog_ + "sub");
    EXPECT_EQ(M().File1->Path(), prog_ + "sub");
}

using FolderDialogWalk = dialog::DialogTest;

TEST_F(FolderDialogWalk, TheFolderDialogIsWalkedAndEscapeCancelsIt) {
    OpenDestination();
    // It opens on its first control, one that can be read out and used, and Tab goes round it.
    const QStringList reading = readingOrder(frmMove());
    ASSERT_FALSE(reading.isEmpty());
    Control* first = focused(frmMove());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(controlName(*first), reading[0]);
    EXPECT_EQ(accessibilityProblems(frmMove()), QStringList());
    EXPECT_EQ(tabCycle(*first), reading);
    EXPECT_EQ(focused(frmMove()), first);
    // The pane where the focus rests after a click is read out by a name, not as nothing.
    EXPECT_FALSE(frmMove().PictureMove->AccessibleName().isEmpty());
    // A tool opens a folder as a double click does.
    ASSERT_GT(frmMove().Dir1->ListCount(), 0);
    const QString target = frmMove().Dir1->List(0);
    const int row = accessibleItems(*frmMove().Dir1).indexOf(target.section('/', -1));
    ASSERT_GE(row, 0);
    ASSERT_TRUE(activateThroughAccessibility(*frmMove().Dir1, row));
    EXPECT_EQ(frmMove().Dir1->Path(), target);
    WidgetOf(*frmMove().TextActionMovePath)->setFocus();
    pressKey(frmMove(), Qt::Key_Escape);
    EXPECT_FALSE(frmMove().Visible()) << "Escape leaves as Cancel does";
}

// A job button that turns itself off under a key or tool press hands the focus to the next step of
// the job road, never to Quit nor to the window's first stops.
TEST_F(AccessibilityWalk, AJobButtonThatTurnsItselfOffHandsTheFocusToTheNextStep) {
    struct Row {
        const char* road;
        int action;                     // committed before the preview
        std::vector<const char*> done;  // job buttons clicked first, after the preview
        const char* pressed;
        const char* next;
        bool byTool = false;
    };
    const std::vector<Row> rows = {
        {"Preview", 0, {}, "CommandPreview", "CommandJob"},
        {"Preview by a tool", 0, {}, "CommandPreview", "CommandJob", true},
        {"Rename", 0, {}, "CommandJob", "CommandUndo"},
        {"Finalize of a Copy", 4, {}, "CommandJob", "CommandUndo"},
        {"Delete, which has no Undo", 6, {}, "CommandJob", "File1"},
        {"Undo", 0, {"CommandJob"}, "CommandUndo", "File1"},
        {"Reject", 0, {}, "CommandReject", "CommandPreview"},
        {"Reject by a tool", 0, {}, "CommandReject", "CommandPreview", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.road);
        TearDown();
        SetUp();
        OpenWork({"a.txt", "b.txt"});
        if (row.action != 0)
            CommitAction(row.action);
        InsertAtStart("n_");
        RenameSet();
        SelectByHand({"a.txt"});
        // (A delete is ready as soon as its files are selected.)
        if (QLatin1String(row.pressed) != QLatin1String("CommandPreview") && On(M().CommandPreview)) {
            ASSERT_TRUE(click(*M().CommandPreview));
        }
        ASSERT_TRUE(QLatin1String(row.pressed) == QLatin1String("CommandPreview") || S.ReadyToFinalize);
        for (const char* name : row.done) ASSERT_TRUE(click(*M().Find(QString::fromLatin1(name))));
        Control* pressed = M().Find(QString::fromLatin1(row.pressed));
        ASSERT_NE(pressed, nullptr);
        ASSERT_TRUE(pressed->EffectivelyEnabled() && pressed->EffectivelyVisible());
        if (row.byTool) {
            ASSERT_TRUE(accessibleAction(*pressed, QAccessibleActionInterface::pressAction()));
        } else {
            WidgetOf(*pressed)->setFocus();
            pressKey(M(), Qt::Key_Return);
        }
        ASSERT_FALSE(pressed->EffectivelyEnabled() && pressed->EffectivelyVisible());
        ASSERT_NE(focused(M()), nullptr);
        EXPECT_EQ(controlName(*focused(M())), row.next);
    }
}

// Enter or Escape in a box (or list) that stands for its frame's OK or Cancel goes on as a key on that
// button does: back to what opened the panel, or on to the dialog's next step; never to the pane
// where a click rests the focus.
TEST_F(AccessibilityWalk, EnterOrEscapeInABoxGoesOnAsAKeyOnItsButtonDoes) {
    auto pressOn = [](Control& c, Qt::Key k) {
        ASSERT_TRUE(c.EffectivelyEnabled() && c.EffectivelyVisible()) << controlName(c).toStdString();
        WidgetOf(c)->setFocus();
        ASSERT_TRUE(c.HasFocus()) << controlName(c).toStdString();
        pressKey(*c.ParentForm(), k);
    };
    auto on = [](Form& f) {
        Control* c = focused(f);
        return c ? controlName(*c) : QStringLiteral("(nothing)");
    };
    struct Row {
        const char* what;
        std::function<Control*()> setUp;  // the box or list the key is pressed in
        Qt::Key key;
        std::function<void()> check;  // what the key did
        Form* (*form)();              // where the focus goes
        const char* next;
    };
    auto main = [] { return static_cast<Form*>(&frmMain()); };
    auto dialog = [] { return static_cast<Form*>(&frmMove()); };
    auto selection = [this, pressOn](int kind) {
        pressOn(*M().CommandSelection, Qt::Key_Return);
        EXPECT_TRUE(click(*M().OptionSelection[kind]));
    };
    auto easy = [this] {
        EXPECT_TRUE(click(*M().CheckEasyProcess));
        EXPECT_TRUE(clickFile(*M().File2, "a.txt"));
        EXPECT_TRUE(type(*M().TextSingleProcessName, "c"));
        return M().TextSingleProcessName;
    };
    const std::vector<Row> rows = {
        {"Enter in File Selection's search box",
         [&] {
             selection(2);
             EXPECT_TRUE(type(*M().TextSelectionString, "a"));
             return M().TextSelectionString;
         },
         Qt::Key_Return, [] { EXPECT_EQ(S.SelKind, 2); }, main, "CommandSelection"},
        {"Escape in File Selection's search box",
         [&] {
             selection(3);
             EXPECT_TRUE(type(*M().TextSelectionString, "txt"));
             return M().TextSelectionString;
         },
         Qt::Key_Escape, [] { EXPECT_EQ(S.SelKind, 0); }, main, "CommandSelection"},
        {"Escape in File Selection's maximum box",
         [&] {
             selection(1);
             return M().TextSelectionMaxFile;
         },
         Qt::Key_Escape, [] { EXPECT_EQ(S.SelKind, 0); }, main, "CommandSelection"},
        {"Enter in Easy Process's name box", easy, Qt::Key_Return,
         [this] {
             EXPECT_EQ(FilesIn(work_), (QStringList{"b.txt", "c.txt"}));
         },
         main, "File2"},
        {"Escape in Easy Process's name box", easy, Qt::Key_Escape, [] { EXPECT_FALSE(S.EasyProcessMode); },
         main, "CheckEasyProcess"},
        {"Escape in the file list Easy Process works on",
         [&] {
             easy();
             return M().File2;
         },
         Qt::Key_Escape, [] { EXPECT_FALSE(S.EasyProcessMode); }, main, "CheckEasyProcess"},
        {"Enter in Create Folder's name box",
         [&] {
             pressOn(*M().CommandAction, Qt::Key_Return);
             EXPECT_TRUE(click(*M().OptionAction[4]));
             pressOn(*M().CommandActionBrowse, Qt::Key_Return);
             frmMove().Dir1->SetPath(dest_);
             pressOn(*frmMove().CommandActionMoveCreateNew, Qt::Key_Return);
             EXPECT_TRUE(type(*frmMove().TextActionMoveCreate, "made"));
             return frmMove().TextActionMoveCreate;
         },
         Qt::Key_Return,
         [this] {
             EXPECT_TRUE(QDir(dest_ + "/made").exists());
             EXPECT_EQ(frmMove().Dir1->Path(), dest_ + "/made");
         },
         dialog, "CommandActionMoveOK"},
        {"Escape in the picture chooser's file list",
         [&] {
             pressOn(*M().CommandViewChoice, Qt::Key_Return);
             pressOn(*M().CommandChoiceSetPic, Qt::Key_Return);
             return frmMove().File1;
         },
         Qt::Key_Escape, [] { EXPECT_FALSE(frmMove().Visible()); }, main, "CommandChoiceSetPic"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        OpenWork({"a.txt", "b.txt"});
        Control* box = row.setUp();
        ASSERT_NE(box, nullptr);
        pressOn(*box, row.key);
        row.check();
        EXPECT_FALSE(M().FrameSelection->Visible());
        EXPECT_EQ(on(*row.form()), row.next);
    }
}

// Easy Process refuses a name that is taken: once its message is answered, the user is back in the
// box that holds the name, whether Enter was pressed there or on Process.
TEST_F(AccessibilityWalk, ARefusedEasyProcessNameTakesTheFocusBackToItsBox) {
    for (bool inBox : {true, false}) {
        SCOPED_TRACE(inBox ? "Enter in the box" : "Enter on Process");
        TearDown();
        SetUp();
        OpenWork({"a.txt", "b.txt"});
        ASSERT_TRUE(click(*M().CheckEasyProcess));
        ASSERT_TRUE(clickFile(*M().File2, "a.txt"));
        ASSERT_TRUE(type(*M().TextSingleProcessName, "b"));
        ModalScript script;
        script.expect(kMessageBox, [](Form& box) {
            pressKey(box, Qt::Key_Return);
            QCoreApplication::processEvents();
        });
        Control* pressed =
            inBox ? static_cast<Control*>(M().TextSingleProcessName) : M().CommandSingleProcess;
        WidgetOf(*pressed)->setFocus();
        pressKey(M(), Qt::Key_Return);
        script.verifyDone();
        ASSERT_EQ(FilesIn(work_), (QStringList{"a.txt", "b.txt"}));
        EXPECT_EQ(focused(M()), M().TextSingleProcessName);
    }
}

// The folder dialog is built when it is first reached, while a live bridge is listening: a tool
// still opens the folders of its list, and so chooses an existing destination.
TEST_F(FolderDialogWalk, AToolOpensAFolderOfTheDialogBuiltWhileItListens) {
    BridgeAsksWhileBuilt bridge;
    OpenDestination();
    ASSERT_TRUE(frmMove().Visible());
    ASSERT_GT(bridge.asked(), 0);
    frmMove().Dir1->SetPath(root_);
    const int row = accessibleItems(*frmMove().Dir1).indexOf("b");
    ASSERT_GE(row, 0);
    QAccessibleInterface* entry =
        QAccessible::queryAccessibleInterface(WidgetOf(*frmMove().Dir1))->child(row);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->actionInterface(), nullptr);
    EXPECT_EQ(entry->actionInterface()->actionNames().value(0), QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(activateThroughAccessibility(*frmMove().Dir1, row));
    EXPECT_EQ(frmMove().Dir1->Path(), Dir("b"));
    EXPECT_EQ(S.DestPathPending, Slash("b")) << "the destination follows, as after a double click";
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

// Every box with an input rule, written into by a tool through the text interface as dictation and
// switch tools write: the tool's call comes back before any explanation shows, and what the rule
// refuses does not stay in the box.
TEST_F(AccessibilityWalk, AToolsWriteIntoABoxWithARuleReturnsBeforeAnyExplanation) {
    struct Row {
        const char* box;
        std::function<TextBox*()> open;
        QString write, lands;
        int explained;
    };
    const std::vector<Row> rows = {
        {"File Selection, maximum",
         [this] {
             EXPECT_TRUE(click(*M().CommandSelection));
             EXPECT_TRUE(click(*M().OptionSelection[1]));
             return M().TextSelectionMaxFile;
         },
         "1x", "1", 1},
        {"File Selection, number of files",
         [this] {
             EXPECT_TRUE(click(*M().CommandSelection));
             EXPECT_TRUE(click(*M().OptionSelection[1]));
             EXPECT_TRUE(click(*M().OptionSelectionNum[1]));
             return M().TextSelectionNumFile;
         },
         "3x", "3", 1},
        {"File Selection, skip",
         [this] {
             EXPECT_TRUE(click(*M().CommandSelection));
             EXPECT_TRUE(click(*M().OptionSelection[1]));
             EXPECT_TRUE(click(*M().OptionSelectionNum[1]));
             return M().TextSelectionNumSkip;
         },
         "05", "5", 1},
        {"Easy Process, name",
         [this] {
             OpenWork({"a.txt"});
             EXPECT_TRUE(click(*M().CheckEasyProcess));
             EXPECT_TRUE(clickFile(*M().File2, "a.txt"));
             return M().TextSingleProcessName;
         },
         "b/c", "a", 1},
        {"Easy Process, extension",
         [this] {
             OpenWork({"a.txt"});
             EXPECT_TRUE(click(*M().CheckEasyProcess));
             EXPECT_TRUE(clickFile(*M().File2, "a.txt"));
             return M().TextSingleProcessExt;
         },
         "t-t", "txt", 1},
        {"Insert This",
         [this] {
             EXPECT_TRUE(click(*M().CommandRenameCriteria));
             EXPECT_TRUE(click(*frmRen().CheckInsert));
             EXPECT_TRUE(choose(*frmRen().ComboInsert, 1));
             return frmRen().TextInsertThis;
         },
         "X#", "X", 1},
        {"new extension",
         [this] {
             EXPECT_TRUE(click(*M().CommandRenameCriteria));
             EXPECT_TRUE(click(*frmRen().CheckExt));
             return frmRen().TextExt;
         },
         "m d", "md", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.box);
        TearDown();
        SetUp();
        TextBox* box = row.open();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->EffectivelyVisible() && box->EffectivelyEnabled());
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(WidgetOf(*box));
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a->editableTextInterface(), nullptr);
        bool returned = false, allAfter = true;
        ModalScript script;
        for (int i = 0; i < row.explained; ++i)
            script.expect(kMessageBox, [&](Form& f) {
                allAfter = allAfter && returned;
                static_cast<FrmMessage&>(f).CommandOK->UserClicks();
            });
        a->editableTextInterface()->replaceText(0, a->textInterface()->characterCount(), row.write);
        returned = true;
        QCoreApplication::processEvents();
        script.verifyDone();
        EXPECT_TRUE(allAfter) << "the tool waited for an explanation to be answered";
        EXPECT_EQ(box->Text(), row.lands);
    }
}

}  // namespace
}  // namespace qv::test
