// The panel keys: committing and cancelling the open panel, the manual selection taken from the file
// list, the setNull tags that prepare a panel, and the resets.
#include "core/panel_calls.h"
#include "core/state.h"
#include "criteria/criteria.h"
#include "criteria/lists.h"
#include "engine/selection.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/frm_move.h"
#include "mainwindow/panels.h"

namespace qv::panels {

namespace {

// Both fields are always written together, so whatever reads ViewLockChanged knows the lock has
// just moved.
void LockView(bool locked) {
    S.ViewLocked = locked;
    S.ViewLockChanged = true;
}

// The key is stored in S.SetButKey before qv::SetButtons runs, so the button refresh reads the set
// chosen here.
void Refresh(SetButId key) {
    S.SetButKey = key;
    qv::SetButtons();
}

}  // namespace

// With SelectionByHand set, the key came from the file list and the panel branch is skipped.
// Otherwise the panel named by S.PanelKey is committed, the action flags are recomputed, the view
// lock is released unless KeepViewLocked holds it this once, and the panel is closed. Every path
// ends with a button refresh.
void SetValueByKey() {
    if (S.SelectionByHand) {
        // A finished preview of a renaming, copy or move waits: the click is taken back.
        if (S.ReadyToFinalize && HasPreview(CurrentAction())) {
            // FileListByProgram is raised around the restore so the selection changes it makes are
            // set apart from user clicks, and it is lowered right after.
            S.FileListByProgram = true;
            SetValueRestoreSelection();
            S.FileListByProgram = false;
            S.SelectionByHand = false;
            // This path refreshes with setButOnlyPicture, while every other path in this file uses
            // setButGlobal.
            Refresh(SetButId::setButOnlyPicture);
            return;
        }
        // The same program flag guards the collection, which rewrites the list selection; the
        // action flags are recomputed once the new selection is in.
        S.FileListByProgram = true;
        SetValueCollectFiles();
        qv::SetValueActionFlags();
        S.FileListByProgram = false;
        S.SelectionEmptied = false;
        // A locked view is unlocked for a preview action. Otherwise, if the selection came out
        // empty, List1 is emptied so no stale names stay listed.
        if (S.ViewLocked) {
            if (HasPreview(CurrentAction())) {
                LockView(false);
            } else if (S.HasSelection == 0 && frmMain().Loaded()) {
                frmMain().List1->Clear();
                frmMain().List1->SetListIndex(-1);
            }
        }
        S.SelectionByHand = false;
        Refresh(SetButId::setButGlobal);
        return;
    }

    // id() yields nothing when no panel key is set, and then only the closing steps below run.
    // Help and Family commit nothing.
    if (const std::optional<PanelId> key = S.PanelKey.id()) {
        switch (*key) {
            case PanelId::ResetAll:
                SetValueResetAll();
                break;
            case PanelId::Selection:
                SetValueSelectionOK();
                break;
            case PanelId::Action:
                SetValueActionOK();
                break;
            case PanelId::RenameSet:
                criteria::SetValueRenameSet();
                break;
            case PanelId::Options:
                SetValueOptionsOK();
                break;
            case PanelId::RigidityDefault:
                SetValueRigidityDefault();
                break;
            case PanelId::ResetRigidity:
                SetValueResetRigidity();
                break;
            case PanelId::ResetRename:
                SetValueResetRename();
                break;
            case PanelId::Priority:
                SetValuePriorityOK();
                break;
            case PanelId::Help:
            case PanelId::Family:
                break;
        }
    }
    qv::SetValueActionFlags();
    // KeepViewLocked works once: it spares the lock for this commit and is cleared, so the next
    // commit unlocks as usual.
    if (S.KeepViewLocked)
        S.KeepViewLocked = false;
    else if (S.ViewLocked)
        LockView(false);
    S.PanelKey.clear();
    S.PanelOpen = false;
    Refresh(SetButId::setButGlobal);
}

// Each panel's controls are put back from the committed state, but only when the main window is
// loaded. The pending copies are reset and the panel closed whether or not it is.
void SetValueCancel() {
    FrmMain& m = frmMain();
    // The key is copied because S.PanelKey is cleared below while the pending reset after the
    // switch still needs it.
    const PanelKeyField key = S.PanelKey;
    if (m.Loaded() && key.id()) {
        switch (*key.id()) {
            case PanelId::Selection:
                if (OptionButton* o = m.OptionSelection[S.SelKind])
                    o->SetValue(true);
                m.FrameSelection->SetVisible(false);
                break;
            case PanelId::Action:
                if (OptionButton* o = m.OptionAction[S.ActionIndex])
                    o->SetValue(true);
                // ReviewMode 0 shows unticked and any other value ticked.
                m.CheckActionMode->SetValue(S.ReviewMode == 0 ? 0 : 1);
                m.CheckActionOverwrite->SetValue(S.OverwriteConfirmed ? 1 : 0);
                m.FrameAction->SetVisible(false);
                break;
            case PanelId::Options:
                SetValueOptionsRestore();
                break;
            case PanelId::Help:
                m.FrameHelp->SetVisible(false);
                break;
            case PanelId::ResetAll:
            case PanelId::RenameSet:
            case PanelId::RigidityDefault:
            case PanelId::ResetRigidity:
            case PanelId::ResetRename:
            case PanelId::Priority:
            case PanelId::Family:
                break;
        }
    }
    // What was typed or ticked in a cancelled panel must not ride along with a later commit (a reset
    // commits the pending copies without opening the panel).
    if (key == PanelId::Selection)
        CopySelectionToPending();
    else if (key == PanelId::Action)
        S.OverwritePending = S.OverwriteConfirmed;
    S.PanelKey.clear();
    S.PanelOpen = false;
    // On cancel, a locked view is unlocked only when the current action has a preview.
    if (HasPreview(CurrentAction()) && S.ViewLocked)
        LockView(false);
    Refresh(SetButId::setButGlobal);
}

// Each part goes back through the same commit its panel uses, so counts and flags stay consistent.
// A part already at its start value is skipped.
void SetValueResetAll() {
    if (S.SelKind != 0) {
        S.EditSelKind = 0;
        SetValueSelectionOK();
    }
    // Skipped only when the action is already Rename and ReviewMode is not 1. For example, Rename
    // with ReviewMode 1 still runs, and pending review mode 0 is committed.
    if (!(CurrentAction() == Action::Rename && S.ReviewMode != 1)) {
        S.EditActionIndex = IndexOf(Action::Rename);
        if (frmMain().Loaded())
            frmMain().CheckActionMode->SetValue(0);
        S.ReviewModePending = 0;
        SetValueActionOK();
    }
    // OptionsCode 3 is the value SetValueRigidityDefault writes, so that case needs no reset.
    if (S.OptionsCode != 3)
        SetValueResetRigidity();
    SetValueClearSelection();
    SetValueResetRename();
}

void SetValueResetRename() {
    // Each criterion still set is cleared and committed by its own commit, which keeps the counts and
    // the priority order in step. A committed one counts too: the criteria dialog may be open with
    // pending changes not yet committed.
    if (!S.ExtNewPending.isEmpty() || S.ExtensionOn == 1) {
        S.ExtNewPending.clear();
        criteria::SetValueExtensionSet();
    }
    if (S.EditCaseOption != -1 || S.CaseOn == 1) {
        S.EditCaseOption = -1;
        criteria::SetValueCaseSet();
    }
    if (S.EditHandleMode != -1 || S.HandleOn == 1) {
        S.EditHandleMode = -1;
        criteria::SetValueHandleSet();
    }
    if (S.EditSpaceMode != -1 || S.SpaceOn == 1) {
        S.EditSpaceMode = -1;
        criteria::SetValueSpaceSet();
    }
    // Insert, Replace and Remove keep list positions in their edit fields. "None" is tested by
    // mapping the position back to the enum and is written back as that enum's list index.
    if (criteria::PositionAt<criteria::InsertPlace>(S.EditInsertPlace) != criteria::InsertPlace::None ||
        S.InsertOn == 1) {
        S.EditInsertPlace = criteria::ListIndexOf(criteria::InsertPlace::None);
        criteria::SetValueInsertSet();
    }
    if (criteria::PositionAt<criteria::ReplaceKind>(S.EditReplaceKind) != criteria::ReplaceKind::None ||
        S.ReplaceOn == 1) {
        S.EditReplaceKind = criteria::ListIndexOf(criteria::ReplaceKind::None);
        criteria::SetValueReplaceSet();
    }
    if (criteria::PositionAt<criteria::RemoveKind>(S.EditRemoveKind) != criteria::RemoveKind::None ||
        S.RemoveOn == 1) {
        S.EditRemoveKind = criteria::ListIndexOf(criteria::RemoveKind::None);
        criteria::SetValueRemoveSet();
    }
    if (S.EditAutoType != 0 || S.AutoOn == 1) {
        S.EditAutoType = 0;
        criteria::SetValueAutoSet();
    }
    // The priority order goes back to Insert, Replace, Remove only after every criterion is
    // cleared. ShowRenameCriteria runs last so it shows the cleared state.
    SetValuePriorityDefault();
    S.RenSpaceMode = -1;
    // A PriorityCount of 0 also makes SetValuePriorityLabels blank all three labels.
    S.PriorityCount = 0;
    S.NamesToBuild = false;
    S.ConflictCheckDue = false;
    qv::ShowRenameCriteria();
}

}  // namespace qv::panels
