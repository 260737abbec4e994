// Records owned by the main window and the folder dialog; see core/state.h.
#pragma once

#include <QString>
#include <QStringList>

namespace qv {

struct UiState {
    bool PanelOpen = false;
    bool MoveDestinationMode = false;
    bool MoveListRefreshing = false;
    bool ViewLocked = false;
    bool ViewLockChanged = false;
    bool EasyProcessMode = false;
};

struct FolderBrowseHistory {
    QStringList FolderHistory;  // as the folder list gives them: no trailing "/" except at the root
    int FolderHistoryCount = 0;
    int FolderHistoryPos = 0;
};

struct MoveDialogState {
    bool MoveCreateMode = false;
    bool MoveRenameMode = false;
    int MadeFolderCount = 0;
    QStringList MadeFolders;
    bool MovePictureMode = false;
    bool PictureDefaultChosen = false;
    bool PictureDefaultSaved = false;
    // The folder browsed to in destination mode, trailing "/"; DestPath takes it only on the dialog's OK.
    QString DestPathPending;
    // Picture mode: a file was previewed, Default pressed or the caption typed since the chooser opened.
    bool PictureChoiceMade = false;
};

// The picture chosen in the folder dialog until its OK.
struct UserPicturePending {
    QString PicturePathPending;
    QString PictureCaptionPending;
    QString PictureFolderPending;  // trailing "/"
    QString PictureFilePending;
};

// The Options panel's check boxes: one weight per control of the Options panel; their sum is
// OptionsCodePending.
struct OptionsWeights {
    int WeightInsertRigid = 0;
    int WeightReplaceRigid = 0;
    int WeightRemoveRigid = 0;
    int WeightCharReplaceRigid = 0;
    int WeightCharRemoveRigid = 0;
    int WeightHelpRigid = 0;
    int WeightAllowSystemRigid = 0;
    int WeightUndoWarnRigid = 0;
};

// The entry picked in the Run panel's list.
struct RunPanelChoice {
    int RunChoice = 0;
};

struct EasyFileChoice {
    int EasyFileIndex = -1;
};

struct MainWindowRecords : UiState,
                           FolderBrowseHistory,
                           MoveDialogState,
                           UserPicturePending,
                           OptionsWeights,
                           RunPanelChoice,
                           EasyFileChoice {};

}  // namespace qv
