// frmRen: the switches and choices, which boxes each choice shows, and the loaders that put the
// committed criteria back into the dialog.
#include <QRect>
#include <QString>

#include "core/state.h"
#include "criteria/frm_ren.h"
#include "forms/forms_fit.h"
#include "platform/services.h"

namespace qv {

using criteria::AutoPlace;
using criteria::InsertPlace;
using criteria::ListIndexOf;
using criteria::PositionAt;
using criteria::RemoveKind;
using criteria::ReplaceKind;

namespace {

// Zero counts as no number, so a stored count of 0 leaves its box empty: 0 gives "" and 12 gives
// "12".
QString NumberText(int n) {
    return n == 0 ? QString() : QString::number(n);
}

// Linear membership test over a braced list, for example In(k, {AtStart, AtEnd}); an empty list
// gives false.
template <class P>
bool In(P v, std::initializer_list<P> set) {
    for (P s : set)
        if (v == s)
            return true;
    return false;
}

// The place the load gives the dialog, in pixels from the screen's corner; also where a dialog left off
// the screen (a smaller screen since) comes back to.
QPoint UsualPlace() {
    // Each axis is chosen on its own: a screen narrower than 13000 twips gives 300 twips,
    // otherwise 600, and the height uses 10000 the same way; the result is divided by
    // kTwipsPerPixel to give pixels.
    System& sys = systemServices();
    return {(sys.ScreenWidthTwips() < 13000 ? 300 : 600) / kTwipsPerPixel,
            (sys.ScreenHeightTwips() < 10000 ? 300 : 600) / kTwipsPerPixel};
}

// Whether a window of `inside` size has the screen's room at `at`.
bool FitsAt(QPoint at, QSize inside) {
    System& sys = systemServices();
    // A screen size that reads as zero or less skips the room test, so then only the sign of the
    // corner decides.
    const bool screenKnown = sys.ScreenWidthTwips() > 0 && sys.ScreenHeightTwips() > 0;
    const QSize room = WindowRoom(at);
    return at.x() >= 0 && at.y() >= 0 &&
           (!screenKnown || (room.width() >= inside.width() && room.height() >= inside.height()));
}

// Adds the frame border on both sides and the title bar to the client size; for example, 400 by
// 300 inside becomes 400 + 2*kFrameBorder by 300 + kFrameTitle + 2*kFrameBorder.
QSize Outside(QSize inside) {
    return {inside.width() + 2 * kFrameBorder, inside.height() + kFrameTitle + 2 * kFrameBorder};
}

// The little help on the main window says what to do in this dialog. A dialog of `inside` size that
// would cover it opens beside it (right, below, left, above) where the screen has room; wherever the
// user has put it clear of the little help, it stays where it is. False when it has to cover it: it
// stays where it is then (where it fits, else at its usual place).
bool PlaceClearOfLittleHelp(Form& dialog, QSize inside) {
    const Form* main = FindLoadedForm(QStringLiteral("frmMain"));
    const Control* help = main ? main->Find(QStringLiteral("FrameInfo")) : nullptr;
    // With no main window, no help control or a dialog not yet loaded, nothing is moved and the
    // dialog counts as clear.
    if (!help || !main->Loaded() || !dialog.Loaded())
        return true;
    const QRect helpRect = PlaceOnScreen(*help);
    const QSize outside = Outside(inside);
    const QPoint usual = UsualPlace();
    // A dialog that no longer fits where it was left goes back to its usual place first, so the
    // overlap test below uses the spot it will really open at.
    if (!FitsAt(QPoint(dialog.Left(), dialog.Top()), inside))
        dialog.Move(usual.x(), usual.y(), dialog.Width(), dialog.Height());
    // The overlap test uses the outer size with the frame, not the client size.
    if (!QRect(QPoint(dialog.Left(), dialog.Top()), outside).intersects(helpRect))
        return true;
    constexpr int gap = 8;
    // The candidates are tried in order: right, below, left, above. Each keeps the usual
    // coordinate on the other axis and leaves an 8-pixel gap; QRect::right() is the last pixel
    // inside, so a help box ending at x 500 puts the right candidate at x 509.
    const QPoint beside[] = {
        {helpRect.right() + 1 + gap, usual.y()},
        {usual.x(), helpRect.bottom() + 1 + gap},
        {helpRect.left() - gap - outside.width(), usual.y()},
        {usual.x(), helpRect.top() - gap - outside.height()},
    };
    // The first candidate that both fits the screen and misses the help wins.
    for (const QPoint& at : beside) {
        if (FitsAt(at, inside) && !QRect(at, outside).intersects(helpRect)) {
            dialog.Move(at.x(), at.y(), dialog.Width(), dialog.Height());
            return true;
        }
    }
    // No candidate worked, so the dialog stays where the steps above left it.
    return false;
}

// Only an empty string counts as not filled; a box holding spaces counts as filled.
bool Filled(const TextBox* b) {
    return !b->Text().isEmpty();
}

// Puts `next` right after `before` in the form's tab order (a TabIndex shifts the others).
void TabAfter(const Control* before, Control* next) {
    const int at = before->TabIndex();
    // If next sits before `before` (say next 2, before 5), taking next out shifts before down to
    // 4, so giving next index 5 lands it just after before. If next sits after (say 9), it gets 6.
    next->SetTabIndex(next->TabIndex() < at ? at : at + 1);
}

}  // namespace

// ---- writes that always run the handler -------------------------------------------------------

void FrmRen::Put(CheckBox* c, int v) {
    // Writing an equal value would not change anything, so the Click handler is called directly
    // here to keep the "always runs" rule.
    if (c->Value() == v) {
        if (c->Click)
            c->Click();
    } else {
        c->SetValue(v);
    }
}

void FrmRen::Put(ListControl* c, int i) {
    // -1 means no selection and is kept. Any other out-of-range index becomes 0, or -1 on an empty
    // list; for example, a stored 9 in a 7-item list becomes 0.
    if (i < -1 || i >= c->ListCount())
        i = c->ListCount() > 0 ? 0 : -1;  // a stored index the list does not have
    if (c->ListIndex() == i) {
        if (c->Click)
            c->Click();
    } else {
        c->SetListIndex(i);
    }
}

void FrmRen::Put(TextBox* c, const QString& t) {
    // Same pattern as the other Put overloads, with Change in place of Click when the text is
    // already equal.
    if (c->Text() == t) {
        if (c->Change)
            c->Change();
    } else {
        c->SetText(t);
    }
}

void FrmRen::Choose(ControlArray<OptionButton>& group, int index) {
    OptionButton* chosen = group[index];
    // An index that gives no button, such as the -1 the loaders pass, clears every button; no
    // Click is called directly here.
    if (chosen == nullptr) {
        for (OptionButton* o : group.items()) o->SetValue(false);
        return;
    }
    if (chosen->Value()) {
        if (chosen->Click)
            chosen->Click();
    } else {
        chosen->SetValue(true);
    }
}

void FrmRen::Focus(Control* c) {
    // Skipped while the loaders run, so the handlers they set off do not move focus. Focus is also
    // only given to a control that is effectively visible and enabled.
    if (S.CriteriaDialogLoading || c == nullptr)
        return;
    if (c->EffectivelyVisible() && c->EffectivelyEnabled())
        c->SetFocus();
}

int FrmRen::CommittedHandleMode() {
    // Gives -1 when the handle switch is not committed on, so any comparison with an edited mode
    // that was never set (also -1) is guarded by callers.
    return S.HandleOn == 1 ? S.RenHandleMode : -1;
}

// ---- Case ----------------------------------------------------------------------------------------

void FrmRen::CheckCase_Click() {
    if (CheckCase->Value() == 1) {
        FrameCaseOption->SetVisible(true);
        // The choice list waits until an option is picked; it is refilled from the committed
        // choice only when the edited option is the committed one.
        FrameCaseSelect->SetVisible(S.EditCaseOption != -1);
        if (S.EditCaseOption != -1 && S.EditCaseOption == S.RenCaseOption)
            Put(ComboCase, S.RenCaseChoice);
    } else {
        FrameCaseOption->SetVisible(false);
        FrameCaseSelect->SetVisible(false);
    }
}

void FrmRen::OptionCase_Click(int index) {
    // The combo is refilled only when returning to the committed option; under another option it
    // keeps whatever is showing.
    S.EditCaseOption = index;
    if (index == S.RenCaseOption)
        Put(ComboCase, S.RenCaseChoice);
    FrameCaseSelect->SetVisible(true);
}

void FrmRen::ComboCase_Click() {
    // Stores -1 when nothing is selected.
    S.EditCaseChoice = ComboCase->ListIndex();
}

// ---- Extension -----------------------------------------------------------------------------------

void FrmRen::CheckExt_Click() {
    const bool on = CheckExt->Value() == 1;
    LabelMaxExt->SetVisible(on);
    LabelExt->SetVisible(on);
    TextExt->SetVisible(on);
    // Ticking the switch replaces any text in the box with the committed extension.
    if (on) {
        Put(TextExt, S.ExtNew);
        Focus(TextExt);
    }
}

// ---- Space ---------------------------------------------------------------------------------------

void FrmRen::CheckSpace_Click() {
    const bool on = CheckSpace->Value() == 1;
    for (OptionButton* o : OptionSpace.items()) o->SetVisible(on);
    // The replace-with frame needs both the switch and mode 1.
    FrameSpaceReplace->SetVisible(on && S.EditSpaceMode == 1);
}

void FrmRen::OptionSpace_Click(int index) {
    S.EditSpaceMode = index;
    // Only mode 1 has a with-text; it is refilled only when spaces were committed on in mode 1 as
    // well.
    if (index == 1) {
        FrameSpaceReplace->SetVisible(CheckSpace->Value() == 1);
        if (S.SpaceOn == 1 && S.RenSpaceMode == 1)
            Put(TextSpaceWith, S.SpaceWith);
        Focus(TextSpaceWith);
    } else {
        FrameSpaceReplace->SetVisible(false);
    }
}

// ---- Handle --------------------------------------------------------------------------------------

void FrmRen::HandleChain() {
    const bool on = CheckHandle->Value() == 1;
    TextHandleThis->SetVisible(on);
    // The change-to frame appears once the handled string has text. The mode-2 boxes below follow
    // the edited mode alone, not the switch.
    FrameSpChangeTo->SetVisible(on && Filled(TextHandleThis));
    const bool with = S.EditHandleMode == 2;
    LabelMaxHandle->SetVisible(with);
    CheckHandleAddSpace->SetVisible(with);
    TextHandleWith->SetVisible(with);
}

void FrmRen::CheckHandle_Click() {
    if (CheckHandle->Value() == 1) {
        // The handled string right after the switch, its replacement right after it.
        TabAfter(CheckHandle, TextHandleThis);
        TabAfter(TextHandleThis, TextHandleWith);
        if (S.EditHandleMode != -1 && S.EditHandleMode == CommittedHandleMode())
            Put(TextHandleThis, S.HandleWhat);
        // The with-box is refilled only in mode 2, only when the committed mode is also 2, and
        // only after the handled text above is in place.
        if (Filled(TextHandleThis) && S.EditHandleMode == 2 && CommittedHandleMode() == 2)
            Put(TextHandleWith, S.HandleWith);
        HandleChain();
        Focus(TextHandleThis);
    } else {
        HandleChain();
    }
}

void FrmRen::OptionHandle_Click(int index) {
    S.EditHandleMode = index;
    // The with-box is filled only while empty, so switching modes back and forth keeps the user's
    // text.
    if (index == 2 && CommittedHandleMode() == 2 && !Filled(TextHandleWith))
        Put(TextHandleWith, S.HandleWith);
    HandleChain();
    if (index == 2)
        Focus(TextHandleWith);
}

void FrmRen::TextHandleThis_Change() {
    // When StringChange returns false, the handler stops before recording the pending text or
    // touching the other boxes.
    if (!StringChange(TextHandleThis))
        return;
    S.HandleWhatPending = TextHandleThis->Text();
    // The with-box is filled from the committed text only while it is empty: a user's own text in
    // it is never overwritten by typing here.
    if (Filled(TextHandleThis) && S.EditHandleMode == 2 && CommittedHandleMode() == 2 &&
        !Filled(TextHandleWith))
        Put(TextHandleWith, S.HandleWith);
    HandleChain();
}

// ---- Insert, Replace, Remove: switches and choices ---------------------------------------------

void FrmRen::CheckInsert_Click() {
    if (CheckInsert->Value() == 1) {
        ComboInsert->SetVisible(true);
    } else {
        // Resetting the list to its None entry lets its Click record None and hide the place boxes
        // before the list itself is hidden.
        Put(ComboInsert, InsertPlace::None);
        ComboInsert->SetVisible(false);
    }
}

void FrmRen::CheckReplace_Click() {
    if (CheckReplace->Value() == 1) {
        ComboReplace->SetVisible(true);
    } else {
        Put(ComboReplace, ReplaceKind::None);
        ComboReplace->SetVisible(false);
    }
}

void FrmRen::CheckRemove_Click() {
    if (CheckRemove->Value() == 1) {
        ComboRemove->SetVisible(true);
    } else {
        Put(ComboRemove, RemoveKind::None);
        ComboRemove->SetVisible(false);
    }
}

void FrmRen::ComboInsert_Click() {
    // A list with nothing selected is stored as the None position, so the edit state never holds
    // -1.
    S.EditInsertPlace =
        ComboInsert->ListIndex() < 0 ? ListIndexOf(InsertPlace::None) : ComboInsert->ListIndex();
    ShowRenInsertPlace();
}

void FrmRen::ComboReplace_Click() {
    S.EditReplaceKind =
        ComboReplace->ListIndex() < 0 ? ListIndexOf(ReplaceKind::None) : ComboReplace->ListIndex();
    ShowRenReplacePlace();
}

void FrmRen::ComboRemove_Click() {
    S.EditRemoveKind =
        ComboRemove->ListIndex() < 0 ? ListIndexOf(RemoveKind::None) : ComboRemove->ListIndex();
    ShowRenRemovePlace();
}

// ---- place chains --------------------------------------------------------------------------------

void FrmRen::InsertChain() {
    using enum InsertPlace;
    const InsertPlace k = PositionAt<InsertPlace>(S.EditInsertPlace);
    const bool n = In(k, {AfterNumChars, BeforeNumChars}), s = In(k, {AfterAString, BeforeAString});
    TextInsertAfterNumChar->SetVisible(n);
    LabelMaxInsert->SetVisible(n);
    LabelInsertHighDigit->SetVisible(n);
    TextInsertAfterString->SetVisible(s);
    // At start or at end needs no place text, so the insert-this frame shows at once; the counted
    // and string places show it only after their box has text. For example, AfterNumChars with an
    // empty box keeps the frame hidden until "3" is typed.
    const bool first = In(k, {AtStart, AtEnd}) || (n && Filled(TextInsertAfterNumChar)) ||
                       (s && Filled(TextInsertAfterString));
    FrameInsertThis->SetVisible(first);
}

void FrmRen::ReplaceChain() {
    using enum ReplaceKind;
    const ReplaceKind k = PositionAt<ReplaceKind>(S.EditReplaceKind);
    TextReplaceString->SetVisible(k == AString);
    TextReplaceAfterNumChar->SetVisible(In(k, {AfterNumChars, BeforeNumChars}));
    TextReplaceAfterString->SetVisible(In(k, {AfterAString, BeforeAString}));
    TextReplaceCharAfterNumChar->SetVisible(In(k, {CharAfterNumChars, CharBeforeNumChars}));
    TextReplaceCharAfterString->SetVisible(In(k, {CharAfterAString, CharBeforeAString}));
    const bool counts = In(k, {AfterNumChars, BeforeNumChars, CharAfterNumChars, CharBeforeNumChars});
    LabelMaxReplace->SetVisible(counts);
    LabelReplaceHighDigit->SetVisible(counts);
    // `first` becomes true once the place the kind needs is given: at once for the kinds with no
    // place box, otherwise when that box has text.
    bool first = false;
    switch (k) {
        case FileName:
        case CharFromStart:
        case CharFromEnd:
            first = true;
            break;
        case AString:
            first = Filled(TextReplaceString);
            break;
        case AfterNumChars:
        case BeforeNumChars:
            first = Filled(TextReplaceAfterNumChar);
            break;
        case AfterAString:
        case BeforeAString:
            first = Filled(TextReplaceAfterString);
            break;
        case CharAfterNumChars:
        case CharBeforeNumChars:
            first = Filled(TextReplaceCharAfterNumChar);
            break;
        case CharAfterAString:
        case CharBeforeAString:
            first = Filled(TextReplaceCharAfterString);
            break;
        default:
            break;
    }
    // This range test needs the Char kinds declared one after another from CharFromStart to
    // CharBeforeAString.
    const bool chars = k >= CharFromStart && k <= CharBeforeAString;
    FrameReplaceNumChar->SetVisible(chars && first);
    // For Char kinds the with-frame also waits for the count. For example, CharFromEnd shows the
    // count frame at once and the with-frame only after a count is typed, while FileName shows the
    // with-frame straight away.
    FrameReplaceWith->SetVisible(first && (!chars || Filled(TextReplaceNumChar)));
}

void FrmRen::RemoveChain() {
    using enum RemoveKind;
    const RemoveKind k = PositionAt<RemoveKind>(S.EditRemoveKind);
    TextRemoveString->SetVisible(k == AString);
    TextRemoveAfterNumChar->SetVisible(In(k, {AfterNumChars, BeforeNumChars}));
    TextRemoveAfterString->SetVisible(In(k, {AfterAString, BeforeAString}));
    TextRemoveCharAfterNumChar->SetVisible(In(k, {CharAfterNumChars, CharBeforeNumChars}));
    TextRemoveCharAfterString->SetVisible(In(k, {CharAfterAString, CharBeforeAString}));
    const bool counts = In(k, {AfterNumChars, BeforeNumChars, CharAfterNumChars, CharBeforeNumChars});
    LabelMaxRemove->SetVisible(counts);
    LabelRemoveHighDigit->SetVisible(counts);
    // Only the Char kinds lead to a further frame here, the count frame; every other kind leaves
    // `first` false.
    bool first = false;
    switch (k) {
        case CharFromStart:
        case CharFromEnd:
            first = true;
            break;
        case CharAfterNumChars:
        case CharBeforeNumChars:
            first = Filled(TextRemoveCharAfterNumChar);
            break;
        case CharAfterAString:
        case CharBeforeAString:
            first = Filled(TextRemoveCharAfterString);
            break;
        default:
            break;
    }
    FrameRemoveNumChar->SetVisible(k >= CharFromStart && k <= CharBeforeAString && first);
}

void FrmRen::AutoChain() {
    using enum AutoPlace;
    const int t = S.EditAutoType;
    // Type 0 forces None whatever place index is stored, which hides every place and start control
    // below.
    const AutoPlace p = t == 0 ? None : PositionAt<AutoPlace>(S.EditAutoPlaceIndex);
    ComboAutoPlace->SetVisible(t != 0);
    const bool n = In(p, {AfterNumChars, BeforeNumChars}), s = In(p, {AfterAString, BeforeAString});
    TextAutoAfterNumChar->SetVisible(n);
    LabelMaxAuto->SetVisible(n);
    LabelAutoHighDigit->SetVisible(n);
    TextAutoAfterString->SetVisible(s);
    const bool start =
        In(p, {AtStart, AtEnd}) || (n && Filled(TextAutoAfterNumChar)) || (s && Filled(TextAutoAfterString));
    FrameAutoStart->SetVisible(start);
    // Zero fill belongs to type 1 and the letter-case box to type 2; for example, type 2 at AtEnd
    // shows the start frame and the case box but not the zero fill.
    LabelAutoZeroFill->SetVisible(start && t == 1);
    ComboAutoZeroFill->SetVisible(start && t == 1);
    CheckAutoLetter->SetVisible(start && t == 2);
}

void FrmRen::ShowRenInsertPlace() {
    // The texts are filled before the chain because the chain reads Filled. The tab order comes
    // after, once the right boxes are visible. With None, both steps are skipped and the boxes
    // keep their text.
    if (PositionAt<InsertPlace>(S.EditInsertPlace) != InsertPlace::None)
        SetRenInsertTexts();
    InsertChain();
    if (PositionAt<InsertPlace>(S.EditInsertPlace) != InsertPlace::None)
        SetRenInsertTabOrder();
}

void FrmRen::ShowRenReplacePlace() {
    if (PositionAt<ReplaceKind>(S.EditReplaceKind) != ReplaceKind::None)
        SetRenReplaceTexts();
    ReplaceChain();
    if (PositionAt<ReplaceKind>(S.EditReplaceKind) != ReplaceKind::None)
        SetRenReplaceTabOrder();
}

void FrmRen::ShowRenRemovePlace() {
    if (PositionAt<RemoveKind>(S.EditRemoveKind) != RemoveKind::None)
        SetRenRemoveTexts();
    RemoveChain();
    if (PositionAt<RemoveKind>(S.EditRemoveKind) != RemoveKind::None)
        SetRenRemoveTabOrder();
}

void FrmRen::ShowRenAutoOption() {
    // A start typed for one type is no start for the other: with no place chosen the place handler
    // leaves the boxes alone, so the type refills or empties them here, as a place change does.
    if (S.EditAutoType != 0 && PositionAt<AutoPlace>(S.EditAutoPlaceIndex) == AutoPlace::None)
        SetRenAutoTexts();
    else if (S.EditAutoType != 0)
        SetRenAutoLimits();
    // With a place chosen, the texts are refilled inside ShowRenAutoPlace instead of above.
    ShowRenAutoPlace();
}

void FrmRen::ShowRenAutoPlace() {
    if (S.EditAutoType != 0 && PositionAt<AutoPlace>(S.EditAutoPlaceIndex) != AutoPlace::None)
        SetRenAutoTexts();
    AutoChain();
    if (S.EditAutoType != 0 && PositionAt<AutoPlace>(S.EditAutoPlaceIndex) != AutoPlace::None)
        SetRenAutoTabOrder();
}

// ---- boxes filled from the committed criteria ---------------------------------------------------

void FrmRen::SetRenInsertTexts() {
    using enum InsertPlace;
    const InsertPlace k = PositionAt<InsertPlace>(S.EditInsertPlace);
    // Refilling needs the edited place to equal the committed one; any other place empties all
    // three boxes. For example, committed BeforeNumChars with InsertBeforeN 4, edited as
    // AfterNumChars, gives an empty number box.
    const bool same = k != None && k == PositionAt<InsertPlace>(S.RenInsertPlace);
    Put(TextInsertThis, same ? S.InsertText : QString());
    Put(TextInsertAfterNumChar, same && k == AfterNumChars    ? NumberText(S.InsertAfterN)
                                : same && k == BeforeNumChars ? NumberText(S.InsertBeforeN)
                                                              : QString());
    Put(TextInsertAfterString, same && k == AfterAString    ? S.InsertAfterString
                               : same && k == BeforeAString ? S.InsertBeforeString
                                                            : QString());
}

void FrmRen::SetRenReplaceTexts() {
    using enum ReplaceKind;
    const ReplaceKind k = PositionAt<ReplaceKind>(S.EditReplaceKind);
    const bool same = k != None && k == PositionAt<ReplaceKind>(S.RenReplaceKind);
    // Gives `value` only when the kind is the committed one and is among `kinds`. Since k is a
    // single kind, at most one of two concatenated picks is non-empty.
    auto pick = [&](std::initializer_list<ReplaceKind> kinds, const QString& value) {
        return same && In(k, kinds) ? value : QString();
    };
    Put(TextReplaceWith, same ? S.ReplaceWith : QString());
    Put(TextReplaceString, pick({AString}, S.ReplaceString));
    // Plain and Char kinds share the After/Before counts and strings: committed BeforeNumChars
    // with ReplaceBeforeN 6 gives "" + "6" here, and CharBeforeNumChars would put the same 6 in
    // the Char box below.
    Put(TextReplaceAfterNumChar, pick({AfterNumChars}, NumberText(S.ReplaceAfterN)) +
                                     pick({BeforeNumChars}, NumberText(S.ReplaceBeforeN)));
    Put(TextReplaceAfterString,
        pick({AfterAString}, S.ReplaceAfterString) + pick({BeforeAString}, S.ReplaceBeforeString));
    Put(TextReplaceNumChar, pick({CharFromStart, CharFromEnd, CharAfterNumChars, CharBeforeNumChars,
                                  CharAfterAString, CharBeforeAString},
                                 NumberText(S.ReplaceCharCount)));
    Put(TextReplaceCharAfterNumChar, pick({CharAfterNumChars}, NumberText(S.ReplaceAfterN)) +
                                         pick({CharBeforeNumChars}, NumberText(S.ReplaceBeforeN)));
    Put(TextReplaceCharAfterString,
        pick({CharAfterAString}, S.ReplaceAfterString) + pick({CharBeforeAString}, S.ReplaceBeforeString));
}

void FrmRen::SetRenRemoveTexts() {
    using enum RemoveKind;
    const RemoveKind k = PositionAt<RemoveKind>(S.EditRemoveKind);
    const bool same = k != None && k == PositionAt<RemoveKind>(S.RenRemoveKind);
    // Same rule as the replace texts: a value only for the committed kind, otherwise empty.
    auto pick = [&](std::initializer_list<RemoveKind> kinds, const QString& value) {
        return same && In(k, kinds) ? value : QString();
    };
    Put(TextRemoveString, pick({AString}, S.RemoveString));
    Put(TextRemoveAfterNumChar, pick({AfterNumChars}, NumberText(S.RemoveAfterN)) +
                                    pick({BeforeNumChars}, NumberText(S.RemoveBeforeN)));
    Put(TextRemoveAfterString,
        pick({AfterAString}, S.RemoveAfterString) + pick({BeforeAString}, S.RemoveBeforeString));
    Put(TextRemoveNumChar, pick({CharFromStart, CharFromEnd, CharAfterNumChars, CharBeforeNumChars,
                                 CharAfterAString, CharBeforeAString},
                                NumberText(S.RemoveCharCount)));
    Put(TextRemoveCharAfterNumChar, pick({CharAfterNumChars}, NumberText(S.RemoveAfterN)) +
                                        pick({CharBeforeNumChars}, NumberText(S.RemoveBeforeN)));
    Put(TextRemoveCharAfterString,
        pick({CharAfterAString}, S.RemoveAfterString) + pick({CharBeforeAString}, S.RemoveBeforeString));
}

void FrmRen::SetRenAutoLimits() {
    // Types other than 1 and 2 leave the length limit and captions as they were.
    if (S.EditAutoType == 1) {
        TextAutoStart->SetMaxLength(5);
        FrameAutoStart->SetCaption(QStringLiteral("Start From This Number :"));
        LabelAutoMaxLength->SetCaption(QStringLiteral("Maximum 5 Digits."));
    } else if (S.EditAutoType == 2) {
        TextAutoStart->SetMaxLength(3);
        FrameAutoStart->SetCaption(QStringLiteral("Start From These Letters :"));
        LabelAutoMaxLength->SetCaption(QStringLiteral("Maximum 3 Letters."));
    }
}

void FrmRen::SetRenAutoTexts() {
    if (S.EditAutoType == 0)
        return;
    SetRenAutoLimits();
    using enum AutoPlace;
    const AutoPlace p = PositionAt<AutoPlace>(S.EditAutoPlaceIndex);
    // Both the type and the place must match the committed ones.
    const bool same = S.EditAutoType == S.RenAutoType && p == PositionAt<AutoPlace>(S.RenAutoPlaceIndex);
    QString start;
    if (same)
        start = S.RenAutoType == 1 ? QString::number(S.RenAutoStartNumber) : S.RenAutoStartLetters;
    Put(TextAutoStart, start);
    Put(TextAutoAfterNumChar, !same                 ? QString()
                              : p == AfterNumChars  ? NumberText(S.RenAutoAfterNumChars)
                              : p == BeforeNumChars ? NumberText(S.RenAutoBeforeNumChars)
                                                    : QString());
    Put(TextAutoAfterString, !same                ? QString()
                             : p == AfterAString  ? S.RenAutoAfterString
                             : p == BeforeAString ? S.RenAutoBeforeString
                                                  : QString());
}

// ---- tab order: inside the criterion's frame, after its list, the box filled first comes first ----

void FrmRen::SetRenInsertTabOrder() {
    using enum InsertPlace;
    const InsertPlace k = PositionAt<InsertPlace>(S.EditInsertPlace);
    // The chain runs list, place box, insert text, add-space box; for example, AfterAString gives
    // ComboInsert, TextInsertAfterString, TextInsertThis, CheckInsertAddSpace.
    Control* first = In(k, {AfterNumChars, BeforeNumChars}) ? static_cast<Control*>(TextInsertAfterNumChar)
                     : In(k, {AfterAString, BeforeAString}) ? static_cast<Control*>(TextInsertAfterString)
                                                            : static_cast<Control*>(TextInsertThis);
    TabAfter(ComboInsert, first);
    if (first != TextInsertThis)
        TabAfter(first, TextInsertThis);
    TabAfter(TextInsertThis, CheckInsertAddSpace);
    Focus(first);
}

void FrmRen::SetRenReplaceTabOrder() {
    using enum ReplaceKind;
    const ReplaceKind k = PositionAt<ReplaceKind>(S.EditReplaceKind);
    Control* place = nullptr;
    switch (k) {
        case AString:
            place = TextReplaceString;
            break;
        case AfterNumChars:
        case BeforeNumChars:
            place = TextReplaceAfterNumChar;
            break;
        case AfterAString:
        case BeforeAString:
            place = TextReplaceAfterString;
            break;
        case CharAfterNumChars:
        case CharBeforeNumChars:
            place = TextReplaceCharAfterNumChar;
            break;
        case CharAfterAString:
        case CharBeforeAString:
            place = TextReplaceCharAfterString;
            break;
        default:
            break;
    }
    // Null entries are skipped, so the chain only links the boxes this kind uses. For example,
    // CharAfterAString gives ComboReplace, its string box, TextReplaceNumChar, TextReplaceWith,
    // CheckReplaceAddSpace.
    Control* last = ComboReplace;
    for (Control* box : {place, k >= CharFromStart ? static_cast<Control*>(TextReplaceNumChar) : nullptr,
                         static_cast<Control*>(TextReplaceWith), static_cast<Control*>(CheckReplaceAddSpace)})
        if (box) {
            TabAfter(last, box);
            last = box;
        }
    // Focus goes to the first box the user must fill: the place box, else the count for Char
    // kinds, else the with-text.
    Focus(place ? place : k >= CharFromStart ? static_cast<Control*>(TextReplaceNumChar) : TextReplaceWith);
}

void FrmRen::SetRenRemoveTabOrder() {
    using enum RemoveKind;
    const RemoveKind k = PositionAt<RemoveKind>(S.EditRemoveKind);
    Control* place = nullptr;
    switch (k) {
        case AString:
            place = TextRemoveString;
            break;
        case AfterNumChars:
        case BeforeNumChars:
            place = TextRemoveAfterNumChar;
            break;
        case AfterAString:
        case BeforeAString:
            place = TextRemoveAfterString;
            break;
        case CharAfterNumChars:
        case CharBeforeNumChars:
            place = TextRemoveCharAfterNumChar;
            break;
        case CharAfterAString:
        case CharBeforeAString:
            place = TextRemoveCharAfterString;
            break;
        default:
            break;
    }
    if (place)
        TabAfter(ComboRemove, place);
    // Remove has no with-text, so the count box follows the place box, or the list when the kind
    // has no place box.
    if (k >= CharFromStart)
        TabAfter(place ? place : static_cast<Control*>(ComboRemove), TextRemoveNumChar);
    Focus(place ? place : TextRemoveNumChar);
}

void FrmRen::SetRenAutoTabOrder() {
    using enum AutoPlace;
    const AutoPlace p = PositionAt<AutoPlace>(S.EditAutoPlaceIndex);
    Control* first = In(p, {AfterNumChars, BeforeNumChars}) ? static_cast<Control*>(TextAutoAfterNumChar)
                     : In(p, {AfterAString, BeforeAString}) ? static_cast<Control*>(TextAutoAfterString)
                                                            : static_cast<Control*>(TextAutoStart);
    TabAfter(ComboAutoPlace, first);
    // The start box always ends the chain: list, optional place box, start.
    if (first != TextAutoStart)
        TabAfter(first, TextAutoStart);
    Focus(first);
}

// ---- Auto ----------------------------------------------------------------------------------------

void FrmRen::OptionAuto_Click(int index) {
    S.EditAutoType = index;
    ShowRenAutoOption();
}

void FrmRen::ComboAutoPlace_Click() {
    S.EditAutoPlaceIndex =
        ComboAutoPlace->ListIndex() < 0 ? ListIndexOf(AutoPlace::None) : ComboAutoPlace->ListIndex();
    ShowRenAutoPlace();
}

void FrmRen::ComboAutoZeroFill_Click() {
    // Nothing selected is stored as zero-fill index 0.
    S.EditAutoZeroFillIndex = ComboAutoZeroFill->ListIndex() < 0 ? 0 : ComboAutoZeroFill->ListIndex();
    Focus(TextAutoStart);
}

void FrmRen::CheckAutoLetter_Click() {
    S.EditAutoSmall = CheckAutoLetter->Value() == 1;
    // Toggling the case box rewrites the start text already typed, in the chosen case.
    const QString t = TextAutoStart->Text();
    Put(TextAutoStart, S.EditAutoSmall ? t.toLower() : t.toUpper());
    Focus(TextAutoStart);
}

// ---- loaders -------------------------------------------------------------------------------------

void FrmRen::ShowRenExtension() {
    if (S.ExtensionOn == 1) {
        // Ticking through Put runs the switch handler; the text is then set again so both branches
        // leave the box explicitly set.
        Put(CheckExt, 1);
        Put(TextExt, S.ExtNew);
    } else {
        Put(CheckExt, 0);
        Put(TextExt, QString());
    }
}

void FrmRen::ShowRenCase() {
    if (S.RenCaseOption != -1) {
        Put(CheckCase, 1);
        Choose(OptionCase, S.RenCaseOption);
    } else {
        Put(CheckCase, 0);
        // Choose(-1) runs no option Click, so the edited option is reset here by hand.
        Choose(OptionCase, -1);
        S.EditCaseOption = -1;
    }
    // The choice is loaded even when case is off, so a later tick shows the committed choice.
    Put(ComboCase, S.RenCaseChoice);
}

void FrmRen::ShowRenHandle() {
    const int mode = CommittedHandleMode();
    if (mode != -1) {
        Put(CheckHandleAddSpace, S.HandleAddSpace ? 1 : 0);
        Put(CheckHandle, 1);
        Put(TextHandleThis, S.HandleWhat);
        Choose(OptionHandle, mode);
        // Only mode 2 keeps a with-text; other modes load it empty.
        Put(TextHandleWith, mode == 2 ? S.HandleWith : QString());
    } else {
        Put(CheckHandleAddSpace, 0);
        Put(CheckHandle, 0);
        Choose(OptionHandle, -1);
        // As with case, clearing the options calls no handler, so the edited mode is reset
        // directly.
        S.EditHandleMode = -1;
        Put(TextHandleThis, QString());
        Put(TextHandleWith, QString());
    }
    // Run last so visibility matches the boxes just loaded, whatever order the handlers above ran
    // in.
    HandleChain();
}

void FrmRen::ShowRenSpace() {
    const int mode = S.SpaceOn == 1 ? S.RenSpaceMode : -1;
    if (mode != -1) {
        Put(CheckSpaceAddSpace, S.SpaceAddSpace ? 1 : 0);
        Put(CheckSpace, 1);
        Choose(OptionSpace, mode);
        Put(TextSpaceWith, mode == 1 ? S.SpaceWith : QString());
    } else {
        Put(CheckSpaceAddSpace, 0);
        Put(CheckSpace, 0);
        Choose(OptionSpace, -1);
        S.EditSpaceMode = -1;
        Put(TextSpaceWith, QString());
    }
    // Run last for the same reason: visibility follows the mode set above even after Choose(-1),
    // which calls no handler.
    CheckSpace_Click();
}

void FrmRen::ShowRenInsert() {
    if (PositionAt<InsertPlace>(S.RenInsertPlace) != InsertPlace::None) {
        Put(CheckInsertAddSpace, S.InsertAddSpace ? 1 : 0);
        Put(CheckInsert, 1);
        Put(ComboInsert, S.RenInsertPlace);
    } else {
        Put(CheckInsertAddSpace, 0);
        Put(CheckInsert, 0);
    }
    // These run even with nothing committed: then `same` is false, so the boxes are emptied and
    // the tab order falls back to the insert text.
    SetRenInsertTexts();
    InsertChain();
    SetRenInsertTabOrder();
}

void FrmRen::ShowRenReplace() {
    if (PositionAt<ReplaceKind>(S.RenReplaceKind) != ReplaceKind::None) {
        Put(CheckReplaceAddSpace, S.ReplaceAddSpace ? 1 : 0);
        Put(CheckReplace, 1);
        Put(ComboReplace, S.RenReplaceKind);
    } else {
        Put(CheckReplaceAddSpace, 0);
        Put(CheckReplace, 0);
    }
    // As with insert, a committed None still empties the boxes and resets the tab order.
    SetRenReplaceTexts();
    ReplaceChain();
    SetRenReplaceTabOrder();
}

void FrmRen::ShowRenRemove() {
    if (PositionAt<RemoveKind>(S.RenRemoveKind) != RemoveKind::None) {
        Put(CheckRemove, 1);
        Put(ComboRemove, S.RenRemoveKind);
    } else {
        Put(CheckRemove, 0);
    }
    // A committed None empties every remove box through the same loaders.
    SetRenRemoveTexts();
    RemoveChain();
    SetRenRemoveTabOrder();
}

void FrmRen::ShowRenAuto() {
    // Set both ways: a dialog left with the box ticked must not turn committed capitals small.
    Put(CheckAutoLetter, S.RenAutoSmall ? 1 : 0);
    // The type is chosen before the place and zero fill are put, so the place and zero-fill
    // handlers see the committed type.
    Choose(OptionAuto, S.RenAutoType);
    Put(ComboAutoPlace, S.RenAutoPlaceIndex);
    Put(ComboAutoZeroFill, S.RenAutoZeroFillIndex);
    SetRenAutoTexts();
    AutoChain();
    SetRenAutoTabOrder();
}

// Where the dialog has to cover the Little Help, its lines show in the dialog, above OK and Cancel.
void FrmRen::PlaceAndShowLittleHelp() {
    // Whether the help is clear is judged on plainHeight_, not on the current Height.
    const bool clear = PlaceClearOfLittleHelp(*this, QSize(Width(), plainHeight_));
    ShowLittleHelpInside(!clear);
    // Once the help lines show inside, the fit is checked again with the current Height, and a
    // dialog that no longer fits goes back to its usual place.
    if (!clear && !FitsAt(QPoint(Left(), Top()), QSize(Width(), Height()))) {
        const QPoint usual = UsualPlace();
        Move(usual.x(), usual.y(), Width(), Height());
    }
}

void FrmRen::LoadCommitted() {
    // A dialog already on screen is not moved again.
    if (!Visible())
        PlaceAndShowLittleHelp();
    // The old flag is saved and restored rather than cleared, so a nested call leaves an outer
    // load still flagged; while it is set, Focus does nothing.
    const bool wasLoading = S.CriteriaDialogLoading;
    S.CriteriaDialogLoading = true;
    ShowRenExtension();
    ShowRenCase();
    ShowRenHandle();
    ShowRenSpace();
    ShowRenInsert();
    ShowRenReplace();
    ShowRenRemove();
    ShowRenAuto();
    S.CriteriaDialogLoading = wasLoading;
}

}  // namespace qv
