// frmRen: what each box takes. Keys are filtered as they are typed; a paste skips the key filter,
// so every Change checks the whole text again and mends it with the message the key would have got.
#include <QString>

#include "core/message.h"
#include "core/state.h"
#include "criteria/frm_ren.h"
#include "engine/filename.h"

namespace qv {

namespace {

// Paragraph break placed between the parts of a longer message text.
const QString kPara = QStringLiteral("\r\n\r\n");
// Opening paragraph of every CountZeroText message, joined to the rest by kPara.
const QString kZeroFirst = QStringLiteral("This number should not start with a 0 (zero).");
// Key code for Backspace; each KeyPress filter returns early on it, so deleting always works
// whatever the box holds.
constexpr int kBackspace = 8;
// The running number is a 16-bit Integer.
constexpr int kAutoStartMax = 32767;

// Only the ASCII digits 0 to 9 count; digits from other scripts are rejected like any other
// character.
bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Characters a new-name box takes: dollar, hyphen, underscore and ASCII letters and digits. Space
// is not among them, so callers that allow a space must handle it before calling this.
bool IsNewNameChar(char32_t c) {
    return c == '$' || c == '-' || c == '_' || IsDigit(c) || IsLetter(c);
}

// The message is passed through shared state: the key and text are stored in S first, and only
// then is MessageShowReady called, which takes no arguments.
void Ready(MessageId key, const QString& text) {
    S.MessageKey = key;
    S.MessageReadyText = text;
    MessageShowReady();
}

// Like Ready but sets only the key, so the text comes from whatever MessageShowWork shows for that
// key.
void Work(MessageId key) {
    S.MessageKey = key;
    MessageShowWork();
}

// Empty or non-numeric text gives 0, so an emptied box stores 0; for example "12" gives 12 and ""
// gives 0.
int CountValue(const TextBox* box) {
    bool ok = false;
    const int v = box->Text().toInt(&ok);
    return ok ? v : 0;
}

// Built once on the first call and returned by reference, as are the other fixed message texts
// below.
const QString& AutoNumberOnlyText() {
    static const QString t = QStringLiteral(
        "For Auto you can have either Number or Alphabets. Not both and nothing else. Since you have "
        "selected "
        "Number you can have only numbers 0 to 9 in this box. Length of the number that you type in this Box "
        "must "
        "not exceed 5 digits. This will be the starting number. This number will increase by 1 for each "
        "additional "
        "file name.");
    return t;
}

const QString& AutoLetterOnlyText() {
    static const QString t = QStringLiteral(
                                 "For Auto you can have either Number or Alphabets. Not both and nothing "
                                 "else. Since you have selected "
                                 "Letter you can have only Alphabets A to Z or a to z. To get small letters "
                                 "you must check the Small "
                                 "Letter Check Box.") +
                             kPara +
                             QStringLiteral(
                                 "You can have combination of upto 3 Alphabets. This will be the starting "
                                 "Text and will increase for "
                                 "each additional file names in Ascending order.");
    return t;
}

const QString& AutoLeadingZeroText() {
    static const QString t = QStringLiteral(
                                 "You can have starting Auto Number as 0 (zero). But if it is not 0(zero) "
                                 "then the number can not have a "
                                 "starting 0(zero). In this box please type the exact starting number. "
                                 "Length of starting number must not "
                                 "exceed 5 digits.") +
                             kPara +
                             QStringLiteral(
                                 "If you want to add zeros preceding the starting number then please click "
                                 "on Zero Fill Combo Box and "
                                 "select how many zeros you want to add. You can add upto 4 zeros. These "
                                 "will be added automatically, "
                                 "there is no need to type these.");
    return t;
}

// Built on each call from kAutoStartMax, giving "The starting Auto Number can not be higher than
// 32767."
QString AutoTooHighText() {
    return QStringLiteral("The starting Auto Number can not be higher than ") +
           QString::number(kAutoStartMax) + QStringLiteral(".");
}

const QString& IncludeSpaceText() {
    static const QString t = QStringLiteral(
        "Normally space can not be included in this text. To include Space please check the Include Space "
        "Check "
        "Box.");
    return t;
}

const QString& ExtensionText() {
    static const QString t = QStringLiteral(
        "In new Extension you can use only Alphabets and Digits 0 to 9. Space or any other Character can not "
        "be "
        "included.");
    return t;
}

// The text with the box's selection replaced by one typed character.
QString AfterKey(const TextBox* box, int key) {
    // The key code is taken as one Unicode code point, so a key above the 16-bit range still
    // becomes a single character.
    const char32_t cp = static_cast<char32_t>(key);
    QString t = box->Text();
    // With a selection the character replaces it, and with none it is inserted at the caret: for
    // "123" with start 1 and length 1, key '9' gives "193".
    t.replace(box->SelStart(), box->SelLength(), QString::fromUcs4(&cp, 1));
    return t;
}

}  // namespace

// ---- count boxes ---------------------------------------------------------------------------------

using criteria::AutoPlace;
using criteria::InsertPlace;
using criteria::PositionAt;
using criteria::RemoveKind;
using criteria::ReplaceKind;

namespace {

// w1 is the word placed next to the character count ("before" or "after"). w2 is the end of the
// name that a zero count falls back to.
struct Sides {
    QString w1, w2;
};

// Before gives ("before", "end") and after gives ("after", "start"): for example, inserting before
// zero characters counted from the end puts the text at the end.
Sides SidesFor(bool before) {
    return before ? Sides{QStringLiteral("before"), QStringLiteral("end")}
                  : Sides{QStringLiteral("after"), QStringLiteral("start")};
}

}  // namespace

// Picks the "digits only" message by comparing box against each count box in turn, and fills in
// the side word from the place chosen in S for that operation.
QString FrmRen::CountDigitText(const TextBox* box) const {
    if (box == TextInsertAfterNumChar) {
        const QString w1 =
            SidesFor(PositionAt<InsertPlace>(S.EditInsertPlace) == InsertPlace::BeforeNumChars).w1;
        return QStringLiteral("You have selected to Insert a Text in the file names ") + w1 +
               QStringLiteral(
                   " a selected number of Character. In this box type only the number of Character ") +
               w1 + QStringLiteral(" which you want to Insert the Text.");
    }
    if (box == TextAutoAfterNumChar) {
        const QString w1 =
            SidesFor(PositionAt<AutoPlace>(S.EditAutoPlaceIndex) == AutoPlace::BeforeNumChars).w1;
        // An EditAutoType of 2 selects the letter wording; any other value gets the number
        // wording.
        const QString k = S.EditAutoType == 2 ? QStringLiteral("Letter") : QStringLiteral("Nmber");
        return QStringLiteral("You have selected to insert Auto ") + k +
               QStringLiteral(" in the file names ") + w1 +
               QStringLiteral(
                   " a selected number of Character. In this box type only the number of Character ") +
               w1 + QStringLiteral(" which you want to insert Auto ") + k + QStringLiteral(".");
    }
    // Both Remove place boxes share one text. The side is "before" when the chosen RemoveKind is
    // BeforeNumChars or CharBeforeNumChars, and "after" for any other kind.
    if (box == TextRemoveAfterNumChar || box == TextRemoveCharAfterNumChar) {
        const bool chars = box == TextRemoveCharAfterNumChar;
        using enum RemoveKind;
        const RemoveKind k = PositionAt<RemoveKind>(S.EditRemoveKind);
        const QString w1 = SidesFor(k == BeforeNumChars || k == CharBeforeNumChars).w1;
        return QStringLiteral("You have selected to Remove ") +
               (chars ? QStringLiteral("a number of Character ") : QStringLiteral("everything ")) + w1 +
               QStringLiteral(
                   " a selected number of Character. In this box type only the number of Character ") +
               w1 + QStringLiteral(" which you want to Remove.");
    }
    if (box == TextReplaceAfterNumChar || box == TextReplaceCharAfterNumChar) {
        const bool chars = box == TextReplaceCharAfterNumChar;
        using enum ReplaceKind;
        const ReplaceKind k = PositionAt<ReplaceKind>(S.EditReplaceKind);
        const QString w1 = SidesFor(k == BeforeNumChars || k == CharBeforeNumChars).w1;
        return QStringLiteral("You have selected to Replace ") +
               (chars ? QStringLiteral("a number of Character ") : QStringLiteral("everything ")) + w1 +
               QStringLiteral(
                   " a selected number of Character. In this box type only the number of Character ") +
               w1 + QStringLiteral(" which you want to Replace.");
    }
    // Any box not matched above lands here: TextRemoveNumChar gets the Remove wording and every
    // other box gets Replace.
    const QString op = box == TextRemoveNumChar ? QStringLiteral("Remove") : QStringLiteral("Replace");
    return QStringLiteral("You have selected to ") + op +
           QStringLiteral(
               " a number of Character. Type in the box the number of Character that you want to ") +
           op + QStringLiteral(".");
}

// Message for a count that would start with zero. It opens with kZeroFirst, then explains for the
// matched box why a count of zero is refused and, where there is one, the plain option that gives
// that effect.
QString FrmRen::CountZeroText(const TextBox* box) const {
    if (box == TextInsertAfterNumChar) {
        const Sides s = SidesFor(PositionAt<InsertPlace>(S.EditInsertPlace) == InsertPlace::BeforeNumChars);
        return kZeroFirst + kPara + QStringLiteral("You have selected to Insert a Text in the file names ") +
               s.w1 +
               QStringLiteral(
                   " a selected number of Character. Number of Character must be higher than zero.") +
               kPara + QStringLiteral("Inserting ") + s.w1 +
               QStringLiteral(" 0(zero) Character will insert at ") + s.w2 +
               QStringLiteral(" of file names. If you want exactly that then select that option instead.");
    }
    if (box == TextAutoAfterNumChar) {
        const Sides s = SidesFor(PositionAt<AutoPlace>(S.EditAutoPlaceIndex) == AutoPlace::BeforeNumChars);
        const QString k = S.EditAutoType == 2 ? QStringLiteral("Letter") : QStringLiteral("Nmber");
        return kZeroFirst + kPara + QStringLiteral("You have selected to insert Auto ") + k +
               QStringLiteral(" in the file names ") + s.w1 +
               QStringLiteral(
                   " a selected number of Character. Number of Character must be higher than zero.") +
               kPara + QStringLiteral("Selecting 0 (zero) will insert it at ") + s.w2 +
               QStringLiteral(" of file names. If you want exactly that then select that option instead.");
    }
    // This branch uses only w1, and its side is "before" only for RemoveKind::BeforeNumChars.
    if (box == TextRemoveAfterNumChar) {
        const QString w1 =
            SidesFor(PositionAt<RemoveKind>(S.EditRemoveKind) == RemoveKind::BeforeNumChars).w1;
        return kZeroFirst + kPara + QStringLiteral("You have selected to Remove everything ") + w1 +
               QStringLiteral(" a selected number of Character. Number of Character ") + w1 +
               QStringLiteral(" which you want to Remove must be higher than zero. Replacing everything ") +
               w1 + QStringLiteral(" zero Character will Remove the file names which is not allowed.") +
               kPara +
               QStringLiteral(
                   "If you want to Replace file names with a new name then in Replace select File Name "
                   "option "
                   "instead.");
    }
    if (box == TextRemoveCharAfterNumChar) {
        using enum RemoveKind;
        const RemoveKind k = PositionAt<RemoveKind>(S.EditRemoveKind);
        const Sides s = SidesFor(k == BeforeNumChars || k == CharBeforeNumChars);
        return kZeroFirst + kPara + QStringLiteral("You have selected to Remove a number of Character ") +
               s.w1 + QStringLiteral(" a selected number of Character. Number of Character ") + s.w1 +
               QStringLiteral(" which you want to Remove must be higher than zero.") + kPara +
               QStringLiteral("Removing ") + s.w1 + QStringLiteral(" zero Character will Remove from ") +
               s.w2 +
               QStringLiteral(" of file names. If you want exactly that then select that option instead.");
    }
    if (box == TextReplaceAfterNumChar) {
        const QString w1 =
            SidesFor(PositionAt<ReplaceKind>(S.EditReplaceKind) == ReplaceKind::BeforeNumChars).w1;
        return kZeroFirst + kPara + QStringLiteral("You have selected to Replace everything ") + w1 +
               QStringLiteral(" a selected number of Character. Number of Character ") + w1 +
               QStringLiteral(" which you want to Replace must be higher than zero.") + kPara +
               QStringLiteral("Replacing everything ") + w1 +
               QStringLiteral(
                   " zero Character will Replace the file names. If you want exactly that then select that "
                   "option "
                   "instead.");
    }
    if (box == TextReplaceCharAfterNumChar) {
        using enum ReplaceKind;
        const ReplaceKind k = PositionAt<ReplaceKind>(S.EditReplaceKind);
        const Sides s = SidesFor(k == BeforeNumChars || k == CharBeforeNumChars);
        return kZeroFirst + kPara + QStringLiteral("You have selected to Replace a number of Character ") +
               s.w1 + QStringLiteral(" a selected number of Character. Number of Character ") + s.w1 +
               QStringLiteral(" which you want to Replace must be higher than zero.") + kPara +
               QStringLiteral("Replacing ") + s.w1 + QStringLiteral(" zero Character will Replace from ") +
               s.w2 +
               QStringLiteral(" of file names. If you want exactly that then select that option instead.");
    }
    // As in CountDigitText, only TextRemoveNumChar gets Remove here; every other box gets Replace.
    const QString op = box == TextRemoveNumChar ? QStringLiteral("Remove") : QStringLiteral("Replace");
    return kZeroFirst + kPara + QStringLiteral("You have selected to ") + op +
           QStringLiteral(" a number of Character. Number of Character that you want to ") + op +
           QStringLiteral(
               " must be higher than zero. Type in the box the number of Character that you want to ") +
           op + QStringLiteral(".");
}

// Setting key to 0 swallows the keystroke. A non-digit is refused with the digits message, and a
// '0' typed into an empty box is refused with the zero message.
void FrmRen::CountKeyPress(TextBox* box, int& key) {
    if (key == kBackspace)
        return;
    if (!IsDigit(static_cast<char32_t>(key))) {
        key = 0;
        Ready(MessageId::MessageReadyOnlyDigit, CountDigitText(box));
        return;
    }
    // Only an empty box is tested, not the caret position. So "5" with the caret before it still
    // takes '0' and becomes "05", and CountChange then strips that leading zero.
    if (key == '0' && box->Text().isEmpty()) {
        key = 0;
        Ready(MessageId::MessageNoLeadingZero, CountZeroText(box));
    }
}

// A count holds at most two digits and never starts with a zero. False when the text had to be
// mended (the mended text has then been written, and its own Change has stored it).
bool FrmRen::CountChange(TextBox* box) {
    // Worked case: "a0123" keeps digits "0123" (foreign), skips one zero, takes "12", writes it
    // and shows the digits message. "123" becomes "12" with no message, because truncation alone
    // is silent.
    const QString t = box->Text();
    QString digits;
    for (char32_t c : t.toUcs4())
        if (IsDigit(c))
            digits += QChar(static_cast<char16_t>(c));
    // Any dropped character makes the sizes differ, since each kept digit is one UTF-16 unit.
    const bool foreign = digits.size() != t.size();
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits[zeros] == u'0') ++zeros;
    // Strips every leading zero, so "0" and "00" both mend to an empty box, which CountValue later
    // reads as 0.
    QString fixed = digits.mid(zeros).left(2);
    if (fixed == t)
        return true;
    Put(box, fixed);
    // The caret goes to the end of the mended text so typing continues after it.
    box->SetSelStart(static_cast<int>(fixed.size()));
    // A foreign character takes priority over a leading zero when choosing the one message shown.
    if (foreign)
        Ready(MessageId::MessageReadyOnlyDigit, CountDigitText(box));
    else if (zeros > 0)
        Ready(MessageId::MessageNoLeadingZero, CountZeroText(box));
    return false;
}

// ---- the auto start box --------------------------------------------------------------------------

void FrmRen::AutoStartKeyPress(int& key) {
    // Only Auto types 1 (number) and 2 (letter) filter keys; with any other EditAutoType every key
    // passes.
    if (key == kBackspace)
        return;
    const char32_t c = static_cast<char32_t>(key);
    if (S.EditAutoType == 1) {
        if (!IsDigit(c)) {
            key = 0;
            Ready(MessageId::MessageReadyOnlyDigit, AutoNumberOnlyText());
        } else if (AfterKey(TextAutoStart, key).toInt() > kAutoStartMax) {
            key = 0;
            Ready(MessageId::MessageOnlyReadyMsg, AutoTooHighText());
        }
    } else if (S.EditAutoType == 2) {
        // A CheckAutoLetter value of 1 asks for small letters.
        const bool small = CheckAutoLetter->Value() == 1;
        if (c >= 'A' && c <= 'Z') {
            // ASCII upper and lower case letters differ by 32, so 'A' (65) becomes 'a' (97) and
            // back.
            if (small)
                key += 32;
        } else if (c >= 'a' && c <= 'z') {
            if (!small)
                key -= 32;
        } else {
            key = 0;
            Ready(MessageId::MessageReadyOnlyAlpha, AutoLetterOnlyText());
        }
    }
}

// Checks the whole text after a paste or key. S.EditAutoStart and autoStartAccepted_ change only
// when the text passes unchanged, and each mending path returns without storing.
void FrmRen::TextAutoStart_Change() {
    const QString t = TextAutoStart->Text();
    if (S.EditAutoType == 1 && !t.isEmpty()) {
        QString digits;
        for (QChar c : t)
            if (IsDigit(c.unicode()))
                digits += c;
        if (digits != t) {
            // Non-digits are dropped and at most five digits are kept, matching the five-digit
            // limit in the number message.
            Put(TextAutoStart, digits.left(5));
            Ready(MessageId::MessageReadyOnlyDigit, AutoNumberOnlyText());
            return;
        }
        bool ok = false;
        // toInt fails on text too large for an int, so an overlong run of digits also lands in the
        // branch below.
        const int v = t.toInt(&ok);
        if (!ok || v > kAutoStartMax || t.size() > 5) {
            // Refused whole, as the key that went past the limit would have been.
            const bool acceptedFits = autoStartAccepted_.toInt() <= kAutoStartMax &&
                                      autoStartAccepted_.size() <= 5 && autoStartAccepted_ != t;
            Put(TextAutoStart, acceptedFits ? autoStartAccepted_ : QString());
            Ready(MessageId::MessageOnlyReadyMsg, AutoTooHighText());
            return;
        }
        // A lone "0" is allowed. "007" parses to 7 and is written back as "7" with the
        // leading-zero message.
        if (t.size() > 1 && t.front() == u'0') {
            Ready(MessageId::MessageOnlyReadyMsg, AutoLeadingZeroText());
            const QString plain = QString::number(v);
            Put(TextAutoStart, plain);
            TextAutoStart->SetSelStart(static_cast<int>(plain.size()));
            return;
        }
    } else if (S.EditAutoType == 2 && !t.isEmpty()) {
        // Letters are forced to the case set by CheckAutoLetter, other characters are dropped, and
        // at most three are kept. So "ab1c" with small letters off becomes "ABC" with the letters
        // message.
        const bool small = CheckAutoLetter->Value() == 1;
        QString letters;
        bool foreign = false;
        for (QChar c : t) {
            if (IsLetter(c.unicode()))
                letters += small ? c.toLower() : c.toUpper();
            else
                foreign = true;
        }
        letters = letters.left(3);
        if (letters != t) {
            Put(TextAutoStart, letters);
            TextAutoStart->SetSelStart(static_cast<int>(letters.size()));
            // A change of case or a cut to three letters alone mends the text silently.
            if (foreign)
                Ready(MessageId::MessageReadyOnlyAlpha, AutoLetterOnlyText());
            return;
        }
    }
    // Reached by valid text, by an empty box, or by an Auto type other than 1 or 2.
    // autoStartAccepted_ keeps this text as the point the too-high branch reverts to.
    S.EditAutoStart = t;
    autoStartAccepted_ = t;
}

// ---- new-name text boxes -------------------------------------------------------------------------

void FrmRen::NewTextKeyPress(TextBox* box, bool spaceAllowed, int& key) {
    (void)box;
    // box is not used; the rule depends only on the key and on whether space is allowed.
    if (key == kBackspace)
        return;
    // A space is settled here, because IsNewNameChar would refuse it even when spaces are allowed.
    if (key == ' ') {
        if (!spaceAllowed) {
            key = 0;
            Ready(MessageId::MessageReadyIncludeSpace, IncludeSpaceText());
        }
        return;
    }
    if (!IsNewNameChar(static_cast<char32_t>(key))) {
        key = 0;
        // Other refused characters go through Work, so the shown text is whatever that message key
        // carries.
        Work(MessageId::MessageNewNameChars);
    }
}

// Only the characters a key may add, at most maxChars of them (0: no limit). False when mended.
bool FrmRen::NewTextChange(TextBox* box, bool spaceAllowed, int maxChars) {
    const QString t = box->Text();
    QString kept;
    bool space = false, other = false;
    // Counts whether a refused space or another refused character was seen, so the message can
    // match the cause.
    for (char32_t c : t.toUcs4()) {
        if (c == ' ' && !spaceAllowed)
            space = true;
        else if (c != ' ' && !IsNewNameChar(c))
            other = true;
        else
            kept += QChar(static_cast<char16_t>(c));
    }
    if (maxChars > 0)
        kept = CharLeft(kept, maxChars);
    if (kept == t)
        return true;
    Put(box, kept);
    box->SetSelStart(static_cast<int>(kept.size()));
    // A foreign character outranks a refused space when choosing the message; a cut to maxChars
    // alone shows none.
    if (other)
        Work(MessageId::MessageNewNameChars);
    else if (space)
        Ready(MessageId::MessageReadyIncludeSpace, IncludeSpaceText());
    return false;
}

// Only ASCII letters and digits are let through; length is not checked at key time, and the Change
// handler cuts the text to seven.
void FrmRen::TextExt_KeyPress(int& key) {
    if (key == kBackspace)
        return;
    const char32_t c = static_cast<char32_t>(key);
    if (!IsDigit(c) && !IsLetter(c)) {
        key = 0;
        Ready(MessageId::MessageOnlyReadyMsg, ExtensionText());
    }
}

// Place strings take any character a user can type; a pasted control character (a line break, a
// NUL) could never be in a file name, so it is dropped. False when mended.
bool FrmRen::StringChange(TextBox* box) {
    const QString t = box->Text();
    QString kept;
    // Drops code points below 32 and DEL (127) with no message and no caret move; everything else,
    // spaces included, is kept.
    for (char32_t c : t.toUcs4())
        if (c >= 32 && c != 127)
            kept += QString::fromUcs4(&c, 1);
    if (kept == t)
        return true;
    Put(box, kept);
    return false;
}

void FrmRen::AddSpaceClick(CheckBox* check, TextBox* box, bool& pending) {
    // The check state (1 meaning checked) is written straight into the shared flag, which the
    // new-text filters read on each key and Change.
    pending = check->Value() == 1;
    // Unchecking removes every space already in the box, so the text keeps to the rule that has
    // just been set.
    if (!pending && !box->Text().isEmpty()) {
        QString stripped = box->Text();
        stripped.remove(u' ');
        Put(box, stripped);
    }
    // Focus goes back to the text box after the click.
    Focus(box);
}

// ---- wiring --------------------------------------------------------------------------------------

void FrmRen::WireRules() {
    // One row per count box: the int field in S that receives the value, and the chain method run
    // after it is stored.
    struct Count {
        TextBox* box;
        int* pending;
        void (FrmRen::*chain)();
    };
    const Count counts[] = {
        {TextInsertAfterNumChar, &S.InsertNPending, &FrmRen::InsertChain},
        {TextReplaceAfterNumChar, &S.ReplaceNPending, &FrmRen::ReplaceChain},
        {TextReplaceCharAfterNumChar, &S.ReplaceCharNPending, &FrmRen::ReplaceChain},
        {TextReplaceNumChar, &S.ReplaceCharCountPending, &FrmRen::ReplaceChain},
        {TextRemoveAfterNumChar, &S.EditRemoveAfterNumChars, &FrmRen::RemoveChain},
        {TextRemoveCharAfterNumChar, &S.EditRemoveCharAfterNumChars, &FrmRen::RemoveChain},
        {TextRemoveNumChar, &S.EditRemoveNumChars, &FrmRen::RemoveChain},
        {TextAutoAfterNumChar, &S.EditAutoNumChars, &FrmRen::AutoChain},
    };
    for (const Count& c : counts) {
        // The box pointer is captured by value, so each lambda keeps its own box after the loop.
        c.box->KeyPress = [this, box = c.box](int& key) { CountKeyPress(box, key); };
        // The value is stored and the chain run only when CountChange accepts the text unchanged.
        // A mended text returns here and waits for its own Change to do both.
        c.box->Change = [this, c] {
            if (!CountChange(c.box))
                return;
            *c.pending = CountValue(c.box);
            (this->*c.chain)();
        };
    }

    // Place-string rows: the QString field in S that takes the text and the chain to run after it.
    struct Str {
        TextBox* box;
        QString* pending;
        void (FrmRen::*chain)();
    };
    const Str strings[] = {
        {TextInsertAfterString, &S.InsertStringPending, &FrmRen::InsertChain},
        {TextReplaceString, &S.ReplaceStringPending, &FrmRen::ReplaceChain},
        {TextReplaceAfterString, &S.ReplacePlaceStringPending, &FrmRen::ReplaceChain},
        {TextReplaceCharAfterString, &S.ReplaceCharStringPending, &FrmRen::ReplaceChain},
        {TextRemoveString, &S.EditRemoveString, &FrmRen::RemoveChain},
        {TextRemoveAfterString, &S.EditRemoveAfterString, &FrmRen::RemoveChain},
        {TextRemoveCharAfterString, &S.EditRemoveCharAfterString, &FrmRen::RemoveChain},
        {TextAutoAfterString, &S.EditAutoString, &FrmRen::AutoChain},
    };
    for (const Str& s : strings) {
        // Same pattern as the count boxes, with StringChange dropping control characters before
        // the text is stored.
        s.box->Change = [this, s] {
            if (!StringChange(s.box))
                return;
            *s.pending = s.box->Text();
            (this->*s.chain)();
        };
    }
    TextHandleThis->Change = [this] { TextHandleThis_Change(); };

    // New-name rows: the text field in S, the flag that says whether spaces are allowed, the check
    // box that sets it, and the length limit (0 for none).
    struct NewText {
        TextBox* box;
        QString* pending;
        bool* spaceAllowed;
        CheckBox* check;
        int maxChars;
    };
    const NewText texts[] = {
        {TextInsertThis, &S.InsertTextPending, &S.InsertAddSpacePending, CheckInsertAddSpace, 0},
        {TextReplaceWith, &S.ReplaceWithPending, &S.ReplaceAddSpacePending, CheckReplaceAddSpace, 0},
        {TextSpaceWith, &S.SpaceWithPending, &S.SpaceAddSpacePending, CheckSpaceAddSpace, 8},
        {TextHandleWith, &S.HandleWithPending, &S.HandleAddSpacePending, CheckHandleAddSpace, 8},
    };
    for (const NewText& n : texts) {
        // *spaceAllowed is read on each key rather than captured, so a click on the check box
        // takes effect at once.
        n.box->KeyPress = [this, n](int& key) { NewTextKeyPress(n.box, *n.spaceAllowed, key); };
        // Unlike the other tables, no chain is run here; the accepted text is only stored.
        n.box->Change = [this, n] {
            if (!NewTextChange(n.box, *n.spaceAllowed, n.maxChars))
                return;
            *n.pending = n.box->Text();
        };
        // The check box, its text box and the shared flag are tied together in this one Click.
        n.check->Click = [this, n] { AddSpaceClick(n.check, n.box, *n.spaceAllowed); };
    }

    TextExt->KeyPress = [this](int& key) { TextExt_KeyPress(key); };
    // The extension box keeps ASCII letters and digits and at most seven of them. Only foreign
    // characters bring a message; a cut to length is silent.
    TextExt->Change = [this] {
        const QString t = TextExt->Text();
        QString kept;
        bool foreign = false;
        for (QChar c : t) {
            if (IsDigit(c.unicode()) || IsLetter(c.unicode()))
                kept += c;
            else
                foreign = true;
        }
        kept = kept.left(7);
        if (kept != t) {
            Put(TextExt, kept);
            TextExt->SetSelStart(static_cast<int>(kept.size()));
            if (foreign)
                Ready(MessageId::MessageOnlyReadyMsg, ExtensionText());
            return;
        }
        // Only unchanged text reaches S.ExtNewPending; mended text returns above without storing.
        S.ExtNewPending = t;
    };

    // Auto start keys depend on EditAutoType and on the small-letter check, both read when each
    // key arrives.
    TextAutoStart->KeyPress = [this](int& key) { AutoStartKeyPress(key); };
    TextAutoStart->Change = [this] { TextAutoStart_Change(); };
}

}  // namespace qv
