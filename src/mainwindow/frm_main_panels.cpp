// The handlers of the panels' controls: File Selection, Action, Options, the priority lists and the
// reset row. They write a pending field and ask the panel controller to prepare the panel again, or
// hand the open panel's key over to be committed or cancelled; the selection boxes keep their input
// rules here.

#include "core/message.h"
#include "core/panel_calls.h"
#include "core/state.h"
#include "criteria/criteria.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/panels.h"

namespace qv {

using panels::kAskExtension;
using panels::kAskNumber;
using panels::kAskString;

namespace {

// The selection's numbers are 16-bit: a larger one would make the settings file read as damaged.
constexpr int kNumberLimit = 32767;
constexpr Colour kRed = 255;
constexpr Colour kButtonText = 0x80000012;

const QString kCrLf2 = QStringLiteral("\r\n\r\n");

// Writes the tag into the shared state before calling SetNullByTag, which takes its work from
// S.SetNullKey. The order matters: calling first would act on whatever tag an earlier handler left
// there.
void Tag(SetNullId tag) {
    S.SetNullKey = tag;
    SetNullByTag();
}

// Same pattern as Tag: S.SetButKey must hold the key before SetButtons runs, because SetButtons
// reads its scope from it.
void Refresh(SetButId key) {
    S.SetButKey = key;
    SetButtons();
}

// Commits a panel by key. S.PanelKey is set first so that SetValueByKey works on this panel, not
// on whichever one was open before.
void Apply(PanelId key) {
    S.PanelKey = key;
    SetValueByKey();
}

// The key and text both go into shared state before MessageShowReady, so the message shown is
// always the pair written here.
void Ready(MessageId key, const QString& text) {
    S.MessageKey = key;
    S.MessageReadyText = text;
    MessageShowReady();
}

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The value of a text of digits, or -1 past the limit. An empty text is 0.
int NumberOf(const QString& digits) {
    qsizetype i = 0;
    while (i < digits.size() && digits.at(i) == QLatin1Char('0')) ++i;
    const QString significant = digits.mid(i);
    if (significant.size() > 5)
        return -1;
    const int n = significant.isEmpty() ? 0 : significant.toInt();
    return n > kNumberLimit ? -1 : n;
}

// The box's text after this key, typed over the selection.
QString AfterKey(const TextBox& box, QChar c) {
    // Example: text "12" with the caret at 1 and nothing selected, key '3', gives "132". SelStart
    // is clamped to the text's length, and mid past the end yields an empty tail.
    const QString t = box.Text();
    const int start = std::clamp(box.SelStart(), 0, static_cast<int>(t.size()));
    return t.left(start) + c + t.mid(start + box.SelLength());
}

void RefuseTooLarge() {
    Ready(MessageId::MessageOnlyReadyMsg,
          QStringLiteral("The number in this box can not be higher than 32767."));
}

// What a number box does with a digit key: false (and the key swallowed) when it would take the
// value past the limit.
bool DigitFits(const TextBox& box, int& keyAscii) {
    // Example: the box holds "3276" and '8' is typed at the end. NumberOf("32768") is -1, so
    // keyAscii becomes 0 and the box never sees the key.
    if (NumberOf(AfterKey(box, QChar(keyAscii))) >= 0)
        return true;
    keyAscii = 0;
    RefuseTooLarge();
    return false;
}

// A text that did not come through KeyPress (a paste): anything but digits is taken out, and a value
// past the limit puts the last accepted text back. True when the box was rewritten; its Change has
// then run again with the repaired text.
bool RepairPasted(TextBox* box, const QString& digitRule, const QString& accepted) {
    // Example: a paste leaves "1a2". The digits "12" differ from the text, so the box is set to
    // "12" and its Change runs again. On that second pass the text is all digits, so only the
    // limit check applies.
    const QString text = box->Text();
    QString digits;
    for (QChar c : text)
        if (IsDigit(c))
            digits += c;
    if (digits != text) {
        Ready(MessageId::MessageReadyOnlyDigit, digitRule);
        box->SetText(digits);
        return true;
    }
    // The text is all digits but over the limit, for instance "99999". The box goes back to the
    // caller's last accepted text rather than to a clipped value.
    if (NumberOf(digits) < 0) {
        RefuseTooLarge();
        box->SetText(accepted);
        return true;
    }
    return false;
}

void CaretToEnd(TextBox* box) {
    // Called after a handler rewrites a box's text, so that further typing continues after the
    // last digit.
    box->SetSelStart(static_cast<int>(box->Text().size()));
}

const QString& MaxDigitRule() {
    // Function-local statics are built once, on first call, and shared by every later KeyPress and
    // Change of the same box.
    static const QString rule =
        QStringLiteral(
            "This box accept only digits. For auto file selection you can set a limit for maximum "
            "files to be selected by typing that number in this box.") +
        kCrLf2 + QStringLiteral("If you do not want a limit then type 0 (zero) or clear the box.");
    return rule;
}

const QString& NumberDigitRule() {
    static const QString rule = QStringLiteral(
        "In this box you need to type the number of files that you want to be selected by the Program "
        "automatically. Please use only digits to type that number.");
    return rule;
}

const QString& SkipDigitRule() {
    static const QString rule =
        QStringLiteral(
            "Program will select files in your current working Folder automatically according to "
            "your set criteria. Program can skip a number of files (whatever number you type in "
            "this box) before starting selection.") +
        kCrLf2 +
        QStringLiteral(
            "If you want to skip some files then please type that number in this box using only "
            "digits.");
    return rule;
}

}  // namespace

void FrmMain::WirePanelHandlers() {
    WireSelectionChoiceHandlers();
    WireSelectionBoxHandlers();
    WireActionHandlers();
    WireOptionsMarkHandlers();
    WireOptionsCheckHandlers();
    WireOptionsCommitHandlers();
    WirePriorityHandlers();
    WireResetRowHandlers();
}

// File Selection: the panel's button, its kinds and its switches.
void FrmMain::WireSelectionChoiceHandlers() {
    // Each option button's lambda captures its own index by value. A click stores that index as
    // the pending kind and asks for the Selection panel to be prepared again.
    CommandSelection->Click = [this] { CommandSelection_Click(); };
    for (OptionButton* o : OptionSelection.items()) {
        const int i = o->Index();
        o->Click = [i] {
            S.EditSelKind = i;
            Tag(SetNullId::setNullIndexSelection);
        };
    }
    for (OptionButton* o : OptionSelectionNum.items()) {
        const int i = o->Index();
        o->Click = [i] {
            S.EditSelNumKind = i;
            Tag(SetNullId::setNullNumIndexNumSelection);
        };
    }
    CheckSelectionKeep->Click = [this] {
        S.SelKeepPending = CheckSelectionKeep->Value() == 1;
        Tag(SetNullId::setNullSelectionOK);
    };
    CheckSelectionSensitive->Click = [this] {
        // With an empty search string there is nothing to commit, so OK is switched off instead of
        // the panel being prepared again.
        S.SelCaseSensitivePending = CheckSelectionSensitive->Value() == 1;
        if (!TextSelectionString->Text().isEmpty())
            Tag(SetNullId::setNullSelectionOK);
        else
            CommandSelectionOK->SetEnabled(false);
    };
}

// File Selection: its boxes, and the OK and Cancel they lead to.
void FrmMain::WireSelectionBoxHandlers() {
    TextSelectionMaxFile->Change = [this] { TextSelectionMaxFile_Change(); };
    TextSelectionMaxFile->KeyPress = [this](int& k) { TextSelectionMaxFile_KeyPress(k); };
    TextSelectionNumFile->Change = [this] { TextSelectionNumFile_Change(); };
    TextSelectionNumFile->KeyPress = [this](int& k) { TextSelectionNumFile_KeyPress(k); };
    TextSelectionNumFile->LostFocus = [this] {
        // The number prompt comes back when the box is left with no positive pending number, which
        // is the state in which TextSelectionNumFile_Change stored 0.
        LabelSelectionAsk->SetCaption(S.SelNumberPending >= 1 ? QString() : kAskNumber);
    };
    TextSelectionNumSkip->Change = [this] { TextSelectionNumSkip_Change(); };
    TextSelectionNumSkip->KeyPress = [this](int& k) { TextSelectionNumSkip_KeyPress(k); };
    TextSelectionString->Change = [this] { TextSelectionString_Change(); };
    TextSelectionString->KeyPress = [this](int& k) {
        // Setting k to 0 swallows the key. Escape stands for the Cancel button and Enter for OK,
        // and Enter presses OK only when the box has text and OK is enabled.
        if (k == 27) {
            k = 0;
            PressAsKey(*CommandSelectionCancel);
            return;
        }
        if (k != 13)
            return;
        k = 0;
        if (!TextSelectionString->Text().isEmpty() && CommandSelectionOK->Enabled())
            PressAsKey(*CommandSelectionOK);
    };
    TextSelectionString->LostFocus = [this] {
        // Kind 2 prompts for a string and kind 3 for an extension. Any other kind leaves the
        // caption as it is.
        if (S.EditSelKind == 2)
            LabelSelectionAsk->SetCaption(S.SelStringPending.isEmpty() ? kAskString : QString());
        else if (S.EditSelKind == 3)
            LabelSelectionAsk->SetCaption(S.SelExtensionPending.isEmpty() ? kAskExtension : QString());
    };
    CommandSelectionOK->Click = [this] { CommandSelectionOK_Click(); };
    CommandSelectionCancel->Click = [this] {
        PictureMain->SetFocus();
        panels::SetValueCancel();
    };
}

void FrmMain::WireActionHandlers() {
    CommandAction->Click = [this] { CommandAction_Click(); };
    for (OptionButton* o : OptionAction.items()) {
        const int i = o->Index();
        o->Click = [i] {
            S.EditActionIndex = i;
            Tag(SetNullId::setNullIndexAction);
        };
    }
    CheckActionMode->Click = [this] {
        // The pending review mode is kept as 1 or 0, not as a bool.
        S.ReviewModePending = CheckActionMode->Value() == 1 ? 1 : 0;
        Tag(SetNullId::setNullIndexAction);
    };
    CheckActionOverwrite->Click = [this] {
        S.OverwritePending = CheckActionOverwrite->Value() == 1;
        Tag(SetNullId::setNullIndexAction);
    };
    for (OptionButton* o : OptionAttribute.items()) {
        const int i = o->Index();
        o->Click = [this, i] {
            S.EditActionAttribute = i;
            // Attribute index 0 shows the requirement caption, and any other index clears it.
            // Either way, only the Action buttons are refreshed; nothing is committed here.
            LabelActionMust->SetCaption(i != 0 ? QString()
                                               : QStringLiteral("Must select an Attribute to Set Attribute"));
            Refresh(SetButId::setButOnlyAction);
        };
    }
    CommandActionBrowse->Click = [this] { CommandActionBrowse_Click(); };
    CommandActionOK->Click = [this] {
        PictureMain->SetFocus();
        // The folder dialog decides first; the panel stays as it is behind it.
        if (S.MoveDestinationMode)
            return;
        SetValueByKey();
    };
    CommandActionCancel->Click = [this] {
        PictureMain->SetFocus();
        // While the destination dialog is pending, Cancel only moves focus, so the move mode is
        // not cut off under the dialog.
        if (S.MoveDestinationMode)
            return;
        panels::SetValueCancel();
    };
}

// Options: the panel's button and its weighted marks.
void FrmMain::WireOptionsMarkHandlers() {
    CommandRigidity->Click = [this] {
        // The panel's own button toggles it: a second click while Options is open cancels. It does
        // not open while S.ViewLocked is set.
        PictureMain->SetFocus();
        if (S.PanelKey == PanelId::Options) {
            panels::SetValueCancel();
            return;
        }
        if (S.ViewLocked)
            return;
        OpenPanel(PanelId::Options, SetNullId::setNullRigidity);
    };
    const std::pair<ControlArray<OptionButton>*, int*> marks[] = {
        {&OptionInsertRigid, &S.WeightInsertRigid},
        {&OptionReplaceRigid, &S.WeightReplaceRigid},
        {&OptionRemoveRigid, &S.WeightRemoveRigid},
        {&OptionCharReplaceRigid, &S.WeightCharReplaceRigid},
        {&OptionCharRemoveRigid, &S.WeightCharRemoveRigid}};
    // The five marks get weights 1, 2, 4, 8 and 16 in array order, and each button stores its
    // weight times its index. Example: OptionRemoveRigid's button with index 1 stores 4 into
    // S.WeightRemoveRigid, and index 0 stores 0.
    int weight = 1;
    for (const auto& [options, slot] : marks) {
        for (OptionButton* o : options->items()) {
            o->Click = [this, own = slot, value = weight * o->Index()] {
                *own = value;
                OptionsChanged();
            };
        }
        weight *= 2;
    }
}

// Options: its switches.
void FrmMain::WireOptionsCheckHandlers() {
    CheckHelpRigid->Click = [this] {
        const bool on = CheckHelpRigid->Value() == 1;
        // The three switches add 32, 64 and 128 when on and 0 when off, above the marks' weights.
        // Turning help on also makes InfoFrame the saved frame.
        S.WeightHelpRigid = on ? 32 : 0;
        S.HelpAtStartPending = on;
        if (on)
            S.FrameKeySaved = FrameId::InfoFrame;
        OptionsChanged();
    };
    CheckAllowSystemRigid->Click = [this] {
        const bool on = CheckAllowSystemRigid->Value() == 1;
        S.WeightAllowSystemRigid = on ? 64 : 0;
        // The foreground colour follows the switch: kRed while system files are allowed,
        // kButtonText otherwise.
        CheckAllowSystemRigid->SetForeColor(on ? kRed : kButtonText);
        OptionsChanged();
    };
    CheckUndoWarnRigid->Click = [this] {
        const bool on = CheckUndoWarnRigid->Value() == 1;
        S.WeightUndoWarnRigid = on ? 128 : 0;
        S.SkipUndoWarningPending = on;
        OptionsChanged();
    };
}

// Options: OK, Cancel and the defaults.
void FrmMain::WireOptionsCommitHandlers() {
    CommandRigidityOK->Click = [this] {
        PictureMain->SetFocus();
        SetValueByKey();
    };
    CommandRigidityCancel->Click = [this] {
        PictureMain->SetFocus();
        panels::SetValueCancel();
    };
    CommandRigidityDefault->Click = [this] {
        PictureMain->SetFocus();
        // Defaults are applied through their own panel key rather than by setting each button
        // here.
        Apply(PanelId::RigidityDefault);
    };
}

void FrmMain::WirePriorityHandlers() {
    for (ComboBox* c : {ComboPriority1st, ComboPriority2nd, ComboPriority3rd}) {
        // Chosen with the mouse only: typed characters do not pick an entry.
        IgnoreTypedCharacters(*c);
        c->Click = [] {
            if (S.StartUpInProgress)
                return;
            Refresh(SetButId::setButOnlyPriority);
        };
    }
    CommandPriorityOK->Click = [this] {
        PictureMain->SetFocus();
        Apply(PanelId::Priority);
    };
    CommandPriorityDefault->Click = [this] {
        PictureMain->SetFocus();
        // Resets the boxes to the first three entries in order, then commits the Priority panel at
        // once.
        ComboPriority1st->SetListIndex(0);
        ComboPriority2nd->SetListIndex(1);
        ComboPriority3rd->SetListIndex(2);
        Apply(PanelId::Priority);
    };
    CommandPriorityHide->Click = [this] {
        PictureMain->SetFocus();
        // Emptying S.FrameKey before refreshing the frame buttons is what leaves no frame shown.
        S.FrameKey.clear();
        Refresh(SetButId::setButFrame);
    };
}

// The reset row and the criteria dialog.
void FrmMain::WireResetRowHandlers() {
    CommandResetAll->Click = [this] {
        PictureMain->SetFocus();
        if (!S.ViewLocked)
            Apply(PanelId::ResetAll);
    };
    CommandClearSelection->Click = [this] {
        PictureMain->SetFocus();
        // When a selection kind is set, the panel is moved to kind 0 and committed. When kind 0 is
        // already in force, there is no panel value to change, so the selection itself is cleared
        // and the global buttons refreshed.
        if (S.SelKind != 0) {
            OptionSelection[0]->SetValue(true);
            S.EditSelKind = 0;
            Apply(PanelId::Selection);
        } else {
            panels::SetValueClearSelection();
            Refresh(SetButId::setButGlobal);
        }
    };
    CommandClearAction->Click = [this] {
        PictureMain->SetFocus();
        // The visible buttons are reset too, so the panel agrees with the values committed below.
        OptionAction[0]->SetValue(true);
        CheckActionMode->SetValue(0);
        // Whatever the two buttons showed before, Rename without review mode is what is committed.
        S.EditActionIndex = IndexOf(Action::Rename);
        S.ReviewModePending = 0;
        Apply(PanelId::Action);
    };
    CommandClearRigidity->Click = [this] {
        PictureMain->SetFocus();
        Apply(PanelId::ResetRigidity);
    };
    CommandClearRename->Click = [this] {
        PictureMain->SetFocus();
        Apply(PanelId::ResetRename);
    };
    CommandRenameCriteria->Click = [this] {
        PictureMain->SetFocus();
        if (!S.ViewLocked)
            criteria::OpenRenameCriteria();
    };
}

void FrmMain::OpenPanel(PanelId key, SetNullId tag) {
    // The open flag and the key are set before Tag prepares the panel, so the preparation runs for
    // this panel.
    S.PanelOpen = true;
    S.PanelKey = key;
    Tag(tag);
}

void FrmMain::CommandSelection_Click() {
    PictureMain->SetFocus();
    // A second click on the button of the open Selection panel cancels it. Otherwise it opens when
    // the view is unlocked or no panel is open, and never in Easy Process mode.
    if (S.PanelKey == PanelId::Selection) {
        panels::SetValueCancel();
        return;
    }
    // Easy Process works on one picked file: no batch is chosen behind its frame.
    if ((!S.ViewLocked || S.PanelKey.isEmpty()) && !S.EasyProcessMode)
        OpenPanel(PanelId::Selection, SetNullId::setNullSelectionStart);
}

void FrmMain::CommandAction_Click() {
    PictureMain->SetFocus();
    if (S.PanelKey == PanelId::Action) {
        // While a destination is being chosen, clicking Action again does nothing, so the open
        // panel is left in place.
        if (!S.MoveDestinationMode)
            panels::SetValueCancel();
        return;
    }
    if (!S.ViewLocked || S.PanelKey.isEmpty())
        OpenPanel(PanelId::Action, SetNullId::setNullActionStart);
}

void FrmMain::CommandActionBrowse_Click() {
    PictureMain->SetFocus();
    // Only an edited action that needs a destination enters move-destination mode. The flag is set
    // before Tag so that preparing the move path sees it.
    if (!NeedsDestination(EditedAction()))
        return;
    S.MoveDestinationMode = true;
    Tag(SetNullId::setNullActionMovePath);
}

void FrmMain::CommandSelectionOK_Click() {
    PictureMain->SetFocus();
    // The check applies only to kind 1 with number kind 1, and a maximum of 0 means no limit.
    // Example: maximum 10 and number 15 shows the message and returns without committing.
    if (S.EditSelKind == 1 && S.EditSelNumKind == 1 && S.SelMaxFilesPending != 0 &&
        S.SelNumberPending > S.SelMaxFilesPending) {
        Ready(MessageId::MessageOnlyReadyMsg,
              QStringLiteral("Limit of maximum file to select is ") + QString::number(S.SelMaxFilesPending) +
                  QStringLiteral(". Number of files you want to be selected is ") +
                  QString::number(S.SelNumberPending) + QStringLiteral(". This can not be done.") + kCrLf2 +
                  QStringLiteral("Either change the number of file you want to select or change the maximum "
                                 "limit of files to be selected."));
        return;
    }
    SetValueByKey();
}

void FrmMain::OptionsChanged() {
    // The code is the sum of all eight weights. Example: Insert index 1 (1), Remove index 1 (4)
    // and help on (32) give 37.
    S.OptionsCodePending = S.WeightInsertRigid + S.WeightReplaceRigid + S.WeightRemoveRigid +
                           S.WeightCharReplaceRigid + S.WeightCharRemoveRigid + S.WeightHelpRigid +
                           S.WeightAllowSystemRigid + S.WeightUndoWarnRigid;
    Refresh(SetButId::setButOnlyRigidity);
}

// The Selection panel's number boxes: Enter presses an enabled OK, Escape Cancel, Backspace passes,
// any other key that is not a digit is refused with the box's rule. True for a digit still to be
// judged.
bool FrmMain::SelectionDigitKey(int& keyAscii, const QString& rule) {
    // Enter and Escape are consumed and press OK or Cancel only when that button is enabled.
    // Backspace keeps its key but returns false, so no digit check follows.
    if (keyAscii == 13 || keyAscii == 27) {
        CommandButton* button = keyAscii == 13 ? CommandSelectionOK : CommandSelectionCancel;
        keyAscii = 0;
        if (button->Enabled())
            PressAsKey(*button);
        return false;
    }
    if (keyAscii == 8)
        return false;
    // A QChar holds one 16-bit unit, so codes outside that range are refused before any
    // conversion.
    if (keyAscii > 0 && keyAscii < 0x10000 && IsDigit(QChar(keyAscii)))
        return true;
    keyAscii = 0;
    Ready(MessageId::MessageReadyOnlyDigit, rule);
    return false;
}

void FrmMain::TextSelectionMaxFile_KeyPress(int& keyAscii) {
    if (SelectionDigitKey(keyAscii, MaxDigitRule()))
        DigitFits(*TextSelectionMaxFile, keyAscii);
}

void FrmMain::TextSelectionMaxFile_Change() {
    TextBox* box = TextSelectionMaxFile;
    if (RepairPasted(box, MaxDigitRule(), QString::number(S.SelMaxFilesPending)))
        return;
    const int n = NumberOf(box->Text());
    S.SelMaxFilesPending = n;
    // The box is normalised to the plain number. Example: "007" becomes "7", and clearing the box
    // writes "0". The rewrite raises Change again, and that pass reaches the Tag.
    if (QString::number(n) != box->Text()) {
        box->SetText(QString::number(n));  // its Change goes on from here
        CaretToEnd(box);
        return;
    }
    Tag(SetNullId::setNullSelectionOK);
}

void FrmMain::TextSelectionNumFile_KeyPress(int& keyAscii) {
    if (!SelectionDigitKey(keyAscii, NumberDigitRule()))
        return;
    // With nothing accepted yet, a first digit of 0 is refused. A zero that gets in another way is
    // handled by the Change handler.
    if (keyAscii == '0' && S.SelNumberPending == 0) {
        keyAscii = 0;
        Ready(MessageId::MessageNoLeadingZero,
              QStringLiteral("This number should not start with a 0 (zero).") + kCrLf2 +
                  QStringLiteral("In this box please type the exact number how many files you want to be "
                                 "selected. That number should not start with a 0 (zero)."));
        return;
    }
    DigitFits(*TextSelectionNumFile, keyAscii);
}

void FrmMain::TextSelectionNumFile_Change() {
    TextBox* box = TextSelectionNumFile;
    // When nothing has been accepted, the paste repair falls back to an empty box rather than "0".
    const QString accepted = S.SelNumberPending == 0 ? QString() : QString::number(S.SelNumberPending);
    if (RepairPasted(box, NumberDigitRule(), accepted))
        return;
    const QString text = box->Text();
    const int n = NumberOf(text);
    // A text that counts to 0, such as "0" or "00", is emptied, and the empty pass below then
    // disables OK.
    if (!text.isEmpty() && n == 0) {
        box->SetText(QString());
        return;
    }
    // Leading zeros are trimmed. Example: "05" becomes "5", and Change runs again to store 5.
    if (!text.isEmpty() && text.size() > QString::number(n).size()) {
        box->SetText(QString::number(n));
        CaretToEnd(box);
        return;
    }
    if (!text.isEmpty()) {
        S.SelNumberPending = n;
        if (S.EditSelKind == 1 && S.EditSelNumKind == 1)
            LabelSelectionAsk->SetCaption(QString());
        Tag(SetNullId::setNullSelectionOK);
        return;
    }
    // An empty box stores 0 and disables OK for every kind.
    S.SelNumberPending = 0;
    // Only the by-number panel asks for a number; the box is emptied for the other kinds too.
    if (S.EditSelKind == 1 && S.EditSelNumKind == 1)
        LabelSelectionAsk->SetCaption(kAskNumber);
    CommandSelectionOK->SetEnabled(false);
}

void FrmMain::TextSelectionNumSkip_KeyPress(int& keyAscii) {
    if (SelectionDigitKey(keyAscii, SkipDigitRule()))
        DigitFits(*TextSelectionNumSkip, keyAscii);
}

void FrmMain::TextSelectionNumSkip_Change() {
    TextBox* box = TextSelectionNumSkip;
    if (RepairPasted(box, SkipDigitRule(), QString::number(S.SelSkipPending)))
        return;
    const QString text = box->Text();
    // An empty box and "0" both store 0 and go straight to Tag.
    if (text.isEmpty()) {
        S.SelSkipPending = 0;
    } else {
        const int n = NumberOf(text);
        S.SelSkipPending = n;
        // Only padded text reaches this branch. Example: "05" stores 5, shows the message and
        // rewrites the box to "5", whose Change then does the Tag.
        if (QString::number(n).size() < text.size()) {
            Ready(MessageId::MessageOnlyReadyMsg,
                  QStringLiteral("If you do not want to skip any file then type 0(zero) in this box or leave "
                                 "the box empty.") +
                      kCrLf2 +
                      QStringLiteral("If you want to skip some file then the number of file you want to skip "
                                     "must be higher than 0(zero) and can not start with a 0(zero)."));
            box->SetText(QString::number(n));
            CaretToEnd(box);
            return;
        }
    }
    Tag(SetNullId::setNullSelectionOK);
}

void FrmMain::TextSelectionString_Change() {
    const QString text = TextSelectionString->Text();
    // The prompt asks for what the box lacks: it goes as soon as something is typed.
    if (S.EditSelKind == 2) {
        // Kind 2 keeps the text as the search string and kind 3 as the extension. Other kinds
        // store nothing.
        S.SelStringPending = text;
        LabelSelectionAsk->SetCaption(text.isEmpty() ? kAskString : QString());
    } else if (S.EditSelKind == 3) {
        S.SelExtensionPending = text;
        LabelSelectionAsk->SetCaption(text.isEmpty() ? kAskExtension : QString());
    }
    // An empty box disables OK only for kinds 2 and 3, which need the text. Other kinds prepare
    // the panel again as usual.
    if (text.isEmpty() && (S.EditSelKind == 2 || S.EditSelKind == 3))
        CommandSelectionOK->SetEnabled(false);
    else
        Tag(SetNullId::setNullSelectionOK);
}

}  // namespace qv
