/*
 * Main runs the program's start-up in one fixed order: it claims the single-instance lock, loads
 * the first windows and reads the start folder, and refuses a screen too small or a program inside
 * the system folder. It then reads the family and the settings, loads the main windows and points
 * the destination at the work folder with its free space. Last it sets the start values and shows
 * the main window. StartUpInProgress is set just after the screen check and cleared once the main
 * window shows. A refusal shows a system message and ends the program with code 0, and a failed
 * drive-space read gives 0 KB free.
 */
#include "core/startup.h"

#include <QDir>

#include "core/family.h"
#include "core/folders.h"
#include "core/message.h"
#include "core/panel_calls.h"
#include "core/profile.h"
#include "core/settings_file.h"
#include "core/state.h"
#include "core/windows.h"
#include "engine/leftovers.h"
#include "platform/services.h"
#include "platform/version.h"

namespace qv {

namespace {

void Refuse(MessageId key) {
    S.MessageKey = key;
    MessageShowSystem();
    systemServices().EndProgram(0);
}

}  // namespace

void ActivatePrevInstance() {
    // The single-instance service has already told the running copy to come forward.
    systemServices().EndProgram(0);
}

void CheckScreenSize() {
    System& sys = systemServices();
    if (sys.ScreenWidthTwips() < kMinScreenWidthTwips || sys.ScreenHeightTwips() < kMinScreenHeightTwips)
        Refuse(MessageId::MessageSmallScreen);
}

namespace {

// The drive of the folder the folder dialog stands on, and its free space.
void ReadDestinationDrive(const QString& folder) {
    // A platform error from either call leaves 0 KB free. The caption is built in both cases, from
    // whatever letter the drive lookup left.
    try {
        GetPathDrive(folder, S.MoveDriveObject, S.MoveDriveLetter);
        S.MoveFreeKB = BytesToKB(fileSystem().AvailableSpace(S.MoveDriveObject));
    } catch (const PlatformError&) {
        S.MoveFreeKB = 0;
    }
    S.MoveSpaceCaption = SpaceCaption(S.MoveDriveLetter, S.MoveFreeKB);
}

}  // namespace

void ReadStartFolder() {
    const QString current = QDir::cleanPath(QDir::current().absolutePath());
    const QString start = current.isEmpty() ? QStringLiteral("/") : current;
    S.StartFolder = WithTrailingSlash(start);
    // The root of the start folder's drive: its mount point.
    try {
        S.StartDriveRoot = WithTrailingSlash(fileSystem().GetDriveName(S.StartFolder));
    } catch (const PlatformError&) {
        S.StartDriveRoot = QStringLiteral("/");
    }
    // cleanPath leaves no trailing "/" except at the root, which is the form FolderHistory keeps;
    // the trailed copy goes to StartFolder. ProgPathUpper is later compared by prefix against
    // WinDirUpper.
    S.FolderHistory = QStringList{start};
    S.FolderHistoryCount = 0;
    S.FolderHistoryPos = 0;
    S.ProgPathUpper = S.StartFolder;
    ReadDestinationDrive(start);
}

void ReadStartDestination() {
    // The folder dialog is built when it is first reached; until then it stands on the work folder.
    S.MoveLastPath = windows().FolderPath(FolderList::Work);
    if (!S.MoveLastPath.isEmpty())
        ReadDestinationDrive(S.MoveLastPath);
}

void SetStartValues() {
    S.SelectionMode = QStringLiteral("Manual");
    S.ActionName = Action::Rename;
    S.SelKind = 0;
    S.ActionIndex = IndexOf(Action::Rename);
    S.ActionAttribute = 0;
    S.RenCaseChoice = 0;
    S.EditCaseChoice = 0;
    S.RenInsertPlace = 0;
    S.RenReplaceKind = 0;
    S.RenRemoveKind = 0;
    S.RenAutoType = 0;
    S.RenAutoPlaceIndex = 0;
    S.RenAutoZeroFillIndex = 0;
    S.SelNumKind = -1;
    S.RenCaseOption = -1;
    S.EditCaseOption = -1;
    S.RenSpaceMode = -1;
    S.EditSpaceMode = -1;
    S.RenHandleMode = -1;
    S.EditHandleMode = -1;
    S.MarkInsertMissing = true;
    S.MarkReplaceMissing = true;
    // With both options set the code is 3 + 32 + 128 = 163; with neither it is 3. The pending code
    // starts equal to it.
    S.OptionsCode = 3 + (S.HelpAtStart ? 32 : 0) + (S.SkipUndoWarning ? 128 : 0);
    S.OptionsCodePending = S.OptionsCode;
}

void Main() {
    SingleInstance* instance = services().instance.get();
    // With no single-instance service, no other copy is looked for. The handler is set before
    // Acquire, so a later copy's request raises this main window.
    if (instance) {
        instance->onActivateRequest = [] { windows().RaiseMainWindow(); };
        if (!instance->Acquire(QStringLiteral("Quorvan")))
            ActivatePrevInstance();
    }

    windows().LoadFirstWindows();
    ReadStartFolder();

    CheckScreenSize();
    S.StartUpInProgress = true;
    S.FileNum = 1;
    S.ProgName = QStringLiteral("Quorvan");
    S.ProgVersion = QStringLiteral("Version " QUORVAN_VERSION);
    S.HelpProgName = QStringLiteral("QuorvanHelp");

    GetWindowsDir();
    // The length checks keep left() within the path. For example, WinDirLen 5 with WinDirUpper
    // "/SYS/" refuses a ProgPathUpper of "/SYS/APP/".
    if (S.WinDirLen > 0 && S.WinDirLen <= S.ProgPathUpper.size() &&
        S.ProgPathUpper.left(S.WinDirLen) == S.WinDirUpper)
        Refuse(MessageId::MessageProgInSystem);

    S.StartDriveType = GetDriveTypeName(S.StartDriveRoot);
    OnRestGetFamily();

    S.SettingsPath = S.ProgFolder + S.ProgName + QStringLiteral("/Set.Kastrel");
    // With no settings file yet, ReadSettingsFile is skipped below, so the selection maximum and
    // the options keep their defaults.
    S.FirstStart = !fileSystem().FileExists(S.SettingsPath);
    ProgGetSettings();
    FamilyRegister();

    if (S.UserName.isEmpty()) {
        S.MessageKey = MessageId::MessageGetUserName;
        MessageShowSystem();
    }
    // This must come before SetStartValues, whose OptionsCode is built from HelpAtStart and
    // SkipUndoWarning.
    if (!S.FirstStart)
        ReadSettingsFile();

    windows().LoadMainWindows();

    ReadStartDestination();

    // DestPathChosen stays false, so the destination still counts as not chosen.
    S.DestPath = S.WorkPath;
    S.DestPathCommitted = S.DestPath;
    S.DestPathUpper = S.DestPath;

    try {
        S.DestFreeKB = BytesToKB(fileSystem().AvailableSpace(S.MoveDriveObject));
    } catch (const PlatformError&) {
        S.DestFreeKB = 0;
    }
    S.DestSpaceCaption = SpaceCaption(S.MoveDriveLetter, S.DestFreeKB);
    windows().SetText(WindowText::DestSpaceFree, S.DestSpaceCaption);
    windows().SetText(WindowText::SpaceFree, S.DestSpaceCaption);

    SetStartValues();
    SetButPictures();
    windows().ShowMainWindow();
    S.StartUpInProgress = false;

    if (S.FirstStart) {
        S.FirstStart = false;
        S.MessageKey = MessageId::MessageFisrtTimeMode;
        MessageShowWork();
    }
    // After a run that was killed the program opens where it may have left a user's file, and looks
    // in the folders its note names.
    windows().TellOfLeftovers();
    TellOfNotedFolders(S.WorkPath);
}

}  // namespace qv
