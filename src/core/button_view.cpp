/*
 * Turns the shared state S into plain descriptions of how the main window should look: which
 * buttons are enabled, which face and colour each wears, which frame shows, the caption, the
 * folder boxes, the status line and the finalize prompt. Each function reads S and returns a fresh
 * value, so the window can ask for any of them whenever it refreshes. InEffect sums several
 * counters from the criteria, the options and the selection, and it drives both the reset-all
 * button and the status line.
 */
#include "core/button_view.h"

#include "core/state.h"

namespace qv {

namespace {

// Something is set: a criterion on, a setting off its default, files selected.
int InEffect() {
    // Only whether the sum is zero matters. Counts sit beside flags, so three selected files with
    // nothing else set give 3 and still count as in effect.
    return S.SpaceOn + S.CaseOn + S.ExtensionOn + S.HandleOn + S.NonDefaultCount + S.SelectedCount +
           S.OptionsNonDefault;
}

}  // namespace

// While a job runs, only actionBrowse and fileSizeOff are set here; every other field keeps the
// value ButtonActiveness starts with.
ButtonActiveness ButtonActivenessView() {
    ButtonActiveness v;
    // This is set before the busy check, so it holds even while a job runs.
    v.actionBrowse = NeedsDestination(EditedAction()) && !S.MoveDestinationMode;
    if (S.JobBusy) {
        v.fileSizeOff = true;
        return v;
    }
    if (S.SelectedCount < 1) {
        v.fileSizeOff = true;
        v.spaceNeedGone = true;
    }
    v.choiceSetName = !S.MovePictureMode;
    v.choiceSetPic = !S.MovePictureMode;
    v.job = S.ReadyToFinalize;
    v.reject = S.ReadyToFinalize && (S.ReviewMode == 0 || HasPreview(CurrentAction()));

    // In a locked view, each button is on only when its own panel is the open one, so that panel
    // can still be closed.
    const bool open = !S.ViewLocked;
    const bool upToMove = HasPreview(CurrentAction());
    const bool noPanel = S.PanelKey.isEmpty();
    // No batch is chosen behind the Easy Process frame, whatever the view lock.
    v.selection = !S.EasyProcessMode && (open || (upToMove ? S.PanelKey == PanelId::Selection : noPanel));
    // The + binds tighter than !=, so this tests whether HasSelection plus SelKind is nonzero.
    v.clearSelection = v.selection && S.HasSelection + S.SelKind != 0;
    v.action = open || (upToMove ? S.PanelKey == PanelId::Action || S.EasyProcessMode : noPanel);
    v.clearAction = v.action && CurrentAction() != Action::Rename;
    v.renameCriteria = open && Renames(CurrentAction()) && !S.EasyProcessMode;
    // Easy Process keeps its own names: the batch criteria are not reset behind its frame.
    v.clearRename = open && S.CriteriaCount != 0 && !S.EasyProcessMode;
    v.rigidity = open || S.PanelKey == PanelId::Options;
    v.clearRigidity = open && S.OptionsNonDefault != 0;
    // A locked view opens no panel (a ready preview included): only the open one can be closed.
    v.help = open || S.PanelKey == PanelId::Help;
    v.run = open || S.PanelKey == PanelId::Family;
    v.resetAll = open && InEffect() != 0;
    // Preview needs either names to build or a conflict check due, and no panel open.
    v.preview = open && (S.NamesToBuild || S.ConflictCheckDue) && !S.PanelOpen;
    v.undo = open && S.UndoAvailable;
    v.viewPriority = open && S.PriorityCount > 1;
    v.viewChoice = open;
    v.infoHide = open && S.FrameKey == FrameId::InfoFrame;
    // In an open view it needs SelKind 0. In a locked view it is on only with no panel open and
    // Easy Process already on.
    v.easyProcess = open ? S.SelKind == 0 : noPanel && S.EasyProcessMode;
    return v;
}

// Faces start from the ButtonFaces defaults and are overridden in turn. The locked-panel block
// runs last, so an open panel's face wins over an in-effect or warning face.
ButtonFaces ButtonFacesView() {
    ButtonFaces v;
    v.selection = S.SelKind != 0 || S.HasSelection == 1 ? kFaceInEffect : kFacePlain;
    v.renameCriteria = S.CriteriaCount > 0 ? kFaceInEffect : kFacePlain;
    // The rigidity face changes only when OptionsNonDefault is exactly 1.
    if (S.OptionsNonDefault == 1)
        v.rigidity = S.AllowSystemFolders ? kFaceWarning : kFaceInEffect;
    if (S.ReviewMode != 0)
        v.action = kFaceReview;
    else if (CurrentAction() == Action::Delete)
        v.action = kFaceWarning;
    else if (CurrentAction() != Action::Rename)
        v.action = kFaceInEffect;
    if (S.ReviewMode != 0)
        v.job = kFaceReview;
    else if (CurrentAction() == Action::Delete || S.AllowSystemFolders)
        v.job = kFaceWarning;
    // The label colour follows the job face: blue for review, dark red for a warning, otherwise
    // green, including when job keeps its default face.
    v.jobLabel = v.job == kFaceReview ? kViewBlue : v.job == kFaceWarning ? kViewDarkRed : kViewGreen;
    if (S.ViewLocked && !S.PanelKey.isEmpty()) {
        if (S.PanelKey == PanelId::Family)
            v.run = kFacePanelOpen;
        else if (S.PanelKey == PanelId::Selection)
            v.selection = kFacePanelOpen;
        else if (S.PanelKey == PanelId::Action)
            v.action = kFacePanelOpen;
        else if (S.PanelKey == PanelId::Options)
            v.rigidity = kFacePanelOpen;
        else if (S.PanelKey == PanelId::Help)
            v.help = kFacePanelOpen;
    }
    return v;
}

ShownFrame ShownFrameView() {
    // A FrameKey with no id and ViewFrame both fall through to View.
    if (const std::optional<FrameId> key = S.FrameKey.id()) {
        switch (*key) {
            case FrameId::AboutFrame:
                return ShownFrame::About;
            case FrameId::ChoiceFrame:
                return ShownFrame::Choice;
            case FrameId::InfoFrame:
                return ShownFrame::Info;
            case FrameId::PriorityFrame:
                return ShownFrame::Priority;
            case FrameId::ViewFrame:
                break;
        }
    }
    return ShownFrame::View;
}

bool DestinationChosen() {
    return S.DestPathChosen && S.DestPath != S.WorkPath;
}

// Each difference flag is 0 or 1. For example, with ReviewModePending 1, ReviewMode 0 and an
// unchanged action, review is 1 and OK is enabled for an action that needs no destination and is
// not SetAttribute.
ActionOKLook ActionOKView() {
    const int review = S.ReviewModePending != S.ReviewMode ? 1 : 0;
    const int action = S.EditActionIndex != S.ActionIndex ? 1 : 0;
    const int attribute = S.EditActionAttribute != S.ActionAttribute ? 1 : 0;
    const Action e = EditedAction();
    ActionOKLook v;
    // Actions that need a destination ignore the pending edits: OK needs only a chosen destination
    // that differs from the work folder.
    if (NeedsDestination(e))
        v.enabled = DestinationChosen();
    else if (e == Action::SetAttribute)
        v.enabled = S.EditActionAttribute != 0 && review + attribute > 0;
    else
        v.enabled = review + action > 0;
    // The review face outranks the Delete warning.
    v.face = S.ReviewModePending == 1 ? kFaceReview : e == Action::Delete ? kFaceWarning : kFacePlain;
    return v;
}

RigidityLook RigidityView(bool allowSystemTicked) {
    RigidityLook v;
    v.okFace = allowSystemTicked ? kFaceWarning : kFacePlain;
    v.okEnabled = S.OptionsCodePending != S.OptionsCode;
    // The default button is enabled unless OptionsCode already is 3.
    v.defaultEnabled = S.OptionsCode != 3;
    return v;
}

PriorityLook PriorityView(const QString& first, const QString& second, const QString& third) {
    PriorityLook v;
    // Any repeated slot name marks sameTwice and points back to the committed order while OK keeps
    // its default. A distinct order that differs from the committed slots enables OK.
    if (first == second || second == third || first == third) {
        v.sameTwice = true;
        v.backToCommitted = true;
    } else if (SlotField::FromText(first) != S.PrioritySlot1 ||
               SlotField::FromText(second) != S.PrioritySlot2 ||
               SlotField::FromText(third) != S.PrioritySlot3) {
        v.newOrder = true;
        v.okEnabled = true;
        v.backToCommitted = true;
    }
    return v;
}

QString MainCaptionView() {
    if (S.UserName.isEmpty() || S.UserName == QLatin1String("Amblet"))
        return S.ProgName;
    return S.ProgName + QStringLiteral(" - ") + S.UserName;
}

FolderBoxesLook FolderBoxesView() {
    FolderBoxesLook v;
    // The folder boxes follow home, while the file box depends only on whether a panel is open.
    // When both conditions hold, the panel message takes precedence.
    v.home = !S.PanelOpen && !S.ReadyToFinalize;
    v.folders = v.home;
    v.foldersColour = v.folders ? kViewLightGrey : kViewGrey;
    v.files = !S.PanelOpen;
    v.filesColour = v.files ? kViewLightGrey : kViewGrey;
    if (S.PanelOpen)
        v.disableInfo = QStringLiteral(
            "Drive, Directory and File box.\r\n\r\nWill be Activated after finishing your work at hand.");
    else if (S.ReadyToFinalize)
        v.disableInfo = QStringLiteral(
            "Drive and Directory box.\r\n\r\nWill be Activated on completion or cancellation of Action.");
    if (v.home) {
        v.back = S.FolderHistoryPos != 0;
        // The picture is 0 while there is history to go back to and 2 at its start; forward uses
        // the same pair.
        v.backPicture = S.FolderHistoryPos >= 1 ? 0 : 2;
        v.forward = S.FolderHistoryCount != S.FolderHistoryPos;
        v.forwardPicture = v.forward ? 0 : 2;
    }
    return v;
}

AboutLook AboutView() {
    AboutLook v;
    if (!S.JobBusy) {
        v.name = S.ProgName;
        v.version = S.ProgVersion;
    } else {
        v.name = QStringLiteral("Please Wait");
        v.info = QStringLiteral("Working...");
    }
    return v;
}

StatusLook StatusView() {
    const bool deleting = CurrentAction() == Action::Delete;
    StatusLook v;
    // Review mode outranks the warnings, and the warnings outrank the in-effect state.
    if (S.ReviewMode == 1) {
        v.image = 4;
        v.description = QStringLiteral("Review mode is on");
    } else if (deleting || S.AllowSystemFolders) {
        v.image = 3;
        // Say which warning holds: the user acts on it differently.
        if (deleting && S.AllowSystemFolders)
            v.description = QStringLiteral("Warning: Delete is the action and system folders are allowed");
        else if (deleting)
            v.description = QStringLiteral("Warning: Delete is the action");
        else
            v.description = QStringLiteral("Warning: system folders are allowed");
    } else if (InEffect() > 0 || S.EasyProcessMode) {
        v.image = 1;
        v.description = QStringLiteral("Ready: settings in effect");
    } else {
        v.image = 0;
        v.description = QStringLiteral("Nothing set yet");
    }
    return v;
}

std::optional<std::array<QString, 3>> FinalizeView() {
    if (!S.ReadyToFinalize)
        return std::nullopt;
    // Eight words, picked by IndexOf of the current action.
    static const char* const words[] = {"Rename", "Copy.", "Copy.", "Move.", "Copy.", "Move", "Delete.", ""};
    const Action action = CurrentAction();
    const QString word = QLatin1String(words[IndexOf(action)]);
    const QString text = action == Action::SetAttribute ? QString() : ActionWords(action);
    return std::array<QString, 3>{
        QStringLiteral("To ") + text + QStringLiteral(" please press :- ") + word,
        QStringLiteral("To Cancel please press :- Cancel."),
        QStringLiteral("You must ") + text + QStringLiteral(" files or Cancel it to continue.")};
}

InfoFramesLook InfoFramesView() {
    InfoFramesLook v;
    // priInfo shows only along with renInfo, and only when more than one priority slot is used.
    v.renInfo = !S.EasyProcessMode && Renames(CurrentAction());
    v.priInfo = v.renInfo && S.PriorityCount > 1;
    return v;
}

}  // namespace qv
