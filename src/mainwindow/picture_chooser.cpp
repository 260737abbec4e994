/*
 * Handles the user picture picked in the move dialog's file list. Picking an entry fills the
 * pending path, folder, file and caption fields and previews the picture. PicApplyUser loads the
 * pending path again and copies those fields into the committed UserPic fields, saving them with
 * ProgSaveUserPicture. PicChooseDefault clears the pending choice, and PicChooseOK also clears the
 * committed fields. MainPictureFromProfile builds the main view from the committed path, falling
 * back to the holder window's picture.
 */
#include "mainwindow/picture_chooser.h"

#include "core/message.h"
#include "core/profile.h"
#include "core/state.h"
#include "mainwindow/frm_but.h"
#include "mainwindow/frm_move.h"
#include "platform/services.h"

namespace qv {

namespace {

// The border shows only for a non-empty path.
void ShowPath(TextBox* box, const QString& path) {
    box->SetText(path);
    box->SetBorderStyle(path.isEmpty() ? 0 : 1);
}

void ClearPending() {
    S.PicturePathPending.clear();
    S.PictureCaptionPending.clear();
    S.PictureFolderPending.clear();
    S.PictureFilePending.clear();
}

void ShowSystem(MessageId key) {
    S.MessageKey = key;
    MessageShowSystem();
}

void DropPreview(FrmMove& f) {
    f.ImageActionMoveUser->SetPicture(Picture());
    f.FrameActionMovePic->SetVisible(false);
}

}  // namespace

// Nothing happens with no current entry (index -1). The path is the folder with a trailing slash
// followed by the file name.
void PicChoosePreview() {
    FrmMove& f = frmMove();
    const int i = f.File1->ListIndex();
    if (i < 0)
        return;
    S.PictureFilePending = f.File1->List(i);
    S.PictureFolderPending = WithTrailingSlash(f.Dir1->Path());
    S.PicturePathPending = S.PictureFolderPending + S.PictureFilePending;
    S.PictureCaptionPending = f.TextActionMoveUser->Text();
    f.LabelActionMoveHead->SetCaption(QStringLiteral("Select This Picture :"));
    ShowPath(f.TextActionMovePath, S.PicturePathPending);
    Picture picture;
    try {
        picture = LoadPicture(S.PicturePathPending);
    } catch (const PlatformError&) {
        // On a failed load, the pending path and preview are dropped. While browsing, the rest of
        // the pending fields are cleared without a message; otherwise the message is shown and
        // they stay.
        S.PicturePathPending.clear();
        DropPreview(f);
        f.LabelActionMoveHead->SetCaption(QString());
        ShowPath(f.TextActionMovePath, QString());
        // Walking the list with the keys passes over what is no picture; a choice of it is told.
        if (f.File1->Browsing()) {
            S.PictureFolderPending.clear();
            S.PictureFilePending.clear();
            return;
        }
        ShowSystem(MessageId::MessageIncorrectPicture);
        return;
    }
    f.ImageActionMoveUser->SetPicture(picture);
    f.FrameActionMovePic->SetVisible(true);
    S.PictureChoiceMade = true;
    RefreshMoveOK();
    // The keys stay in the list while the user walks it.
    if (!f.File1->Browsing())
        f.TextActionMoveUser->SetFocus();
}

void PicChooseDefault() {
    FrmMove& f = frmMove();
    // MoveListRefreshing is raised around the list reset and refresh so they run flagged as the
    // program's own.
    S.MoveListRefreshing = true;
    f.File1->SetListIndex(-1);
    f.File1->Refresh();
    S.MoveListRefreshing = false;
    ClearPending();
    ShowPath(f.TextActionMovePath, QString());
    f.LabelActionMoveHead->SetCaption(QString());
    f.TextActionMoveUser->SetText(QString());
    DropPreview(f);
    S.PictureChoiceMade = true;
    RefreshMoveOK();
    f.PictureMove->SetFocus();
}

void PicChooseOK() {
    // The pending and committed picture fields are both cleared, so ProgSaveUserPicture saves an
    // empty choice.
    ClearPending();
    S.UserPicPath.clear();
    S.UserPicFile.clear();
    S.UserPicFolder.clear();
    S.UserPicCaption.clear();
    FrmMove& f = frmMove();
    ShowPath(f.TextActionMovePath, QString());
    f.TextActionMoveUser->SetText(QString());
    DropPreview(f);
    ProgSaveUserPicture();
}

// Returns false with a message when nothing is pending or the pending file no longer loads. The
// committed fields change only on success, and the folder is stored without its trailing slash.
bool PicApplyUser() {
    if (S.PicturePathPending.isEmpty()) {
        ShowSystem(MessageId::MessageMustChoosePicture);
        return false;
    }
    Picture picture;
    try {
        picture = LoadPicture(S.PicturePathPending);
    } catch (const PlatformError&) {
        ShowSystem(MessageId::MessageIncorrectPicture);
        return false;
    }
    frmMove().ImageActionMoveUser->SetPicture(picture);
    S.UserPicPath = S.PicturePathPending;
    S.UserPicCaption = S.PictureCaptionPending;
    S.UserPicFile = S.PictureFilePending;
    S.UserPicFolder = WithoutTrailingSlash(S.PictureFolderPending);
    ProgSaveUserPicture();
    // The view frame comes forward with the new picture.
    S.FrameKey.clear();
    return true;
}

void PicChooseCancel() {
    S.PictureDefaultChosen = S.PictureDefaultSaved;
}

// A user picture that loads fills both the view and the choice image. A missing or failing path
// falls through to the holder window, which supplies only the choice image and leaves userImage
// and viewCaption default.
MainPicture MainPictureFromProfile() {
    MainPicture view;
    if (!S.UserPicPath.isEmpty()) {
        try {
            const Picture picture = LoadPicture(S.UserPicPath);
            view.userImage = picture;
            view.viewCaption = S.UserPicCaption;
            view.choiceImage = picture;
            view.choiceCaption = QStringLiteral("Wendral");
            return view;
        } catch (const PlatformError&) {
        }
    }
    FrmBut& holder = frmBut();
    // The holder is loaded before its ImageUser is read.
    holder.Load();
    view.choiceImage = holder.ImageUser->GetPicture();
    view.choiceCaption = QStringLiteral("Your picture here? press Pembrit");
    return view;
}

}  // namespace qv
