/*
 * Opens, refreshes and reconciles the rename-criteria dialog with the shared state S and the main
 * window. OpenRenameCriteria loads the dialog if needed, shows the committed criteria and
 * refreshes the buttons. ShowRenameCriteria builds a summary from S, writes its captions onto the
 * main window when that form is loaded, and reloads the dialog. ResetReplaceChoice sets the
 * replace choice back to none in S and in the dialog before redrawing. RegisterMessageWork binds
 * answer handlers to three message ids.
 */
#include "criteria/criteria.h"

#include "core/message.h"
#include "core/panel_calls.h"
#include "core/state.h"
#include "criteria/frm_ren.h"
#include "criteria/lists.h"
#include "criteria/summary.h"

namespace qv::criteria {

namespace {

// A caption on the main window, by control name; the window may not have the control (yet).
void PutCaption(Form& form, const QString& name, const QString& caption, std::optional<Colour> colour) {
    // The main window may lack the control, so a missing name is skipped without error.
    Control* c = form.Find(name);
    if (c == nullptr)
        return;
    // Only labels and frames take the caption; any other control found keeps its text but still
    // gets the colour.
    if (auto* l = dynamic_cast<Label*>(c))
        l->SetCaption(caption);
    else if (auto* f = dynamic_cast<Frame*>(c))
        f->SetCaption(caption);
    if (colour)
        c->SetForeColor(*colour);
}

}  // namespace

void OpenRenameCriteria() {
    S.CriteriaDialogLoading = true;
    FrmRen& ren = frmRen();
    if (!ren.Loaded())
        ren.Load();
    S.CriteriaDialogLoading = true;  // Form_Load clears it; the next button refresh does so here
    ren.LoadCommitted();
    ren.Show();
    S.SetButKey.clear();
    SetButtons();
}

void ReloadRenameCriteria() {
    FrmRen& ren = frmRen();
    if (ren.Loaded())
        ren.LoadCommitted();
}

void ShowRenameCriteria() {
    const CriteriaSummary summary = BuildCriteriaSummary(S);
    S.CriteriaCount = summary.criteriaCount;
    if (Form* main = FindLoadedForm(QStringLiteral("frmMain")))
        for (const SummaryLine& line : summary.lines)
            PutCaption(*main, line.control, line.caption, line.colour);
    // The dialog shows what is committed now, also when the commit came from the main window.
    ReloadRenameCriteria();
}

void ResetReplaceChoice() {
    // S is updated first, so the later steps read the reset choice even when the dialog is not
    // loaded.
    S.EditReplaceKind = ListIndexOf(ReplaceKind::None);
    FrmRen& ren = frmRen();
    // The list is only touched once it is loaded and filled; before FillCriteriaLists it has no
    // items to select.
    if (ren.Loaded() && ren.ComboReplace != nullptr && ren.ComboReplace->ListCount() > 0)
        ren.ComboReplace->SetListIndex(ListIndexOf(ReplaceKind::None));
    // This runs before ShowRenameCriteria, so the summary and the reloaded dialog see the reset
    // value.
    SetValueReplaceSet();
    ShowRenameCriteria();
}

void RegisterMessageWork() {
    // Each entry gives a message id and two answer handlers; an empty {} leaves that answer with
    // no work.
    qv::RegisterMessageWork({
        {MessageId::MessageReplaceMultiName, [](const MessageAnswer&) { ResetReplaceChoice(); }, {}},
        {MessageId::MessageMultiNameRenOK,
         [](const MessageAnswer&) {
             FrmRen& ren = frmRen();
             // Focus is moved only when the start box exists, shows and takes input.
             if (ren.TextAutoStart && ren.TextAutoStart->EffectivelyVisible() &&
                 ren.TextAutoStart->EffectivelyEnabled())
                 ren.TextAutoStart->SetFocus();
         },
         [](const MessageAnswer&) {
             // The check box pointer is tested before use, since the form may not have made it
             // yet.
             if (frmRen().CheckReplace)
                 frmRen().CheckReplace->SetValue(0);
             S.MessageReply = ReplyId::SetRenameABOKAgain;
         }},
        {MessageId::MessageReadyIncompleteRen,
         [](const MessageAnswer&) { S.MessageReply = ReplyId::CriteriaSetAgain; },
         {}},
    });
}

}  // namespace qv::criteria
