// Records owned by the rename-criteria dialog; see core/state.h.
#pragma once

#include <QString>
#include <QStringList>

#include "core/keys.h"

namespace qv {

// What the criteria dialog holds until OK.
struct RenameCriteriaPending {
    QString ExtNewPending;
    QString HandleWhatPending;
    QString HandleWithPending;
    bool HandleAddSpacePending = false;
    QString SpaceWithPending;
    bool SpaceAddSpacePending = false;
    QString InsertTextPending;
    int InsertNPending = 0;
    QString InsertStringPending;
    bool InsertAddSpacePending = false;
    QString ReplaceWithPending;
    QString ReplaceStringPending;
    int ReplaceCharCountPending = 0;
    int ReplaceNPending = 0;
    QString ReplacePlaceStringPending;
    int ReplaceCharNPending = 0;
    QString ReplaceCharStringPending;
    bool ReplaceAddSpacePending = false;
    QString EditRemoveString;
    int EditRemoveNumChars = 0;
    int EditRemoveAfterNumChars = 0;
    QString EditRemoveAfterString;
    int EditRemoveCharAfterNumChars = 0;
    QString EditRemoveCharAfterString;
    QString EditAutoStart;
    int EditAutoNumChars = 0;
    QString EditAutoString;
    bool EditAutoSmall = false;
};

// Choice indexes of the dialog; -1 is "no option chosen". RenHandleMode and RenAutoType, the
// committed halves of two of these pairs, are held with the committed criteria.
struct CriteriaDialogState {
    int RenCaseOption = -1;
    int EditCaseOption = -1;
    int RenCaseChoice = 0;
    int EditCaseChoice = 0;
    int RenSpaceMode = -1;
    int EditSpaceMode = -1;
    int EditHandleMode = -1;
    int RenInsertPlace = 0;
    int EditInsertPlace = 0;
    int RenReplaceKind = 0;
    int EditReplaceKind = 0;
    int RenRemoveKind = 0;
    int EditRemoveKind = 0;
    int EditAutoType = 0;
    int RenAutoPlaceIndex = 0;
    int EditAutoPlaceIndex = 0;
    int RenAutoZeroFillIndex = 0;
    int EditAutoZeroFillIndex = 0;
};

// The committed rename criteria, written by the commit on OK (criteria/commit.cpp) and read by the
// engine; a field its criterion does not use is ignored.
struct RenameCriteria {
    QString ExtNew;
    QString CaseScope;
    QString CaseTo;
    QString HandleWhat;
    QString HandleWith;
    int RenHandleMode = -1;  // none
    QString SpaceWith;
    InsertTypeField InsertType;
    QString InsertText;
    int InsertAfterN = 0;
    int InsertBeforeN = 0;
    QString InsertAfterString;
    QString InsertBeforeString;
    ReplaceTypeField ReplaceType;
    QString ReplaceWith;
    QString ReplaceString;
    int ReplaceCharCount = 0;
    int ReplaceAfterN = 0;
    int ReplaceBeforeN = 0;
    QString ReplaceAfterString;
    QString ReplaceBeforeString;
    RemoveTypeField RemoveType;
    QString RemoveString;
    int RemoveCharCount = 0;
    int RemoveAfterN = 0;
    int RemoveBeforeN = 0;
    QString RemoveAfterString;
    QString RemoveBeforeString;
};

struct AutoCriterion {
    int RenAutoType = 0;  // 1 number, 2 letters
    QString RenAutoKind;  // "Number", "Capital Letter", "Small Letter"
    AutoPlaceField RenAutoPlace;
    int RenAutoZeroFill = 0;
    int RenAutoStartNumber = 0;
    QString RenAutoStartLetters;
    int RenAutoAfterNumChars = 0;
    int RenAutoBeforeNumChars = 0;
    QString RenAutoAfterString;
    QString RenAutoBeforeString;
    bool RenAutoSmall = false;
};

// Each switch is on only when it holds exactly 1.
struct CriterionSwitches {
    int ExtensionOn = 0;
    int CaseOn = 0;
    int HandleOn = 0;
    int SpaceOn = 0;
    int InsertOn = 0;
    int ReplaceOn = 0;
    int RemoveOn = 0;
    int AutoOn = 0;
};

// What the commit and the summary note besides: how many criteria are in effect, and the last
// operation switched on or off.
struct CriteriaCommitNotes {
    int CriteriaCount = 0;
    QString PriorityChangeOp;
    QString PriorityChangeDir;
};

// Set by the dialog as it loads or closes, for SetButtons, which clears them as it acts on them.
struct CriteriaDialogFlags {
    bool CriteriaDialogLoading = false;
    bool CriteriaHelpShown = false;
    bool CriteriaDialogClosed = false;
};

// Committed include-space flags, written only by the completeness check on OK.
struct IncludeSpaceFlags {
    bool HandleAddSpace = false;
    bool SpaceAddSpace = false;
    bool InsertAddSpace = false;
    bool ReplaceAddSpace = false;
};

struct CriteriaRecords : RenameCriteriaPending,
                         CriteriaDialogState,
                         RenameCriteria,
                         AutoCriterion,
                         CriterionSwitches,
                         CriteriaCommitNotes,
                         CriteriaDialogFlags,
                         IncludeSpaceFlags {};

}  // namespace qv
