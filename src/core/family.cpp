/*
 * Keeps a shared record of related programs in the settings store: ten slots, each with a program
 * name and a folder, plus a marker that holds the highest slot in use and the day of the month. At
 * start OnRestGetFamily reads the record. Other members whose program file exists fill the run
 * list, this program's own folder is found, or this program is flagged as new or missing, and then
 * the help program is looked for under the folder that was settled. FamilyRegister later writes a
 * new member into a slot and refreshes the marker, so it needs S.ProgFolder, which OnRestGetFamily
 * sets. FamilyRunHelp and FamilyRunMember start another program and, when they end this one, write
 * this run's settings first.
 */
#include "core/family.h"

#include <algorithm>

#include "core/family_codes.h"
#include "core/message.h"
#include "core/settings_file.h"
#include "core/state.h"
#include "core/windows.h"
#include "platform/services.h"

namespace qv {

namespace {

using namespace family;

QString Get(const QString& section, const QString& key) {
    return settingsStore().GetSetting(kApp, section, key);
}

bool ProgramExists(const QString& folder, const QString& name) {
    return fileSystem().FileExists(ProgramFilePath(folder, name));
}

// Used when no slot names this program. If its file is in the start folder it becomes a new member
// to register later; otherwise its path is flagged missing, which ends the program in
// OnRestGetFamily.
void NewMemberOrMissing() {
    if (ProgramExists(S.StartFolder, S.ProgName)) {
        S.FamilyNewMember = true;
        S.FamilyOwnFolder = S.StartFolder;
    } else {
        S.FamilyOwnPathMissing = true;
    }
}

// RunListLast is the index of the last entry, so -1 means empty. The three lists grow together,
// index for index.
void ClearRunList() {
    S.RunListLast = -1;
    S.RunListNames.clear();
    S.RunListFolders.clear();
    S.RunListPaths.clear();
}
}  // namespace

// A slot outside 0 to 9 gives an empty key.
QString FamilySlotKey(int slot) {
    if (slot < 0 || slot > 9)
        return QString();
    return QLatin1String(FamilySlotPrefixes[slot]) + QStringLiteral("Guru");
}

// The slot's four code characters are interleaved with the two day digits. For day 7 the text is
// "07", so the result is code[0], '7', code[1], code[2], '0', code[3]. The clamps keep the slot
// inside the table and the day to two digits.
QString FamilyMarker(int slot, int dayOfMonth) {
    const QString code = QLatin1String(FamilySlotCodes[std::clamp(slot, 0, 9)]);
    const QString day = QStringLiteral("%1").arg(std::clamp(dayOfMonth, 0, 99), 2, 10, QLatin1Char('0'));
    return QString(code[0]) + day[1] + code[1] + code[2] + day[0] + code[3];
}

// Reads back characters 0, 2, 3 and 5, the places where FamilyMarker put the code, and skips the
// day digits at 1 and 4. A short or unknown marker gives slot 0.
int FamilyMarkerSlot(const QString& marker) {
    if (marker.size() < 6)
        return 0;
    const QString code = QString(marker[0]) + marker[2] + marker[3] + marker[5];
    for (int i = 0; i < 10; ++i)
        if (code == QLatin1String(FamilySlotCodes[i]))
            return i;
    return 0;
}

void OnRestCheckFamily() {
    ClearRunList();
    try {
        const QString marker = Get(kMarkerSection, kMarkerKey);
        if (marker.isEmpty()) {
            NewMemberOrMissing();
            return;
        }
        // The marker bounds the walk, so slots above the recorded one are never read.
        const int last = FamilyMarkerSlot(marker);
        bool ownFound = false;
        for (int slot = 0; slot <= last; ++slot) {
            const QString key = FamilySlotKey(slot);
            const QString name = Get(kNames, key);
            // A name that is not a plain file name would lead the Run panel to another program.
            if (!IsPlainProgramName(name))
                continue;
            const QString folder = Get(kFolders, key);
            if (folder.isEmpty())
                continue;
            // Another member joins the run list only when its program file is found in its
            // recorded folder.
            if (name != S.ProgName) {
                if (!ProgramExists(folder, name))
                    continue;
                S.RunListLast += 1;
                S.RunListNames.append(name);
                S.RunListFolders.append(folder);
                S.RunListPaths.append(ProgramFilePath(folder, name));
                continue;
            }
            ownFound = true;
            // A record that names this program but points to another folder is rewritten only when
            // the program really sits in the start folder.
            if (folder != S.StartFolder) {
                if (ProgramExists(S.StartFolder, S.ProgName)) {
                    // Moved: the record follows the program.
                    settingsStore().SaveSetting(kApp, kFolders, key, S.StartFolder);
                    S.FamilyOwnFolder = S.StartFolder;
                } else if (ProgramExists(folder, S.ProgName)) {
                    S.FamilyOwnFolder = folder;
                } else {
                    S.FamilyOwnPathMissing = true;
                    return;
                }
            } else if (ProgramExists(folder, S.ProgName)) {
                S.FamilyOwnFolder = folder;
            } else {
                S.FamilyOwnPathMissing = true;
                return;
            }
        }
        if (!ownFound)
            NewMemberOrMissing();
    } catch (const PlatformError& e) {
        // A store failure drops any partly built run list, so the Run panel offers nothing.
        ClearRunList();
        ReportBug("OnRestCheckFamily", e.message(), e.systemError());
    }
}

void OnRestGetFamily() {
    OnRestCheckFamily();
    ReportStoreNotice("OnRestCheckFamily");
    if (S.FamilyOwnPathMissing) {
        S.MessageKey = MessageId::MessageMyPathNotFound;
        MessageShowSystem();
        systemServices().EndProgram(0);
    }
    S.ProgFolder = S.FamilyOwnFolder;
    OnRestCheckBachan();
}

void OnRestCheckBachan() {
    try {
        // The Help subfolder of the program folder is tried first, and the recorded path only when
        // that fails.
        const QString candidate = ProgramFilePath(S.ProgFolder + QStringLiteral("Help/"), S.HelpProgName);
        S.HelpFound = fileSystem().FileExists(candidate);
        if (S.HelpFound) {
            S.HelpPath = candidate;
            return;
        }
        const QString recorded = Get(kHelpPaths, S.HelpProgName);
        // Only the help program's own file is started as Help, whatever else the records name.
        if (!NamesProgramFile(recorded, S.HelpProgName))
            return;
        S.HelpFound = fileSystem().FileExists(recorded);
        if (S.HelpFound)
            S.HelpPath = recorded;
    } catch (const PlatformError& e) {
        S.HelpFound = false;
        ReportBug("OnRestCheckBachan", e.message(), e.systemError());
    }
}

void OnRestSaveAnek(int slot) {
    try {
        settingsStore().SaveSetting(kApp, kMarkerSection, kMarkerKey,
                                    FamilyMarker(slot, systemServices().DayOfMonth()));
    } catch (const PlatformError& e) {
        ReportBug("OnRestSaveAnek", e.message(), e.systemError());
    }
    ReportStoreNotice("OnRestSaveAnek");
}

void OnRestSaveMember(int slot, const QString& name, const QString& folder) {
    try {
        const QString key = FamilySlotKey(slot);
        settingsStore().SaveSetting(kApp, kNames, key, name);
        settingsStore().SaveSetting(kApp, kFolders, key, folder);
        // Cleared only after both writes succeed, so a failed save leaves the program still
        // counted as new.
        S.FamilyNewMember = false;
    } catch (const PlatformError& e) {
        ReportBug("OnRestSaveMember", e.message(), e.systemError());
    }
    ReportStoreNotice("OnRestSaveMember");
}

// Returns the first slot that is free or can be reused: a bad name, no folder, this program's own
// name, or a member whose file is gone. Returns -1 when all ten slots hold other live members.
int FamilyRegistrationSlot() {
    for (int slot = 0; slot < 10; ++slot) {
        const QString key = FamilySlotKey(slot);
        const QString name = Get(kNames, key);
        const QString folder = Get(kFolders, key);
        if (!IsPlainProgramName(name) || folder.isEmpty() || name == S.ProgName ||
            !ProgramExists(folder, name))
            return slot;
    }
    return -1;
}

// Searches down from slot 9 and stops above the given slot. For example, slot 2 with records in
// slots 0 to 5 gives 5, so the marker still covers every member.
int FamilyHighestSlotInUse(int slot) {
    int highest = slot;
    for (int i = 9; i > highest; --i) {
        const QString key = FamilySlotKey(i);
        if (!Get(kNames, key).isEmpty() && !Get(kFolders, key).isEmpty()) {
            highest = i;
            break;
        }
    }
    return highest;
}

void FamilyRegister() {
    if (!S.FamilyNewMember)
        return;
    int slot = -1;
    try {
        slot = FamilyRegistrationSlot();
    } catch (const PlatformError&) {
        slot = -1;
    }
    // Every slot holds a live member: the program runs unregistered.
    if (slot < 0)
        return;
    // The marker is written before the member record and holds the higher of the new slot and any
    // used slot above it.
    OnRestSaveAnek(FamilyHighestSlotInUse(slot));
    OnRestSaveMember(slot, S.ProgName, S.ProgFolder);
}

void FamilyRunHelp() {
    System& sys = systemServices();
    // Without a help program, the message may send the user to the web site. If the page cannot be
    // opened an error is shown; if it opens, the program ends.
    if (!S.HelpFound) {
        S.MessageKey = MessageId::MessageHelpShow;
        MessageShowWork();
        if (S.MessageReply == ReplyId::GoToWebSite) {
            S.MessageReply.clear();
            if (!sys.OpenWebPage(ProductWebAddress())) {
                S.MessageKey = MessageId::MessageRunHelpSiteError;
                MessageShowSystem();
                return;
            }
            // The program ends without the main window's unload: this run's settings are kept first.
            WriteSettingsFile();
            sys.EndProgram(0);
        }
        return;
    }
    windows().SetValueCancel();
    if (S.HelpPath.isEmpty() || !sys.StartProgram(S.HelpPath)) {
        S.MessageKey = MessageId::MessageRunHelpError;
        MessageShowSystem();
    }
}

void FamilyRunMember() {
    // A negative choice, or one past the end of the list, gives an empty path (value returns a
    // default), which is reported as a run error.
    const QString path = S.RunChoice >= 0 ? S.RunListPaths.value(S.RunChoice) : QString();
    System& sys = systemServices();
    if (path.isEmpty() || !sys.StartProgram(path)) {
        S.MessageKey = MessageId::MessageRunFamilyError;
        MessageShowSystem();
        return;
    }
    // The program ends without the main window's unload: this run's settings are kept first.
    WriteSettingsFile();
    sys.EndProgram(0);
}

}  // namespace qv
