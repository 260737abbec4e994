/*
 * Builds the program's message boxes and shows them. A request is held in the MessageKey,
 * MessageHead, MessageText, MessageButtons and MessageInput fields. Each MessageShow entry point
 * fills the text for one family of keys (system, bug, ready or work) and hands it to MessageShow.
 * MessageShow turns the button and input modes into a MessageBoxRequest, shows it through
 * windows(), runs the work registered for the key on the answer given, and then clears the
 * request. The per-key work lives in a static table filled by RegisterMessageWork, and the core
 * registers its own keys during static initialisation. A failure reported with a system error
 * number is worded as task, detail and advice rather than as a bug report.
 */
#include "core/message.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "core/panel_calls.h"
#include "core/profile.h"
#include "core/state.h"
#include "core/windows.h"
#include "platform/product.h"
#include "platform/services.h"

namespace qv {

namespace {

const QString kCrlf = QStringLiteral("\r\n");
// Paragraphs are separated by one blank line.
const QString kPara = QStringLiteral("\r\n\r\n");

// One line per file an interrupted rename left, with what it holds when its record says.
QString HeldFiles() {
    QStringList lines;
    for (qsizetype i = 0; i < S.InterruptedRenameFiles.size(); ++i) {
        // value(i) returns an empty string when the held list is shorter, and such a file is then
        // listed by name alone. For example, files {a, b} with held {x} give a line for "a holds
        // x, ..." and then a plain "b".
        const QString held = S.InterruptedRenameHeld.value(i);
        lines << (held.isEmpty()
                      ? S.InterruptedRenameFiles.at(i)
                      : S.InterruptedRenameFiles.at(i) + QStringLiteral(" holds ") + held +
                            QStringLiteral(", which was being renamed to ") + S.InterruptedRenameTo.value(i));
    }
    return lines.join(kCrlf);
}
// This name is used when no user name is saved. It serves as the default head and as the fallback
// whenever a name comes out empty.
const QString kAmblet = QStringLiteral("Amblet");

// What was interrupted, as the records found say, with its article: "A Rename", "An Undo".
QString Interrupted() {
    // An empty InterruptedWhat counts as Rename, so at(0) always has a letter to read.
    const QString what = S.InterruptedWhat.isEmpty() ? QStringLiteral("Rename") : S.InterruptedWhat;
    // The first letter is checked against upper-case vowels only. "Undo" gives "An Undo" and
    // "Copy" gives "A Copy".
    return (QStringLiteral("AEIOU").contains(what.at(0)) ? QStringLiteral("An ") : QStringLiteral("A ")) +
           what;
}

// Where they were found: the folder is not always the one on show.
QString InTheFolder() {
    // WithoutTrailingSlash keeps the folder from being shown with a trailing slash.
    return S.InterruptedFolder.isEmpty()
               ? QStringLiteral("in this Folder")
               : QStringLiteral("in the Folder ") + WithoutTrailingSlash(S.InterruptedFolder);
}

// Where a text names the program file, this platform's file name is meant.
QString ProgFileName(const QString& progName) {
    // The name is only lower-cased; for example, "Name" becomes "name".
    return progName.toLower();
}

void SetDefaultHead() {
    // The head is the saved user name, or kAmblet when none is saved.
    S.MessageHead = S.UserName.isEmpty() ? kAmblet : S.UserName;
}

// The name rule of the name boxes, applied to the whole text (a paste bypasses the key check).
QString LettersOnly(const QString& text) {
    // Only ASCII A to Z and a to z are kept. Digits, spaces and other letters are dropped, so "ab
    // 2é" becomes "ab".
    QString out;
    for (QChar c : text)
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            out += c;
    return out;
}

void ClearRequest() {
    // Only these five request fields are cleared; MessageReadyText and MessageBugDetail are
    // cleared by their own callers.
    S.MessageKey.clear();
    S.MessageHead.clear();
    S.MessageText.clear();
    S.MessageButtons.clear();
    S.MessageInput.clear();
}

// The per-key work after the box is answered, by key. Each subsystem registers its own keys.
struct KeyWork {
    // An empty MessageWork means that answer has no work, and MessageShow then does nothing for
    // it.
    MessageWork ok;
    MessageWork cancel;
};

std::array<KeyWork, KeyTexts<MessageId>::texts.size()>& WorkByKey() {
    // A function-local static is built on its first call. The table therefore exists before any
    // static registration, such as kCoreKeysRegistered, writes to it, whatever order the files
    // initialise in. It has one slot per MessageId text, indexed by the enum's value.
    static std::array<KeyWork, KeyTexts<MessageId>::texts.size()> table;
    return table;
}

void SaveNameFrom(const MessageAnswer& a) {
    // The typed name is filtered again, and an empty result falls back to kAmblet before it is
    // saved with ProgSaveUserName.
    const QString name = LettersOnly(a.input);
    S.UserName = name.isEmpty() ? kAmblet : name;
    ProgSaveUserName();
}

void EndWithoutOwnPath(const MessageAnswer&) {
    // However the box is closed, the program cannot go on without its own path.
    ClearRequest();
    systemServices().EndProgram(0);
}

void KeepUndoQuestionChoice(const MessageAnswer&) {
    // MessageShow sets SkipUndoWarningPending from the answer's check box. Copying it here for
    // both answers keeps the box's choice whether Yes or No was pressed.
    S.SkipUndoWarning = S.SkipUndoWarningPending;
}

MessageWork Reply(ReplyId word) {
    // The returned work only stores word in MessageReply; the word is captured by value, so each
    // call gives its own work.
    return [word](const MessageAnswer&) { S.MessageReply = word; };
}

// The program core's own keys.
const bool kCoreKeysRegistered = [] {
    // The lambda runs once during static initialisation of this file; the bool exists only to make
    // it run. Each row gives the key, its OK work, then its Cancel work, and {} means none.
    RegisterMessageWork({
        {MessageId::MessageMyPathNotFound, EndWithoutOwnPath, EndWithoutOwnPath},
        {MessageId::MessageGetUserName, SaveNameFrom,
         [](const MessageAnswer&) {
             // Declining the name still saves kAmblet, so the name question is answered either
             // way.
             S.UserName = kAmblet;
             ProgSaveUserName();
         }},
        {MessageId::MessageChangeUserName,
         [](const MessageAnswer& a) {
             SaveNameFrom(a);
             // After a rename, the main captions are refreshed so they show the new name.
             S.SetButKey = SetButId::setButCaptionMain;
             SetButtons();
         },
         {}},
        {MessageId::MessageAutoLetterImpossible, [](const MessageAnswer&) { S.AutoLetterCapacity = 0; }, {}},
        {MessageId::MessageOldUndoExist,
         [](const MessageAnswer& a) {
             // Going on gives up the old undo, records the box choice and replies ActionContinue.
             S.UndoAvailable = false;
             KeepUndoQuestionChoice(a);
             S.MessageReply = ReplyId::ActionContinue;
         },
         KeepUndoQuestionChoice},
        {MessageId::MessageHelpShow, Reply(ReplyId::GoToWebSite), {}},
        {MessageId::MessageReadyFoundConflict, Reply(ReplyId::ReplyClearConflict),
         Reply(ReplyId::ReplyResetConlict)},
    });
    return true;
}();

bool SystemText(const MessageKeyField& field) {
    const QString& prog = S.ProgName;
    const std::optional<MessageId> key = field.id();
    // A key with no id has no system text, so MessageShowSystem clears the text.
    if (!key)
        return false;
    switch (*key) {
        case MessageId::MessageSmallScreen: {
            S.MessageText =
                QStringLiteral("To run the Program Screen Resolution must be 800/600 or higher.") + kPara +
                QStringLiteral(
                    "To set Screen Resolution right click on an empty area of your Desktop, select "
                    "Properties and then click on Settings.");
            return true;
        }
        case MessageId::MessageProgInSystem: {
            // An empty ProgName falls back to a fixed name, so the steps still name a file.
            const QString file = ProgFileName(prog.isEmpty() ? QStringLiteral("Quorvan") : prog);
            S.MessageText =
                QStringLiteral(
                    "The Program will not run from inside System Folder. Please do the followings :") +
                kPara + QStringLiteral("1. Press OK to exit the Program.") + kCrlf +
                QStringLiteral("2. Copy ") + file +
                QStringLiteral(" to a different Folder outside System Folder.") + kCrlf +
                QStringLiteral("3. Delete ") + file + QStringLiteral(" from within System Folder.") + kCrlf +
                QStringLiteral("4. Run ") + file + QStringLiteral(" that you copied on step 2.");
            return true;
        }
        case MessageId::MessageNeedSriptRuntime: {
            S.MessageText =
                QStringLiteral("Your machine need Microsoft Scripting Runtime update to run this Program.") +
                kPara +
                QStringLiteral(
                    "Please download the installation package of the Program which includes all necessary "
                    "files "
                    "need to run it.") +
                kPara + QStringLiteral("Installation package is available at ") + ProductWebAddress() +
                QStringLiteral(".");
            return true;
        }
        case MessageId::MessageMyPathNotFound: {
            const QString file = ProgFileName(prog);
            S.MessageText =
                QStringLiteral("Did you rename ") + file +
                QStringLiteral(
                    " or renamed or moved the folder that contains the program or any folder on the path?") +
                kPara +
                QStringLiteral(
                    "Are you trying to run the program with a Program Launcher without even using the "
                    "program at "
                    "least once?") +
                kPara +
                QStringLiteral("Whatever the problem is, to solve it you need to do the followings:") +
                kPara + QStringLiteral("     1. Rename back the file name to ") + file +
                QStringLiteral(" in renamed") + kCrlf +
                QStringLiteral("     2. Run the program at least once without using any Program Launcher.");
            return true;
        }
        case MessageId::MessageGetUserName: {
            // These keys set their own head, the Cancel button mode and Input0, overriding the
            // defaults MessageShowSystem set before calling here. Input0 makes MessageShow show
            // the name box.
            S.MessageHead = QStringLiteral("Your Name Please");
            S.MessageText =
                QStringLiteral("Thank you for trying ") + prog + QStringLiteral(".") + kPara +
                QStringLiteral(
                    "If you want to be addressed by your name of choice then please enter that name in "
                    "the above box. Use only alphabets please.") +
                kPara + prog + QStringLiteral(" will address you as **Amblet** if you do not enter a name.") +
                kPara + QStringLiteral("The Quorvan team") + kCrlf + ProductWebAddress();
            S.MessageButtons = QStringLiteral("Cancel");
            S.MessageInput = QStringLiteral("Input0");
            return true;
        }
        case MessageId::MessageChangeUserName: {
            S.MessageHead = QStringLiteral("New Name Please");
            S.MessageText = QStringLiteral(
                "To change your user name please type the new name in the above box. Please use only "
                "alphabets.");
            S.MessageButtons = QStringLiteral("Cancel");
            S.MessageInput = QStringLiteral("Input0");
            return true;
        }
        case MessageId::MessageIncorrectPicture: {
            S.MessageText = QStringLiteral(
                "Selected file either not a Picture file, or not a type of file that this Program can "
                "Support. "
                "Try "
                "a .jpg or .bmp file please.");
            return true;
        }
        case MessageId::MessageMustChoosePicture: {
            S.MessageText = QStringLiteral("To change your picture you must choose a Picture file first.");
            return true;
        }
        case MessageId::MessageRunHelpError: {
            S.MessageText =
                QStringLiteral("Could not find Help.") + kPara +
                QStringLiteral("You can download Help from ") + ProductWebAddress() +
                QStringLiteral(" if you do not have it. If you have it please report bug at web site.");
            return true;
        }
        case MessageId::MessageRunHelpSiteError: {
            S.MessageText = QStringLiteral("Could not run the Web Browser to take you to the site ") +
                            ProductWebAddress() + QStringLiteral(".");
            return true;
        }
        case MessageId::MessageRunFamilyError: {
            S.MessageText = QStringLiteral("Could not run the Program.");
            return true;
        }
        // These keys belong to the work families. They are listed so the switch names every
        // MessageId, and they give false here.
        case MessageId::MessageAutoLetterImpossible:
        case MessageId::MessageBypassingSystemRigidity:
        case MessageId::MessageDriveNotReady:
        case MessageId::MessageFisrtTimeMode:
        case MessageId::MessageFolderNameSame:
        case MessageId::MessageFolderNotEmpty:
        case MessageId::MessageFolderNotFound:
        case MessageId::MessageFolderNotOpened:
        case MessageId::MessageHeldAsideCopy:
        case MessageId::MessageHeldAsideDone:
        case MessageId::MessageHeldAsideUndo:
        case MessageId::MessageHelpShow:
        case MessageId::MessageInterruptedRename:
        case MessageId::MessageInterruptedRingKept:
        case MessageId::MessageInterruptedRingPutBack:
        case MessageId::MessageInterruptedRingPutBackDone:
        case MessageId::MessageMultiNameRenOK:
        case MessageId::MessageNeedFreeSpace:
        case MessageId::MessageNewNameChars:
        case MessageId::MessageNoLeadingZero:
        case MessageId::MessageOldUndoExist:
        case MessageId::MessageOnlyReadyMsg:
        case MessageId::MessageReadyFoundConflict:
        case MessageId::MessageReadyIncludeSpace:
        case MessageId::MessageReadyIncompleteRen:
        case MessageId::MessageReadyOnlyAlpha:
        case MessageId::MessageReadyOnlyDigit:
        case MessageId::MessageReplaceMultiName:
        case MessageId::MessageReviewModeOn:
        case MessageId::MessageSingleActionError:
        case MessageId::MessageSingleConflictMove:
        case MessageId::MessageSingleConflictName:
        case MessageId::MessageSingleConflictRenMove:
        case MessageId::MessageSingleNameChars:
        case MessageId::MessageSingleNameLong:
        case MessageId::MessageSourceDestSame:
        case MessageId::MessageUndoResetsFile:
            return false;
    }
    return false;
}

// A work message as its family builds it: the text, and the buttons and input it asks for when
// not "OK" alone.
struct WorkBox {
    // An empty buttons or input field means the box keeps the mode MessageShowWork set, which is
    // OK alone with no input.
    QString text;
    QString buttons;
    QString input;
};
using WorkFamily = std::optional<WorkBox> (*)(MessageId);

// A text told with OK alone, and a question answered Yes or No.
WorkBox Told(QString text) {
    // Empty buttons here make MessageShowWork fall back to "OK".
    return {std::move(text), {}, {}};
}
WorkBox Asked(QString text, QString input = {}) {
    // The input mode is empty unless a question wants one, such as "InputCheck" for the undo
    // warning.
    return {std::move(text), QStringLiteral("YesNo"), std::move(input)};
}

// How to go on with the program: the first start, Review Mode, and help that is not there.
std::optional<WorkBox> GuidanceText(MessageId key) {
    // Each family returns nullopt for keys it does not own, so that WorkText can try the next
    // family.
    switch (key) {
        case MessageId::MessageFisrtTimeMode:
            return Told(
                QStringLiteral(
                    "You can set the Program in Review Mode to check out how it works. In this mode "
                    "Program will work as usual but will not take final Action on files. Please press "
                    "Action button and then check the Review Mode Check Box to set the Program in Review "
                    "Mode.") +
                kPara +
                QStringLiteral(
                    "Also while working on the Program press Info button at bottom right of the Program "
                    "window to view short Help on what to do next and how. This is your first use of the "
                    "Program so that Help is being shown automatically. To view it always please press "
                    "Options and check the 'Show Little Help From Start Of Program' box."));
        case MessageId::MessageReviewModeOn:
            return Told(
                QStringLiteral("You are running the Program in Review Mode. If you really want to ") +
                ActionWords(S.ActionName) + QStringLiteral(" then please turn off Review Mode first.") +
                kPara +
                QStringLiteral(
                    "To do that please press Action button and then uncheck the Review Mode Check Box."));
        case MessageId::MessageHelpShow:
            return Asked(
                QStringLiteral(
                    "Could not find Help. You may not have it or you might not run it after downloading. "
                    "If you do not have it and you are connected to internet then you can download it "
                    "from website by clicking Yes button bellow.") +
                kPara +
                QStringLiteral(
                    "You will need to run the Help by double clicking once on the file name after "
                    "downloading. After that you will be able to view Help by clicking the same button "
                    "which is showing you this message.") +
                kPara +
                QStringLiteral(
                    "If you want to download, Quorvan will Exit. Download the Help, run Help by double "
                    "clicking on the file name, you will be able to switch back to Quorvan from that "
                    "Help. Please do not change the file name while saving.") +
                kPara + QStringLiteral("Do you want to download Help Now?"));
        default:
            return std::nullopt;
    }
}

// The work and destination folders: where the program may not go, and a name already there.
std::optional<WorkBox> FolderText(MessageId key) {
    switch (key) {
        case MessageId::MessageBypassingSystemRigidity:
            return Told(
                QStringLiteral("Working in System folder is not allowed.") + kPara +
                QStringLiteral(
                    "To be able to work in System Folder you need to change option by pressing Options "
                    "button."));
        case MessageId::MessageDriveNotReady:
            return Told(QStringLiteral("The Drive you are trying to select is not ready."));
        case MessageId::MessageSourceDestSame:
            return Told(
                QStringLiteral("You have selected to ") + ActionWords(S.ActionName) +
                QStringLiteral(" files.") + kPara +
                QStringLiteral(
                    "For this action Source and Destination folder must be different. Please change your "
                    "Destination folder by pressing Action | Set Destination."));
        case MessageId::MessageFolderNameSame:
            return Told(QStringLiteral(
                "Here you already have a Folder with same name. Choose a different name please."));
        default:
            return std::nullopt;
    }
}

// Rename criteria that do not fit the selection: Replace on many files, the auto letters running
// out, characters a new name may not hold.
std::optional<WorkBox> CriteriaText(MessageId key) {
    // The Replace-on-many text is shared by the notice and the question below; only the closing
    // paragraph differs.
    const QString replaceOnMany =
        QStringLiteral("You have selected to Replace File Name.") + kPara +
        QStringLiteral(
            "This option is not available for multiple files unless Auto Number or Auto Letter "
            "is selected.");
    switch (key) {
        case MessageId::MessageReplaceMultiName:
            return Told(replaceOnMany + kPara +
                        QStringLiteral("Your Replace option will be set to No Replace."));
        case MessageId::MessageMultiNameRenOK:
            return Asked(replaceOnMany + kPara + QStringLiteral("Do you want to set Auto option?"));
        case MessageId::MessageAutoLetterImpossible:
            // The numbers shown are whatever RenAutoStartLetters, AutoLetterLast,
            // AutoLetterCapacity and SelectedCount hold when the box is built. OK on this key sets
            // AutoLetterCapacity to 0.
            return Told(
                QStringLiteral("Your selected starting Auto Letter Is :: ") + S.RenAutoStartLetters + kCrlf +
                QStringLiteral("Auto Letter will coninue upto :: ") + S.AutoLetterLast + kPara +
                QStringLiteral("Maximum file names in which Auto Letter can be inserted is :: ") +
                QString::number(S.AutoLetterCapacity) + kCrlf +
                QStringLiteral(" Total number of selected file for ") + ActionWords(S.ActionName) +
                QStringLiteral(" is :: ") + QString::number(S.SelectedCount) + kPara +
                QStringLiteral("Auto Letter is possible from AAA to ZZZ or aaa to zzz.") + kCrlf +
                QStringLiteral("Please change starting Auto Letter or select a fewer files to continue."));
        case MessageId::MessageNewNameChars:
            return Told(QStringLiteral("For new name only the following characters can be used :") + kPara +
                        QStringLiteral("1. Dollar sign : $") + kCrlf + QStringLiteral("2. Dash : -") + kCrlf +
                        QStringLiteral("3. Underscore : _") + kCrlf + QStringLiteral("4. Digits : 0 to 9") +
                        kCrlf + QStringLiteral("5. Alphabets"));
        default:
            return std::nullopt;
    }
}

// Around an action on the selection: no room for it, the undo it ends, the selection an undo resets.
std::optional<WorkBox> ActionText(MessageId key) {
    switch (key) {
        case MessageId::MessageNeedFreeSpace:
            return Told(
                QStringLiteral("Action can not be taken.") + kPara +
                QStringLiteral("Total size of selected files is higher than the free space available in the "
                               "Destination Drive. To continue you will need to unselect some files."));
        case MessageId::MessageOldUndoExist:
            // InputCheck adds the check box. Its preset comes from SkipUndoWarning, and
            // MessageShow keeps the answer in SkipUndoWarningPending.
            return Asked(
                QStringLiteral(
                    "You still can Undo your last Action. If you continue you will not be able to Undo "
                    "that any more. Do you want to continue."),
                QStringLiteral("InputCheck"));
        case MessageId::MessageUndoResetsFile:
            return Told(QStringLiteral(
                "Current file selection most probaly will change or get undone. After this Undo if "
                "you want to continue your current action then you may have to select files again."));
        default:
            return std::nullopt;
    }
}

// What an interrupted run left, told when its folder is opened: the files under temporary names
// (HeldFiles), whether to put them back or keep what a copy replaced, and what was done.
std::optional<WorkBox> InterruptedText(MessageId key) {
    // An empty InterruptedWhat is read as Rename here as well, matching Interrupted().
    const QString what = S.InterruptedWhat.isEmpty() ? QStringLiteral("Rename") : S.InterruptedWhat;
    switch (key) {
        case MessageId::MessageInterruptedRename: {
            // One file gives "it", "one of your files" and "name"; any other count, zero included,
            // gives "them", "some of your files" and "names".
            const bool one = S.InterruptedRenameFiles.size() == 1;
            const QString it = one ? QStringLiteral("it") : QStringLiteral("them");
            return Told(
                Interrupted() + QStringLiteral(" that was interrupted before it could finish left ") +
                (one ? QStringLiteral("one of your files") : QStringLiteral("some of your files")) +
                QStringLiteral(" ") + InTheFolder() + QStringLiteral(" under the following temporary name") +
                (one ? QString() : QStringLiteral("s")) + QStringLiteral(" :") + kPara + HeldFiles() + kPara +
                (one ? QStringLiteral("The file is hidden") : QStringLiteral("These files are hidden")) +
                QStringLiteral(", so the Program does not show ") + it +
                QStringLiteral(" and will not change or remove ") + it + QStringLiteral(". To keep ") + it +
                QStringLiteral(", give ") + (one ? QStringLiteral("it") : QStringLiteral("each")) +
                QStringLiteral(" a name that no file has with your file manager."));
        }
        case MessageId::MessageInterruptedRingPutBack:
            return Asked(
                Interrupted() +
                QStringLiteral(" that was interrupted before it could finish left files of yours ") +
                InTheFolder() +
                QStringLiteral(" under hidden temporary names, with a record of what each holds :") + kPara +
                HeldFiles() + kPara +
                QStringLiteral("The Program can put every one of these files back under the name it had "
                               "before that ") +
                what + QStringLiteral(", without replacing any file. Do you want it to do so?"));
        case MessageId::MessageInterruptedRingPutBackDone:
            return Told(QStringLiteral("The files of the interrupted ") + what +
                        QStringLiteral(" were put back :") + kPara + HeldFiles());
        case MessageId::MessageInterruptedRingKept:
            return Told(
                QStringLiteral("Nothing was renamed. Each file stays where it is :") + kPara + HeldFiles() +
                kPara +
                QStringLiteral(
                    "To give the files their names yourself, give each free name to the file that was "
                    "under it, one after the other, and never let your file manager replace a file."));
        case MessageId::MessageHeldAsideCopy:
            return Asked(
                QStringLiteral(
                    "A Copy that was interrupted before it could finish replaced files of yours ") +
                InTheFolder() + QStringLiteral(", and keeps each earlier file hidden :") + kPara +
                HeldFiles() + kPara +
                QStringLiteral(
                    "Do you want to keep the copies? Yes keeps each copy and removes your earlier file "
                    "that it replaced. No puts each earlier file back in place of its copy and removes "
                    "the copy, where the copy's source is still there as the copy has it."));
        case MessageId::MessageHeldAsideUndo:
            return Asked(
                QStringLiteral(
                    "An Undo that was interrupted before it could finish had still to put back files of "
                    "yours ") +
                InTheFolder() + QStringLiteral(" that a copy had replaced :") + kPara + HeldFiles() + kPara +
                QStringLiteral(
                    "Do you want the Program to finish that Undo? It removes each copy whose source is "
                    "still there as the copy has it and puts your earlier file back in its place, "
                    "without replacing any file. If you answer No, nothing is changed, and the Program "
                    "asks again when this Folder is opened."));
        case MessageId::MessageHeldAsideDone:
            return Told(QStringLiteral("What the interrupted ") + S.InterruptedWhat +
                        QStringLiteral(" left is dealt with :") + kPara + HeldFiles());
        default:
            return std::nullopt;
    }
}

// Easy Process, the action on one picked file: its failure, and new names it refuses.
std::optional<WorkBox> EasyProcessText(MessageId key) {
    switch (key) {
        case MessageId::MessageSingleActionError:
            return Told(QStringLiteral("There was some error. The requested action can not be taken."));
        case MessageId::MessageSingleConflictName:
            return Told(QStringLiteral(
                "Your set new name is conflicting with name of a existing file in the Folder. Select "
                "a different name please. Please remember, name includes extension too."));
        case MessageId::MessageSingleConflictRenMove:
            return Told(QStringLiteral(
                "Your set new name is conflicting with the name of a existing file in the "
                "Destination Folder. Please select a different Folder or change the new name of the "
                "file."));
        case MessageId::MessageSingleConflictMove:
            return Told(QStringLiteral(
                "Name of the file that you are trying to Move or Copy is conflicting with an "
                "existing file in the Destination Folder. To Copy or Move select a different Folder "
                "please."));
        case MessageId::MessageSingleNameChars:
            return Told(QStringLiteral(
                "Your set new name can not be a file name. A file name can not hold some characters, "
                "such as \"/\", and can not be empty, \".\" or \"..\". Select a different name "
                "please."));
        case MessageId::MessageSingleNameLong:
            // SingleNameLimit is the byte limit shown to the user; the text explains that letters
            // outside A to Z may take more than one byte each.
            return Told(
                QStringLiteral(
                    "The name is longer than the Folder allows. A file name there can be at most ") +
                QString::number(S.SingleNameLimit) +
                QStringLiteral(
                    " bytes long: a letter A to Z, a digit or a sign takes one byte, other characters "
                    "more. Select a shorter name please."));
        default:
            return std::nullopt;
    }
}

// The work messages, family by family. A key no family knows shows nothing.
bool WorkText(const MessageKeyField& field) {
    // The families are tried in this order and the first box found is used. No key is handled by
    // two families, so the order does not change which text is shown.
    static constexpr WorkFamily kFamilies[] = {GuidanceText, FolderText,      CriteriaText,
                                               ActionText,   InterruptedText, EasyProcessText};
    const std::optional<MessageId> key = field.id();
    if (!key)
        return false;
    for (const WorkFamily family : kFamilies) {
        if (std::optional<WorkBox> box = family(*key)) {
            S.MessageText = std::move(box->text);
            // Buttons and input are copied only when the family set them, so the values
            // MessageShowWork cleared stay empty otherwise.
            if (!box->buttons.isEmpty())
                S.MessageButtons = std::move(box->buttons);
            if (!box->input.isEmpty())
                S.MessageInput = std::move(box->input);
            return true;
        }
    }
    return false;
}

// What could not be done, by the procedure that tried.
QString TaskOf(const QString& procedure) {
    // The prefixes are checked in order, undo before do. For example, "ActionUndoFile" gives the
    // Undo text; a name matching none of them gives the general text.
    if (procedure.startsWith(QLatin1String("ActionUndo")) || procedure == QLatin1String("ActionAStartUndo"))
        return QStringLiteral(
            "The Undo could not be finished. It stopped at this file: this file and the "
            "ones after it are left as they are now.");
    if (procedure.startsWith(QLatin1String("ActionDo")) || procedure == QLatin1String("ActionAStartDo"))
        return QStringLiteral(
            "The action could not be finished. It stopped at this file: this file and the "
            "ones after it are left as they were.");
    if (procedure.startsWith(QLatin1String("FindConflict")))
        return QStringLiteral(
            "The files could not be checked before the action, so the action can not be "
            "taken.");
    if (procedure.startsWith(QLatin1String("OnRest")))
        return QStringLiteral(
            "The records that let the programs of the family find one another could not "
            "be read or kept.");
    if (procedure.startsWith(QLatin1String("ProgSave")) || procedure.startsWith(QLatin1String("ProgGet")))
        return QStringLiteral("Your user name or picture could not be read or kept.");
    return QStringLiteral("The requested action can not be taken.");
}

// The system's error number behind a reason given only in words: the "Reason : " line when the
// detail has one (a take-back adds lines after it), else the detail's end.
int ErrorOfReason(const QString& text) {
    QString detail = text;
    // The last "Reason : " is used. Its line runs up to the next CR LF, or to the end when there
    // is none.
    const qsizetype at = text.lastIndexOf(QLatin1String("Reason : "));
    if (at >= 0) {
        const qsizetype end = text.indexOf(QLatin1String("\r\n"), at);
        // For example, "...Reason : X\r\nPut back ..." gives the detail "Reason : X". With no
        // "Reason : ", the whole text is used.
        detail = text.mid(at, end < 0 ? -1 : end - at);
    }
    static const int known[] = {ENOSPC, EDQUOT,  EROFS,   EACCES, EPERM,        EEXIST, ENOTEMPTY, EISDIR,
                                ENOENT, ENOTDIR, ENOTSUP, ENOSYS, ENAMETOOLONG, EIO,    EXDEV};
    // Each number's C library message is compared against the detail's end, in this order, and the
    // first match wins.
    for (const int error : known)
        if (detail.endsWith(QString::fromLocal8Bit(std::strerror(error))))
            return error;
    // Fixed English endings are tried only after no library message matched.
    if (detail.endsWith(QLatin1String("already exists")))
        return EEXIST;
    if (detail.endsWith(QLatin1String("read-only")))
        return EACCES;
    if (detail.endsWith(QLatin1String("the file has gone")))
        return ENOENT;
    if (detail.endsWith(QLatin1String("while it was being copied")) ||
        detail.endsWith(QLatin1String("and was left where it was")))
        return kFileChanged;
    // 0 means no known kind, and AdviceFor then gives its general advice.
    return 0;
}

// What the user can do about a failure of that kind.
QString AdviceFor(int error) {
    // ELOOP and EBADMSG are never returned by ErrorOfReason, so they arrive only as a systemError
    // passed in directly.
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral(
                "The drive is full. Free some space on it, or choose a Destination on "
                "another drive, then try again.");
        case EROFS:
            return QStringLiteral(
                "The drive can only be read. Choose a Folder on another drive, or make "
                "this one writable, then try again.");
        case EACCES:
        case EPERM:
            return QStringLiteral(
                "You are not allowed to change this file or its Folder: it may be "
                "read-only, locked (immutable) or belong to another user. Change that "
                "with your file manager, or choose another Folder, then try again.");
        case EEXIST:
        case ENOTEMPTY:
        case EISDIR:
            return QStringLiteral(
                "Something of that name is already there, and it is left as it is. "
                "Move or rename it with your file manager, or choose another name or "
                "Destination, then try again.");
        case ENOENT:
        case ENOTDIR:
            return QStringLiteral(
                "A file or Folder named above is not there any more: another program "
                "may have moved, renamed or deleted it. Check the Folders, then try "
                "again.");
        case ENOTSUP:
        case ENOSYS:
            return QStringLiteral(
                "The file system of that drive can not do this. Choose a Folder on "
                "another drive.");
        case ENAMETOOLONG:
            return QStringLiteral("The name is too long for that drive. Choose a shorter name.");
        case ELOOP:
            return QStringLiteral(
                "A symbolic link is given no attributes, and the file it points to, which "
                "may be in another Folder, is not changed through it. Unselect the link, or "
                "set the attributes of that file in its own Folder.");
        case EBADMSG:
            return QStringLiteral(
                "Nothing of the damaged file is lost: it is kept beside the new one, to look "
                "at or delete as you wish.");
        case kFileChanged:
            return QStringLiteral(
                "Another program was writing to the file, so no copy of it was kept and the file is "
                "as that program left it. Let that program finish, then try again.");
        case EIO:
            return QStringLiteral(
                "The drive reported an error while reading or writing. Check the "
                "drive, then try again.");
        default:
            return QStringLiteral(
                "Check the files and Folders named above with your file manager, then "
                "try again.");
    }
}

// A failure of the user's files or drives, in plain words: what could not be done, the file, its
// target and the reason, and what the user can do. The tag stays the request's key, for no reply.
void ShowSystemFailure(const QString& procedure, const QString& detail, int systemError) {
    // The bug detail is cleared so that a later bug box does not repeat it.
    SetDefaultHead();
    S.MessageButtons = QStringLiteral("OK");
    S.MessageInput.clear();
    S.MessageBugDetail.clear();
    S.MessageText = TaskOf(procedure);
    if (!detail.isEmpty())
        S.MessageText += kPara + detail;
    // The advice follows the detail so it can refer to the names given "above".
    S.MessageText += kPara + FailureAdvice(detail, systemError);
    MessageShow(S.MessageHead, S.MessageText, S.MessageButtons, S.MessageInput);
}

}  // namespace

QString FailureAdvice(const QString& detail, int systemError) {
    // A positive systemError wins. Zero or a negative value falls back to reading the detail. For
    // example, 0 with a detail ending in "already exists" gives the EEXIST advice.
    return AdviceFor(systemError > 0 ? systemError : ErrorOfReason(detail));
}

void ReportBug(const char* procedure, const QString& detail, int systemError) {
    // The key is set first so both paths below show the same procedure text.
    S.MessageKey = MessageKeyField::FromText(QStringLiteral("Bug-Quorvan-") + QLatin1String(procedure));
    if (systemError != 0) {
        // Any non-zero error, negative ones included, takes the plain-failure path, where only a
        // positive value is used directly.
        ShowSystemFailure(QLatin1String(procedure), detail, systemError);
        return;
    }
    // MessageShowBug appends this detail to its text and then clears it.
    S.MessageBugDetail = detail;
    MessageShowBug();
}

void ReportStoreNotice(const char* procedure) {
    // An empty notice means nothing to report. A notice is shown as a failure with the EBADMSG
    // advice.
    const QString notice = settingsStore().TakeNotice();
    if (!notice.isEmpty())
        ReportBug(procedure, notice, EBADMSG);
}

QString ProductWebAddress() {
    return QString::fromUtf8(kProductWebAddress);
}

QString BugReportEmail() {
    return QString::fromUtf8(kBugReportEmail);
}

void MessageShowSystem() {
    // The defaults are set before SystemText so that a key can override the head, buttons or
    // input.
    SetDefaultHead();
    S.MessageButtons = QStringLiteral("OK");
    S.MessageInput.clear();
    if (!SystemText(S.MessageKey))
        S.MessageText.clear();
    MessageShow(S.MessageHead, S.MessageText, S.MessageButtons, S.MessageInput);
}

void MessageShowBug() {
    SetDefaultHead();
    S.MessageButtons = QStringLiteral("OK");
    S.MessageInput.clear();
    S.MessageText = QStringLiteral("There was some error.") + kCrlf +
                    QStringLiteral("It will be helpful if you please report it to ") + BugReportEmail() +
                    QStringLiteral(" . Just include the following message in your email :") + kPara +
                    S.MessageKey.text();
    // What failed and why, so that the user can act on it (and the report can say it).
    if (!S.MessageBugDetail.isEmpty())
        S.MessageText += kPara + S.MessageBugDetail;
    // Clearing here keeps one detail from reaching a later box.
    S.MessageBugDetail.clear();
    MessageShow(S.MessageHead, S.MessageText, S.MessageButtons, S.MessageInput);
}

void MessageShowReady() {
    SetDefaultHead();
    S.MessageButtons = QStringLiteral("OK");
    S.MessageInput.clear();
    QString extra;
    // Only IncompleteRen asks Yes or No and only FoundConflict asks OK or Cancel; every other
    // ready key shows OK.
    if (S.MessageKey == MessageId::MessageReadyIncompleteRen) {
        S.MessageButtons = QStringLiteral("YesNo");
    } else if (S.MessageKey == MessageId::MessageReadyFoundConflict) {
        S.MessageButtons = QStringLiteral("OKCancel");
    } else if (S.MessageKey == MessageId::MessageReadyOnlyDigit) {
        extra = QStringLiteral("Only Digits 0 to 9 is allowed.");
    } else if (S.MessageKey == MessageId::MessageReadyOnlyAlpha) {
        extra = QStringLiteral("Only Alphabets A to Z or a to z is allowed.");
    }
    if (!extra.isEmpty())
        S.MessageReadyText = extra + kPara + S.MessageReadyText;
    MessageShow(S.MessageHead, S.MessageReadyText, S.MessageButtons, S.MessageInput);
}

void MessageShowWork() {
    SetDefaultHead();
    S.MessageButtons.clear();
    S.MessageInput.clear();
    // The detail is taken and cleared before WorkText. It is therefore used up even when the key
    // has no work text and nothing is shown.
    const QString detail = S.MessageBugDetail;
    S.MessageBugDetail.clear();
    if (!WorkText(S.MessageKey))
        return;
    // What failed and why, so that the user can act on it.
    if (!detail.isEmpty())
        S.MessageText += kPara + detail;
    // Told boxes leave the buttons empty, so they get OK here.
    if (S.MessageButtons.isEmpty())
        S.MessageButtons = QStringLiteral("OK");
    MessageShow(S.MessageHead, S.MessageText, S.MessageButtons, S.MessageInput);
}

void MessageShow(QString& head, QString& text, QString& buttons, QString& input) {
    MessageBoxRequest r;
    r.head = head;
    r.text = text;
    // The modes are copied because the parameters may refer to request fields that the work and
    // ClearRequest change before this call ends.
    const QString buttonMode = buttons, inputMode = input;
    // The caption names the user only when a real name is saved, meaning one that is neither empty
    // nor kAmblet.
    const bool noName = S.UserName.isEmpty() || S.UserName == kAmblet;
    r.caption = noName ? QStringLiteral("Zantipo") : QStringLiteral("Message For - ") + S.UserName;
    r.okFace = QStringLiteral("OK");
    r.cancelFace = QStringLiteral("Cancel");
    if (buttonMode == QLatin1String("OK")) {
        r.okEnabled = true;
    } else if (buttonMode == QLatin1String("Cancel")) {
        r.cancelEnabled = true;
    } else if (buttonMode == QLatin1String("OKCancel")) {
        r.okEnabled = r.cancelEnabled = true;
    } else if (buttonMode == QLatin1String("YesNo")) {
        r.okEnabled = r.cancelEnabled = true;
        r.okFace = QStringLiteral("Yes");
        r.cancelFace = QStringLiteral("No");
    } else {
        S.MessageReadyText.clear();
        return;
    }
    r.nameInput = inputMode == QLatin1String("Input0");
    r.checkInput = inputMode == QLatin1String("InputCheck");
    // The check box starts from the current SkipUndoWarning.
    r.checked = S.SkipUndoWarning;

    const MessageAnswer answer = windows().ShowMessage(r);
    // The pending choice is stored only when the check box was shown.
    if (r.checkInput)
        S.SkipUndoWarningPending = answer.checked;
    // A key without an id runs no work.
    if (const std::optional<MessageId> key = S.MessageKey.id()) {
        const KeyWork& found = WorkByKey()[static_cast<std::size_t>(*key)];
        // An OK or Yes answer picks the ok work; any other answer picks the cancel work.
        const MessageWork& work = answer.ok ? found.ok : found.cancel;
        if (work)
            work(answer);
    }
    // The request is cleared after the work has run, so the work still sees the request as it was
    // shown.
    ClearRequest();
    S.MessageReadyText.clear();
}

void RegisterMessageWork(std::initializer_list<MessageKeyWork> rows) {
    // A later row for the same key replaces the earlier one. The slot is chosen by the enum's
    // value, which must be below the table's size.
    for (const MessageKeyWork& row : rows)
        WorkByKey()[static_cast<std::size_t>(row.key.id)] = KeyWork{row.ok, row.cancel};
}

}  // namespace qv
