// Button and frame states: the one refresh entry point of the main window (SetButtons) and the state
// procedures it runs. What a control shows is worked out by core/button_view.h from the state alone;
// the procedures here paint those records onto a fixed set of controls. None of them walks the file
// lists, so a refresh costs the same for ten files as for a hundred thousand.
#include <QFileInfo>
#include <algorithm>

#include "core/button_view.h"
#include "core/folders.h"
#include "core/little_help.h"
#include "core/state.h"
#include "criteria/frm_ren.h"
#include "mainwindow/frm_but.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/frm_move.h"
#include "mainwindow/panels.h"
#include "mainwindow/picture_chooser.h"

#include "platform/services.h"

namespace qv::panels {

namespace {

// Returns picture n of the button form's AButton array. The hidden button form is loaded first if
// it is not loaded yet, so a face can be asked for before anything else has loaded it. An empty
// slot gives an empty Picture.
Picture Face(int n) {
    FrmBut& b = frmBut();
    if (!b.Loaded())
        b.Load();
    Image* i = b.AButton[n];
    return i ? i->GetPicture() : Picture();
}

// Same as Face, but reads any Image control array of the button form, chosen by pointer to member.
// For example, &FrmBut::ImageBack with n = 2 reads the third picture of ImageBack.
Picture FromArray(ControlArray<Image> FrmBut::*array, int n) {
    FrmBut& b = frmBut();
    if (!b.Loaded())
        b.Load();
    Image* i = (b.*array)[n];
    return i ? i->GetPicture() : Picture();
}

// The button form's ImageUser picture, which is used when the profile has no picture of its own.
// It gives an empty Picture if that control is null.
Picture DefaultUserPicture() {
    FrmBut& b = frmBut();
    if (!b.Loaded())
        b.Load();
    return b.ImageUser ? b.ImageUser->GetPicture() : Picture();
}

// The user's picture as the profile has it now (after the picture chooser).
void SetButFramePictures() {
    FrmMain& m = frmMain();
    // Both frames take their pictures and captions from this one record, so the view frame and the
    // choice frame cannot disagree.
    const MainPicture view = MainPictureFromProfile();
    m.ImageUser->SetPicture(view.userImage);
    m.FrameView->SetCaption(view.viewCaption);
    m.ImageChoiceDefault->SetPicture(view.choiceImage);
    m.FrameChoice->SetCaption(view.choiceCaption);
}

}  // namespace

// The two criteria-dialog flags are one-shot handshakes. Each one is cleared, sets or clears
// CriteriaHelpShown, and repaints only the help lines before returning. S.SetButKey is not touched
// on these paths, so a key set earlier survives to the next refresh. SetButInfo is also reached
// here before the main window's load check.
void SetButtons() {
    if (S.CriteriaDialogLoading) {
        S.CriteriaDialogLoading = false;
        S.CriteriaHelpShown = true;
        SetButInfo();
        return;
    }
    if (S.CriteriaDialogClosed) {
        S.CriteriaDialogClosed = false;
        S.CriteriaHelpShown = false;
        SetButInfo();
        return;
    }
    // Locking saves the shown frame and drops it unless it is the info frame. Unlocking brings the
    // saved frame back. A saved priority frame is dropped when the current action does not rename,
    // because that frame only applies to renaming.
    if (S.ViewLockChanged) {
        S.ViewLockChanged = false;
        if (S.ViewLocked) {
            S.FrameKeySaved = S.FrameKey;
            if (S.FrameKey != FrameId::InfoFrame)
                S.FrameKey.clear();
        } else {
            S.FrameKey = S.FrameKeySaved;
            S.FrameKeySaved.clear();
            if (S.FrameKey == FrameId::PriorityFrame && !Renames(CurrentAction()))
                S.FrameKey.clear();
        }
    }
    // A handler fired by what is written below may refresh again; this call keeps its own key.
    const std::optional<SetButId> key = S.SetButKey.id();
    // A refresh asked for before the main window is loaded does not wait: its key is thrown away
    // and nothing is painted.
    if (!frmMain().Loaded()) {
        S.SetButKey.clear();
        return;
    }
    // The setButOnly keys repaint one part and skip the full pass. The other keys do their extra
    // work and then still run the full pass, as does a refresh with no key at all. setButOnlyInfo
    // paints only the help lines written below.
    bool full = true;
    if (key) {
        switch (*key) {
            case SetButId::setButOnlyDir:
                SetButDir();
                full = false;
                break;
            case SetButId::setButOnlyActiveness:
                SetButActiveness();
                full = false;
                break;
            case SetButId::setButOnlyPicture:
                SetButPicture();
                full = false;
                break;
            case SetButId::setButOnlyAction:
                SetButAction();
                full = false;
                break;
            case SetButId::setButOnlyRigidity:
                SetButRigidity();
                full = false;
                break;
            case SetButId::setButOnlyAbout:
            case SetButId::setButOnlyFrame:
                // The frame is not shown here. The pending flag makes SetButShowFrame run below,
                // after the help lines are written.
                S.ShowFramePending = true;
                full = false;
                break;
            case SetButId::setButOnlyPriority:
                SetButPriority();
                full = false;
                break;
            case SetButId::setButOnlyInfo:
                full = false;
                break;
            case SetButId::setButCaptionMain:
                SetButCaptionMain();
                break;
            case SetButId::setButFinalize:
                SetButFinalize();
                break;
            case SetButId::setButFrame:
                SetButFramePictures();
                S.ShowFramePending = true;
                break;
            case SetButId::setButSingleProcess:
                SetButSingleProcess();
                SetButInfoFrames();
                break;
            case SetButId::setButGlobal:
                SetButInfoFrames();
                SetButPicture();
                S.ShowFramePending = true;
                break;
        }
    }
    // The key is cleared before any painting. A nested refresh fired by the painting below
    // therefore sees no key and does a full pass, unless its handler set a key of its own.
    S.SetButKey.clear();
    SetButInfo();
    // SetButShowFrame clears this flag itself. A flag left set by an earlier caller is honoured
    // here even if this key did not set it.
    if (S.ShowFramePending)
        SetButShowFrame();
    if (full) {
        SetButActiveness();
        SetButStatusPicture();
        SetButDir();
        // SetButPriority sets this flag when the combos should go back to the committed choices.
        // SetButPriorityFrame consumes it.
        if (S.PriorityFrameDue)
            SetButPriorityFrame();
    }
    // Runs last on every path that gets past the load check, after all the captions and states
    // above have been written.
    frmMain().NameControls();
}

// fileSizeOff and spaceNeedGone only switch things off; this procedure never turns them back on.
// Every button in the table is set from its own flag on each call, whether that enables or
// disables it.
void SetButActiveness() {
    FrmMain& m = frmMain();
    const ButtonActiveness v = ButtonActivenessView();
    if (v.fileSizeOff)
        m.CommandFileSize->SetEnabled(false);
    if (v.spaceNeedGone) {
        m.LabelSpaceNeed->SetVisible(false);
        m.LabelSpaceNeed->SetCaption(QString());
    }
    const std::pair<CommandButton*, bool> buttons[] = {
        {m.CommandChoiceSetName, v.choiceSetName},
        {m.CommandChoiceSetPic, v.choiceSetPic},
        {m.CommandJob, v.job},
        {m.CommandReject, v.reject},
        {m.CommandSelection, v.selection},
        {m.CommandClearSelection, v.clearSelection},
        {m.CommandAction, v.action},
        {m.CommandClearAction, v.clearAction},
        {m.CommandRenameCriteria, v.renameCriteria},
        {m.CommandClearRename, v.clearRename},
        {m.CommandRigidity, v.rigidity},
        {m.CommandClearRigidity, v.clearRigidity},
        {m.CommandHelp, v.help},
        {m.CommandRun, v.run},
        {m.CommandResetAll, v.resetAll},
        {m.CommandPreview, v.preview},
        {m.CommandUndo, v.undo},
        {m.CommandViewPriority, v.viewPriority},
        {m.CommandViewChoice, v.viewChoice},
        {m.CommandInfoHide, v.infoHide},
    };
    for (const auto& [button, enabled] : buttons) button->SetEnabled(enabled);
    m.CheckEasyProcess->SetEnabled(v.easyProcess);
    // The folder dialog's OK follows what it has been given to choose, not merely that it is open.
    RefreshMoveOK();
    m.CommandActionBrowse->SetEnabled(v.actionBrowse);
}

// Each face is an index into the button form's AButton array, chosen by ButtonFacesView. The Easy
// Process button and its label copy the Job face and colour, so the two rows always look alike.
void SetButPicture() {
    FrmMain& m = frmMain();
    const ButtonFaces v = ButtonFacesView();
    m.CommandHelp->SetPicture(Face(v.help));
    m.CommandRun->SetPicture(Face(v.run));
    m.CommandSelection->SetPicture(Face(v.selection));
    m.CommandRenameCriteria->SetPicture(Face(v.renameCriteria));
    m.CommandRigidity->SetPicture(Face(v.rigidity));
    m.CommandAction->SetPicture(Face(v.action));
    m.CommandJob->SetPicture(Face(v.job));
    m.CommandSingleProcess->SetPicture(Face(v.job));
    m.LabelJob->SetForeColor(v.jobLabel);
    m.LabelSingleProcess->SetForeColor(v.jobLabel);
}

// Puts the committed priority choices back into the three combos and clears the due flag. It also
// hides the same-choice-twice warning that SetButPriority may have shown.
void SetButPriorityFrame() {
    FrmMain& m = frmMain();
    m.ComboPriority1st->SetListIndex(S.PriorityChoiceIndex1);
    m.ComboPriority2nd->SetListIndex(S.PriorityChoiceIndex2);
    m.ComboPriority3rd->SetListIndex(S.PriorityChoiceIndex3);
    S.PriorityFrameDue = false;
    m.LabelPriorityInfo3->SetVisible(false);
}

// The view frame is the default. Two frames fill themselves in before they are shown: the About
// frame gets its texts and the priority frame gets its committed choices. The other four frames
// are hidden before the chosen one is shown, so exactly one of the five is visible afterwards.
void SetButShowFrame() {
    FrmMain& m = frmMain();
    Frame* shown = m.FrameView;
    switch (ShownFrameView()) {
        case ShownFrame::About:
            SetButAboutInfo();
            shown = m.FrameAbout;
            break;
        case ShownFrame::Choice:
            shown = m.FrameChoice;
            break;
        case ShownFrame::Info:
            shown = m.FrameInfo;
            break;
        case ShownFrame::Priority:
            SetButPriorityFrame();
            shown = m.FramePriority;
            break;
        case ShownFrame::View:
            break;
    }
    for (Frame* f : {m.FrameAbout, m.FrameChoice, m.FrameInfo, m.FramePriority, m.FrameView})
        if (f != shown)
            f->SetVisible(false);
    shown->SetVisible(true);
    S.ShowFramePending = false;
}

// Forwards to the qv namespace function of the same name, so it can be reached from this
// namespace.
bool DestinationChosen() {
    return qv::DestinationChosen();
}

// The OK button's enabled state and its face come from one record, so a disabled OK never keeps an
// enabled-looking face.
void SetButAction() {
    const ActionOKLook v = ActionOKView();
    CommandButton* ok = frmMain().CommandActionOK;
    ok->SetEnabled(v.enabled);
    ok->SetPicture(Face(v.face));
}

// Leaving Easy Process forgets the chosen file (index -1), refreshes File2 with nothing selected
// and empties the name boxes. Entering Easy Process disables the two clear buttons. In both cases
// the space check, the name boxes and the process button start disabled and greyed. File2 and the
// single-process frames are shown exactly when the ordinary lists and frames are hidden.
void SetButSingleProcess() {
    FrmMain& m = frmMain();
    if (!S.EasyProcessMode) {
        S.EasyFileIndex = -1;
        m.File2->Refresh();
        m.File2->SetListIndex(-1);
        m.TextSingleProcessName->SetText(QString());
        m.TextSingleProcessExt->SetText(QString());
    } else {
        m.CommandClearSelection->SetEnabled(false);
        m.CommandClearRename->SetEnabled(false);
        m.TextSingleProcessName->SetTabIndex(0);
        m.TextSingleProcessExt->SetTabIndex(1);
    }
    m.CheckSingleSpace->SetValue(0);
    m.CheckSingleSpace->SetEnabled(false);
    for (TextBox* t : {m.TextSingleProcessName, m.TextSingleProcessExt}) {
        t->SetBackColor(kViewLightGrey);
        t->SetEnabled(false);
    }
    m.SingleProcessLabels(false);
    for (Control* c : std::initializer_list<Control*>{m.File2, m.FrameSingleCancel, m.FrameSingleProcess})
        c->SetVisible(S.EasyProcessMode);
    m.LabelSpaceNeed->SetVisible(false);
    for (Control* c :
         std::initializer_list<Control*>{m.File1, m.List1, m.FramePreview, m.FrameJob, m.FrameUndo})
        c->SetVisible(!S.EasyProcessMode);
    m.LabelSingleReady->SetVisible(false);
    m.CommandSingleProcess->SetEnabled(false);
}

// The check box counts as checked only when its value is 1.
void SetButRigidity() {
    FrmMain& m = frmMain();
    const RigidityLook v = RigidityView(m.CheckAllowSystemRigid->Value() == 1);
    m.CommandRigidityOK->SetPicture(Face(v.okFace));
    m.CommandRigidityOK->SetEnabled(v.okEnabled);
    m.CommandRigidityDefault->SetEnabled(v.defaultEnabled);
}

// Judges the three combo texts as they stand, before they are committed. backToCommitted only
// marks the frame as due. A later full refresh, or showing the priority frame, then restores the
// committed choices.
void SetButPriority() {
    FrmMain& m = frmMain();
    const PriorityLook v =
        PriorityView(m.ComboPriority1st->Text(), m.ComboPriority2nd->Text(), m.ComboPriority3rd->Text());
    m.LabelPriorityInfo3->SetVisible(v.sameTwice);
    m.LabelPriorityInfo4->SetVisible(v.newOrder);
    m.CommandPriorityOK->SetEnabled(v.okEnabled);
    if (v.backToCommitted)
        S.PriorityFrameDue = true;
}

// An empty user name is replaced by a fixed default and written back into state. The default
// therefore stays in S.UserName, not just in the caption.
void SetButCaptionMain() {
    FrmMain& m = frmMain();
    m.ImageHelpDefault->SetPicture(FromArray(&FrmBut::ImageHelp, 0));
    if (S.UserName.isEmpty())
        S.UserName = QStringLiteral("Amblet");
    m.SetCaption(MainCaptionView());
}

// Drive1 and Dir1 are always enabled and coloured together, while File1 is set separately. The
// home frame and the disable-info frame are never shown together. The info caption is only
// replaced when the view supplies one; otherwise the old text stays.
void SetButDir() {
    FrmMain& m = frmMain();
    const FolderBoxesLook v = FolderBoxesView();
    for (Control* c : std::initializer_list<Control*>{m.Drive1, m.Dir1}) {
        c->SetEnabled(v.folders);
        c->SetBackColor(v.foldersColour);
    }
    m.File1->SetEnabled(v.files);
    m.File1->SetBackColor(v.filesColour);
    m.FrameHome->SetVisible(v.home);
    m.FrameDirDisableInfo->SetVisible(!v.home);
    m.LabelDirDisableInfo->SetVisible(!v.home);
    if (v.disableInfo)
        m.LabelDirDisableInfo->SetCaption(*v.disableInfo);
    // The navigation controls live in the home frame, so they are left alone while that frame is
    // hidden.
    if (!v.home)
        return;
    m.CommandGoToStart->SetEnabled(true);
    m.ImageGoBack->SetEnabled(v.back);
    m.ImageGoBack->SetPicture(FromArray(&FrmBut::ImageBack, v.backPicture));
    m.ImageGoForward->SetEnabled(v.forward);
    m.ImageGoForward->SetPicture(FromArray(&FrmBut::ImageForward, v.forwardPicture));
}

void SetButAboutInfo() {
    FrmMain& m = frmMain();
    const AboutLook v = AboutView();
    m.LabelAboutProgName->SetCaption(v.name);
    m.LabelAboutProgVersion->SetCaption(v.version);
    // Without an info text, the label keeps what it had.
    if (v.info)
        m.LabelAboutInfo->SetCaption(*v.info);
}

// Returns early when the main window is not loaded, because SetButtons reaches this before its own
// load check. The four help lines are written before FitLittleHelp sizes them, and ShowWholeTexts
// runs after every caption is set.
void SetButInfo() {
    FrmMain& m = frmMain();
    if (!m.Loaded())
        return;
    const LittleHelpTexts t = LittleHelp();
    Label* lines[] = {m.LabelInfo1, m.LabelInfo2, m.LabelInfo3, m.LabelInfo4};
    for (int i = 0; i < 4; ++i) lines[i]->SetCaption(t.info[static_cast<size_t>(i)]);
    m.FitLittleHelp();
    m.LabelSpaceFree->SetCaption(t.spaceFree);
    m.LabelHelpOption->SetCaption(t.head);
    m.FramePriInfo->SetCaption(t.priority);
    m.LabelSelectFile->SetCaption(t.selection);
    m.LabelFileNum->SetCaption(t.fileNum);
    m.LabelListFile->SetCaption(t.listHead);
    m.LabelInfoReset->SetVisible(t.resetVisible);
    m.ShowWholeTexts();
}

// The description is tied to the id of the picture just set, so it describes that picture and no
// other.
void SetButStatusPicture() {
    const StatusLook v = StatusView();
    PictureBox* status = frmMain().PictureStatus;
    const Picture p = FromArray(&FrmBut::ImageShow, v.image);
    status->SetPicture(p);
    status->SetPictureDescriptions({{p.id(), v.description}});
}

// With nothing to finalize, the three help lines keep the text SetButInfo gave them.
void SetButFinalize() {
    const std::optional<std::array<QString, 3>> lines = FinalizeView();
    if (!lines)
        return;
    FrmMain& m = frmMain();
    m.LabelInfo1->SetCaption((*lines)[0]);
    m.LabelInfo2->SetCaption((*lines)[1]);
    m.LabelInfo3->SetCaption((*lines)[2]);
}

void SetButInfoFrames() {
    FrmMain& m = frmMain();
    const InfoFramesLook v = InfoFramesView();
    m.FrameRenInfo->SetVisible(v.renInfo);
    m.FramePriInfo->SetVisible(v.priInfo);
}

// On a successful load, the one loaded picture appears in both the user image and the choice
// image, and the rest is skipped. On failure the code falls through to the default branch. The
// default branch does not touch ImageUser; it only resets the choice image and the captions.
void SetButChoicePicture() {
    FrmMain& m = frmMain();
    if (!S.UserPicPath.isEmpty()) {
        try {
            m.ImageUser->SetPicture(LoadPicture(S.UserPicPath));
            m.FrameChoice->SetCaption(QStringLiteral("Wendral"));
            m.FrameView->SetCaption(S.UserPicCaption);
            m.ImageChoiceDefault->SetPicture(m.ImageUser->GetPicture());
            return;
        } catch (const PlatformError&) {
            // Gone or unreadable: the profile forgets it, without a message.
            S.UserPicPath.clear();
            S.UserPicCaption.clear();
        }
    }
    m.FrameView->SetCaption(QString());
    m.ImageChoiceDefault->SetPicture(DefaultUserPicture());
    m.FrameChoice->SetCaption(QStringLiteral("Your picture here? press Pembrit"));
}

// Does nothing until the criteria dialog is loaded. OK and Cancel take face 0 normally and face 1
// when pressed, and missing buttons are skipped.
void SetCriteriaDialogPictures() {
    FrmRen& r = frmRen();
    if (!r.Loaded())
        return;
    for (CommandButton* b : {r.CommandOK, r.CommandCancel}) {
        if (!b)
            continue;
        b->SetPicture(Face(0));
        b->SetDownPicture(Face(1));
    }
}

// frmMoveAsIs is used so that painting faces never builds the folder dialog. In the lambda, a
// disabled index of -1 leaves the disabled picture unset. The second group (the OK-type buttons
// and Default) gets face 2 when disabled.
void SetFolderDialogPictures() {
    FrmMove& d = frmMoveAsIs();
    if (!d.Loaded())
        return;
    auto put = [](std::initializer_list<CommandButton*> buttons, int disabled) {
        for (CommandButton* b : buttons) {
            if (!b)
                continue;
            b->SetPicture(Face(0));
            b->SetDownPicture(Face(1));
            if (disabled >= 0)
                b->SetDisabledPicture(Face(disabled));
        }
    };
    put({d.CommandActionMoveCreateNew, d.CommandActionMoveCreateCancel, d.CommandActionMoveDelete,
         d.CommandActionMoveRename, d.CommandActionMoveBrowseAgain, d.CommandActionMoveCancel},
        -1);
    put({d.CommandActionMoveCreateOK, d.CommandActionMoveRenameOK, d.CommandActionMoveDefault,
         d.CommandActionMoveOK},
        2);
}

// Paints the whole window in its first state and ends with a global refresh. It does nothing
// before the main window is loaded. A RunListLast of -1 hides the run frame.
void SetButPictures() {
    FrmMain& m = frmMain();
    if (!m.Loaded())
        return;
    m.FrameShowRun->SetVisible(S.RunListLast != -1);
    // The button faces: picture, pressed picture, disabled picture (-1: the platform's own look).
    struct Faces {
        std::initializer_list<CommandButton*> buttons;
        int picture, down, disabled;
    };
    // Each row gives one set of buttons their faces. For example, CommandFileSize shows face 8,
    // face 1 when pressed and face 2 when disabled. Rows with -1 keep the platform's disabled
    // look.
    const Faces faces[] = {
        {{m.CommandGoToStart, m.CommandGoodbye, m.CommandRun}, 0, 1, 2},
        {{m.CommandFileSize}, 8, 1, 2},
        {{m.CommandClearSelection, m.CommandClearAction, m.CommandClearRename, m.CommandClearRigidity,
          m.CommandResetAll},
         9,
         1,
         2},
        {{m.CommandPreview, m.CommandJob, m.CommandReject, m.CommandUndo}, 8, 1, 2},
        {{m.CommandSelection, m.CommandAction, m.CommandRenameCriteria, m.CommandRigidity,
          m.CommandRigidityDefault, m.CommandRigidityOK, m.CommandRigidityCancel, m.CommandHelp,
          m.CommandPriorityDefault, m.CommandPriorityOK, m.CommandRunOK, m.CommandSelectionOK,
          m.CommandActionBrowse, m.CommandActionOK, m.CommandViewChoice, m.CommandViewPriority,
          m.CommandChoiceSetName, m.CommandChoiceSetPic},
         0,
         1,
         2},
        {{m.CommandRunCancel, m.CommandSelectionCancel, m.CommandActionCancel, m.CommandHelpAbout,
          m.CommandHelpWebSite, m.CommandHelpShow, m.CommandHelpCancel, m.CommandViewInfo},
         0,
         1,
         -1},
        {{m.CommandSingleProcess}, 8, 1, 2},
        {{m.CommandSingleCancel}, 8, 1, -1},
        {{m.CommandInfoHide}, 7, 1, 2},
        {{m.CommandChoiceHide, m.CommandPriorityHide}, 7, 1, -1},
    };
    auto put = [](const Faces& f) {
        for (CommandButton* b : f.buttons) {
            if (!b)
                continue;
            b->SetPicture(Face(f.picture));
            b->SetDownPicture(Face(f.down));
            if (f.disabled >= 0)
                b->SetDisabledPicture(Face(f.disabled));
        }
    };
    for (const Faces& f : faces) put(f);
    // History position 0 gives a disabled Back with the grey face 2. Position 1 or more gives face
    // 0. Forward always starts disabled with face 2.
    m.ImageGoBack->SetEnabled(S.FolderHistoryPos != 0);
    m.ImageGoBack->SetPicture(FromArray(&FrmBut::ImageBack, S.FolderHistoryPos >= 1 ? 0 : 2));
    m.ImageGoForward->SetEnabled(false);
    m.ImageGoForward->SetPicture(FromArray(&FrmBut::ImageForward, 2));
    // The criteria dialog and the folder dialog.
    // A criteria dialog left for later takes its faces once it is built.
    if (!frmRenAsIs().LoadPending())
        SetCriteriaDialogPictures();
    // A folder dialog left for later takes its faces once it is built.
    if (!frmMoveAsIs().LoadPending())
        SetFolderDialogPictures();
    // SetButActiveness sets this button again from its view during the global refresh at the end.
    m.CommandClearRigidity->SetEnabled(false);
    m.FrameShowRun->SetVisible(S.RunListLast != -1);
    SetButCaptionMain();
    SetButChoicePicture();
    SetButDir();
    // On a first start, or when help is asked for at start, the info frame is chosen and shown at
    // once, before the global refresh.
    if (S.FirstStart || S.HelpAtStart) {
        S.FrameKey = FrameId::InfoFrame;
        SetButInfo();
        SetButShowFrame();
    }
    // A starting status picture. The full pass of the global refresh below replaces it with the
    // one StatusView picks.
    m.PictureStatus->SetPicture(FromArray(&FrmBut::ImageShow, 0));
    // Every button and frame in its first state.
    S.SetButKey = SetButId::setButGlobal;
    SetButtons();
}

}  // namespace qv::panels
