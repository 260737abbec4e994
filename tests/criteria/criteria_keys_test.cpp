// The criteria dialog from the keyboard: Tab goes from the box filled first to the next one of the
// criterion, typed keys do not change a list's choice, and Escape leaves the dialog as Cancel does.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <functional>

#include "core/state.h"
#include "criteria_fixture.h"

namespace qv::test {
namespace {

class CriteriaKeys : public CriteriaTest {};

// One keyboard route through a criterion: a trace label, how to pick it, the boxes typed into in
// turn (each followed by Tab), the box the last Tab must reach, and the control Shift+Tab must end
// on. That end is list when set, otherwise check.
struct TabRow {
    const char* choice;
    std::function<void(FrmRen&)> choose;                         // as the user does, switch then list
    std::vector<std::pair<TextBox * FrmRen::*, QString>> fills;  // each box typed into, then Tab
    TextBox* FrmRen::*last;                                      // where the last Tab lands
    // The default suits text boxes; rows whose last box takes a number pass "1" or "3", and the
    // auto letters row passes "X".
    QString typed = QStringLiteral("x");                         // a key that box takes
    ComboBox* FrmRen::*list = nullptr;                           // the criterion's list: Shift+Tab's end
    CheckBox* FrmRen::*check = nullptr;                          // or its switch, when it has no list
};

// Ticks the criterion's switch, then picks the list entry by index. A failed assertion here ends
// only this helper, not the calling test.
void Pick(CheckBox* check, ComboBox* combo, int index) {
    ASSERT_TRUE(click(*check));
    ASSERT_TRUE(choose(*combo, index));
}

TEST_F(CriteriaKeys, TabGoesToTheNextBoxOfTheCriterion) {
    // Rows with no fills expect the picked choice's own box to have the focus at once. For those
    // rows, last is that box and a single Shift+Tab must reach the list.
    const std::vector<TabRow> rows = {
        {"Insert after N",
         [](FrmRen& r) { Pick(r.CheckInsert, r.ComboInsert, 3); },
         {{&FrmRen::TextInsertAfterNumChar, "1"}},
         &FrmRen::TextInsertThis,
         "x",
         &FrmRen::ComboInsert},
        {"Insert before a string",
         [](FrmRen& r) { Pick(r.CheckInsert, r.ComboInsert, 6); },
         {{&FrmRen::TextInsertAfterString, "ab"}},
         &FrmRen::TextInsertThis,
         "x",
         &FrmRen::ComboInsert},
        {"Replace this string",
         [](FrmRen& r) { Pick(r.CheckReplace, r.ComboReplace, 2); },
         {{&FrmRen::TextReplaceString, "ab"}},
         &FrmRen::TextReplaceWith,
         "x",
         &FrmRen::ComboReplace},
        {"Replace all after N",
         [](FrmRen& r) { Pick(r.CheckReplace, r.ComboReplace, 3); },
         {{&FrmRen::TextReplaceAfterNumChar, "1"}},
         &FrmRen::TextReplaceWith,
         "x",
         &FrmRen::ComboReplace},
        {"Replace M after N",
         [](FrmRen& r) { Pick(r.CheckReplace, r.ComboReplace, 9); },
         {{&FrmRen::TextReplaceCharAfterNumChar, "1"}, {&FrmRen::TextReplaceNumChar, "2"}},
         &FrmRen::TextReplaceWith,
         "x",
         &FrmRen::ComboReplace},
        {"Replace M before a string",
         [](FrmRen& r) { Pick(r.CheckReplace, r.ComboReplace, 12); },
         {{&FrmRen::TextReplaceCharAfterString, "ab"}, {&FrmRen::TextReplaceNumChar, "2"}},
         &FrmRen::TextReplaceWith,
         "x",
         &FrmRen::ComboReplace},
        {"Remove this string",
         [](FrmRen& r) { Pick(r.CheckRemove, r.ComboRemove, 1); },
         {},
         &FrmRen::TextRemoveString,
         "x",
         &FrmRen::ComboRemove},
        {"Remove all before N",
         [](FrmRen& r) { Pick(r.CheckRemove, r.ComboRemove, 3); },
         {},
         &FrmRen::TextRemoveAfterNumChar,
         "1",
         &FrmRen::ComboRemove},
        {"Remove all after a string",
         [](FrmRen& r) { Pick(r.CheckRemove, r.ComboRemove, 4); },
         {},
         &FrmRen::TextRemoveAfterString,
         "x",
         &FrmRen::ComboRemove},
        {"Remove M after N",
         [](FrmRen& r) { Pick(r.CheckRemove, r.ComboRemove, 8); },
         {{&FrmRen::TextRemoveCharAfterNumChar, "1"}},
         &FrmRen::TextRemoveNumChar,
         "3",
         &FrmRen::ComboRemove},
        {"Remove M before a string",
         [](FrmRen& r) { Pick(r.CheckRemove, r.ComboRemove, 11); },
         {{&FrmRen::TextRemoveCharAfterString, "ab"}},
         &FrmRen::TextRemoveNumChar,
         "3",
         &FrmRen::ComboRemove},
        {"Auto number after N",
         [](FrmRen& r) {
             // Auto has no switch: the option button alone turns the criterion on before its place
             // list is chosen.
             ASSERT_TRUE(click(*r.OptionAuto[1]));
             ASSERT_TRUE(choose(*r.ComboAutoPlace, 3));
         },
         {{&FrmRen::TextAutoAfterNumChar, "1"}},
         &FrmRen::TextAutoStart,
         "3",
         &FrmRen::ComboAutoPlace},
        {"Auto letters before a string",
         [](FrmRen& r) {
             ASSERT_TRUE(click(*r.OptionAuto[2]));
             ASSERT_TRUE(choose(*r.ComboAutoPlace, 6));
         },
         {{&FrmRen::TextAutoAfterString, "ab"}},
         &FrmRen::TextAutoStart,
         "X",
         &FrmRen::ComboAutoPlace},
        {"Handle, replaced with",
         [](FrmRen& r) {
             // Handle needs a typed "this" text before its replace option is taken.
             ASSERT_TRUE(click(*r.CheckHandle));
             ASSERT_TRUE(type(*r.TextHandleThis, "a"));
             ASSERT_TRUE(click(*r.OptionHandle[2]));
             // The option click took the focus, so a mouse click puts it back in the Handle box
             // for the fill step.
             QTest::mouseClick(WidgetOf(*r.TextHandleThis), Qt::LeftButton);  // back, to change it
         },
         {{&FrmRen::TextHandleThis, "b"}},
         &FrmRen::TextHandleWith,
         "x",
         nullptr,
         &FrmRen::CheckHandle},
    };
    for (const TabRow& row : rows) {
        SCOPED_TRACE(row.choice);
        // Tearing down and setting up again gives each row a fresh dialog, state and modal script
        // inside this one test.
        TearDown();
        SetUp();
        FrmRen& r = Open();
        // Cleared by hand here, as the fake SetButtons clears it on its first call.
        S.CriteriaDialogLoading = false;
        row.choose(r);
        for (const auto& [box, text] : row.fills) {
            // Checked before typing, so a wrong focus stops the row instead of typing into another
            // box.
            ASSERT_EQ(focused(r), r.*box) << "the box the user fills next has the focus";
            ASSERT_TRUE(type(*(r.*box), text));
            pressKey(r, Qt::Key_Tab);
        }
        ASSERT_EQ(focused(r), r.*row.last) << (focused(r) ? focused(r)->Name().toStdString() : "none");
        // Keys go to whatever widget really holds the focus, so the next check proves they reach
        // the expected box.
        QTest::keyClicks(WindowOf(r)->focusWidget(), row.typed);
        EXPECT_EQ((r.*row.last)->Text(), row.typed) << "the typed key reaches the next box";
        // Back again: the boxes, then the criterion's list, inside its frame.
        for (size_t k = 0; k <= row.fills.size(); ++k) pressKey(r, Qt::Key_Tab, Qt::ShiftModifier);
        // Shift+Tab is pressed once per filled box plus once more. For "Replace M after N" that is
        // three presses: TextReplaceWith to TextReplaceNumChar, then TextReplaceCharAfterNumChar,
        // then ComboReplace. The cast gives both arms of the conditional the Control type.
        EXPECT_EQ(focused(r), row.list ? static_cast<Control*>(r.*row.list) : r.*row.check);
    }
}

TEST_F(CriteriaKeys, TheDialogOpensWithItsFocusMarkOnItsFirstStop) {
    FrmRen& r = Open();
    // The dialog is made the active window and the test waits for it, so focus and its mark are
    // those a keyboard user would get.
    QApplication::setActiveWindow(WindowOf(r));
    ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(r)));
    Control* first = focused(r);
    ASSERT_NE(first, nullptr);
    // The first focused control must head the reading order. An empty order gives an empty name
    // here, which fails the check.
    EXPECT_EQ(controlName(*first), readingOrder(r).value(0));
    // The keyboard user sees where the keys go before any key is pressed.
    EXPECT_TRUE(drawsFocusMark(*first)) << controlName(*first).toStdString();
}

TEST_F(CriteriaKeys, KeysTypedIntoAListAreDiscarded) {
    FrmRen& r = Open();
    // Turning on Insert and the number option shows their lists. Lists still hidden are skipped
    // below.
    ASSERT_TRUE(click(*r.CheckInsert));
    ASSERT_TRUE(click(*r.OptionAuto[1]));
    // Each visible list is tried closed first, then open.
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "list open" : "list closed");
        for (ComboBox* combo : {r.ComboInsert, r.ComboAutoPlace, r.ComboAutoZeroFill}) {
            if (!combo->EffectivelyVisible())
                continue;
            // The closed list's choice, as a screen reader reads it from the drop-down entries.
            if (!open) {
                EXPECT_EQ(accessibleSelection(*combo), QStringList{text(*combo)})
                    << combo->Name().toStdString();
            }
            // Its entries are out of sight until it opens, and again once it has closed.
            EXPECT_EQ(accessibleShowing(*combo), QStringList()) << combo->Name().toStdString();
            // Taken before any key, then compared once the keys and any Return have been handled.
            const int before = combo->ListIndex();
            WidgetOf(*combo)->setFocus();
            if (open) {
                // Typed into the open list, then Return, which takes the entry highlighted.
                auto* box = qobject_cast<QComboBox*>(WidgetOf(*combo));
                box->showPopup();
                EXPECT_FALSE(accessibleShowing(*combo).isEmpty()) << combo->Name().toStdString();
                // Letters of both cases and a digit, typed into the popup's view rather than the
                // combo itself.
                QTest::keyClicks(box->view(), "A1a");
                QTest::keyClick(box->view(), Qt::Key_Return);
                // Out of sight once closed, in sight again when it opens once more.
                EXPECT_EQ(accessibleShowing(*combo), QStringList()) << combo->Name().toStdString();
                // Reopening shows the entries are in sight again, and hiding it leaves the list
                // closed before the next combo.
                box->showPopup();
                EXPECT_FALSE(accessibleShowing(*combo).isEmpty()) << combo->Name().toStdString();
                box->hidePopup();
            } else {
                QTest::keyClicks(WidgetOf(*combo), "A1a");
            }
            EXPECT_EQ(combo->ListIndex(), before) << combo->Name().toStdString();
        }
    }
    // No typed key reached the state behind the Insert list.
    EXPECT_EQ(S.EditInsertPlace, 0);
}

TEST_F(CriteriaKeys, AToolsPickInAClosedListIsTheChoiceAClickMakes) {
    FrmRen& r = Open();
    S.CriteriaDialogLoading = false;
    ASSERT_TRUE(click(*r.CheckInsert));
    ASSERT_TRUE(choose(*r.ComboInsert, 3));
    // Each pick is recorded as the state value with the shown text. The assertion below makes sure
    // the two picks differ, so the later equality checks mean something.
    const QStringList afterN = {QString::number(S.EditInsertPlace), text(*r.ComboInsert)};
    ASSERT_TRUE(choose(*r.ComboInsert, 1));
    const QStringList atStart = {QString::number(S.EditInsertPlace), text(*r.ComboInsert)};
    ASSERT_NE(afterN, atStart);
    // Back to entry 0, so the accessibility pick of entry 1 is a real change.
    ASSERT_TRUE(choose(*r.ComboInsert, 0));
    // A pick made through the accessibility interface on the closed list must set the same state
    // and text that a click on entry 1 sets.
    ASSERT_TRUE(toggleThroughAccessibility(*r.ComboInsert, 1));
    EXPECT_EQ((QStringList{QString::number(S.EditInsertPlace), text(*r.ComboInsert)}), atStart);
    EXPECT_EQ(text(*r.ComboInsert), "At start of file names");
    EXPECT_EQ(accessibleSelection(*r.ComboInsert), QStringList{"At start of file names"});
    // The whole dialog reports no accessibility problems after that pick.
    EXPECT_EQ(accessibilityProblems(r), QStringList());
    // A second pick, to entry 3, must match the click result for that entry too, not only the
    // first one.
    ASSERT_TRUE(toggleThroughAccessibility(*r.ComboInsert, 3));
    EXPECT_EQ((QStringList{QString::number(S.EditInsertPlace), text(*r.ComboInsert)}), afterN);
}

TEST_F(CriteriaKeys, EscapeLeavesTheDialogAsCancelDoes) {
    FrmRen& r = Open();
    S.CriteriaDialogLoading = false;
    ASSERT_TRUE(click(*r.CheckExt));
    ASSERT_TRUE(type(*r.TextExt, "txt"));
    // Focus stays inside a text box holding typed text, so Escape is tested from there.
    WidgetOf(*r.TextExt)->setFocus();
    pressKey(r, Qt::Key_Escape);
    EXPECT_FALSE(r.Visible());
    EXPECT_TRUE(S.CriteriaDialogClosed);
    // The extension typed before Escape must not be left waiting to be applied.
    EXPECT_EQ(S.ExtNewPending, QString()) << "nothing pending outlives it";
}

}  // namespace
}  // namespace qv::test
