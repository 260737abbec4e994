// The folder dialog as picture chooser: preview, default, OK that applies and saves the profile,
// Cancel, and files that are not pictures or are gone.
#include <QAccessible>
#include <QColor>
#include <QCoreApplication>
#include <QImage>

#include "folder_dialog_fixture.h"
#include "mainwindow/picture_chooser.h"

namespace qv::test::dialog {
namespace {

// This is the refusal text for any file that is not a picture or that can no longer be read as
// one.
const QString kIncorrect = QStringLiteral(
    "Selected file either not a Picture file, or not a type of file that this Program can Support. Try a "
    ".jpg "
    "or .bmp file please.");
// This is the choice caption the main picture must show when no user picture is stored.
const QString kNoPicturePlease = QStringLiteral("Your picture here? press Pembrit");

class PictureChooserTest : public DialogTest {
  protected:
    // Two small solid-colour PNGs and one text file go into pics/, so the list holds two real
    // pictures and one file that is refused.
    void SetUp() override {
        DialogTest::SetUp();
        for (const char* name : {"pic.png", "two.png"}) {
            QImage image(18, 12, QImage::Format_RGB32);
            image.fill(QColor(0x40, 0x80, 0xc0));
            ASSERT_TRUE(image.save(Dir("pics/") + name));
        }
        Write(Dir("pics/notes.txt"), "not a picture");
    }
    // A picture chosen and confirmed earlier, as the profile holds it at start.
    void Stored(const QString& file, const QString& caption) {
        S.UserPicPath = Dir("pics/") + file;
        S.UserPicFolder = Dir("pics");
        S.UserPicFile = file;
        S.UserPicCaption = caption;
    }
    // An empty result is also what a key saved with an empty value gives, which is why the Default
    // test checks contains as well.
    QString Saved(const char* key) { return store_->GetSetting("Holvent", "NidraBhanga", key); }
    // Within these tests M() is the folder dialog.
    FrmMove& M() { return frmMove(); }
};

// With nothing stored, the dialog opens as Set Picture on the prog folder. It shows no preview,
// shows Default, hides Create New and the free space label, and keeps OK disabled.
TEST_F(PictureChooserTest, OpensWithoutAPictureOnTheWorkFolder) {
    OpenPictures();
    EXPECT_TRUE(M().Visible());
    EXPECT_EQ(M().Caption(), "Set Picture");
    EXPECT_EQ(M().Dir1->Path(), Dir("prog"));
    EXPECT_EQ(text(*M().TextActionMovePath), "");
    EXPECT_FALSE(M().FrameActionMovePic->Visible());
    EXPECT_TRUE(M().File1->Visible());
    EXPECT_TRUE(M().LabelActionMoveSelectFile->Visible());
    EXPECT_TRUE(M().CommandActionMoveDefault->Visible());
    EXPECT_FALSE(M().CommandActionMoveCreateNew->Visible());
    EXPECT_FALSE(M().LabelMoveSpaceFree->Visible());
    EXPECT_FALSE(M().CommandActionMoveOK->Enabled());
    // Refreshing only the buttons' activeness must not enable OK while no picture is pending.
    S.SetButKey = SetButId::setButOnlyActiveness;
    SetButtons();
    EXPECT_FALSE(M().CommandActionMoveOK->Enabled());
}

// A click on a picture only previews it, and nothing is applied until OK. OK then sets the four
// UserPic fields, saves UserPic and PicCaption, puts FrameKey back, and makes one SetButtons
// setButFrame call.
TEST_F(PictureChooserTest, APreviewedPictureIsAppliedAndSavedOnOK) {
    OpenPictures();
    Browse(Dir("pics"));
    ASSERT_TRUE(clickFile(*M().File1, "pic.png"));
    const QString path = Dir("pics/pic.png");
    EXPECT_EQ(caption(*M().LabelActionMoveHead), "Select This Picture :");
    EXPECT_EQ(text(*M().TextActionMovePath), path);
    EXPECT_EQ(M().ImageActionMoveUser->GetPicture().id(), path);
    EXPECT_TRUE(M().FrameActionMovePic->Visible());
    EXPECT_TRUE(M().CommandActionMoveOK->Enabled());
    EXPECT_EQ(S.UserPicPath, "");  // nothing applied yet

    // FrameKey is set away from its usual value so the test can see OK put it back to
    // FrameKeyField().
    S.FrameKey = FrameId::ChoiceFrame;
    ASSERT_TRUE(type(*M().TextActionMoveUser, "Me at sea"));
    // The recorded calls are cleared so the comparison below sees only what OK triggers.
    windows_.calls.clear();
    ASSERT_TRUE(click(*M().CommandActionMoveOK));
    EXPECT_FALSE(M().Visible());
    EXPECT_FALSE(S.MovePictureMode);
    EXPECT_EQ(S.UserPicPath, path);
    EXPECT_EQ(S.UserPicFolder, Dir("pics"));
    EXPECT_EQ(S.UserPicFile, "pic.png");
    EXPECT_EQ(S.UserPicCaption, "Me at sea");
    EXPECT_EQ(Saved("UserPic"), path);
    EXPECT_EQ(Saved("PicCaption"), "Me at sea");
    EXPECT_EQ(S.FrameKey, FrameKeyField());
    EXPECT_EQ(windows_.calls, QStringList{"SetButtons setButFrame"});
    // The main picture rebuilt from the profile shows the chosen image in both places and the
    // typed caption in the view, while the choice caption is Wendral.
    const MainPicture shown = MainPictureFromProfile();
    EXPECT_EQ(shown.userImage.id(), path);
    EXPECT_EQ(shown.choiceImage.id(), path);
    EXPECT_EQ(shown.viewCaption, "Me at sea");
    EXPECT_EQ(shown.choiceCaption, "Wendral");

    // Opened again it shows the stored choice.
    OpenPictures();
    // Reopened, the dialog becomes Change Picture, points its folder and list at the stored file,
    // and keeps OK disabled until something changes.
    EXPECT_EQ(M().Caption(), "Change Picture");
    EXPECT_EQ(M().Dir1->Path(), Dir("pics"));
    EXPECT_EQ(selectedItems(*M().File1), QStringList{"pic.png"});
    EXPECT_EQ(caption(*M().LabelActionMoveHead), "Picture File");
    EXPECT_EQ(text(*M().TextActionMoveUser), "Me at sea");
    EXPECT_TRUE(M().FrameActionMovePic->Visible());
    EXPECT_TRUE(M().CommandActionMoveDefault->Enabled());
    EXPECT_FALSE(M().CommandActionMoveOK->Enabled());
}

TEST_F(PictureChooserTest, AFileThatIsNotAPictureIsRefusedAndChangesNothing) {
    Stored("pic.png", "kept");
    OpenPictures();
    QStringList texts;
    {
        // The script expects one message box and records its text through NoteAndOK.
        ModalScript script;
        script.expect(kMessageBox, NoteAndOK(texts));
        ASSERT_TRUE(clickFile(*M().File1, "notes.txt"));
    }
    EXPECT_EQ(texts, QStringList{kIncorrect});
    EXPECT_EQ(S.PicturePathPending, "");
    EXPECT_EQ(M().File1->ListIndex(), items(*M().File1).indexOf("notes.txt")) << "the list keeps its place";
    EXPECT_FALSE(M().FrameActionMovePic->Visible());
    EXPECT_FALSE(M().CommandActionMoveOK->Enabled());

    // A picture that stops being one between preview and OK: told, nothing saved, still choosing.
    ASSERT_TRUE(clickFile(*M().File1, "two.png"));
    Write(Dir("pics/two.png"), "broken now");
    texts.clear();
    {
        ModalScript script;
        script.expect(kMessageBox, NoteAndOK(texts));
        ASSERT_TRUE(click(*M().CommandActionMoveOK));
    }
    EXPECT_EQ(texts, QStringList{kIncorrect});
    // After that refusal the stored picture and caption stand, nothing is saved under UserPic, and
    // the dialog stays open in picture mode.
    EXPECT_EQ(S.UserPicPath, Dir("pics/pic.png"));
    EXPECT_EQ(S.UserPicCaption, "kept");
    EXPECT_EQ(Saved("UserPic"), "");
    EXPECT_TRUE(M().Visible());
    EXPECT_TRUE(S.MovePictureMode);
}

// Walking the list previews pictures and clears the preview on notes.txt without any message box.
// Return checks the entry walked to, and Space chooses two.png as a click would: OK is enabled and
// focus moves to the caption box.
TEST_F(PictureChooserTest, TheArrowKeysWalkTheFilesAndEnterChecksTheOneChosen) {
    OpenPictures();
    Browse(Dir("pics"));
    ASSERT_EQ(items(*M().File1), (QStringList{"notes.txt", "pic.png", "two.png"}));
    // Focus goes to the list first, so the key presses are delivered to it.
    WidgetOf(*M().File1)->setFocus();
    // No box while walking (one that showed would fail the test): what is no picture is passed over.
    pressKey(M(), Qt::Key_Down);
    EXPECT_EQ(M().File1->ListIndex(), 0);
    EXPECT_FALSE(M().FrameActionMovePic->Visible());
    pressKey(M(), Qt::Key_Down);
    EXPECT_EQ(M().File1->ListIndex(), 1);
    EXPECT_EQ(M().ImageActionMoveUser->GetPicture().id(), Dir("pics/pic.png"));
    EXPECT_EQ(focused(M()), M().File1) << "the keys stay in the list";
    pressKey(M(), Qt::Key_Up);
    EXPECT_EQ(M().File1->ListIndex(), 0);
    EXPECT_EQ(S.PicturePathPending, "");
    EXPECT_FALSE(M().FrameActionMovePic->Visible());
    // Enter chooses the entry walked to: it is checked and told, and the walk goes on from there.
    QStringList texts;
    {
        ModalScript script;
        script.expect(kMessageBox, NoteAndOK(texts));
        pressKey(M(), Qt::Key_Return);
    }
    EXPECT_EQ(texts, QStringList{kIncorrect});
    EXPECT_EQ(M().File1->ListIndex(), 0);
    // Focus is put back into the list after the message box, so the walk goes on from index 0.
    WidgetOf(*M().File1)->setFocus();
    pressKey(M(), Qt::Key_Down);
    EXPECT_EQ(M().File1->ListIndex(), 1);
    pressKey(M(), Qt::Key_Down);
    EXPECT_EQ(M().File1->ListIndex(), 2);
    pressKey(M(), Qt::Key_Space);
    EXPECT_EQ(S.PicturePathPending, Dir("pics/two.png"));
    EXPECT_TRUE(M().CommandActionMoveOK->Enabled());
    EXPECT_EQ(focused(M()), M().TextActionMoveUser) << "chosen as a click chooses";
}

TEST_F(PictureChooserTest, AToolsPickOfAFileReturnsBeforeTheRefusalIsAnswered) {
    OpenPictures();
    Browse(Dir("pics"));
    // The list's entry for notes.txt is reached through the accessibility interface. entry stays
    // null if either lookup fails, and the assertions below report that.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(WidgetOf(*M().File1));
    QAccessibleInterface* entry = list ? list->child(items(*M().File1).indexOf("notes.txt")) : nullptr;
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->actionInterface(), nullptr);
    // returned is set right after doAction, so returnedWhenShown is true only if the refusal box
    // appeared later, during processEvents.
    bool returned = false, returnedWhenShown = false;
    QStringList texts;
    ModalScript script;
    script.expect(kMessageBox, [&](Form& box) {
        returnedWhenShown = returned;
        NoteAndOK(texts)(box);
    });
    entry->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    returned = true;
    QCoreApplication::processEvents();
    script.verifyDone();
    EXPECT_EQ(texts, QStringList{kIncorrect});
    EXPECT_TRUE(returnedWhenShown);
}

// Default clears the preview, the path, the caption and the list selection. OK then empties all
// four fields but still writes UserPic, as an empty entry. The main picture falls back to frmBut's
// ImageUser with kNoPicturePlease.
TEST_F(PictureChooserTest, DefaultConfirmedEmptiesTheStoredPicture) {
    Stored("pic.png", "old");
    OpenPictures();
    ASSERT_TRUE(click(*M().CommandActionMoveDefault));
    EXPECT_TRUE(S.PictureDefaultChosen);
    EXPECT_FALSE(M().FrameActionMovePic->Visible());
    EXPECT_EQ(text(*M().TextActionMovePath), "");
    EXPECT_EQ(text(*M().TextActionMoveUser), "");
    EXPECT_EQ(M().File1->ListIndex(), -1);
    EXPECT_TRUE(M().CommandActionMoveOK->Enabled());
    ASSERT_TRUE(click(*M().CommandActionMoveOK));
    EXPECT_FALSE(M().Visible());
    for (const QString* field : {&S.UserPicPath, &S.UserPicFile, &S.UserPicFolder, &S.UserPicCaption})
        EXPECT_EQ(*field, "");
    EXPECT_TRUE(store_->contains("Holvent", "NidraBhanga", "UserPic"));
    EXPECT_EQ(Saved("UserPic"), "");
    EXPECT_EQ(Saved("PicCaption"), "");
    const MainPicture shown = MainPictureFromProfile();
    EXPECT_TRUE(shown.userImage.IsEmpty());
    EXPECT_EQ(shown.choiceImage.id(), frmBut().ImageUser->GetPicture().id());
    EXPECT_FALSE(shown.choiceImage.IsEmpty());
    EXPECT_EQ(shown.choiceCaption, kNoPicturePlease);
}

// With the stored file deleted, reopening shows no preview and disables Default. Cancel after
// choosing two.png clears the pending fields, leaves UserPicPath as it was, and makes one
// SetButtons call. The main picture shows the default because the stored file is missing.
TEST_F(PictureChooserTest, CancelWithTheStoredPictureDeletedShowsTheDefault) {
    Stored("pic.png", "gone");
    ASSERT_TRUE(QFile::remove(Dir("pics/pic.png")));
    OpenPictures();  // nothing to show, and no crash
    EXPECT_EQ(M().Caption(), "Change Picture");
    EXPECT_EQ(caption(*M().LabelActionMoveHead), "");
    EXPECT_FALSE(M().FrameActionMovePic->Visible());
    EXPECT_FALSE(M().CommandActionMoveDefault->Enabled());
    EXPECT_TRUE(M().ImageActionMoveUser->GetPicture().IsEmpty());

    ASSERT_TRUE(clickFile(*M().File1, "two.png"));
    EXPECT_FALSE(S.PictureDefaultChosen);
    // Cancel restores PictureDefaultChosen from PictureDefaultSaved, and the checks below rely on
    // that.
    S.PictureDefaultSaved = true;  // as it was when the chooser opened
    windows_.calls.clear();
    ASSERT_TRUE(click(*M().CommandActionMoveCancel));
    EXPECT_FALSE(M().Visible());
    EXPECT_FALSE(S.MovePictureMode);
    EXPECT_TRUE(S.PictureDefaultChosen);
    for (const QString* field :
         {&S.PicturePathPending, &S.PictureCaptionPending, &S.PictureFolderPending, &S.PictureFilePending})
        EXPECT_EQ(*field, "");
    EXPECT_EQ(S.UserPicPath, Dir("pics/pic.png"));  // the stored choice stands
    EXPECT_EQ(windows_.calls, QStringList{"SetButtons setButFrame"});
    const MainPicture shown = MainPictureFromProfile();
    EXPECT_TRUE(shown.userImage.IsEmpty());
    EXPECT_EQ(shown.viewCaption, "");
    EXPECT_EQ(shown.choiceImage.id(), frmBut().ImageUser->GetPicture().id());
    EXPECT_EQ(shown.choiceCaption, kNoPicturePlease);
}

// After the stored file is moved up out of pics/, reopening finds nothing: no head caption,
// Default disabled and no list selection.
TEST_F(PictureChooserTest, AStoredPictureMovedAwayIsNoLongerFound) {
    Stored("pic.png", "mine");
    OpenPictures();
    ASSERT_EQ(caption(*M().LabelActionMoveHead), "Picture File");
    ASSERT_TRUE(click(*M().CommandActionMoveCancel));
    ASSERT_TRUE(QFile::rename(Dir("pics/pic.png"), Dir("pic.png")));
    OpenPictures();
    EXPECT_EQ(caption(*M().LabelActionMoveHead), "");
    EXPECT_FALSE(M().CommandActionMoveDefault->Enabled());
    EXPECT_EQ(M().File1->ListIndex(), -1);
    EXPECT_FALSE(items(*M().File1).contains("pic.png"));
}

// Two boxes are expected in order: the refusal for notes.txt, then OK asking for a picture, since
// none is pending. With a stored picture, a changed caption alone is enough for OK.
TEST_F(PictureChooserTest, OKWithoutAPictureAsksForOne) {
    OpenPictures();
    Browse(Dir("pics"));
    ASSERT_TRUE(clickFile(*M().File1, "two.png"));
    QStringList texts;
    {
        ModalScript script;
        script.expect(kMessageBox, NoteAndOK(texts)).expect(kMessageBox, NoteAndOK(texts));
        ASSERT_TRUE(clickFile(*M().File1, "notes.txt"));
        ASSERT_TRUE(click(*M().CommandActionMoveOK));
    }
    EXPECT_EQ(texts,
              QStringList({kIncorrect, "To change your picture you must choose a Picture file first."}));
    EXPECT_TRUE(M().Visible());
    EXPECT_EQ(Saved("UserPic"), "");
    // With a stored picture the caption alone is a change.
    ASSERT_TRUE(click(*M().CommandActionMoveCancel));
    Stored("pic.png", "old");
    OpenPictures();
    // The caption box is emptied directly, so the typed text replaces the stored caption old
    // instead of being added to it.
    M().TextActionMoveUser->SetText("");
    ASSERT_TRUE(type(*M().TextActionMoveUser, "new"));
    ASSERT_TRUE(click(*M().CommandActionMoveOK));
    EXPECT_EQ(S.UserPicPath, Dir("pics/pic.png"));
    EXPECT_EQ(Saved("PicCaption"), "new");
}

}  // namespace
}  // namespace qv::test::dialog
