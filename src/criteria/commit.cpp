// Commit of the rename criteria: pending to committed.
#include <QString>
#include <QStringList>

#include "core/panel_calls.h"
#include "core/state.h"
#include "core/windows.h"
#include "criteria/criteria.h"
#include "criteria/lists.h"
#include "engine/selection.h"

namespace qv::criteria {

namespace {

// These name the three switchable operations to Switched, in the key-word form of their priority
// slots.
const QString kInsert = KeyWord(SlotId::Insert);
const QString kReplace = KeyWord(SlotId::Replace);
const QString kRemove = KeyWord(SlotId::Remove);

// The committed index went from off to on (+1) or on to off (-1): count it and re-slot.
void Switched(const QString& op, bool on) {
    // Both counts move together. For example, turning Insert on while Replace is already on takes
    // PriorityCount from 1 to 2 and raises NonDefaultCount by one.
    const int step = on ? 1 : -1;
    S.NonDefaultCount += step;
    S.PriorityCount += step;
    if (!on)
        S.NamesToBuild = S.PriorityCount + S.AutoOn > 0;
    S.PriorityChangeOp = op;
    S.PriorityChangeDir = on ? QStringLiteral("Up") : QStringLiteral("Down");
    SetValuePriorityAdjust();
}

}  // namespace

// An empty pending extension switches the criterion off; the text is committed either way.
void SetValueExtensionSet() {
    S.ExtensionOn = S.ExtNewPending.isEmpty() ? 0 : 1;
    S.ExtNew = S.ExtNewPending;
}

void SetValueCaseSet() {
    // -1 means no option is chosen. A scope or case index past its list commits an empty string,
    // which is what QStringList::value gives.
    if (S.EditCaseOption != -1) {
        static const QStringList scopes = {QStringLiteral("FileName"), QStringLiteral("FirstLetter"),
                                           QStringLiteral("FirstLetterOfWords")};
        S.CaseOn = 1;
        S.CaseTo = CaseChoices().value(S.EditCaseChoice);
        S.CaseScope = scopes.value(S.EditCaseOption);
    } else {
        S.CaseOn = 0;
        S.CaseTo.clear();
        S.CaseScope.clear();
        // Off resets the pending case choice to No Change, and the line below carries that into
        // RenCaseChoice.
        S.EditCaseChoice = ListIndexOf(CaseChoice::NoChange);
    }
    S.RenCaseOption = S.EditCaseOption;
    S.RenCaseChoice = S.EditCaseChoice;
}

void SetValueHandleSet() {
    if (S.EditHandleMode != -1) {
        S.HandleOn = 1;
        S.HandleWhat = S.HandleWhatPending;
        // Mode 0 commits an empty replacement, mode 1 a single space, and any other mode the typed
        // text. The pending text is overwritten too, so both halves agree.
        if (S.EditHandleMode == 0) {
            S.HandleWith.clear();
            S.HandleWithPending.clear();
        } else if (S.EditHandleMode == 1) {
            S.HandleWith = S.HandleWithPending = QStringLiteral(" ");
        } else {
            S.HandleWith = S.HandleWithPending;
        }
    } else {
        S.HandleOn = 0;
        S.HandleWhat.clear();
        S.HandleWith.clear();
        S.HandleWhatPending.clear();
        S.HandleWithPending.clear();
    }
    // The dialog's mode is committed as it stands, including -1 for off.
    S.RenHandleMode = S.EditHandleMode;
}

void SetValueSpaceSet() {
    if (S.EditSpaceMode != -1) {
        S.SpaceOn = 1;
        // As with the handle criterion, mode 0 commits empty text and clears the pending box.
        if (S.EditSpaceMode == 0) {
            S.SpaceWith.clear();
            S.SpaceWithPending.clear();
        } else {
            S.SpaceWith = S.SpaceWithPending;
        }
    } else {
        S.SpaceOn = 0;
        S.SpaceWith.clear();
        S.SpaceWithPending.clear();
    }
    S.RenSpaceMode = S.EditSpaceMode;
}

void SetValueInsertSet() {
    // Every committed Insert field is cleared first, so values from the kind chosen before do not
    // linger in fields the new kind leaves unset.
    S.InsertType.clear();
    S.InsertText.clear();
    S.InsertAfterN = S.InsertBeforeN = 0;
    S.InsertAfterString.clear();
    S.InsertBeforeString.clear();
    using enum InsertPlace;
    const InsertPlace k = PositionAt<InsertPlace>(S.EditInsertPlace);
    // This is read from the committed index before it is overwritten below, so Switched fires only
    // when Insert goes on or off, not when its kind changes. Going from AtStart to AfterNumChars
    // counts nothing.
    const bool wasOn = PositionAt<InsertPlace>(S.RenInsertPlace) != None;
    if (k != None) {
        S.InsertOn = 1;
        S.InsertText = S.InsertTextPending;
        if (!wasOn)
            Switched(kInsert, true);
        switch (k) {
            // AtStart and AtEnd become the number-of-characters forms with a count of 0, left from
            // the clearing above.
            case AtStart:
                S.InsertType = InsertTypeId::InsertAfterNumChars;
                break;
            case AtEnd:
                S.InsertType = InsertTypeId::InsertBeforeNumChars;
                break;
            case AfterNumChars:
                S.InsertType = InsertTypeId::InsertAfterNumChars;
                S.InsertAfterN = S.InsertNPending;
                break;
            case BeforeNumChars:
                S.InsertType = InsertTypeId::InsertBeforeNumChars;
                S.InsertBeforeN = S.InsertNPending;
                break;
            case AfterAString:
                S.InsertType = InsertTypeId::InsertAfterAString;
                S.InsertAfterString = S.InsertStringPending;
                break;
            case BeforeAString:
                S.InsertType = InsertTypeId::InsertBeforeAString;
                S.InsertBeforeString = S.InsertStringPending;
                break;
            default:
                break;
        }
        // The kind is stored as a list index so that the next commit's wasOn reads this commit's
        // kind.
        S.RenInsertPlace = ListIndexOf(k);
    } else {
        S.InsertOn = 0;
        if (wasOn)
            Switched(kInsert, false);
        S.RenInsertPlace = ListIndexOf(None);
    }
}

void SetValueReplaceSet() {
    // Fields are cleared as for Insert. The character kinds share the After/Before count and
    // string fields with the other kinds, and ReplaceType tells which is meant.
    S.ReplaceType.clear();
    S.ReplaceWith.clear();
    S.ReplaceString.clear();
    S.ReplaceCharCount = S.ReplaceAfterN = S.ReplaceBeforeN = 0;
    S.ReplaceAfterString.clear();
    S.ReplaceBeforeString.clear();
    using enum ReplaceKind;
    const ReplaceKind k = PositionAt<ReplaceKind>(S.EditReplaceKind);
    // wasOn is read from the committed index before it is overwritten, as for Insert.
    const bool wasOn = PositionAt<ReplaceKind>(S.RenReplaceKind) != None;
    if (k != None) {
        S.ReplaceOn = 1;
        S.ReplaceWith = S.ReplaceWithPending;
        if (!wasOn)
            Switched(kReplace, true);
        // This relies on the character kinds lying together in ReplaceKind, from CharFromStart to
        // CharBeforeAString; only those carry a character count.
        if (k >= CharFromStart && k <= CharBeforeAString)
            S.ReplaceCharCount = S.ReplaceCharCountPending;
        switch (k) {
            // Replacing the whole file name needs only ReplaceWith.
            case FileName:
                S.ReplaceType = ReplaceTypeId::ReplaceFileName;
                break;
            case AString:
                S.ReplaceType = ReplaceTypeId::ReplaceAString;
                S.ReplaceString = S.ReplaceStringPending;
                break;
            case AfterNumChars:
                S.ReplaceType = ReplaceTypeId::ReplaceAfterNumChars;
                S.ReplaceAfterN = S.ReplaceNPending;
                break;
            case BeforeNumChars:
                S.ReplaceType = ReplaceTypeId::ReplaceBeforeNumChars;
                S.ReplaceBeforeN = S.ReplaceNPending;
                break;
            case AfterAString:
                S.ReplaceType = ReplaceTypeId::ReplaceAfterAString;
                S.ReplaceAfterString = S.ReplacePlaceStringPending;
                break;
            case BeforeAString:
                S.ReplaceType = ReplaceTypeId::ReplaceBeforeAString;
                S.ReplaceBeforeString = S.ReplacePlaceStringPending;
                break;
            // From the start or from the end means after or before 0 characters, the count left
            // cleared above.
            case CharFromStart:
                S.ReplaceType = ReplaceTypeId::ReplaceCharAfterNumChars;
                break;
            case CharFromEnd:
                S.ReplaceType = ReplaceTypeId::ReplaceCharBeforeNumChars;
                break;
            case CharAfterNumChars:
                S.ReplaceType = ReplaceTypeId::ReplaceCharAfterNumChars;
                S.ReplaceAfterN = S.ReplaceCharNPending;
                break;
            case CharBeforeNumChars:
                S.ReplaceType = ReplaceTypeId::ReplaceCharBeforeNumChars;
                S.ReplaceBeforeN = S.ReplaceCharNPending;
                break;
            case CharAfterAString:
                S.ReplaceType = ReplaceTypeId::ReplaceCharAfterAString;
                S.ReplaceAfterString = S.ReplaceCharStringPending;
                break;
            case CharBeforeAString:
                S.ReplaceType = ReplaceTypeId::ReplaceCharBeforeAString;
                S.ReplaceBeforeString = S.ReplaceCharStringPending;
                break;
            default:
                break;
        }
        S.RenReplaceKind = ListIndexOf(k);
    } else {
        S.ReplaceOn = 0;
        if (wasOn)
            Switched(kReplace, false);
        S.RenReplaceKind = ListIndexOf(None);
    }
}

void SetValueRemoveSet() {
    S.RemoveType.clear();
    S.RemoveString.clear();
    S.RemoveCharCount = S.RemoveAfterN = S.RemoveBeforeN = 0;
    S.RemoveAfterString.clear();
    S.RemoveBeforeString.clear();
    using enum RemoveKind;
    const RemoveKind k = PositionAt<RemoveKind>(S.EditRemoveKind);
    const bool wasOn = PositionAt<RemoveKind>(S.RenRemoveKind) != None;
    if (k != None) {
        S.RemoveOn = 1;
        if (!wasOn)
            Switched(kRemove, true);
        // The same ordering rule as Replace's character count applies here, on RemoveKind.
        if (k >= CharFromStart && k <= CharBeforeAString)
            S.RemoveCharCount = S.EditRemoveNumChars;
        switch (k) {
            case AString:
                S.RemoveType = RemoveTypeId::RemoveAString;
                S.RemoveString = S.EditRemoveString;
                break;
            case AfterNumChars:
                S.RemoveType = RemoveTypeId::RemoveAfterNumChars;
                S.RemoveAfterN = S.EditRemoveAfterNumChars;
                break;
            // One pending box serves both the After and Before forms here, and below for the
            // strings and the character counts.
            case BeforeNumChars:
                S.RemoveType = RemoveTypeId::RemoveBeforeNumChars;
                S.RemoveBeforeN = S.EditRemoveAfterNumChars;
                break;
            case AfterAString:
                S.RemoveType = RemoveTypeId::RemoveAfterAString;
                S.RemoveAfterString = S.EditRemoveAfterString;
                break;
            case BeforeAString:
                S.RemoveType = RemoveTypeId::RemoveBeforeAString;
                S.RemoveBeforeString = S.EditRemoveAfterString;
                break;
            case CharFromStart:
                S.RemoveType = RemoveTypeId::RemoveCharAfterNumChars;
                break;
            case CharFromEnd:
                S.RemoveType = RemoveTypeId::RemoveCharBeforeNumChars;
                break;
            case CharAfterNumChars:
                S.RemoveType = RemoveTypeId::RemoveCharAfterNumChars;
                S.RemoveAfterN = S.EditRemoveCharAfterNumChars;
                break;
            case CharBeforeNumChars:
                S.RemoveType = RemoveTypeId::RemoveCharBeforeNumChars;
                S.RemoveBeforeN = S.EditRemoveCharAfterNumChars;
                break;
            case CharAfterAString:
                S.RemoveType = RemoveTypeId::RemoveCharAfterAString;
                S.RemoveAfterString = S.EditRemoveCharAfterString;
                break;
            case CharBeforeAString:
                S.RemoveType = RemoveTypeId::RemoveCharBeforeAString;
                S.RemoveBeforeString = S.EditRemoveCharAfterString;
                break;
            default:
                break;
        }
        S.RenRemoveKind = ListIndexOf(k);
    } else {
        S.RemoveOn = 0;
        if (wasOn)
            Switched(kRemove, false);
        S.RenRemoveKind = ListIndexOf(None);
    }
}

void SetValueAutoSet() {
    using enum AutoPlace;
    // Every committed Auto field is cleared first, as for Insert.
    S.RenAutoPlace.clear();
    S.RenAutoKind.clear();
    S.RenAutoStartLetters.clear();
    S.RenAutoAfterString.clear();
    S.RenAutoBeforeString.clear();
    S.RenAutoZeroFill = S.RenAutoStartNumber = S.RenAutoAfterNumChars = S.RenAutoBeforeNumChars = 0;
    S.RenAutoSmall = false;
    const int t = S.EditAutoType;
    if (t != 0) {
        S.AutoOn = 1;
        // Auto counts toward NonDefaultCount only as it goes from off to on. It is not one of the
        // priority operations, so PriorityCount is left alone.
        if (S.RenAutoType == 0)
            S.NonDefaultCount += 1;
        if (t == 1) {
            S.RenAutoKind = QStringLiteral("Number");
            // The dialog lets no start past the 16-bit limit through; anything else counts as 0.
            bool ok = false;
            // For example, "12" commits 12, while "40000", "-3" or "abc" commit 0.
            const int n = S.EditAutoStart.toInt(&ok);
            S.RenAutoStartNumber = ok && n >= 0 && n <= 32767 ? n : 0;
            S.RenAutoZeroFill = S.EditAutoZeroFillIndex;
        } else {
            S.RenAutoSmall = S.EditAutoSmall;
            S.RenAutoKind =
                S.RenAutoSmall ? QStringLiteral("Small Letter") : QStringLiteral("Capital Letter");
            // The letters' case follows the small-letter choice, whatever the box was left holding.
            S.RenAutoStartLetters = S.RenAutoSmall ? S.EditAutoStart.toLower() : S.EditAutoStart.toUpper();
        }
        // Placement follows Insert's mapping: AtStart and AtEnd become the number forms with a
        // count of 0.
        switch (PositionAt<AutoPlace>(S.EditAutoPlaceIndex)) {
            case AtStart:
                S.RenAutoPlace = AutoPlaceId::AutoAfterNumChars;
                break;
            case AtEnd:
                S.RenAutoPlace = AutoPlaceId::AutoBeforeNumChars;
                break;
            case AfterNumChars:
                S.RenAutoPlace = AutoPlaceId::AutoAfterNumChars;
                S.RenAutoAfterNumChars = S.EditAutoNumChars;
                break;
            case BeforeNumChars:
                S.RenAutoPlace = AutoPlaceId::AutoBeforeNumChars;
                S.RenAutoBeforeNumChars = S.EditAutoNumChars;
                break;
            case AfterAString:
                S.RenAutoPlace = AutoPlaceId::AutoAfterAString;
                S.RenAutoAfterString = S.EditAutoString;
                break;
            case BeforeAString:
                S.RenAutoPlace = AutoPlaceId::AutoBeforeAString;
                S.RenAutoBeforeString = S.EditAutoString;
                break;
            default:
                break;
        }
    } else {
        S.AutoOn = 0;
        if (S.RenAutoType != 0) {
            S.NonDefaultCount -= 1;
            // PriorityCount here still holds its value from before this commit's Insert, Replace
            // and Remove run.
            S.NamesToBuild = S.PriorityCount != 0;
        }
    }
    // The type is written last because the on/off tests above compare against the old type.
    S.RenAutoType = t;
    S.RenAutoZeroFillIndex = S.EditAutoZeroFillIndex;
    // The place index is kept only while Auto is on; off stores None's list index.
    S.RenAutoPlaceIndex = t != 0 ? S.EditAutoPlaceIndex : ListIndexOf(None);
}

// This commits every criterion from its pending fields, then shows the criteria and the priority
// labels from the committed values.
void SetValueRenameSet() {
    // A finished preview was built from the criteria being replaced: the commit takes it back, so its
    // names leave the list. Delete and Set Attribute list the files themselves, which still hold.
    if (S.ReadyToFinalize && S.ActionName != Action::Delete && S.ActionName != Action::SetAttribute) {
        ClearPreviewNames();
        windows().ShowPreviewNames();
    }
    SetValueExtensionSet();
    SetValueCaseSet();
    SetValueHandleSet();
    SetValueSpaceSet();
    SetValueAutoSet();  // before the three below: their switch-off reads AutoOn
    SetValueInsertSet();
    SetValueReplaceSet();
    SetValueRemoveSet();
    ShowRenameCriteria();
    SetValuePriorityLabels();
}

}  // namespace qv::criteria
