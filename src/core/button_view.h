// What the main window's buttons and frames show, worked out from the state alone: for each control
// whether it is enabled or shown, its face, caption and colour. The panel controller's SetBut…
// procedures (mainwindow/panels_button_states.cpp) paint these records and hold no rule of their own,
// so the rules can be read and tested without a window.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

namespace qv {

// Colours as the platform numbers them (0x00BBGGRR).
using ViewColour = quint32;
inline constexpr ViewColour kViewBlue = 0xFF0000;
inline constexpr ViewColour kViewDarkRed = 0xC0;
inline constexpr ViewColour kViewGreen = 0x8000;
inline constexpr ViewColour kViewLightGrey = 0xE0E0E0;
inline constexpr ViewColour kViewGrey = 0x808080;

// Faces of the picture holder's button array (frmBut.AButton).
inline constexpr int kFacePlain = 0;
inline constexpr int kFaceWarning = 3;    // Delete chosen, or system folders allowed
inline constexpr int kFaceReview = 4;     // review mode on
inline constexpr int kFaceInEffect = 5;   // a setting is in effect
inline constexpr int kFacePanelOpen = 6;  // the button's panel is open
inline constexpr int kFaceReady = 8;      // ready to run

// Enabled of the main window's command buttons and of the Easy Process switch.
struct ButtonActiveness {
    bool fileSizeOff = false;    // CommandFileSize disabled; no refresh enables it
    bool spaceNeedGone = false;  // LabelSpaceNeed hidden and emptied: the selection it sized is gone
    bool choiceSetName = false;
    bool choiceSetPic = false;
    bool job = false;
    bool reject = false;
    bool selection = false;
    bool clearSelection = false;
    bool action = false;
    bool clearAction = false;
    bool renameCriteria = false;
    bool clearRename = false;
    bool rigidity = false;
    bool clearRigidity = false;
    bool help = false;
    bool run = false;
    bool resetAll = false;
    bool preview = false;
    bool undo = false;
    bool viewPriority = false;
    bool viewChoice = false;
    bool infoHide = false;
    bool easyProcess = false;   // CheckEasyProcess
    bool actionBrowse = false;  // the Action panel's way to the folder dialog
};
ButtonActiveness ButtonActivenessView();

// Faces of the panel and job buttons, and the colour of the job labels.
struct ButtonFaces {
    int help = kFacePlain;
    int run = kFacePlain;
    int selection = kFacePlain;
    int renameCriteria = kFacePlain;
    int rigidity = kFacePlain;
    int action = kFacePlain;
    int job = kFaceReady;              // CommandJob and CommandSingleProcess
    ViewColour jobLabel = kViewGreen;  // LabelJob and LabelSingleProcess
};
ButtonFaces ButtonFacesView();

// The one information frame shown where the panels open.
enum class ShownFrame { About, Choice, Info, Priority, View };
ShownFrame ShownFrameView();

// The Action panel's OK.
struct ActionOKLook {
    bool enabled = false;
    int face = kFacePlain;
};
ActionOKLook ActionOKView();

// A copy or move has somewhere to go: a destination the user chose, other than the work folder.
bool DestinationChosen();

// The Options panel's OK and Default; `allowSystemTicked`: the panel's "allow system folders" box.
struct RigidityLook {
    int okFace = kFacePlain;
    bool okEnabled = false;
    bool defaultEnabled = false;
};
RigidityLook RigidityView(bool allowSystemTicked);

// The priority frame by the three operations the lists show.
struct PriorityLook {
    bool sameTwice = false;  // LabelPriorityInfo3: one operation chosen twice
    bool newOrder = false;   // LabelPriorityInfo4: a new order waits for OK
    bool okEnabled = false;
    bool backToCommitted = false;  // the lists go back to the committed order at the next full refresh
};
PriorityLook PriorityView(const QString& first, const QString& second, const QString& third);

// The main window's caption (no user name counts as the default one).
QString MainCaptionView();

// The drive, folder and file boxes, and what is said while they wait.
struct FolderBoxesLook {
    bool folders = true;  // Drive1 and Dir1
    ViewColour foldersColour = kViewLightGrey;
    bool files = true;  // File1
    ViewColour filesColour = kViewLightGrey;
    bool home = true;                    // FrameHome; FrameDirDisableInfo and its label otherwise
    std::optional<QString> disableInfo;  // LabelDirDisableInfo, when it has something to say
    // Only while the boxes are free (home):
    bool back = false;
    int backPicture = 2;  // frmBut.ImageBack: 0 usable, 2 unusable
    bool forward = false;
    int forwardPicture = 2;  // frmBut.ImageForward
};
FolderBoxesLook FolderBoxesView();

// The About frame's labels.
struct AboutLook {
    QString name;
    QString version;
    std::optional<QString> info;  // the information label, written only while a job runs
};
AboutLook AboutView();

// The status picture (frmBut.ImageShow) and what it says to assistive tools.
struct StatusLook {
    int image = 0;
    QString description;
};
StatusLook StatusView();

// LabelInfo1 to LabelInfo3 after a preview; nothing unless ready to finalize.
std::optional<std::array<QString, 3>> FinalizeView();

// The criteria and priority information frames beside the folder view.
struct InfoFramesLook {
    bool renInfo = false;
    bool priInfo = false;
};
InfoFramesLook InfoFramesView();

}  // namespace qv
