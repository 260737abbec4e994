// The criteria dialog driven as a user drives it: loading, the place chains, the input rules, OK
// with its completeness check, Cancel, and the names the engine then builds.
#include <gtest/gtest.h>

#include <QMap>
#include <QWidget>

#include "core/state.h"
#include "criteria/criteria.h"
#include "criteria/lists.h"
#include "criteria_fixture.h"
#include "engine/names.h"
#include "engine/selection.h"

namespace qv::test {
namespace {

// Two CR/LF pairs, the paragraph break inside message texts; the expected texts are built with it
// so they must match byte for byte.
const QString kPara = QStringLiteral("\r\n\r\n");

// Runs the dialog from the shared criteria fixture and adds a helper for an OK that must pass with
// no question asked.
class CriteriaDialog : public CriteriaTest {
  protected:
    // OK with no message expected; the dialog closes and commits.
    void PressOK(FrmRen& r) {
        // The commit count is read before the click so the check is relative: several tests press
        // OK more than once, and a fixed number would fail from the second press on.
        const int before = windows_.commits;
        // An ASSERT inside a void helper only leaves the helper, so a failed click is reported but
        // the calling test goes on.
        ASSERT_TRUE(click(*r.CommandOK));
        EXPECT_FALSE(r.Visible());
        EXPECT_EQ(windows_.commits, before + 1);
    }
};

// On a fresh open every criterion is off, every list sits on its first entry and the lists and
// length limits are in place.
TEST_F(CriteriaDialog, OpensWithNothingSetAndEveryListInPlace) {
    FrmRen& r = Open();
    EXPECT_TRUE(r.Visible());
    EXPECT_EQ(r.Caption(), QStringLiteral("Set Rename Criteria"));
    // The name streamed after each check tells which box failed when the loop runs over several.
    for (CheckBox* c :
         {r.CheckCase, r.CheckExt, r.CheckSpace, r.CheckHandle, r.CheckInsert, r.CheckReplace, r.CheckRemove})
        EXPECT_EQ(c->Value(), 0) << c->Name().toStdString();
    for (ComboBox* c :
         {r.ComboInsert, r.ComboReplace, r.ComboRemove, r.ComboAutoPlace, r.ComboCase, r.ComboAutoZeroFill})
        EXPECT_EQ(c->ListIndex(), 0) << c->Name().toStdString();
    // The first Auto option is the one the dialog shows again once Auto has been switched off, as
    // the several-incomplete test checks.
    EXPECT_TRUE(r.OptionAuto[0]->Value());
    // Minus one means no option has been picked yet, which is not the same as option 0. Cancelling
    // after picking OptionSpace[0] brings the space mode back to this value.
    EXPECT_EQ(S.EditCaseOption, -1);
    EXPECT_EQ(S.EditHandleMode, -1);
    EXPECT_EQ(S.EditSpaceMode, -1);
    // The Auto place list and the space change-to frame stay hidden until an option that needs
    // them is chosen.
    EXPECT_FALSE(r.ComboAutoPlace->Visible());
    EXPECT_FALSE(r.FrameSpChangeTo->Visible());
    // The insert list must equal the shared list that criteria::InsertPlaces returns, so the
    // dialog and that list cannot drift apart.
    EXPECT_EQ(items(*r.ComboInsert), criteria::InsertPlaces());
    // QStringList::value gives an empty string past the end, so a list that is too short fails the
    // comparison instead of crashing.
    EXPECT_EQ(items(*r.ComboReplace).value(10), QStringLiteral("Num Char. before this num Char :"));
    EXPECT_EQ(items(*r.ComboRemove).value(3), QStringLiteral("All before this number Chars :"));
    EXPECT_EQ(items(*r.ComboAutoPlace).value(0), QStringLiteral("Select where to Add"));
    EXPECT_EQ(items(*r.ComboCase), QStringList({"No Change", "Lower Case", "Upper Case"}));
    // Limits as the rest of the file relies on them: the space box is cut at 8 characters when
    // pasted full, and the replace count box holds two digits, so 99 at most.
    EXPECT_EQ(r.TextExt->MaxLength(), 7);
    EXPECT_EQ(r.TextSpaceWith->MaxLength(), 8);
    EXPECT_EQ(r.TextReplaceNumChar->MaxLength(), 2);

    // Every control a user operates has a name for assistive tools.
    for (const auto& c : r.Controls()) {
        const ControlKind k = c->Kind();
        if (k == ControlKind::TextBox || k == ControlKind::ComboBox || k == ControlKind::CheckBox ||
            k == ControlKind::OptionButton || k == ControlKind::CommandButton) {
            // WidgetOf maps the control to its Qt widget, whose accessibleName is what assistive
            // tools read.
            EXPECT_FALSE(WidgetOf(*c)->accessibleName().isEmpty()) << c->Name().toStdString();
        }
    }
}

// A screen reader or a script tells the controls apart by name alone: no two share one, and a choice
// whose caption recurs in another criterion is named for its criterion first, its caption kept.
TEST_F(CriteriaDialog, EachControlHasANameOfItsOwnNamingItsCriterion) {
    FrmRen& r = Open();
    // The first control is recorded under its name so that a later control with the same name can
    // be reported next to it.
    QMap<QString, QString> owner;  // accessible name -> control
    for (const auto& c : r.Controls()) {
        const ControlKind k = c->Kind();
        if (k != ControlKind::TextBox && k != ControlKind::ComboBox && k != ControlKind::CheckBox &&
            k != ControlKind::OptionButton && k != ControlKind::CommandButton)
            continue;
        const QString name = c->AccessibleName();
        // The check runs over the whole form, so two controls in different frames with the same
        // name are also caught.
        EXPECT_FALSE(owner.contains(name))
            << controlName(*c).toStdString() << " and " << owner.value(name).toStdString() << " are both \""
            << name.toStdString() << "\"";
        owner.insert(name, controlName(*c));
    }
    // A null caption means only the name is checked. CheckRemove's caption does not recur
    // anywhere, so it has nothing to keep.
    struct Row {
        Control* control;
        const char* caption;
        const char* name;
    };
    // The accessible name is not just the criterion put before the caption: the trailing " :"
    // goes, and Handle's "IncludeSpace" becomes "Include Space".
    const Row rows[] = {
        {r.CheckRemove, nullptr, "Remove"},
        {r.OptionSpace[0], "Remove", "Space: Remove"},
        {r.OptionHandle[0], "Remove", "Handle: Remove"},
        {r.OptionSpace[1], "Replace with :", "Space: Replace with"},
        {r.OptionHandle[2], "Replace with :", "Handle: Replace with"},
        {r.CheckSpaceAddSpace, "Include Space", "Space: Include Space"},
        {r.CheckInsertAddSpace, "Include Space", "Insert: Include Space"},
        {r.CheckReplaceAddSpace, "Include Space", "Replace: Include Space"},
        {r.CheckHandleAddSpace, "IncludeSpace", "Handle: Include Space"},
    };
    for (const Row& row : rows) {
        // Tags each failure in the loop with the control it belongs to.
        SCOPED_TRACE(controlName(*row.control).toStdString());
        EXPECT_EQ(row.control->AccessibleName().toStdString(), row.name);
        if (row.caption) {
            QString caption;
            // The caption getter depends on the control's type. Any other type leaves the caption
            // empty, so a row pointing at the wrong kind of control fails here.
            if (auto* o = dynamic_cast<OptionButton*>(row.control))
                caption = o->Caption();
            else if (auto* b = dynamic_cast<CheckBox*>(row.control))
                caption = b->Caption();
            EXPECT_EQ(caption.toStdString(), row.caption) << "the caption shown stays";
        }
    }
}

// Auto number and auto letter set different start limits, captions and side controls. A place is
// chosen first so the start frame has something to belong to.
TEST_F(CriteriaDialog, AutoTypeSetsTheStartBoxLimitAndCaptions) {
    FrmRen& r = Open();
    ASSERT_TRUE(click(*r.OptionAuto[1]));
    ASSERT_TRUE(choose(*r.ComboAutoPlace, 1));
    // Five digits matches the cap of 32767 that the start-number test enforces.
    EXPECT_EQ(r.TextAutoStart->MaxLength(), 5);
    EXPECT_EQ(r.FrameAutoStart->Caption(), QStringLiteral("Start From This Number :"));
    EXPECT_EQ(r.LabelAutoMaxLength->Caption(), QStringLiteral("Maximum 5 Digits."));
    EXPECT_TRUE(r.ComboAutoZeroFill->EffectivelyVisible());
    EXPECT_FALSE(r.CheckAutoLetter->EffectivelyVisible());
    ASSERT_TRUE(click(*r.OptionAuto[2]));
    EXPECT_EQ(r.TextAutoStart->MaxLength(), 3);
    EXPECT_EQ(r.FrameAutoStart->Caption(), QStringLiteral("Start From These Letters :"));
    EXPECT_EQ(r.LabelAutoMaxLength->Caption(), QStringLiteral("Maximum 3 Letters."));
    EXPECT_FALSE(r.ComboAutoZeroFill->EffectivelyVisible());
    EXPECT_TRUE(r.CheckAutoLetter->EffectivelyVisible());
}

// The replace choice is set straight on the list, as a loader sets it, and the dialog must still
// follow it. Each box in the chain (place, count, with) appears only once the box before it holds
// a value.
TEST_F(CriteriaDialog, ReplaceChoiceFromCodeShowsItsChainOfBoxes) {
    FrmRen& r = Open();
    ASSERT_TRUE(click(*r.CheckReplace));
    r.ComboReplace->SetListIndex(9);  // as a loader does
    // The pending replace kind follows the list index even though the user made no choice.
    EXPECT_EQ(S.EditReplaceKind, 9);
    EXPECT_TRUE(r.TextReplaceCharAfterNumChar->EffectivelyVisible());
    EXPECT_FALSE(r.TextReplaceAfterNumChar->Visible());
    EXPECT_FALSE(r.FrameReplaceNumChar->Visible());
    EXPECT_FALSE(r.FrameReplaceWith->Visible());
    // Here "2" is the place N, the character count before which the replace starts, and "3" is how
    // many characters to replace, as the two pending values below show.
    ASSERT_TRUE(type(*r.TextReplaceCharAfterNumChar, QStringLiteral("2")));
    EXPECT_TRUE(r.FrameReplaceNumChar->EffectivelyVisible());
    EXPECT_FALSE(r.FrameReplaceWith->Visible());
    ASSERT_TRUE(type(*r.TextReplaceNumChar, QStringLiteral("3")));
    EXPECT_TRUE(r.FrameReplaceWith->EffectivelyVisible());
    EXPECT_EQ(S.ReplaceCharNPending, 2);
    EXPECT_EQ(S.ReplaceCharCountPending, 3);
    // Emptying the place box hides both follow-on frames again.
    ASSERT_TRUE(key(*r.TextReplaceCharAfterNumChar, 8));
    EXPECT_FALSE(r.FrameReplaceNumChar->Visible());
    EXPECT_FALSE(r.FrameReplaceWith->Visible());

    // "File Names" shows the with-frame at once; another place empties the boxes.
    r.ComboReplace->SetListIndex(1);
    // Index 1 is "File Names", which needs no place or count, so the with-frame shows at once and
    // the earlier count is cleared to empty text and 0.
    EXPECT_TRUE(r.FrameReplaceWith->EffectivelyVisible());
    EXPECT_FALSE(r.TextReplaceCharAfterNumChar->Visible());
    EXPECT_EQ(r.TextReplaceNumChar->Text(), QString());
    EXPECT_EQ(S.ReplaceCharCountPending, 0);
}

// A reload from code leaves the focus where the user put it, while the user's own choice in a list
// moves it.
TEST_F(CriteriaDialog, LoadingMovesNoFocusButAChoiceDoes) {
    FrmRen& r = Open();
    r.CheckCase->SetFocus();
    ASSERT_TRUE(r.CheckCase->HasFocus());
    // A commit from elsewhere while the dialog is open reloads it: no focus moves.
    S.EditInsertPlace = 3;
    S.InsertNPending = 2;
    S.InsertTextPending = QStringLiteral("x");
    criteria::SetValueInsertSet();
    criteria::ShowRenameCriteria();
    EXPECT_EQ(r.ComboInsert->ListIndex(), 3);
    EXPECT_EQ(r.TextInsertAfterNumChar->Text(), QStringLiteral("2"));
    EXPECT_TRUE(r.CheckCase->HasFocus());
    // The user's own choice puts the focus in the box to fill first.
    ASSERT_TRUE(choose(*r.ComboInsert, 5));
    EXPECT_TRUE(r.TextInsertAfterString->HasFocus());
}

// Place 4 inserts before N characters. A single 0 typed into the empty count box is refused, and
// the message explains what each side means.
TEST_F(CriteriaDialog, ZeroIntoAnEmptyCountBoxIsRefusedWithItsSides) {
    FrmRen& r = Open();
    ASSERT_TRUE(click(*r.CheckInsert));
    ASSERT_TRUE(choose(*r.ComboInsert, 4));
    // The answer to the message box is set up before each action that must raise one, and each
    // message shown is recorded in seen with its key and text.
    ExpectBox(true);
    ASSERT_TRUE(type(*r.TextInsertAfterNumChar, QStringLiteral("0")));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].key, QStringLiteral("MessageNoLeadingZero"));
    EXPECT_EQ(
        seen[0].text,
        QStringLiteral("This number should not start with a 0 (zero).") + kPara +
            "You have selected to Insert a Text in the file names before a selected number of Character. "
            "Number of Character must be higher than zero." +
            kPara +
            "Inserting before 0(zero) Character will insert at end of file names. If you want exactly that "
            "then select that option instead.");
    // The refused 0 is not kept, so the box stays empty.
    EXPECT_EQ(r.TextInsertAfterNumChar->Text(), QString());

    ExpectBox(true);
    ASSERT_TRUE(type(*r.TextInsertAfterNumChar, QStringLiteral("x")));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].key, QStringLiteral("MessageReadyOnlyDigit"));
    EXPECT_EQ(seen[1].text,
              QStringLiteral("Only Digits 0 to 9 is allowed.") + kPara +
                  "You have selected to Insert a Text in the file names before a selected number of "
                  "Character. In this box type only the number of Character before which you want "
                  "to Insert the Text.");

    // "10" passes because only a leading zero is refused; the 0 after 1 is fine. The accepted
    // number opens the next frame in the chain.
    ASSERT_TRUE(type(*r.TextInsertAfterNumChar, QStringLiteral("10")));
    EXPECT_EQ(S.InsertNPending, 10);
    EXPECT_TRUE(r.FrameInsertThis->EffectivelyVisible());

    // The after places speak of after and start.
    ASSERT_TRUE(click(*r.CheckRemove));
    // Remove place 8 counts after N characters, so its message speaks of the start of the name
    // where the insert-before message spoke of the end.
    ASSERT_TRUE(choose(*r.ComboRemove, 8));
    ExpectBox(true);
    ASSERT_TRUE(type(*r.TextRemoveCharAfterNumChar, QStringLiteral("0")));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[2].text.endsWith(QStringLiteral(
        "Removing after zero Character will Remove from start of file names. If you want exactly "
        "that then select that option instead.")));
}

// Start-number rules: leading zeros are stripped with a message, a lone 0 is allowed, letters are
// dropped and the value is held to 32767.
TEST_F(CriteriaDialog, AutoStartNumberRules) {
    FrmRen& r = Open();
    ASSERT_TRUE(click(*r.OptionAuto[1]));
    ASSERT_TRUE(choose(*r.ComboAutoPlace, 2));
    ExpectBox(true);
    // From "007" both zeros are stripped and "7" remains in the box and in pending.
    ASSERT_TRUE(paste(*r.TextAutoStart, QStringLiteral("007")));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].key, QStringLiteral("MessageOnlyReadyMsg"));
    EXPECT_TRUE(seen[0].text.startsWith(QStringLiteral("You can have starting Auto Number as 0 (zero).")));
    EXPECT_EQ(r.TextAutoStart->Text(), QStringLiteral("7"));
    EXPECT_EQ(S.EditAutoStart, QStringLiteral("7"));

    r.TextAutoStart->SetText(QString());
    // A lone 0 is accepted with no message, so seen keeps its single entry.
    ASSERT_TRUE(paste(*r.TextAutoStart, QStringLiteral("0")));
    EXPECT_EQ(S.EditAutoStart, QStringLiteral("0"));
    EXPECT_EQ(seen.size(), 1u);

    // The start is a 16-bit number: no key and no paste takes it past 32767.
    r.TextAutoStart->SetText(QString());
    ASSERT_TRUE(type(*r.TextAutoStart, QStringLiteral("3276")));
    ExpectBox(true);
    // "3276" followed by "8" would make 32768, one over the cap, so the key is refused and the
    // text stays "3276".
    ASSERT_TRUE(type(*r.TextAutoStart, QStringLiteral("8")));
    EXPECT_EQ(r.TextAutoStart->Text(), QStringLiteral("3276"));
    // Backspace removes the 6 and the 7 then gives 3277, which is under the cap and accepted.
    ASSERT_TRUE(type(*r.TextAutoStart, QStringLiteral("\b7")));
    EXPECT_EQ(S.EditAutoStart, QStringLiteral("3277"));
    r.TextAutoStart->SetText(QString());
    ExpectBox(true);
    // A paste over the cap is not cut to fit; the box is emptied and the cap message is shown.
    ASSERT_TRUE(paste(*r.TextAutoStart, QStringLiteral("40000")));
    EXPECT_EQ(r.TextAutoStart->Text(), QString());
    EXPECT_EQ(S.EditAutoStart, QString());
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].text, QStringLiteral("The starting Auto Number can not be higher than 32767."));

    ExpectBox(true);
    // From "1a2" the letter is dropped and the digits joined, giving "12", with the digits-only
    // message.
    ASSERT_TRUE(paste(*r.TextAutoStart, QStringLiteral("1a2")));
    EXPECT_EQ(S.EditAutoStart, QStringLiteral("12"));
    EXPECT_EQ(seen.back().key, QStringLiteral("MessageReadyOnlyDigit"));
}

// Auto letters are stored in capitals unless the small-letter box is ticked. Ticking it turns what
// is already there into small letters.
TEST_F(CriteriaDialog, AutoLettersFollowTheSmallLetterBox) {
    FrmRen& r = Open();
    ASSERT_TRUE(click(*r.OptionAuto[2]));
    ASSERT_TRUE(choose(*r.ComboAutoPlace, 1));
    // Typed "a" is kept as "A" while the small-letter box is unticked.
    ASSERT_TRUE(type(*r.TextAutoStart, QStringLiteral("a")));
    EXPECT_EQ(S.EditAutoStart, QStringLiteral("A"));
    ASSERT_TRUE(click(*r.CheckAutoLetter));
    EXPECT_EQ(S.EditAutoStart, QStringLiteral("a"));
    // With small letters ticked, a typed "B" is stored as "b", giving "ab".
    ASSERT_TRUE(type(*r.TextAutoStart, QStringLiteral("B")));
    EXPECT_EQ(S.EditAutoStart, QStringLiteral("ab"));
    ExpectBox(true);
    // A digit is refused in a letter start, with the letters-only message.
    ASSERT_TRUE(type(*r.TextAutoStart, QStringLiteral("1")));
    EXPECT_EQ(seen.at(0).key, QStringLiteral("MessageReadyOnlyAlpha"));
    ASSERT_TRUE(paste(*r.TextAutoStart, QStringLiteral("QQ")));  // room for one letter only
    EXPECT_EQ(S.EditAutoStart, QStringLiteral("abq"));
}

// Clearing the place and then switching from number to letters empties the start box, so digits
// typed for a number cannot stay on as a letter start.
TEST_F(CriteriaDialog, SwitchingTheAutoTypeWithNoPlaceEmptiesTheStartBox) {
    FrmRen& r = Open();
    ASSERT_TRUE(click(*r.OptionAuto[1]));
    ASSERT_TRUE(choose(*r.ComboAutoPlace, 1));
    ASSERT_TRUE(type(*r.TextAutoStart, QStringLiteral("9999")));
    ASSERT_TRUE(choose(*r.ComboAutoPlace, 0));
    ASSERT_TRUE(click(*r.OptionAuto[2]));
    EXPECT_EQ(r.TextAutoStart->Text(), QString());
    EXPECT_EQ(S.EditAutoStart, QString());
    // Cancel shows nothing; OK reports the missing start and commits no digits as letters.
    ASSERT_TRUE(click(*r.CommandCancel));
    // The reference r is used again after a second Open, so the test relies on the fixture handing
    // back the same dialog object.
    Open();
    ASSERT_TRUE(click(*r.OptionAuto[1]));
    ASSERT_TRUE(choose(*r.ComboAutoPlace, 1));
    ASSERT_TRUE(type(*r.TextAutoStart, QStringLiteral("9999")));
    ASSERT_TRUE(choose(*r.ComboAutoPlace, 0));
    ASSERT_TRUE(click(*r.OptionAuto[2]));
    // No is the answer to the incomplete question, so OK turns Auto off instead of committing
    // "9999" as letters.
    ExpectBox(false);
    ASSERT_TRUE(click(*r.CommandOK));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].key, QStringLiteral("MessageReadyIncompleteRen"));
    EXPECT_EQ(S.AutoOn, 0);
    EXPECT_EQ(S.RenAutoStartLetters, QString());
}

// A commit during a finished rename preview empties the preview and shows an empty list. The same
// commit during a delete leaves both as they were.
TEST_F(CriteriaDialog, OKTakesTheNamesOfAFinishedRenamePreviewOffTheList) {
    for (const Action action : {Action::Rename, Action::Delete}) {
        const bool rename = action == Action::Rename;
        S.ActionName = action;
        S.ReadyToFinalize = true;
        S.PreviewNames = {QStringLiteral("a.md")};
        // Resets the shown list so each pass sees only what its own commit showed.
        windows_.listShown.reset();
        FrmRen& r = Open();
        // The first pass commits an extension, so the box may already be ticked on the second
        // pass, and a click would untick it.
        if (r.CheckExt->Value() == 0) {
            ASSERT_TRUE(click(*r.CheckExt));
        }
        ASSERT_TRUE(type(*r.TextExt, QStringLiteral("x")));
        PressOK(r);
        EXPECT_EQ(S.PreviewNames.isEmpty(), rename) << ActionWords(action).toStdString();
        EXPECT_EQ(windows_.listShown.has_value(), rename) << ActionWords(action).toStdString();
        // The has_value check keeps the dereference from running on an empty optional when the
        // expectation above has already failed.
        if (rename && windows_.listShown) {
            EXPECT_EQ(*windows_.listShown, QStringList());
        }
    }
}

// New text refuses spaces unless its Include Space box is ticked, and refuses characters that
// names cannot hold.
TEST_F(CriteriaDialog, IncludeSpaceBoxesAndNewTextKeys) {
    FrmRen& r = Open();
    ASSERT_TRUE(click(*r.CheckInsert));
    ASSERT_TRUE(choose(*r.ComboInsert, 1));
    ExpectBox(true);
    // The space in "a b" is dropped, leaving "ab", and the include-space message is shown.
    ASSERT_TRUE(type(*r.TextInsertThis, QStringLiteral("a b")));
    EXPECT_EQ(S.InsertTextPending, QStringLiteral("ab"));
    EXPECT_EQ(seen.at(0).key, QStringLiteral("MessageReadyIncludeSpace"));
    ASSERT_TRUE(click(*r.CheckInsertAddSpace));
    ASSERT_TRUE(type(*r.TextInsertThis, QStringLiteral(" c d")));
    EXPECT_EQ(S.InsertTextPending, QStringLiteral("ab c d"));
    // Unticking strips the spaces already typed from both the box and pending: "ab c d" becomes
    // "abcd".
    ASSERT_TRUE(click(*r.CheckInsertAddSpace));  // unticked: the spaces go
    EXPECT_EQ(r.TextInsertThis->Text(), QStringLiteral("abcd"));
    EXPECT_EQ(S.InsertTextPending, QStringLiteral("abcd"));
    EXPECT_FALSE(S.InsertAddSpacePending);

    ExpectBox(true);
    // A slash is refused and pending keeps "abcd", while "$-_9" below is accepted.
    ASSERT_TRUE(type(*r.TextInsertThis, QStringLiteral("/")));
    EXPECT_EQ(seen.at(1).key, QStringLiteral("MessageNewNameChars"));
    EXPECT_EQ(S.InsertTextPending, QStringLiteral("abcd"));
    ASSERT_TRUE(type(*r.TextInsertThis, QStringLiteral("$-_9")));
    EXPECT_EQ(S.InsertTextPending, QStringLiteral("abcd$-_9"));
}

// A paste goes through the same character rules as typed keys, character by character.
TEST_F(CriteriaDialog, PastesAreCheckedLikeKeys) {
    FrmRen& r = Open();
    ASSERT_TRUE(click(*r.CheckExt));
    ExpectBox(true);
    // The space in "t x" is dropped and "tx" is kept, with the letters-and-digits message for
    // extensions.
    ASSERT_TRUE(paste(*r.TextExt, QStringLiteral("t x")));
    EXPECT_EQ(S.ExtNewPending, QStringLiteral("tx"));
    EXPECT_EQ(seen.at(0).key, QStringLiteral("MessageOnlyReadyMsg"));
    EXPECT_EQ(seen.at(0).text,
              QStringLiteral("In new Extension you can use only Alphabets and Digits 0 to 9. Space "
                             "or any other Character can not be included."));

    ASSERT_TRUE(click(*r.CheckReplace));
    ASSERT_TRUE(choose(*r.ComboReplace, 1));
    ExpectBox(true);
    // With its length of 5 given, fromUtf8 keeps the embedded NUL. The slash and the NUL are both
    // dropped, leaving "abc".
    ASSERT_TRUE(paste(*r.TextReplaceWith, QString::fromUtf8("a/b\0c", 5)));
    EXPECT_EQ(S.ReplaceWithPending, QStringLiteral("abc"));
    EXPECT_EQ(seen.at(1).key, QStringLiteral("MessageNewNameChars"));
    ExpectBox(true);
    // A non-ASCII letter is refused in new name text, so pending stays "abc".
    ASSERT_TRUE(paste(*r.TextReplaceWith, QString::fromUtf8("é")));
    EXPECT_EQ(S.ReplaceWithPending, QStringLiteral("abc"));

    ASSERT_TRUE(click(*r.CheckRemove));
    ASSERT_TRUE(choose(*r.ComboRemove, 2));
    ExpectBox(true);
    // The digit from "1x" is kept and the letter dropped. This is the fourth message, as the
    // refused "é" paste raised the third.
    ASSERT_TRUE(paste(*r.TextRemoveAfterNumChar, QStringLiteral("1x")));
    EXPECT_EQ(S.EditRemoveAfterNumChars, 1);
    EXPECT_EQ(seen.at(3).key, QStringLiteral("MessageReadyOnlyDigit"));
    r.TextRemoveAfterNumChar->SetText(QString());
    ExpectBox(true);
    // From "05" the leading zero is dropped with its message and 5 is kept.
    ASSERT_TRUE(paste(*r.TextRemoveAfterNumChar, QStringLiteral("05")));
    EXPECT_EQ(S.EditRemoveAfterNumChars, 5);
    EXPECT_EQ(seen.at(4).key, QStringLiteral("MessageNoLeadingZero"));

    // A place string takes any character but no control character.
    ASSERT_TRUE(click(*r.CheckHandle));
    // Handle text drops only control characters: the NUL and 0x7f go from the four characters,
    // leaving "ab".
    ASSERT_TRUE(paste(*r.TextHandleThis, QString::fromUtf8("a\0b\x7f", 4)));
    EXPECT_EQ(S.HandleWhatPending, QStringLiteral("ab"));
    // A space, a slash and "é", refused in new names, are all allowed in handle text.
    ASSERT_TRUE(paste(*r.TextHandleThis, QStringLiteral(" /é")));
    EXPECT_EQ(S.HandleWhatPending, QStringLiteral("ab /é"));

    // A space box pasted full is cut at its length in characters.
    ASSERT_TRUE(click(*r.CheckSpace));
    ASSERT_TRUE(click(*r.OptionSpace[1]));
    // Ten pasted characters are cut to the box's limit of 8.
    ASSERT_TRUE(paste(*r.TextSpaceWith, QStringLiteral("abcdefghij")));
    EXPECT_EQ(S.SpaceWithPending, QStringLiteral("abcdefgh"));
}

// With Insert ticked but no place chosen, OK asks whether to complete the settings. Yes keeps the
// dialog open, commits nothing and leaves the box ticked.
TEST_F(CriteriaDialog, OneIncompleteCriterionAskedAndCompletedOnYes) {
    FrmRen& r = Open();
    ASSERT_TRUE(click(*r.CheckInsert));
    ExpectBox(true);
    ASSERT_TRUE(click(*r.CommandOK));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].key, QStringLiteral("MessageReadyIncompleteRen"));
    EXPECT_EQ(seen[0].text,
              QStringLiteral("Criteria settings for Insert is not complete. If incomplete, will be "
                             "unselected. Do you want to complete settings?"));
    EXPECT_TRUE(r.Visible());
    EXPECT_EQ(windows_.commits, 0);
    EXPECT_EQ(r.CheckInsert->Value(), 1);
    // After the question has been handled the reply field is back at its default-constructed
    // value.
    EXPECT_EQ(S.MessageReply, ReplyField());
}

// Several incomplete criteria are listed in one numbered message. No switches them off and commits
// the complete ones.
TEST_F(CriteriaDialog, SeveralIncompleteAreNumberedAndNoSwitchesThemOff) {
    FrmRen& r = Open();
    ASSERT_TRUE(click(*r.OptionAuto[1]));
    ASSERT_TRUE(choose(*r.ComboAutoPlace, 1));  // no start number
    ASSERT_TRUE(click(*r.CheckExt));            // no extension
    ASSERT_TRUE(click(*r.CheckCase));
    ASSERT_TRUE(click(*r.OptionCase[0]));  // "No Change"
    ASSERT_TRUE(click(*r.CheckRemove));
    ASSERT_TRUE(choose(*r.ComboRemove, 1));
    ASSERT_TRUE(type(*r.TextRemoveString, QStringLiteral("x")));
    // The list follows a fixed order (Case, Extension, Auto), not the order in which they were
    // ticked: Auto was ticked first here.
    ExpectBox(false);
    ASSERT_TRUE(click(*r.CommandOK));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text,
              QStringLiteral("You have incomplete criteria settings for the followings :\r\n\r\n"
                             "1. Case : Change\r\n2. Extension : Change\r\n3. Auto\r\n\r\n"
                             "If incomplete, will be unselected. Do you want to complete settings ?"));
    EXPECT_FALSE(r.Visible());
    EXPECT_EQ(windows_.commits, 1);
    EXPECT_EQ(S.CaseOn + S.ExtensionOn + S.AutoOn, 0);
    EXPECT_EQ(S.RemoveOn, 1);
    EXPECT_EQ(S.RemoveString, QStringLiteral("x"));
    EXPECT_EQ(r.CheckCase->Value(), 0);
    EXPECT_TRUE(r.OptionAuto[0]->Value());
}

// Replacing the whole file name for two selected files asks for Auto. Yes keeps the dialog open,
// No switches Replace off, and with Auto set the OK passes.
TEST_F(CriteriaDialog, ReplaceFileNamesForSeveralFilesAsksForAuto) {
    S.SelectedCount = 2;
    FrmRen& r = Open();
    ASSERT_TRUE(click(*r.CheckReplace));
    ASSERT_TRUE(choose(*r.ComboReplace, 1));
    ASSERT_TRUE(type(*r.TextReplaceWith, QStringLiteral("new")));
    ExpectBox(true);  // Yes: the user goes to set Auto
    ASSERT_TRUE(click(*r.CommandOK));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].key, QStringLiteral("MessageMultiNameRenOK"));
    EXPECT_TRUE(r.Visible());
    EXPECT_EQ(windows_.commits, 0);
    EXPECT_EQ(S.ReplaceOn, 0);

    ExpectBox(false);  // No: Replace is switched off and the rest committed
    ASSERT_TRUE(click(*r.CheckExt));
    ASSERT_TRUE(type(*r.TextExt, QStringLiteral("md")));
    ASSERT_TRUE(click(*r.CommandOK));
    EXPECT_FALSE(r.Visible());
    EXPECT_EQ(windows_.commits, 1);
    EXPECT_EQ(S.ReplaceOn, 0);
    EXPECT_EQ(S.ExtNew, QStringLiteral("md"));

    // With Auto set, "File Names" passes for several files.
    Open();
    ASSERT_TRUE(click(*r.CheckReplace));
    ASSERT_TRUE(choose(*r.ComboReplace, 1));
    ASSERT_TRUE(type(*r.TextReplaceWith, QStringLiteral("new")));
    ASSERT_TRUE(click(*r.OptionAuto[1]));
    ASSERT_TRUE(choose(*r.ComboAutoPlace, 2));
    ASSERT_TRUE(type(*r.TextAutoStart, QStringLiteral("1")));
    PressOK(r);
    EXPECT_EQ(S.ReplaceType, ReplaceTypeId::ReplaceFileName);
}

// Cancel throws away every uncommitted edit, both in pending state and in what the reopened dialog
// shows.
TEST_F(CriteriaDialog, CancelPutsTheCommittedStateBackIntoDialogAndPending) {
    FrmRen& r = Open();
    ASSERT_TRUE(click(*r.CheckInsert));
    ASSERT_TRUE(choose(*r.ComboInsert, 3));
    ASSERT_TRUE(type(*r.TextInsertAfterNumChar, QStringLiteral("2")));
    ASSERT_TRUE(type(*r.TextInsertThis, QStringLiteral("A")));
    ASSERT_TRUE(click(*r.OptionAuto[2]));
    ASSERT_TRUE(choose(*r.ComboAutoPlace, 1));
    ASSERT_TRUE(type(*r.TextAutoStart, QStringLiteral("c")));
    PressOK(r);
    // The letter "c" typed without small letters is committed as "C".
    EXPECT_EQ(S.RenAutoStartLetters, QStringLiteral("C"));

    Open();
    // A capital start committed earlier leaves the small-letter box unticked on reopening.
    EXPECT_EQ(r.CheckAutoLetter->Value(), 0);
    ASSERT_TRUE(type(*r.TextInsertThis, QStringLiteral("B")));
    ASSERT_TRUE(click(*r.CheckAutoLetter));
    ASSERT_TRUE(click(*r.CheckSpace));
    ASSERT_TRUE(click(*r.OptionSpace[0]));
    ASSERT_TRUE(click(*r.CommandCancel));
    EXPECT_FALSE(r.Visible());
    EXPECT_TRUE(S.CriteriaDialogClosed);
    // Nothing of the cancelled edit is left pending.
    EXPECT_EQ(S.InsertTextPending, QStringLiteral("A"));
    EXPECT_FALSE(S.EditAutoSmall);
    // Ticking small letters had turned the start into "c", and Cancel brings back the committed
    // "C".
    EXPECT_EQ(S.EditAutoStart, QStringLiteral("C"));
    EXPECT_EQ(S.EditSpaceMode, -1);

    Open();
    EXPECT_EQ(r.TextInsertThis->Text(), QStringLiteral("A"));
    EXPECT_EQ(r.TextInsertAfterNumChar->Text(), QStringLiteral("2"));
    EXPECT_EQ(r.CheckAutoLetter->Value(), 0);  // unticked again, not left as the cancel found it
    EXPECT_EQ(r.TextAutoStart->Text(), QStringLiteral("C"));
    EXPECT_EQ(r.CheckSpace->Value(), 0);

    // Small letters committed tick the box; capitals committed later untick it.
    ASSERT_TRUE(click(*r.CheckAutoLetter));
    PressOK(r);
    EXPECT_EQ(S.RenAutoKind, QStringLiteral("Small Letter"));
    Open();
    EXPECT_EQ(r.CheckAutoLetter->Value(), 1);
    ASSERT_TRUE(click(*r.CheckAutoLetter));
    PressOK(r);
    EXPECT_EQ(S.RenAutoStartLetters, QStringLiteral("C"));
    Open();
    EXPECT_EQ(r.CheckAutoLetter->Value(), 0);
}

// A commit from another window while the dialog is open reloads the dialog from committed state
// and drops its unsaved edits.
TEST_F(CriteriaDialog, ACommitFromTheMainWindowWhileOpenShowsInTheDialog) {
    FrmRen& r = Open();
    ASSERT_TRUE(click(*r.CheckReplace));
    ASSERT_TRUE(choose(*r.ComboReplace, 1));
    ASSERT_TRUE(type(*r.TextReplaceWith, QStringLiteral("n")));
    PressOK(r);
    Open();
    ASSERT_TRUE(click(*r.CheckExt));
    ASSERT_TRUE(type(*r.TextExt, QStringLiteral("zz")));
    // The selection's check switches Replace off while the dialog is open.
    criteria::ResetReplaceChoice();
    EXPECT_TRUE(r.Visible());
    EXPECT_EQ(r.CheckReplace->Value(), 0);
    EXPECT_FALSE(r.ComboReplace->Visible());
    EXPECT_EQ(S.EditReplaceKind, 0);
    // What the dialog shows is the committed state: the unsaved extension is gone too.
    EXPECT_EQ(r.CheckExt->Value(), 0);
    EXPECT_EQ(S.ExtNewPending, QString());
    // Nothing pending is left to commit, so both Replace and Extension end up off.
    PressOK(r);
    EXPECT_EQ(S.ReplaceOn, 0);
    EXPECT_EQ(S.ExtensionOn, 0);
}

// Criteria set through the dialog drive the engine. "ab cd.txt" becomes "AB CD", then "AB-CD",
// then "x_AB-CD", then "x_AB-", then "x_AB-09". "ef.txt" becomes "EF", then "x_EF", then "x_EF10".
TEST_F(CriteriaDialog, CriteriaSetInTheDialogBuildTheEnginesNames) {
    FrmRen& r = Open();
    ASSERT_TRUE(click(*r.CheckCase));
    ASSERT_TRUE(click(*r.OptionCase[0]));
    ASSERT_TRUE(choose(*r.ComboCase, 2));
    ASSERT_TRUE(click(*r.CheckInsert));
    ASSERT_TRUE(choose(*r.ComboInsert, 1));
    ASSERT_TRUE(type(*r.TextInsertThis, QStringLiteral("x_")));
    ASSERT_TRUE(click(*r.CheckRemove));
    ASSERT_TRUE(choose(*r.ComboRemove, 1));
    ASSERT_TRUE(type(*r.TextRemoveString, QStringLiteral("CD")));
    ASSERT_TRUE(click(*r.CheckHandle));
    ASSERT_TRUE(type(*r.TextHandleThis, QStringLiteral(" ")));
    ASSERT_TRUE(click(*r.OptionHandle[2]));
    ASSERT_TRUE(type(*r.TextHandleWith, QStringLiteral("-")));
    ASSERT_TRUE(click(*r.OptionAuto[1]));
    ASSERT_TRUE(choose(*r.ComboAutoPlace, 2));
    ASSERT_TRUE(type(*r.TextAutoStart, QStringLiteral("9")));
    // Zero-fill choice 1 pads 9 to "09"; the second file's 10 needs no padding.
    ASSERT_TRUE(choose(*r.ComboAutoZeroFill, 1));
    PressOK(r);

    // The selection is rebuilt from scratch so only these two files are renamed.
    SelectionTableClear();
    SelectionTableAppend(QStringLiteral("ab cd.txt"), 0);
    SelectionTableAppend(QStringLiteral("ef.txt"), 1);
    FinalizeNewNames();
    // Case, then the handled space, then Insert and Remove, then the running number.
    EXPECT_EQ(S.ComboName, QStringList({"x_AB-09", "x_EF10"}));
    EXPECT_EQ(S.ComboExt, QStringList({"txt", "txt"}));
}

}  // namespace
}  // namespace qv::test
