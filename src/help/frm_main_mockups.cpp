// The working mock-ups of the help window: File Selection, Action, Rename Criteria (Insert and Auto)
// and Easy Process. They answer clicks and typing like the real panels, touch no file and keep
// nothing beyond the run.
#include <utility>

#include "help/frm_main.h"
#include "help/help_state.h"
#include "help/mockup_rules.h"

namespace qv::help {

namespace {
// ASCII code of Backspace: every key filter below lets it through before any other test, so
// deleting is never blocked.
constexpr int kBackspace = 8;

// Puts text back into a box when a rule took characters out of it (a paste, or a key that slipped by).
void WriteBack(TextBox* box, const QString& wanted, bool& guard) {
    // Unchanged text is left alone, so the caret stays where the user put it; only a box a rule
    // actually trimmed is rewritten.
    if (box->Text() == wanted)
        return;
    // The guard is raised around SetText so the Change handler it fires returns at once instead of
    // filtering the text a second time; the caret then goes to the end.
    guard = true;
    box->SetText(wanted);
    box->SetSelStart(static_cast<int>(wanted.size()));
    guard = false;
}
// Puts `next` right after `before` in the window's tab order (a tab index shifts the others).
void TabAfter(const Control* before, Control* next) {
    // Example: `before` at 5 and `next` at 3 gives 5: taking `next` out moves `before` down to 4,
    // so `next` lands right behind it. With `next` at 9 it gets 6 and `before` stays at 5.
    const int at = before->TabIndex();
    next->SetTabIndex(next->TabIndex() < at ? at : at + 1);
}
}  // namespace

// Each member of a control array gets its own lambda that captures its Index by value, so the
// shared handler learns which member fired. The Easy Process controls are also put here into the
// disabled state that CheckEasyProcess_Click and LabelEasyFile_Click restore.
void FrmMain::WireMockups() {
    for (CommandButton* b : CommandMain.items()) b->Click = [this, i = b->Index()] { CommandMain_Click(i); };
    for (CommandButton* b : CommandJob.items()) b->Click = [this, i = b->Index()] { CommandJob_Click(i); };
    for (CommandButton* b : CommandReset.items())
        b->Click = [this, i = b->Index()] { CommandReset_Click(i); };
    for (CommandButton* b : CommandHelpOK.items())
        b->Click = [this, i = b->Index()] { CommandHelpOK_Click(i); };
    for (CommandButton* b : CommandRunOK.items()) b->Click = [] {};  // the Run frame only shows itself

    for (OptionButton* o : OptionSelection.items())
        o->Click = [this, i = o->Index()] { OptionSelection_Click(i); };
    for (OptionButton* o : OptionSelectionNum.items())
        o->Click = [this, i = o->Index()] { OptionSelectionNum_Click(i); };
    CheckSelectionKeep->Click = [this] {
        FocusMain();
        ShowPage(ButtonPage(4));
    };
    CheckSelectionSensitive->Click = [this] {
        FocusMain();
        ShowPage(ButtonPage(11));
    };
    for (CommandButton* b : CommandSelectionOK.items())
        b->Click = [this, i = b->Index()] {
            FocusMain();
            // The first OK button shows one page and every other index shows a second one.
            ShowPage(ButtonPage(i == 0 ? 2 : 3));
        };
    // A box reached by Tab or by an assistive tool tells about itself as a click on it does; a click
    // that brings the focus shows the page once.
    const std::pair<TextBox*, int> boxPages[] = {{TextSelectionMaxFile, 6},
                                                 {TextSelectionNumFile, 8},
                                                 {TextSelectionNumSkip, 9},
                                                 {TextSelectionString, 10}};
    for (const auto& [box, number] : boxPages) {
        // A structured binding cannot be captured directly before C++20, so the init-capture
        // copies the page number into each lambda.
        const auto show = [this, number = number] {
            const Page page = ButtonPage(number);
            const QLatin1String title(PageInfo(page).detailsCaption);
            // The caption is compared as well as TS.PageNumber, so the page is shown again when
            // the info frame holds something else under the same number.
            if (TS.PageNumber != number || FrameInfo->Caption() != title)
                ShowPage(page);
        };
        box->Click = show;
        box->GotFocus = show;
    }
    // Every box starts visible except TextSelectionNumFile, which OptionSelectionNum_Click shows
    // only for choice 1.
    for (TextBox* t : {TextSelectionMaxFile, TextSelectionNumFile, TextSelectionNumSkip, TextSelectionString})
        t->SetVisible(t != TextSelectionNumFile);
    // These stay hidden until OptionSelection_Click is given an index other than 0.
    for (Control* c : {static_cast<Control*>(FrameSelectionMax), static_cast<Control*>(FrameSelectionSkip),
                       static_cast<Control*>(FrameSelectionNum), static_cast<Control*>(FrameSelectionString),
                       static_cast<Control*>(CheckSelectionKeep)})
        c->SetVisible(false);

    for (OptionButton* o : OptionAction.items()) o->Click = [this, i = o->Index()] { OptionAction_Click(i); };
    for (OptionButton* o : OptionAttribute.items())
        o->Click = [this, i = o->Index()] { OptionAttribute_Click(i); };
    CheckActionOverwrite->Click = [this] {
        FocusMain();
        ShowPage(ButtonPage(18));
    };
    CheckActionMode->Click = [this] {
        FocusMain();
        ShowPage(ButtonPage(19));
    };
    for (CommandButton* b : CommandActionOK.items())
        b->Click = [this, i = b->Index()] {
            FocusMain();
            ShowPage(ButtonPage(13 + i));
        };

    for (CommandButton* b : CommandView.items()) b->Click = [this, i = b->Index()] { CommandView_Click(i); };
    for (CommandButton* b : CommandHideView.items())
        b->Click = [this, i = b->Index()] { CommandHideView_Click(i); };
    // Every member of ComboPriority calls the same handler without its index.
    for (ComboBox* c : ComboPriority.items()) c->Click = [this] { ComboPriority_Click(); };
    for (CommandButton* b : CommandPriorityOK.items())
        b->Click = [this, i = b->Index()] { CommandPriorityOK_Click(i); };
    for (CommandButton* b : CommandChoice.items())
        b->Click = [this, i = b->Index()] { CommandChoice_Click(i); };

    CheckInsert->Click = [this] { CheckInsert_Click(); };
    ComboInsert->Click = [this] { ComboInsert_Click(); };
    for (TextBox* t : TextInsert.items()) {
        t->Change = [this, i = t->Index()] { TextInsert_Change(i); };
        // The key code comes by reference: a handler that sets it to 0 swallows the key.
        t->KeyPress = [this, i = t->Index()](int& k) { TextInsert_KeyPress(i, k); };
    }
    CheckInsertAddSpace->Click = [this] { CheckInsertAddSpace_Click(); };
    for (OptionButton* o : OptionAuto.items()) o->Click = [this, i = o->Index()] { OptionAuto_Click(i); };
    ComboAuto->Click = [this] { ComboAuto_Click(); };
    ComboZeroAuto->Click = [this] { ComboZeroAuto_Click(); };
    CheckAuto->Click = [this] { CheckAuto_Click(); };
    for (TextBox* t : TextAuto.items()) {
        t->Change = [this, i = t->Index()] { TextAuto_Change(i); };
        t->KeyPress = [this, i = t->Index()](int& k) { TextAuto_KeyPress(i, k); };
    }
    for (CommandButton* b : CommandRenOK.items())
        b->Click = [this, i = b->Index()] { CommandRenOK_Click(i); };

    CheckEasyProcess->Click = [this] { CheckEasyProcess_Click(); };
    for (Label* l : LabelEasyFile.items()) {
        l->Click = [this, i = l->Index()] { LabelEasyFile_Click(i); };
        // No sample file starts out chosen, which matches SelectedSample being -1.
        l->SetChosen(false);
    }
    for (TextBox* t : TextEasy.items()) {
        t->Change = [this, i = t->Index()] { TextEasy_Change(i); };
        t->KeyPress = [this, i = t->Index()](int& k) { TextEasy_KeyPress(i, k); };
        t->SetEnabled(false);
        t->SetBackColor(ColourDisabled);
    }
    CheckEasySpace->Click = [this] { CheckEasySpace_Click(); };
    CheckEasySpace->SetEnabled(false);
    CommandEasyOK->Click = [this] { CommandEasyOK_Click(); };
    CommandEasyOK->SetEnabled(false);
    CommandEasyCancel->Click = [this] { CommandEasyCancel_Click(); };
}

// ---- File Selection.

void FrmMain::OptionSelection_Click(int index) {
    FocusMain();
    // Index 0 hides every criterion control. Index 1 adds the number frame. Indexes 2 and 3 add
    // the string frame, captioned "This String" for 2 and "This Extension" for 3.
    const bool criterion = index != 0;
    FrameSelectionMax->SetVisible(criterion);
    FrameSelectionSkip->SetVisible(criterion);
    CheckSelectionKeep->SetVisible(criterion);
    FrameSelectionNum->SetVisible(index == 1);
    FrameSelectionString->SetVisible(index == 2 || index == 3);
    LabelSelectionString->SetCaption(index == 2 ? QStringLiteral("This String")
                                                : QStringLiteral("This Extension"));
    ShowPage(ButtonPage(5));
}

void FrmMain::OptionSelectionNum_Click(int index) {
    FocusMain();
    SelectionNumIndex = index;
    TextSelectionNumFile->SetVisible(index == 1);
    // The prompt shows only for choice 1 while its box is still empty.
    LabelSelectionAsk->SetVisible(index == 1 && TextSelectionNumFile->Text().isEmpty());
    ShowPage(ButtonPage(7));
}

// ---- Action.

void FrmMain::OptionAction_Click(int index) {
    FocusMain();
    // ActionVisibility also reads the attribute choice stored by OptionAttribute_Click, so an
    // attribute picked earlier still shapes the labels after the action changes.
    const ActionLabels v = ActionVisibility(index, AttributeIndex);
    LabelActionMust->SetCaption(v.mustText);
    LabelActionMust->SetVisible(v.mustVisible);
    LabelActionOverwrite->SetVisible(v.overwriteVisible);
    CheckActionOverwrite->SetVisible(v.overwriteVisible);
    LabelActionDelete->SetVisible(v.deleteVisible);
    FrameAttribute->SetVisible(v.attributeVisible);
    ShowPage(ButtonPage(16));
}

void FrmMain::OptionAttribute_Click(int index) {
    // AttributeIndex is kept for the next OptionAction_Click; here only the Must label responds,
    // and it is shown just for attribute 0.
    AttributeIndex = index;
    LabelActionMust->SetVisible(index == 0);
    ShowPage(ButtonPage(17));
}

// ---- Rename Criteria: Insert and Auto.

void FrmMain::FillRenameCombos() {
    // Filling makes ComboInsert_Click, ComboAuto_Click and ComboZeroAuto_Click return at once for
    // any Click these items and list indexes raise, so no place is stored while the lists are
    // still being built.
    Filling = true;
    const QStringList places = {QStringLiteral("At start of File names"),
                                QStringLiteral("At end of File names"),
                                QStringLiteral("After this number of Characters :"),
                                QStringLiteral("Before this number of Characters :"),
                                QStringLiteral("After this String :"),
                                QStringLiteral("Before this String :")};
    // The prompt takes list index 0, so the places are indexes 1 to 6: 1 start, 2 end, 3 and 4 a
    // character count, 5 and 6 a string, as the Arrange methods test them.
    ComboInsert->AddItem(QStringLiteral("Select where to Insert"));
    ComboAuto->AddItem(QStringLiteral("Select where to add"));
    for (const QString& p : places) {
        ComboInsert->AddItem(p);
        ComboAuto->AddItem(p);
    }
    // The zero list offers 0 to 4, five entries.
    for (int i = 0; i <= 4; ++i) ComboZeroAuto->AddItem(QString::number(i));
    // The string box is moved onto the count box's spot; the Arrange methods never show both at
    // once.
    TextInsert[2]->SetLeft(TextInsert[1]->Left());
    TextAuto[2]->SetLeft(TextAuto[1]->Left());
    ComboInsert->SetListIndex(0);
    ComboAuto->SetListIndex(0);
    ComboZeroAuto->SetListIndex(0);
    Filling = false;

    // Two digits limit a character count to 0 to 99.
    TextInsert[1]->SetMaxLength(2);
    TextAuto[1]->SetMaxLength(2);
    ComboInsert->SetVisible(false);
    ComboAuto->SetVisible(false);
    ArrangeInsertControls();
    ArrangeAutoControls();
    OptionAuto[0]->SetValue(true);
}

void FrmMain::ArrangeInsertControls() {
    // Example: place 4 with "12" in TextInsert[1] shows the frame; with that box empty the frame
    // hides and TextInsert[0] is cleared. Places 1 and 2 need no count or string, so they always
    // show it.
    const int place = InsertPlace;
    TextBox* inUse = (place == 3 || place == 4)   ? TextInsert[1]
                     : (place == 5 || place == 6) ? TextInsert[2]
                                                  : nullptr;
    // The box in use follows the place list, and the text follows it.
    if (inUse) {
        TabAfter(ComboInsert, inUse);
        TabAfter(inUse, TextInsert[0]);
    }
    const bool frameShown = (place == 1 || place == 2) || (inUse && !inUse->Text().isEmpty());
    TextInsert[1]->SetVisible(place == 3 || place == 4);
    LabelMaxInsert->SetVisible(place == 3 || place == 4);
    LabelInsertHighDigit->SetVisible(place == 3 || place == 4);
    TextInsert[2]->SetVisible(place == 5 || place == 6);
    FrameInsertThis->SetVisible(frameShown);
    // Clearing keeps text from a hidden frame out of the summary CommandRenOK_Click builds.
    if (!frameShown)
        TextInsert[0]->SetText(QString());
    // A choice made on the list the keyboard is on leaves the keyboard there: the next Down picks
    // the next place, and Tab goes on to the box.
    if (place == 0 || ComboInsert->HasFocus())
        return;
    // Without the frame, the focus goes to the count or string box that must be filled first.
    if (frameShown)
        TextInsert[0]->SetFocus();
    else if (inUse)
        inUse->SetFocus();
}

void FrmMain::ArrangeAutoControls() {
    const int place = AutoPlace;
    TextBox* inUse = (place == 3 || place == 4)   ? TextAuto[1]
                     : (place == 5 || place == 6) ? TextAuto[2]
                                                  : nullptr;
    if (inUse) {
        TabAfter(ComboAuto, inUse);
        TabAfter(inUse, TextAuto[0]);
    }
    const bool frameShown = (place == 1 || place == 2) || (inUse && !inUse->Text().isEmpty());
    TextAuto[1]->SetVisible(place == 3 || place == 4);
    LabelMaxAuto->SetVisible(place == 3 || place == 4);
    LabelAutoHighDigit->SetVisible(place == 3 || place == 4);
    TextAuto[2]->SetVisible(place == 5 || place == 6);
    FrameAutoStart->SetVisible(frameShown);
    // The zero-padding list belongs only to digit mode (AutoMode 1) and the small-letters check
    // only to letter mode (AutoMode 2).
    LabelZeroAuto->SetVisible(AutoMode == 1 && frameShown);
    ComboZeroAuto->SetVisible(AutoMode == 1 && frameShown);
    CheckAuto->SetVisible(AutoMode == 2 && frameShown);
    if (!frameShown)
        TextAuto[0]->SetText(QString());
    if (place == 0 || ComboAuto->HasFocus())
        return;
    if (frameShown)
        TextAuto[0]->SetFocus();
    else if (inUse)
        inUse->SetFocus();
}

void FrmMain::CheckInsert_Click() {
    // Unticking puts the list back on its prompt entry before hiding it.
    const bool ticked = CheckInsert->Value() == 1;
    if (!ticked)
        ComboInsert->SetListIndex(0);
    ComboInsert->SetVisible(ticked);
}

void FrmMain::ComboInsert_Click() {
    if (Filling)
        return;
    // InsertPlace is read again by ArrangeInsertControls and by the summary in CommandRenOK_Click.
    InsertPlace = ComboInsert->ListIndex();
    ArrangeInsertControls();
}

void FrmMain::TextInsert_Change(int index) {
    // fixingText_ is raised by WriteBack while it rewrites a box; its own Change is ignored.
    if (fixingText_)
        return;
    TextBox* box = TextInsert[index];
    // Pastes arrive without key presses: the same rules apply to them here.
    if (index == 0) {
        // Box 0 is the inserted text, which sits inside the frame, so its content never decides
        // whether the frame shows.
        WriteBack(box, KeepNameChars(box->Text(), InsertAllowSpace), fixingText_);
        return;
    }
    // Only the count box is cut to digits; the string box (index 2) keeps any characters, and
    // either box shows the frame once it holds text.
    if (index == 1)
        WriteBack(box, KeepDigits(box->Text()), fixingText_);
    FrameInsertThis->SetVisible(!box->Text().isEmpty());
}

void FrmMain::TextInsert_KeyPress(int index, int& keyAscii) {
    // In box 0 a space passes only while spaces are allowed; box 2 accepts every key, since `ok`
    // stays true.
    if (keyAscii == kBackspace)
        return;
    const QChar c(keyAscii);
    bool ok = true;
    if (index == 0)
        ok = c == QLatin1Char(' ') ? InsertAllowSpace : IsNameChar(c);
    else if (index == 1)
        ok = IsDigit(c);
    if (!ok)
        keyAscii = 0;
}

void FrmMain::CheckInsertAddSpace_Click() {
    // Taking out the spaces through SetText fires TextInsert_Change, which filters again with
    // InsertAllowSpace already false.
    TextInsert[0]->SetFocus();
    InsertAllowSpace = CheckInsertAddSpace->Value() == 1;
    if (!InsertAllowSpace)
        TextInsert[0]->SetText(TextInsert[0]->Text().remove(QLatin1Char(' ')));
}

void FrmMain::OptionAuto_Click(int index) {
    AutoMode = index;
    if (index == 1 || index == 2) {
        // Digit mode allows 5 characters and letter mode 3; for example, mode 2 gives the caption
        // "Maximum 3 Letters.". Mode 0 resets the list, and the list is then hidden.
        const int length = index == 1 ? 5 : 3;
        TextAuto[0]->SetMaxLength(length);
        LabelAutoMaxLength->SetCaption(QStringLiteral("Maximum ") + QString::number(length) +
                                       QLatin1String(index == 1 ? " Digits." : " Letters."));
    } else {
        ComboAuto->SetListIndex(0);
    }
    ComboAuto->SetVisible(AutoMode != 0);
    // The start text is emptied on every mode change, because text that suited one mode's rule
    // would break the other's.
    TextAuto[0]->SetText(QString());
    if (AutoMode == 1 || AutoMode == 2)
        ArrangeAutoControls();
}

void FrmMain::ComboAuto_Click() {
    if (Filling)
        return;
    AutoPlace = ComboAuto->ListIndex();
    ArrangeAutoControls();
}

void FrmMain::ComboZeroAuto_Click() {
    // Once a zero count is picked, the focus returns to the start text, unless the list still
    // holds the keyboard.
    if (!Filling && !ComboZeroAuto->HasFocus())
        TextAuto[0]->SetFocus();
}

void FrmMain::CheckAuto_Click() {
    // AutoSmall is also read by TextAuto_Change, so text typed later keeps this case.
    AutoSmall = CheckAuto->Value() == 1;
    const QString start = TextAuto[0]->Text();
    if (!start.isEmpty())
        TextAuto[0]->SetText(AutoSmall ? start.toLower() : start.toUpper());
    TextAuto[0]->SetFocus();
}

void FrmMain::TextAuto_Change(int index) {
    if (fixingText_)
        return;
    TextBox* box = TextAuto[index];
    if (index == 0) {
        // Example: in mode 1, "0a7" becomes "07", and being longer than one character it goes
        // through TrimAutoNumber. In mode 2 "aB" becomes "AB" unless AutoSmall is set. In mode 0
        // all text is removed.
        QString t = box->Text();
        if (AutoMode == 1) {
            t = KeepDigits(t);
            if (t.size() > 1)
                t = TrimAutoNumber(t);
        } else if (AutoMode == 2) {
            t = KeepLetters(t);
            t = AutoSmall ? t.toLower() : t.toUpper();
        } else {
            t.clear();
        }
        WriteBack(box, t, fixingText_);
        // The caret goes to the end even when WriteBack found nothing to rewrite.
        if (AutoMode == 2 && !t.isEmpty())
            box->SetSelStart(static_cast<int>(t.size()));
        return;
    }
    if (index == 1)
        WriteBack(box, KeepDigits(box->Text()), fixingText_);
    // The count and string boxes decide whether the start frame and its mode's extra control show.
    const bool filled = !box->Text().isEmpty();
    FrameAutoStart->SetVisible(filled);
    LabelZeroAuto->SetVisible(filled && AutoMode == 1);
    ComboZeroAuto->SetVisible(filled && AutoMode == 1);
    CheckAuto->SetVisible(filled && AutoMode == 2);
}

void FrmMain::TextAuto_KeyPress(int index, int& keyAscii) {
    if (keyAscii == kBackspace)
        return;
    const QChar c(keyAscii);
    bool ok = true;
    if (index == 0)
        ok = (AutoMode == 1 && IsDigit(c)) || (AutoMode == 2 && IsAsciiLetter(c));
    else if (index == 1)
        ok = IsDigit(c);
    if (!ok)
        keyAscii = 0;
}

void FrmMain::CommandRenOK_Click(int index) {
    FocusMain();
    // Index 1 resets both parts and returns without updating the summary labels.
    if (index == 1) {
        CheckInsert->SetValue(0);
        OptionAuto[0]->SetValue(true);
        return;
    }
    const QString insert =
        InsertSummary(InsertPlace, TextInsert[1]->Text(), TextInsert[2]->Text(), TextInsert[0]->Text());
    const AutoSummaryLines autoLines =
        AutoSummary(AutoMode, AutoPlace, TextAuto[1]->Text(), TextAuto[2]->Text(), TextAuto[0]->Text());
    // Any Insert summary except that exact literal counts as set; Auto counts as set once its
    // second line has text.
    const bool insertSet = insert != QLatin1String("Insert :: No");
    const bool autoSet = !autoLines.second.isEmpty();
    LabelRen[4]->SetCaption(insert);
    LabelRen[7]->SetCaption(autoLines.first);
    LabelRen[8]->SetCaption(autoLines.second);
    LabelRen[4]->SetForeColor(insertSet ? ColourHighlight : ColourText);
    LabelRen[7]->SetForeColor(autoSet ? ColourHighlight : ColourText);
    LabelRen[8]->SetForeColor(autoSet ? ColourHighlight : ColourText);
    // The frame is highlighted when either part is set.
    FrameRen->SetForeColor(insertSet || autoSet ? ColourHighlight : ColourText);
}

// ---- Easy Process.

void FrmMain::CheckEasyProcess_Click() {
    // Every toggle drops the chosen sample; the boxes and colours are reset only when switching
    // on.
    EasyMode = CheckEasyProcess->Value() == 1;
    SelectedSample = -1;
    if (EasyMode) {
        for (Label* l : LabelEasyFile.items()) l->SetForeColor(ColourText);
        for (TextBox* t : TextEasy.items()) {
            t->SetText(QString());
            t->SetEnabled(false);
            t->SetBackColor(ColourDisabled);
        }
    }
    for (Label* l : LabelEasyFile.items()) l->SetChosen(false);
    for (Frame* f : FrameEasy.items()) f->SetVisible(EasyMode);
    CheckEasySpace->SetEnabled(false);
    LabelEasyReady->SetVisible(false);
    CommandEasyOK->SetEnabled(false);
}

void FrmMain::LabelEasyFile_Click(int index) {
    // Clicking the chosen label again deselects it: with SelectedSample at 2, a click on 2 gives
    // -1 and a click on 5 gives 5.
    SelectedSample = SelectedSample == index ? -1 : index;
    // The colour shows the chosen file; a screen reader is told as well.
    for (Label* l : LabelEasyFile.items()) l->SetChosen(l->Index() == SelectedSample);
    if (SelectedSample < 0) {
        for (Label* l : LabelEasyFile.items()) l->SetForeColor(ColourText);
        for (TextBox* t : TextEasy.items()) {
            t->SetText(QString());
            t->SetEnabled(false);
            t->SetBackColor(ColourDisabled);
        }
        CheckEasySpace->SetEnabled(false);
    } else {
        for (Label* l : LabelEasyFile.items())
            l->SetForeColor(l->Index() == index ? ColourHighlight : ColourText);
        // The original name and extension are kept in EasyName and EasyExt; EasyReady and
        // CommandEasyOK compare against them.
        const NameParts parts = SplitAtLastDot(LabelEasyFile[index]->Caption());
        EasyName = parts.name;
        EasyExt = parts.ext;
        TextEasy[0]->SetText(EasyName);
        TextEasy[1]->SetText(EasyExt);
        for (TextBox* t : TextEasy.items()) {
            t->SetEnabled(true);
            t->SetBackColor(ColourEnabled);
        }
        CheckEasySpace->SetEnabled(true);
    }
    // A name whose spaces the box may not hold shows without them: that name is a new one.
    const bool ready =
        SelectedSample >= 0 && EasyReady(TextEasy[0]->Text(), TextEasy[1]->Text(), EasyName, EasyExt);
    LabelEasyReady->SetVisible(ready);
    CommandEasyOK->SetEnabled(ready);
}

void FrmMain::TextEasy_Change(int index) {
    if (fixingText_)
        return;
    TextBox* box = TextEasy[index];
    // A space is kept only in the name box and only while EasyAllowSpace is set; the extension box
    // never keeps one. Readiness is checked again after every change.
    WriteBack(box, KeepNameChars(box->Text(), index == 0 && EasyAllowSpace), fixingText_);
    const bool ready = EasyReady(TextEasy[0]->Text(), TextEasy[1]->Text(), EasyName, EasyExt);
    LabelEasyReady->SetVisible(ready);
    CommandEasyOK->SetEnabled(ready);
}

void FrmMain::TextEasy_KeyPress(int index, int& keyAscii) {
    if (keyAscii == kBackspace)
        return;
    const QChar c(keyAscii);
    // The same rule as TextEasy_Change, applied before the key reaches the box.
    const bool ok = c == QLatin1Char(' ') ? (index == 0 && EasyAllowSpace) : IsNameChar(c);
    if (!ok)
        keyAscii = 0;
}

void FrmMain::CheckEasySpace_Click() {
    EasyAllowSpace = CheckEasySpace->Value() == 1;
    // SetText fires TextEasy_Change, which filters again and recomputes readiness.
    if (!EasyAllowSpace)
        TextEasy[0]->SetText(TextEasy[0]->Text().remove(QLatin1Char(' ')));
}

void FrmMain::CommandEasyOK_Click() {
    // Nothing is renamed while no sample is chosen.
    if (SelectedSample < 0)
        return;
    // An empty box keeps that part of the old name: no example becomes "name." or ".ext".
    const QString name = TextEasy[0]->Text().isEmpty() ? EasyName : TextEasy[0]->Text();
    const QString ext = TextEasy[1]->Text().isEmpty() ? EasyExt : TextEasy[1]->Text();
    // Example: name "a" with an empty extension gives "a"; with "txt" it gives "a.txt".
    LabelEasyFile[SelectedSample]->SetCaption(ext.isEmpty() ? name : name + QLatin1Char('.') + ext);
    // Because SelectedSample equals this index, the click deselects it and resets the boxes,
    // colours and OK button.
    LabelEasyFile_Click(SelectedSample);
}

void FrmMain::CommandEasyCancel_Click() {
    // Cancel only unticks Easy Process; nothing typed in the boxes reaches any label.
    CheckEasyProcess->SetValue(0);
}

}  // namespace qv::help
