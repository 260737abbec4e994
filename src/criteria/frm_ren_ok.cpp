// frmRen: OK with its completeness check, and Cancel.
#include <QString>

#include "core/message.h"
#include "core/panel_calls.h"
#include "core/state.h"
#include "criteria/frm_ren.h"

namespace qv {

namespace {

using criteria::AutoPlace;
using criteria::CaseChoice;
using criteria::InsertPlace;
using criteria::PositionAt;
using criteria::RemoveKind;
using criteria::ReplaceKind;

const QString kCrlf = QStringLiteral("\r\n");

template <class P>
bool In(P v, P a, P b) {
    return v == a || v == b;
}

}  // namespace

// Rebuilds incomplete_ from scratch, then walks the criteria in a fixed order. A switched-off
// criterion has its controls cleared through Put, whose handlers keep the pending fields in step.
// A switched-on criterion that lacks a required value is recorded. A complete one has its pending
// add-space flag copied to the committed one. Only when something is recorded does a message go
// out.
void FrmRen::CheckRenameCriteria() {
    incomplete_ = Incomplete{};
    // Sets the criterion's flag, counts it and appends its display name; the names keep the walk's
    // order, which the numbered message list follows.
    auto found = [this](bool& flag, const char* name) {
        flag = true;
        ++incomplete_.count;
        incomplete_.names << QString::fromLatin1(name);
    };

    // Case
    if (CheckCase->Value() != 1) {
        // Case is off: no option stays chosen and the choice returns to NoChange, so a later load
        // finds nothing left over.
        Choose(OptionCase, -1);
        S.EditCaseOption = -1;
        Put(ComboCase, CaseChoice::NoChange);
    } else if (PositionAt<CaseChoice>(S.EditCaseChoice) == CaseChoice::NoChange) {
        found(incomplete_.caseChange, "Case : Change");
    }

    // Extension
    if (CheckExt->Value() != 1)
        Put(TextExt, QString());
    else if (TextExt->Text().isEmpty())
        found(incomplete_.extension, "Extension : Change");

    // Space
    if (CheckSpace->Value() != 1) {
        // Space is off: its mode goes to -1, and the replacement text and add-space switch are
        // cleared.
        Choose(OptionSpace, -1);
        S.EditSpaceMode = -1;
        Put(TextSpaceWith, QString());
        Put(CheckSpaceAddSpace, 0);
    } else if (S.EditSpaceMode == 1 && TextSpaceWith->Text().isEmpty()) {
        found(incomplete_.space, "Space : Change || Replace");
    } else {
        // The add-space switch only applies with mode 1, so it is cleared for any other mode
        // before its pending value is committed.
        if (S.EditSpaceMode != 1)
            Put(CheckSpaceAddSpace, 0);
        S.SpaceAddSpace = S.SpaceAddSpacePending;
    }

    // Handle
    if (CheckHandle->Value() == 1) {
        // Handle needs a mode and a string to handle, and mode 2 also needs a replacement; any of
        // these missing marks it incomplete.
        if (S.EditHandleMode == -1 || TextHandleThis->Text().isEmpty() ||
            (S.EditHandleMode == 2 && TextHandleWith->Text().isEmpty())) {
            found(incomplete_.handle, "Handle all instances of this Character or String");
        } else {
            // As with Space, add-space is kept only for the mode that has a replacement, here mode
            // 2.
            if (S.EditHandleMode != 2)
                Put(CheckHandleAddSpace, 0);
            S.HandleAddSpace = S.HandleAddSpacePending;
        }
    } else {
        Choose(OptionHandle, -1);
        S.EditHandleMode = -1;
        Put(TextHandleThis, QString());
        Put(TextHandleWith, QString());
        Put(CheckHandleAddSpace, 0);
    }

    // Insert
    if (CheckInsert->Value() != 1) {
        // Insert is off: all three of its boxes and its add-space switch are emptied.
        for (TextBox* b : {TextInsertAfterNumChar, TextInsertAfterString, TextInsertThis}) Put(b, QString());
        Put(CheckInsertAddSpace, 0);
    } else {
        using enum InsertPlace;
        const InsertPlace k = PositionAt<InsertPlace>(S.EditInsertPlace);
        // Incomplete when there is no text to insert, no place, a count place with N below 1, or a
        // string place with no string; for example, AfterNumChars with InsertNPending 0 is
        // refused.
        if (S.InsertTextPending.isEmpty() || k == None ||
            (In(k, AfterNumChars, BeforeNumChars) && S.InsertNPending < 1) ||
            (In(k, AfterAString, BeforeAString) && S.InsertStringPending.isEmpty()))
            found(incomplete_.insert, "Insert");
        else
            S.InsertAddSpace = S.InsertAddSpacePending;
    }

    // Replace
    if (CheckReplace->Value() == 1) {
        using enum ReplaceKind;
        const ReplaceKind k = PositionAt<ReplaceKind>(S.EditReplaceKind);
        // Treats every kind from CharFromStart to CharBeforeAString as a character kind, so these
        // kinds must stay together in the enum's order.
        const bool chars = k >= CharFromStart && k <= CharBeforeAString;
        // The replacement text is required for every kind; each kind then adds its own field, and
        // the character kinds also need a nonzero character count.
        if (TextReplaceWith->Text().isEmpty() || k == None ||
            (k == AString && S.ReplaceStringPending.isEmpty()) ||
            (In(k, AfterNumChars, BeforeNumChars) && S.ReplaceNPending < 1) ||
            (In(k, AfterAString, BeforeAString) && S.ReplacePlaceStringPending.isEmpty()) ||
            (chars && S.ReplaceCharCountPending == 0) ||
            (In(k, CharAfterNumChars, CharBeforeNumChars) && S.ReplaceCharNPending == 0) ||
            (In(k, CharAfterAString, CharBeforeAString) && S.ReplaceCharStringPending.isEmpty()))
            found(incomplete_.replace, "Replace");
        else
            S.ReplaceAddSpace = S.ReplaceAddSpacePending;
    } else {
        // Replace is off: all seven boxes are emptied, the replacement included.
        for (TextBox* b :
             {TextReplaceString, TextReplaceAfterNumChar, TextReplaceAfterString, TextReplaceNumChar,
              TextReplaceCharAfterNumChar, TextReplaceCharAfterString, TextReplaceWith})
            Put(b, QString());
        Put(CheckReplaceAddSpace, 0);
    }

    // Remove
    if (CheckRemove->Value() != 1) {
        for (TextBox* b : {TextRemoveString, TextRemoveAfterNumChar, TextRemoveAfterString, TextRemoveNumChar,
                           TextRemoveCharAfterNumChar, TextRemoveCharAfterString})
            Put(b, QString());
    } else {
        using enum RemoveKind;
        const RemoveKind k = PositionAt<RemoveKind>(S.EditRemoveKind);
        const bool chars = k >= CharFromStart && k <= CharBeforeAString;
        // Remove has no replacement text; its checks read the S.EditRemove fields rather than
        // pending ones.
        if (k == None || (k == AString && S.EditRemoveString.isEmpty()) ||
            (In(k, AfterNumChars, BeforeNumChars) && S.EditRemoveAfterNumChars == 0) ||
            (In(k, AfterAString, BeforeAString) && S.EditRemoveAfterString.isEmpty()) ||
            (chars && S.EditRemoveNumChars == 0) ||
            (In(k, CharAfterNumChars, CharBeforeNumChars) && S.EditRemoveCharAfterNumChars == 0) ||
            (In(k, CharAfterAString, CharBeforeAString) && S.EditRemoveCharAfterString.isEmpty()))
            found(incomplete_.remove, "Remove");
    }

    // Auto
    if (S.EditAutoType == 0) {
        // Auto type 0 resets the zero fill, the place, the three boxes and the letter switch.
        Put(ComboAutoZeroFill, 0);
        Put(ComboAutoPlace, AutoPlace::None);
        for (TextBox* b : {TextAutoAfterNumChar, TextAutoAfterString, TextAutoStart}) Put(b, QString());
        Put(CheckAutoLetter, 0);
    } else {
        using enum AutoPlace;
        const AutoPlace p = PositionAt<AutoPlace>(S.EditAutoPlaceIndex);
        bool ok = false;
        // toInt fails on empty or non-numeric text, and ok then stays false.
        const int start = S.EditAutoStart.toInt(&ok);
        // A start the 16-bit running number cannot hold is as good as none.
        const bool badNumber = S.EditAutoType == 1 && (!ok || start < 0 || start > 32767);
        // Example: type 1 with start text "40000" parses but exceeds 32767, so Auto is incomplete.
        // Other types only need the start text to be non-empty.
        if (S.EditAutoStart.isEmpty() || badNumber ||
            (In(p, AfterNumChars, BeforeNumChars) && S.EditAutoNumChars == 0) ||
            (In(p, AfterAString, BeforeAString) && S.EditAutoString.isEmpty())) {
            found(incomplete_.autoValue, "Auto");
        } else if (S.EditAutoType == 1) {
            Put(CheckAutoLetter, 0);
        } else {
            Put(ComboAutoZeroFill, 0);
        }
    }

    // With nothing found, no message is shown; ClearIncompleteCriteria then returns at once.
    if (incomplete_.count == 0)
        return;
    if (incomplete_.count == 1) {
        S.MessageReadyText =
            QStringLiteral("Criteria settings for ") + incomplete_.names.front() +
            QStringLiteral(
                " is not complete. If incomplete, will be unselected. Do you want to complete "
                "settings?");
    } else {
        // Example with two names: the list reads "1. Insert", then "2. Auto", each on its own
        // line.
        QString text =
            QStringLiteral("You have incomplete criteria settings for the followings :") + kCrlf + kCrlf;
        for (int i = 0; i < incomplete_.names.size(); ++i)
            text += QString::number(i + 1) + QStringLiteral(". ") + incomplete_.names[i] + kCrlf;
        text +=
            kCrlf + QStringLiteral("If incomplete, will be unselected. Do you want to complete settings ?");
        S.MessageReadyText = text;
    }
    // The key is set before MessageShowReady; OK then reads S.MessageReply to see whether the user
    // chose to complete the settings.
    S.MessageKey = MessageId::MessageReadyIncompleteRen;
    MessageShowReady();
}

// Runs after the check when the user did not go back: each recorded criterion has its controls
// cleared and its switch turned off, and its pending add-space flag, now cleared, is committed.
void FrmRen::ClearIncompleteCriteria() {
    if (incomplete_.count == 0)
        return;
    if (incomplete_.caseChange) {
        Choose(OptionCase, -1);
        S.EditCaseOption = -1;
        Put(ComboCase, CaseChoice::NoChange);
        Put(CheckCase, 0);
    }
    if (incomplete_.extension)
        Put(CheckExt, 0);
    if (incomplete_.space) {
        Choose(OptionSpace, -1);
        S.EditSpaceMode = -1;
        Put(TextSpaceWith, QString());
        Put(CheckSpaceAddSpace, 0);
        Put(CheckSpace, 0);
        // Copied after the Put calls, so the value committed is the one their handlers have just
        // cleared.
        S.SpaceAddSpace = S.SpaceAddSpacePending;
    }
    if (incomplete_.handle) {
        Choose(OptionHandle, -1);
        S.EditHandleMode = -1;
        Put(TextHandleThis, QString());
        Put(TextHandleWith, QString());
        Put(CheckHandleAddSpace, 0);
        Put(CheckHandle, 0);
        S.HandleAddSpace = S.HandleAddSpacePending;
    }
    if (incomplete_.insert) {
        for (TextBox* b : {TextInsertAfterNumChar, TextInsertAfterString, TextInsertThis}) Put(b, QString());
        Put(CheckInsertAddSpace, 0);
        Put(CheckInsert, 0);
        S.InsertAddSpace = S.InsertAddSpacePending;
    }
    if (incomplete_.replace) {
        for (TextBox* b :
             {TextReplaceString, TextReplaceAfterNumChar, TextReplaceAfterString, TextReplaceNumChar,
              TextReplaceCharAfterNumChar, TextReplaceCharAfterString, TextReplaceWith})
            Put(b, QString());
        Put(CheckReplaceAddSpace, 0);
        Put(CheckReplace, 0);
        S.ReplaceAddSpace = S.ReplaceAddSpacePending;
    }
    if (incomplete_.remove) {
        for (TextBox* b : {TextRemoveString, TextRemoveAfterNumChar, TextRemoveAfterString, TextRemoveNumChar,
                           TextRemoveCharAfterNumChar, TextRemoveCharAfterString})
            Put(b, QString());
        Put(CheckRemove, 0);
    }
    if (incomplete_.autoValue) {
        Put(ComboAutoZeroFill, 0);
        Put(ComboAutoPlace, AutoPlace::None);
        for (TextBox* b : {TextAutoAfterNumChar, TextAutoAfterString, TextAutoStart}) Put(b, QString());
        Put(CheckAutoLetter, 0);
        // Auto has no switch of its own; choosing its first button is what turns it off here.
        Choose(OptionAuto, 0);
        // The committed small-letter flag is the commit's to write.
    }
    // Cleared so that a second call, as OK makes after the multi-name message, acts only on fresh
    // results.
    incomplete_ = Incomplete{};
}

void FrmRen::CommandOK_Click() {
    // Cleared first so that an old answer cannot pass for CriteriaSetAgain.
    S.MessageReply.clear();
    CheckRenameCriteria();
    if (S.MessageReply == ReplyId::CriteriaSetAgain) {
        S.MessageReply.clear();
        return;  // the user completes the criteria
    }
    ClearIncompleteCriteria();
    // With more than one item selected, a Replace of the FileName kind and no Auto raises
    // MessageMultiNameRenOK before the dialog closes.
    if (S.SelectedCount > 1 && PositionAt<ReplaceKind>(S.EditReplaceKind) == ReplaceKind::FileName &&
        S.EditAutoType == 0) {
        S.MessageKey = MessageId::MessageMultiNameRenOK;
        MessageShowWork();
        if (S.MessageReply != ReplyId::SetRenameABOKAgain)
            return;  // Yes: the dialog stays open for an Auto choice
        // No: the message's answer has switched Replace off.
        S.MessageReply.clear();
        // The answer has changed the criteria, so the check and clearing run again on the new
        // state.
        CheckRenameCriteria();
        if (S.MessageReply == ReplyId::CriteriaSetAgain) {
            S.MessageReply.clear();
            return;
        }
        ClearIncompleteCriteria();
    }
    // Hidden before the panel key is set, so SetValueByKey runs with PanelId::RenameSet and the
    // dialog already closed.
    Hide();
    S.CriteriaHelpShown = false;
    S.PanelKey = PanelId::RenameSet;
    SetValueByKey();
}

void FrmRen::CommandCancel_Click() {
    // Unlike OK, this sets S.CriteriaDialogClosed and clears S.SetButKey before calling
    // SetButtons.
    Hide();
    S.CriteriaDialogClosed = true;
    // Nothing pending outlives a Cancel: what the summary, the letter check and a reset read next is
    // the committed state.
    LoadCommitted();
    S.SetButKey.clear();
    SetButtons();
}

}  // namespace qv
