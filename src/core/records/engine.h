// Records owned by the rename and action engine; see core/state.h.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/keys.h"

namespace qv {

// Row state of a selection-table row that is conflicting or could not be renamed.
inline const QString RowConflictMark = QStringLiteral("#$#");
inline const QString RowOkMark = QStringLiteral("OK");

// One row per selected file; every column always has the same number of rows.
struct SelectionTable {
    QStringList ComboFile1;        // current file name, as listed
    QStringList ComboIndex;        // index in the main window's file list, decimal text
    QStringList ComboName;         // name part of the new name
    QStringList ComboDot;          // "." or "" for a name without a dot
    QStringList ComboExt;          // extension of the new name
    QStringList ComboClearString;  // "OK" or "#$#"
};

// A file that one of the journal's copies replaced, held aside under a hidden name in its own folder
// (with a record beside it) until the journal ends, so that a take-back or an undo gives it back.
struct HeldAsideFile {
    QString folder;
    QString name;  // the copy's
    QString holder;
    QString own;  // the file's own name, which a drive blind to case may hold in another case than `name`
};

// A rings record kept because a file was left under one of its temporary names: it goes once none is.
struct KeptRingRecord {
    QString folder;
    QString name;
    QStringList holders;
};

// The one-level undo of the last finished action.
struct UndoJournal {
    QString TextUndoAction;
    QString TextUndoWorkDir;
    QString TextUndoMoveDir;
    QString TextUndoWorkPath;
    QString TextUndoMovePath;
    QStringList ComboUndoOldName;
    QStringList ComboUndoNewName;
    QStringList ComboUndoAttr;
    QList<HeldAsideFile> HeldAside;
    QList<KeptRingRecord> KeptRingRecords;
    // The journal row an undo stopped at on an error, or -1: it and the rows before it are still to
    // be undone.
    qsizetype UndoStoppedAt = -1;
};

// The run of auto letters the selection needs, worked out by the Preview's range check.
struct AutoLetterRange {
    int AutoLetterCapacity = 0;
    QString AutoLetterLast;
};

struct PriorityOrder {
    int PriorityCount = 0;  // how many of Insert, Replace, Remove are on
    SlotField PrioritySlot1 = SlotId::Insert;
    SlotField PrioritySlot2 = SlotId::Replace;
    SlotField PrioritySlot3 = SlotId::Remove;
};

struct ConflictCounts {
    int ConflictTotal = 0;
    int ConflictInsert = 0;
    int ConflictReplace = 0;
    int ConflictRemove = 0;
    int ConflictAuto = 0;
    int ConflictExistName = 0;
    int ConflictNewName = 0;
    int ConflictMove = 0;
    int ConflictZeroLength = 0;
    // Names no file can have, and names longer than the folders they go to take (counted and zeroed
    // by the name check itself, with the shortest limit it met).
    int ConflictNotAName = 0;
    int ConflictLongName = 0;
    int ConflictNameLimit = 255;
};

struct WorkFlowState {
    bool JobBusy = false;  // an action or undo runs
    bool FileListByProgram = false;
    bool SelectionByHand = false;
    bool NamesToBuild = false;
    bool ConflictCheckDue = false;
    bool ReadyToFinalize = false;
    bool UndoAvailable = false;
    int SelectedCount = 0;
    int HasSelection = 0;
    QStringList InterruptedRenameFiles;  // named by "MessageInterruptedRename"
    QStringList InterruptedRenameHeld;   // the file each holds, "" when not known
    QStringList InterruptedRenameTo;     // and the name it was being renamed to
    QString InterruptedWhat;    // what was interrupted ("Rename", "Undo", "Copy"), as the records say
    QString InterruptedFolder;  // the folder they were found in
};

// The new names shown in the main window's preview list, one per selection-table row; the list is
// only their view.
struct PreviewNames {
    QStringList PreviewNames;
};

// Easy Process: set by its two checks, read by SingleProcessStart.
struct SingleProcessState {
    bool SingleConflictFound = false;
    int SingleNameLimit = 255;  // bytes a name may have where the refused name was to go
};

struct EngineRecords : SelectionTable,
                       UndoJournal,
                       AutoLetterRange,
                       PriorityOrder,
                       ConflictCounts,
                       WorkFlowState,
                       PreviewNames,
                       SingleProcessState {};

}  // namespace qv
