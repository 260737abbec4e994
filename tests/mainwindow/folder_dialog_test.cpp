// The folder dialog as destination chooser: browsing, the pending destination, OK and Cancel, the
// system-folder guard, drives and free space, and the folders made, renamed and deleted in it.
#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include "folder_dialog_fixture.h"
#include "mainwindow/control_forms.h"

namespace qv::test::dialog {
namespace {

using FolderDialogTest = DialogTest;

// Shorthand for the dialog form under test; every test below reaches the dialog's controls and
// state through it.
FrmMove& M() {
    return frmMove();
}

// Checks each labelled control's caption against a fixed table, then requires an accessible name
// on every control of the operable kinds, in destination mode and again in pictures mode, where
// the file list is shown.
TEST_F(FolderDialogTest, EveryControlHasItsCaptionAndEveryOperableOneAName) {
    OpenDestination();
    struct Row {
        const char* control;
        const char* caption;
    };
    for (Row r :
         {Row{"LabelActionMoveBrowse", "Browse Folder"}, Row{"LabelActionMoveCreateNew", "Create Folder"},
          Row{"FrameActionMoveCreate", "Folder Name"}, Row{"LabelActionMoveCreateCancel", "Cancel"},
          Row{"LabelActionMoveNewName", "New Name"}, Row{"LabelActionMoveRename", "Rename"},
          Row{"LabelActionMoveDelete", "Delete"}, Row{"LabelActionMoveBrowseAgain", "Activate Directory"},
          Row{"LabelActionMoveUser", "Picture Caption"}, Row{"LabelActionMoveDefault", "Default"},
          Row{"LabelActionMoveSelectFile", "Select picture. To look better make sure it's 180x120 pixel."},
          Row{"Label1",
              "You can Rename or Delete the Folder just created. To browse again please activate "
              "Directory and Drive box with Activate Directory button, but you will not be able to "
              "Delete or Rename the newly created Folder any more."}})
        EXPECT_EQ(caption(ctl("frmMove", r.control)), QString::fromUtf8(r.caption)) << r.control;
    // The dialog's own title in destination mode.
    EXPECT_EQ(M().Caption(), "Set Destination");

    // Counts text boxes, buttons and the three list kinds; the total of 17 at the end fails as
    // soon as a control of those kinds is added or removed without the test being updated.
    int operable = 0;
    for (const auto& c : M().Controls()) {
        switch (c->Kind()) {
            case ControlKind::TextBox:
            case ControlKind::CommandButton:
            case ControlKind::DriveListBox:
            case ControlKind::DirListBox:
            case ControlKind::FileListBox:
                ++operable;
                EXPECT_FALSE(c->AccessibleName().isEmpty()) << c->Name().toStdString();
                break;
            default:
                break;
        }
    }
    // Guards the loop above: a name check over fewer controls than expected would otherwise pass
    // unnoticed.
    EXPECT_EQ(operable, 17);
    EXPECT_EQ(unnamedControls(M()), QStringList{});
    // Cancel leaves destination mode so the dialog can be reopened for pictures, where File1
    // becomes visible and its name is checked too.
    ASSERT_TRUE(click(*M().CommandActionMoveCancel));
    OpenPictures();
    ASSERT_TRUE(M().File1->EffectivelyVisible());
    EXPECT_EQ(unnamedControls(M()), QStringList{});
}

// The work folder is never a destination: landing on it, at opening or by browsing back, must
// leave OK off and the pending path empty.
TEST_F(FolderDialogTest, WorkFolderAsDestinationKeepsOKDisabledThroughARefresh) {
    OpenDestination();
    // No destination yet: the list opens on the work folder, with nothing to confirm.
    EXPECT_EQ(M().Dir1->Path(), Dir("prog"));
    EXPECT_FALSE(M().CommandActionMoveOK->Enabled());
    EXPECT_EQ(text(*M().TextActionMovePath), "");

    // Any other folder switches OK on, fills the header and shows the path with a border (style
    // 1).
    Browse(Dir("b"));
    EXPECT_TRUE(M().CommandActionMoveOK->Enabled());
    EXPECT_EQ(caption(*M().LabelActionMoveHead), "Copy To This Folder :");
    EXPECT_EQ(text(*M().TextActionMovePath), Slash("b"));
    EXPECT_EQ(M().TextActionMovePath->BorderStyle(), 1);

    // Browsing back to the work folder clears header, path and border (style 0) and turns OK off
    // again.
    Browse(Dir("prog"));
    EXPECT_FALSE(M().CommandActionMoveOK->Enabled());
    EXPECT_EQ(caption(*M().LabelActionMoveHead), "");
    EXPECT_EQ(text(*M().TextActionMovePath), "");
    EXPECT_EQ(M().TextActionMovePath->BorderStyle(), 0);
    // The button refresh the dialog's opening sends no longer switches OK on.
    S.SetButKey = SetButId::setButOnlyActiveness;
    SetButtons();
    EXPECT_FALSE(M().CommandActionMoveOK->Enabled());
    // The rule behind the button agrees with the button itself.
    EXPECT_FALSE(MoveOKAllowed());

    Browse(Dir("a"));
    EXPECT_TRUE(M().CommandActionMoveOK->Enabled());
    EXPECT_EQ(S.DestPath, S.WorkPath);  // browsing commits nothing
}

// Free space follows the browsed folder's drive: 2048 KB on "/", 7168 KB on the other drive, and
// OK copies it into the committed state and the main window.
TEST_F(FolderDialogTest, OKCommitsTheBrowsedFolderWithTheFreeSpaceOfItsDrive) {
    OpenDestination();
    ASSERT_TRUE(M().Visible());
    // The figure comes from the test's file system for the root drive.
    EXPECT_EQ(caption(*M().LabelMoveSpaceFree), "Drive / : Space Available : 2048 KB");
    // Browsing through the other drive's root first, so the drive list switches before the
    // sub-folder is entered.
    Browse(Dir("other"));
    Browse(Dir("other/x"));
    // A folder on another drive: the folder list stays in it (the drive list follows it) and the free
    // space is that drive's.
    EXPECT_EQ(M().Dir1->Path(), Dir("other/x"));
    EXPECT_EQ(M().Drive1->Drive(), Dir("other"));
    EXPECT_EQ(caption(*M().LabelMoveSpaceFree), "Drive " + Dir("other") + " : Space Available : 7168 KB");
    EXPECT_EQ(S.DestPath, S.WorkPath);
    EXPECT_EQ(S.DestPathPending, Slash("other/x"));

    // OK hides the dialog and commits the pending path; MoveLastPath keeps the form without the
    // trailing slash that Dir/Slash distinguish.
    ASSERT_TRUE(click(*M().CommandActionMoveOK));
    EXPECT_FALSE(M().Visible());
    EXPECT_EQ(S.DestPath, Slash("other/x"));
    EXPECT_EQ(S.DestPathUpper, Slash("other/x"));
    EXPECT_EQ(S.MoveLastPath, Dir("other/x"));
    EXPECT_EQ(S.DestFreeKB, 7168);
    EXPECT_EQ(S.DestSpaceCaption, "Drive " + Dir("other") + " : Space Available : 7168 KB");
    EXPECT_EQ(frmMain().LabelSpaceFree->Caption(), S.DestSpaceCaption);
    EXPECT_FALSE(S.MoveDestinationMode);
    EXPECT_FALSE(S.DestInSystemFolder);
    // Exactly one registry write, for the Action value; a second write or none fails the test.
    EXPECT_EQ(windows_.calls.filter("SetValueByKey"), QStringList{"SetValueByKey Action"});

    // Opened again: back on the chosen folder, which may be confirmed as it is.
    OpenDestination();
    EXPECT_EQ(M().Dir1->Path(), Dir("other/x"));
    EXPECT_EQ(text(*M().TextActionMovePath), Slash("other/x"));
    EXPECT_TRUE(M().CommandActionMoveOK->Enabled());
}

// Cancel must restore everything the last OK committed, including the edit action, not just hide
// the dialog.
TEST_F(FolderDialogTest, CancelPutsBackTheFolderThePendingPathAndThePendingAction) {
    OpenDestination();
    Browse(Dir("a"));
    ASSERT_TRUE(click(*M().CommandActionMoveOK));
    S.ActionIndex = 4;  // what the Action commit made of it
    const QString mainSpace = frmMain().LabelSpaceFree->Caption();

    // Opened with action 5 pending while 4 is committed; after Cancel the edit action must read 4
    // again.
    OpenDestination(5);
    Browse(Dir("other/x"));
    // Cleared so the checks below see only the calls made by Cancel.
    windows_.calls.clear();
    ASSERT_TRUE(click(*M().CommandActionMoveCancel));
    EXPECT_FALSE(M().Visible());
    EXPECT_EQ(M().Dir1->Path(), Dir("a"));
    EXPECT_EQ(S.DestPath, Slash("a"));
    EXPECT_EQ(S.DestPathPending, Slash("a"));
    EXPECT_EQ(S.MoveSpaceCaption, "Drive / : Space Available : 2048 KB");
    EXPECT_EQ(frmMain().LabelSpaceFree->Caption(), mainSpace);
    EXPECT_FALSE(S.MoveDestinationMode);
    EXPECT_EQ(S.EditActionIndex, 4);
    // Cancel nulls the Action tag and writes no value, so nothing pending is stored.
    EXPECT_TRUE(windows_.calls.contains("SetNullByTag setNullIndexAction"));
    EXPECT_TRUE(windows_.calls.filter("SetValueByKey").isEmpty());

    // The window's close command is the same Cancel; the dialog stays loaded.
    OpenDestination();
    Browse(Dir("b"));
    EXPECT_FALSE(closeWindow(M()));  // not unloaded: only hidden
    EXPECT_TRUE(M().Loaded());
    EXPECT_FALSE(M().Visible());
    // Closing after browsing to b commits nothing: the destination and the folder list are back on
    // a.
    EXPECT_EQ(S.DestPath, Slash("a"));
    EXPECT_EQ(M().Dir1->Path(), Dir("a"));
}

// While the dialog is up it is the application's modal window, so the main window takes no input.
TEST_F(FolderDialogTest, TheMainWindowCannotBeUsedWhileTheDialogIsOpen) {
    OpenDestination();
    Browse(Dir("b"));
    // The Action panel behind it can neither commit nor cancel while the folder is only pending.
    ASSERT_NE(WindowOf(M())->windowHandle(), nullptr);
    EXPECT_EQ(QGuiApplication::modalWindow(), WindowOf(M())->windowHandle());
    EXPECT_EQ(S.DestPath, S.WorkPath);
    ASSERT_TRUE(click(*M().CommandActionMoveCancel));
    // Cancel releases the modal state, and the destination is still the work folder.
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
    EXPECT_EQ(S.DestPath, S.WorkPath);
}

// A drive that fails its readiness check is refused with one message, and drive list, folder list
// and pending path all keep their former values.
TEST_F(FolderDialogTest, ANotReadyDriveLeavesFolderAndDriveAsTheyWere) {
    OpenDestination();
    Browse(Dir("b"));
    // The test's file system reports the other drive as not ready until this flag is set back.
    files_->otherReady = false;
    QStringList texts;
    // The script expects exactly one message box and answers it with OK, recording its text.
    ModalScript script;
    script.expect(kMessageBox, NoteAndOK(texts));
    ASSERT_TRUE(chooseDrive(*M().Drive1, Dir("other")));
    EXPECT_EQ(texts, QStringList{"The Drive you are trying to select is not ready."});
    // The drive list snaps back to "/", the drive of the still-current folder b.
    EXPECT_EQ(M().Drive1->Drive(), "/");
    EXPECT_EQ(M().Dir1->Path(), Dir("b"));
    EXPECT_EQ(S.DestPathPending, Slash("b"));
    files_->otherReady = true;
    // Once ready, the same choice moves the folder list to that drive's root and takes its 7168
    // KB.
    ASSERT_TRUE(chooseDrive(*M().Drive1, Dir("other")));
    EXPECT_EQ(M().Dir1->Path(), Dir("other"));
    EXPECT_EQ(S.MoveFreeKB, 7168);
}

// The system folder and anything below it are refused while AllowSystemFolders is off; with it on
// they are accepted and marked.
TEST_F(FolderDialogTest, TheSystemTreeIsRefusedUnlessAllowed) {
    const QString refused = QStringLiteral("Working in System folder is not allowed.");
    // Both the folder itself and a sub-folder of it must be caught.
    for (const char* rel : {"sys", "sys/sub"}) {
        OpenDestination();
        Browse(Dir("b"));
        QStringList texts;
        {
            ModalScript script;
            script.expect(kMessageBox, NoteAndOK(texts));
            Browse(Dir(rel));
        }
        ASSERT_EQ(texts.size(), 1) << rel;
        // Only the opening is compared; the message may go on after the fixed sentence.
        EXPECT_TRUE(texts[0].startsWith(refused)) << rel;
        EXPECT_EQ(M().Dir1->Path(), Dir("b")) << rel;
        EXPECT_EQ(S.DestPathPending, Slash("b")) << rel;
        EXPECT_FALSE(S.SystemFolderRefused);
        // Each round ends in Cancel so the next OpenDestination starts from the committed state.
        ASSERT_TRUE(click(*M().CommandActionMoveCancel));
    }

    // Allowed: a sub-folder is taken and marked.
    S.AllowSystemFolders = true;
    OpenDestination();
    Browse(Dir("sys/sub"));
    EXPECT_TRUE(M().CommandActionMoveOK->Enabled());
    ASSERT_TRUE(click(*M().CommandActionMoveOK));
    EXPECT_EQ(S.DestPath, Slash("sys/sub"));
    EXPECT_TRUE(S.DestInSystemFolder);

    // Withdrawn: the destination leaves the tree for the work folder.
    S.AllowSystemFolders = false;
    // With the permission withdrawn, re-applying the paths moves a system destination back to the
    // work folder and resets every copy of it, the main window's text box included.
    S.ActionIndex = 4;
    ControlFormsSetPaths();
    EXPECT_EQ(S.DestPath, S.WorkPath);
    EXPECT_EQ(S.DestPathCommitted, S.WorkPath);
    EXPECT_EQ(S.MoveLastPath, Dir("prog"));
    EXPECT_EQ(M().Dir1->Path(), Dir("prog"));
    EXPECT_FALSE(S.DestInSystemFolder);
    EXPECT_EQ(frmMain().TextActionDestination->Text(), S.WorkPath);
    // Reopened on the work folder, OK stays off, as in the work-folder test.
    OpenDestination();
    EXPECT_FALSE(M().CommandActionMoveOK->Enabled());
}

// Reopening the dialog on an unchanged folder must reread the disk, not reuse the lists it showed
// last time.
TEST_F(FolderDialogTest, ReopenedOnTheSameFolderItListsWhatIsThereNow) {
    Write(Dir("prog/gone.txt"), "x");
    QDir().mkpath(Dir("prog/gonedir"));
    OpenPictures();
    ASSERT_EQ(M().Dir1->Path(), Dir("prog"));
    // Made after the dialog was loaded on this folder.
    EXPECT_TRUE(items(*M().File1).contains("gone.txt"));
    EXPECT_TRUE(items(*M().Dir1).contains(Dir("prog/gonedir")));
    ASSERT_TRUE(click(*M().CommandActionMoveCancel));

    // Between the two openings one file and one folder go and new ones appear; each list must
    // reflect both changes.
    ASSERT_TRUE(QFile::remove(Dir("prog/gone.txt")));
    ASSERT_TRUE(QDir().rmdir(Dir("prog/gonedir")));
    Write(Dir("prog/fresh.txt"), "x");
    QDir().mkpath(Dir("prog/freshdir"));
    OpenPictures();
    ASSERT_EQ(M().Dir1->Path(), Dir("prog"));
    EXPECT_FALSE(items(*M().File1).contains("gone.txt"));
    EXPECT_TRUE(items(*M().File1).contains("fresh.txt"));
    EXPECT_FALSE(items(*M().Dir1).contains(Dir("prog/gonedir")));
    EXPECT_TRUE(items(*M().Dir1).contains(Dir("prog/freshdir")));
}

// Folders made in the dialog form a chain that can be renamed and deleted only from its innermost
// end.
TEST_F(FolderDialogTest, FoldersMadeInTheDialogAreRenamedAndDeletedInnermostFirst) {
    OpenDestination();
    Browse(Dir("b"));
    // The create frame opens with OK off until a name is typed.
    ASSERT_TRUE(click(*M().CommandActionMoveCreateNew));
    EXPECT_TRUE(M().FrameActionMoveCreate->Visible());
    EXPECT_FALSE(M().CommandActionMoveCreateOK->Enabled());
    ASSERT_TRUE(type(*M().TextActionMoveCreate, "n1"));
    ASSERT_TRUE(click(*M().CommandActionMoveCreateOK));
    // The new folder is made inside the pending folder and becomes the new pending folder.
    EXPECT_TRUE(QDir(Dir("b/n1")).exists());
    EXPECT_EQ(M().Dir1->Path(), Dir("b/n1"));
    EXPECT_EQ(text(*M().TextActionMovePath), Slash("b/n1"));
    EXPECT_EQ(text(*M().TextActionMoveCreate), "");
    // With a made folder the lists are held and the remove frame offered.
    EXPECT_FALSE(M().Dir1->Enabled());
    EXPECT_FALSE(M().Drive1->Enabled());
    EXPECT_TRUE(M().FrameActionMoveRemove->Visible());
    EXPECT_FALSE(M().FrameActionMoveCreate->Visible());

    // A second one inside it, by Enter; the lists stay held while its name is typed.
    ASSERT_TRUE(click(*M().CommandActionMoveCreateNew));
    EXPECT_FALSE(M().Dir1->Enabled());
    ASSERT_TRUE(type(*M().TextActionMoveCreate, "n2"));
    // Key 13 is Enter, which commits the name like the OK button.
    ASSERT_TRUE(key(*M().TextActionMoveCreate, 13));
    // The chain keeps the folder it began in first, then each made folder in order: b, b/n1,
    // b/n1/n2.
    EXPECT_EQ(S.MadeFolders, QStringList({Dir("b"), Dir("b/n1"), Dir("b/n1/n2")}));
    EXPECT_EQ(S.DestPathPending, Slash("b/n1/n2"));

    // Rename: onto a name that exists, refused; then the innermost folder in its parent.
    QDir().mkpath(Dir("b/n1/other"));
    ASSERT_TRUE(click(*M().CommandActionMoveRename));
    ASSERT_TRUE(M().TextActionMoveNewName->EffectivelyVisible());
    // Rename's OK stays off while the new name is empty.
    EXPECT_FALSE(M().CommandActionMoveRenameOK->Enabled());
    {
        QStringList texts;
        ModalScript script;
        script.expect(kMessageBox, NoteAndOK(texts));
        ASSERT_TRUE(type(*M().TextActionMoveNewName, "other"));
        ASSERT_TRUE(click(*M().CommandActionMoveRenameOK));
        EXPECT_EQ(texts, QStringList{kNameTaken});
    }
    EXPECT_TRUE(QDir(Dir("b/n1/n2")).exists());
    EXPECT_TRUE(QDir(Dir("b/n1/other")).exists());
    // The refused name is cleared before the next one is typed.
    M().TextActionMoveNewName->SetText("");
    ASSERT_TRUE(type(*M().TextActionMoveNewName, "renamed"));
    ASSERT_TRUE(key(*M().TextActionMoveNewName, 13));
    EXPECT_FALSE(QDir(Dir("b/n1/n2")).exists());
    EXPECT_TRUE(QDir(Dir("b/n1/renamed")).exists());
    // The rename replaces the chain's last entry rather than adding one.
    EXPECT_EQ(S.MadeFolders.last(), Dir("b/n1/renamed"));
    EXPECT_EQ(M().Dir1->Path(), Dir("b/n1/renamed"));
    EXPECT_EQ(S.DestPathPending, Slash("b/n1/renamed"));
    EXPECT_FALSE(M().TextActionMoveNewName->Visible());

    // A made folder that has been filled meanwhile is not deleted, and the user is told.
    Write(Dir("b/n1/renamed/keep"), "data");
    {
        QStringList texts;
        ModalScript script;
        script.expect(kMessageBox, NoteAndOK(texts));
        ASSERT_TRUE(click(*M().CommandActionMoveDelete));
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(texts[0].contains("not empty"));
    }
    EXPECT_TRUE(QFile::exists(Dir("b/n1/renamed/keep")));
    // The chain still holds b, n1 and renamed; the count of 2 excludes the starting folder b.
    EXPECT_EQ(S.MadeFolderCount, 2);
    QFile::remove(Dir("b/n1/renamed/keep"));
    // Once emptied, Delete removes the innermost folder and steps the list up to its parent.
    ASSERT_TRUE(click(*M().CommandActionMoveDelete));
    EXPECT_FALSE(QDir(Dir("b/n1/renamed")).exists());
    EXPECT_EQ(M().Dir1->Path(), Dir("b/n1"));
    EXPECT_EQ(S.MadeFolderCount, 1);
    // n1 still holds "other", made outside the dialog; it is removed so n1 is empty and can be
    // deleted.
    ASSERT_TRUE(QDir().rmdir(Dir("b/n1/other")));
    ASSERT_TRUE(click(*M().CommandActionMoveDelete));
    EXPECT_FALSE(QDir(Dir("b/n1")).exists());
    EXPECT_EQ(M().Dir1->Path(), Dir("b"));
    EXPECT_EQ(S.DestPathPending, Slash("b"));
    // None left: browsing is free again.
    EXPECT_TRUE(M().Dir1->Enabled());
    EXPECT_FALSE(M().FrameActionMoveRemove->Visible());
}

// Both name boxes drop refused characters, whether typed or pasted, and explain the rule once per
// entry.
TEST_F(FolderDialogTest, BadNamesAreRefusedTypedOrPastedInBothBoxes) {
    OpenDestination();
    // A folder is made first so that a chain exists and the Rename box can be reached.
    Browse(Dir("b"));
    ASSERT_TRUE(click(*M().CommandActionMoveCreateNew));
    ASSERT_TRUE(type(*M().TextActionMoveCreate, "m"));
    ASSERT_TRUE(click(*M().CommandActionMoveCreateOK));

    // Each case gives the input, whether it is pasted, the text that must remain, and how many
    // explanations may appear.
    struct Case {
        const char* input;
        bool pasted;
        const char* lands;
        int messages;
    };
    for (TextBox* box : {M().TextActionMoveCreate, M().TextActionMoveNewName}) {
        for (Case c :
             {Case{"a b", false, "ab", 1}, Case{"x-y", false, "xy", 1}, Case{"../up", false, "up", 1},
              Case{"q/r", false, "qr", 1}, Case{"Z9", false, "Z9", 0}, Case{"../up", true, "up", 1},
              Case{"a/b c", true, "abc", 1}, Case{"\xc3\xa9t\xc3\xa9", true, "t", 1}}) {
            // A successful create hides its frame; it is reopened whenever an earlier case left it
            // closed.
            if (box == M().TextActionMoveCreate && !box->EffectivelyVisible()) {
                ASSERT_TRUE(click(*M().CommandActionMoveCreateNew));
            }
            // The Rename box is reached by closing the create frame, then clicking Rename.
            if (box == M().TextActionMoveNewName && !box->EffectivelyVisible()) {
                ASSERT_TRUE(click(*M().CommandActionMoveCreateCancel));
                ASSERT_TRUE(click(*M().CommandActionMoveRename));
            }
            box->SetText("");
            QStringList texts;
            ModalScript script;
            // One box expected per message; "Z9" expects none, so verifyDone fails if any box was
            // shown.
            for (int i = 0; i < c.messages; ++i) script.expect(kMessageBox, NoteAndOK(texts));
            if (c.pasted)
                ASSERT_TRUE(paste(*box, QString::fromUtf8(c.input)));
            else
                ASSERT_TRUE(type(*box, QString::fromUtf8(c.input)));
            // Typed keys are explained once for the run, when the typing pauses or at the latest when
            // Enter would use the name.
            if (!c.pasted && c.messages > 0) {
                ASSERT_TRUE(key(*box, 13));
            }
            script.verifyDone();
            EXPECT_EQ(box->Text(), QString::fromUtf8(c.lands)) << box->Name().toStdString() << " " << c.input;
            // Every explanation shown is the name rule itself.
            for (const QString& t : texts) EXPECT_EQ(t, kNameRule);
        }
    }
    // Backspace passes.
    M().TextActionMoveNewName->SetText("ab");
    // Key 8 is Backspace; it edits the name like any allowed key.
    ASSERT_TRUE(key(*M().TextActionMoveNewName, 8));
    EXPECT_EQ(M().TextActionMoveNewName->Text(), "a");
    // Nothing but "m" was ever made or renamed.
    EXPECT_EQ(QDir(Dir("b")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"m"});
}

// Keys typed on after a refused one reach the box, as they would on a screen: wherever the keyboard
// focus is when each arrives (a message box, if one is up).
TEST_F(FolderDialogTest, ARefusedKeyDropsItselfAloneAndTheBoxKeepsTheFocus) {
    // Only the refused "-" of "pdf-copies" is dropped; the keys typed after it, even while the
    // explanation is up, still end in the box.
    OpenDestination();
    Browse(Dir("b"));
    ASSERT_TRUE(click(*M().CommandActionMoveCreateNew));
    TextBox& box = *M().TextActionMoveCreate;
    ASSERT_EQ(focused(M()), &box);
    QString rest = QStringLiteral("pdf-copies");
    // Sends the characters one at a time to wherever focus is at that moment: the modal box's
    // focused control if a box is up, else the dialog's.
    auto typeOn = [&rest, this] {
        while (!rest.isEmpty()) {
            const QString one = rest.left(1);
            rest.remove(0, 1);
            QWidget* modal = QApplication::activeModalWidget();
            QWidget* target =
                modal ? (modal->focusWidget() ? modal->focusWidget() : modal) : WindowOf(M())->focusWidget();
            ASSERT_NE(target, nullptr);
            QTest::keyClicks(target, one);
        }
    };
    QStringList texts;
    ModalScript script;
    // When the explanation appears, the remaining characters are typed first, then the box is
    // answered.
    script.expect(kMessageBox, [&](Form& f) {
        typeOn();
        NoteAndOK(texts)(f);
    });
    typeOn();
    // Waits up to 10 s for the scripted box to have been shown and answered.
    QTRY_VERIFY_WITH_TIMEOUT(script.pending() == 0, 10000);
    script.verifyDone();
    EXPECT_EQ(texts, QStringList{kNameRule});
    EXPECT_EQ(box.Text(), "pdfcopies");
    EXPECT_EQ(focused(M()), &box);
    // Enter makes the folder under the name as it stands.
    ASSERT_TRUE(key(box, 13));
    EXPECT_TRUE(QDir(Dir("b") + "/pdfcopies").exists());
}

// A name in use (even by a file) and a failed make are each reported once and leave the chain, the
// frame and the folder list unchanged.
TEST_F(FolderDialogTest, TakenNamesAndRefusedOperationsAreReportedAndChangeNothing) {
    OpenDestination();
    Browse(Dir("b"));
    Write(Dir("b/taken"), "a file");
    ASSERT_TRUE(click(*M().CommandActionMoveCreateNew));
    struct Case {
        const char* name;
        bool failMake;
        QString says;
    };
    // A refusal names the folder and the system's reason.
    const auto failed = [](const QString& folder) {
        return kFailed + QStringLiteral("\r\n\r\nFolder : ") + folder +
               QStringLiteral("\r\nReason : Permission denied");
    };
    for (const Case& c : {Case{"taken", false, kNameTaken}, Case{"fresh", true, failed(Dir("b/fresh"))}}) {
        files_->failMake = c.failMake;
        QStringList texts;
        ModalScript script;
        script.expect(kMessageBox, NoteAndOK(texts));
        M().TextActionMoveCreate->SetText(QString::fromUtf8(c.name));
        ASSERT_TRUE(click(*M().CommandActionMoveCreateOK));
        EXPECT_EQ(texts, QStringList{c.says}) << c.name;
        EXPECT_EQ(S.MadeFolderCount, 0) << c.name;
        // The create frame stays open so another name can be tried.
        EXPECT_TRUE(M().FrameActionMoveCreate->Visible()) << c.name;
        EXPECT_EQ(M().Dir1->Path(), Dir("b"));
    }
    EXPECT_FALSE(QDir(Dir("b/fresh")).exists());
    files_->failMake = false;
    M().TextActionMoveCreate->SetText("made");
    ASSERT_TRUE(click(*M().CommandActionMoveCreateOK));
    ASSERT_EQ(S.MadeFolderCount, 1);

    // Renaming and removing without permission: said, and the list still names the folder.
    files_->failRename = files_->failRemove = true;
    ASSERT_TRUE(click(*M().CommandActionMoveRename));
    {
        QStringList texts;
        ModalScript script;
        script.expect(kMessageBox, NoteAndOK(texts)).expect(kMessageBox, NoteAndOK(texts));
        M().TextActionMoveNewName->SetText("other");
        ASSERT_TRUE(click(*M().CommandActionMoveRenameOK));
        ASSERT_TRUE(click(*M().CommandActionMoveDelete));
        EXPECT_EQ(texts, QStringList({failed(Dir("b/made")), failed(Dir("b/made"))}));
    }
    EXPECT_TRUE(QDir(Dir("b/made")).exists());
    // After both failures the chain still ends at b/made.
    EXPECT_EQ(S.MadeFolders.last(), Dir("b/made"));
    EXPECT_EQ(S.MadeFolderCount, 1);
}

// Activate Directory and Cancel both forget the chain, so its folders can no longer be renamed or
// deleted, but they stay on disk.
TEST_F(FolderDialogTest, BrowseAgainAndCancelGiveUpTheMadeFoldersButLeaveThemOnDisk) {
    OpenDestination();
    Browse(Dir("b"));
    ASSERT_TRUE(click(*M().CommandActionMoveCreateNew));
    M().TextActionMoveCreate->SetText("kept");
    ASSERT_TRUE(click(*M().CommandActionMoveCreateOK));
    // After Activate Directory the chain is empty, the remove frame and Delete are gone and both
    // lists browse again.
    ASSERT_TRUE(click(*M().CommandActionMoveBrowseAgain));
    EXPECT_EQ(S.MadeFolderCount, 0);
    EXPECT_FALSE(M().FrameActionMoveRemove->Visible());
    EXPECT_FALSE(M().CommandActionMoveDelete->EffectivelyVisible());
    EXPECT_TRUE(M().Dir1->Enabled());
    EXPECT_TRUE(M().Drive1->Enabled());
    Browse(Dir("a"));
    EXPECT_EQ(S.DestPathPending, Slash("a"));
    // A new folder starts a new chain where the user is now.
    ASSERT_TRUE(click(*M().CommandActionMoveCreateNew));
    M().TextActionMoveCreate->SetText("fresh");
    ASSERT_TRUE(click(*M().CommandActionMoveCreateOK));
    // The new chain begins at a, where the user browsed, not at b.
    EXPECT_EQ(S.MadeFolders, QStringList({Dir("a"), Dir("a/fresh")}));

    // Cancel also drops the chain and restores the committed destination, the work folder.
    ASSERT_TRUE(click(*M().CommandActionMoveCancel));
    EXPECT_EQ(S.MadeFolderCount, 0);
    EXPECT_TRUE(M().Dir1->Enabled());
    EXPECT_EQ(S.DestPath, S.WorkPath);
    EXPECT_TRUE(QDir(Dir("b/kept")).exists());
    EXPECT_TRUE(QDir(Dir("a/fresh")).exists());
    // Reopened, neither frame carries over from the cancelled session.
    OpenDestination();
    EXPECT_FALSE(M().FrameActionMoveRemove->Visible());
    EXPECT_FALSE(M().FrameActionMoveCreate->Visible());
    EXPECT_TRUE(M().Dir1->Enabled());
}

// A dictation or switch tool writes the name through the text interface: the refused character is
// dropped and explained, and the tool's call has come back before the explanation shows.
TEST_F(FolderDialogTest, AToolsWriteOfABadNameReturnsBeforeItIsExplained) {
    // An edit through the accessibility text interface is filtered like typing, and the
    // explanation is shown only after that call has returned.
    OpenDestination();
    Browse(Dir("b"));
    ASSERT_TRUE(click(*M().CommandActionMoveCreateNew));
    // The create box as an assistive tool sees it: its accessible name differs from the frame's
    // caption.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(WidgetOf(*M().TextActionMoveCreate));
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->text(QAccessible::Name), "New Folder Name");
    ASSERT_NE(a->editableTextInterface(), nullptr);
    bool returned = false, returnedWhenShown = false;
    QStringList texts;
    ModalScript script;
    // Records whether replaceText had already returned when the message box appeared.
    script.expect(kMessageBox, [&](Form& f) {
        returnedWhenShown = returned;
        NoteAndOK(texts)(f);
    });
    // Replaces the box's whole text with a name containing one refused character.
    a->editableTextInterface()->replaceText(0, a->textInterface()->characterCount(), "txt-copies");
    returned = true;
    // Lets the explanation, queued rather than shown inside the call, appear now.
    QCoreApplication::processEvents();
    script.verifyDone();
    EXPECT_TRUE(returnedWhenShown) << "the tool waited for the explanation to be answered";
    EXPECT_EQ(texts, QStringList{kNameRule});
    EXPECT_EQ(M().TextActionMoveCreate->Text(), "txtcopies");
    // The filtered name is not empty, so the create OK button is on.
    EXPECT_TRUE(M().CommandActionMoveCreateOK->Enabled());
}

}  // namespace
}  // namespace qv::test::dialog
