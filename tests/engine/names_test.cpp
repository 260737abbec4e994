// New-name computation over the selection table, no window needed.
#include <gtest/gtest.h>

#include <QSet>
#include <functional>

#include "core/state.h"
#include "engine/names.h"
#include "engine/selection.h"

namespace qv {
namespace {

// Each test starts and ends with ResetState, so settings that one test writes into the shared
// state S cannot leak into the next test.
class NamesTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetState(); }
    void TearDown() override { ResetState(); }

    // Puts the files into the selection table in order, each with its list index i, then sets the
    // count and the selection flag. Unlike the engine fixture's Select, it sets no new names and
    // does not touch NamesToBuild or ConflictCheckDue.
    static void Select(const QStringList& files) {
        SelectionTableClear();
        for (int i = 0; i < files.size(); ++i) {
            SelectionTableAppend(files.at(i), i);
        }
        S.SelectedCount = static_cast<int>(files.size());
        // An empty list leaves HasSelection at 0, and any other list sets it to 1.
        S.HasSelection = files.isEmpty() ? 0 : 1;
    }

    // Builds one full new name per table row, name part plus dot plus extension, so "a.b.txt"
    // comes back whole.
    static QStringList NewNames() {
        QStringList out;
        for (int i = 0; i < SelectionTableCount(); ++i) {
            out << SelectionNewName(i);
        }
        return out;
    }

    // Gives one character per row, '#' for a marked row and '-' otherwise, so "#-#" means rows 0
    // and 2 are marked.
    static QString MarkString() {
        QString out;
        for (int i = 0; i < SelectionTableCount(); ++i) {
            out += SelectionRowMarked(i) ? QLatin1Char('#') : QLatin1Char('-');
        }
        return out;
    }
};

TEST_F(NamesTest, SplitKeepsEveryFileInAParallelRow) {
    // These names cover every split case: "a.b.txt" splits at its last dot into "a.b" and "txt",
    // "memo." keeps its dot with an empty extension, ".profile" has an empty name part, and
    // "README" has no dot at all.
    Select({"a.b.txt", "memo.", ".profile", "README"});
    EXPECT_EQ(S.ComboName, QStringList({"a.b", "memo", "", "README"}));
    EXPECT_EQ(S.ComboDot, QStringList({".", ".", ".", ""}));
    EXPECT_EQ(S.ComboExt, QStringList({"txt", "", "profile", ""}));
    // ComboIndex holds each row's list index as text, taken from the i passed to
    // SelectionTableAppend.
    EXPECT_EQ(S.ComboIndex, QStringList({"0", "1", "2", "3"}));
    // "OK" is the clear string of a row that is not marked; later tests mark a row by putting
    // "#$#" there.
    EXPECT_EQ(S.ComboClearString, QStringList({"OK", "OK", "OK", "OK"}));
    // No criterion on: every new name is the file's name.
    FinalizeNewNames();
    EXPECT_EQ(NewNames(), QStringList({"a.b.txt", "memo.", ".profile", "README"}));
    // FinalizeNewNames leaves the names built (NamesToBuild false) and asks for a conflict check
    // (ConflictCheckDue true).
    EXPECT_FALSE(S.NamesToBuild);
    EXPECT_TRUE(S.ConflictCheckDue);

    // The extension gives a dotless name its dot; a name ending in "." keeps its one dot.
    S.ExtensionOn = 1;
    S.ExtNew = "txt";
    FinalizeNewNames();
    EXPECT_EQ(NewNames(), QStringList({"a.b.txt", "memo.txt", ".txt", "README.txt"}));
}

TEST_F(NamesTest, WholeNameOperations) {
    struct Case {
        const char* what;
        std::function<void()> set;
        QString in;
        QString out;
    };
    // Each case sets one whole-name switch on a single file. CaseOn must be exactly 1, since -1
    // changes nothing. RenHandleMode 2 puts HandleWith in place of each match, 1 turns matches
    // into spaces, and 0 removes them. Matches are found left to right without overlap: "aa" in
    // "aaa" gives "ba". Inserted text is never scanned again: "aXa" with a to aa gives "aaXaa".
    // Dots are handled only in the name part, so "a.b.c.txt" keeps its last dot.
    const Case cases[] = {
        {"upper file name", [] { S.CaseOn = 1, S.CaseScope = "FileName", S.CaseTo = "Upper Case"; },
         "ab cd.txt", "AB CD.txt"},
        {"lower first letter", [] { S.CaseOn = 1, S.CaseScope = "FirstLetter", S.CaseTo = "Lower Case"; },
         "ABC.x", "aBC.x"},
        {"first letter on empty name part",
         [] { S.CaseOn = 1, S.CaseScope = "FirstLetter", S.CaseTo = "Upper Case"; }, ".x", ".x"},
        {"words with leading and double spaces",
         [] { S.CaseOn = 1, S.CaseScope = "FirstLetterOfWords", S.CaseTo = "Upper Case"; }, "  ab  cd-ef.g",
         "  Ab  Cd-ef.g"},
        {"no change case", [] { S.CaseOn = 1, S.CaseScope = "FileName", S.CaseTo = "No Change"; }, "aB.c",
         "aB.c"},
        {"switch not exactly 1", [] { S.CaseOn = -1, S.CaseScope = "FileName", S.CaseTo = "Upper Case"; },
         "ab", "ab"},
        {"spaces to one character", [] { S.SpaceOn = 1, S.SpaceWith = "_"; }, "a  b c.t", "a__b_c.t"},
        {"spaces removed", [] { S.SpaceOn = 1, S.SpaceWith = ""; }, " a  b .t", "ab.t"},
        {"spaces to text with spaces", [] { S.SpaceOn = 1, S.SpaceWith = " - "; }, "a b.t", "a - b.t"},
        {"handle aa in aaa",
         [] { S.HandleOn = 1, S.HandleWhat = "aa", S.RenHandleMode = 2, S.HandleWith = "b"; }, "aaa.t",
         "ba.t"},
        {"handled replacement not rescanned",
         [] { S.HandleOn = 1, S.HandleWhat = "a", S.RenHandleMode = 2, S.HandleWith = "aa"; }, "aXa.t",
         "aaXaa.t"},
        {"dots to spaces", [] { S.HandleOn = 1, S.HandleWhat = ".", S.RenHandleMode = 1; }, "a.b.c.txt",
         "a b c.txt"},
        {"dots removed", [] { S.HandleOn = 1, S.HandleWhat = ".", S.RenHandleMode = 0; }, "a.b.c.txt",
         "abc.txt"},
        {"handling is case-sensitive", [] { S.HandleOn = 1, S.HandleWhat = "A", S.RenHandleMode = 0; },
         "aA.t", "a.t"},
        {"empty handled string changes nothing",
         [] { S.HandleOn = 1, S.HandleWhat = "", S.RenHandleMode = 1; }, "abc.t", "abc.t"},
        {"extension on name ending in dot", [] { S.ExtensionOn = 1, S.ExtNew = "md"; }, "memo.", "memo.md"},
    };
    for (const Case& c : cases) {
        // Each case sets different fields, so the state is reset before every case rather than
        // only in SetUp.
        ResetState();
        Select({c.in});
        c.set();
        FinalizeNewNames();
        EXPECT_EQ(SelectionNewName(0), c.out) << c.what;
    }
}

TEST_F(NamesTest, PositionalOperationsOnAbcdefg) {
    struct Case {
        const char* what;
        std::function<void()> set;
        QString out;
    };
    // These helpers fill a single priority slot with one operation. The KeyName parameter lets
    // each case name the type by its text key, and the lambda stores the matching id.
    auto replace = [](KeyName<ReplaceTypeId> type) {
        S.PriorityCount = 1, S.PrioritySlot1 = SlotId::Replace, S.ReplaceType = type.id, S.ReplaceWith = "x";
    };
    auto remove = [](KeyName<RemoveTypeId> type) {
        S.PriorityCount = 1, S.PrioritySlot1 = SlotId::Remove, S.RemoveType = type.id;
    };
    auto insert = [](KeyName<InsertTypeId> type) {
        S.PriorityCount = 1, S.PrioritySlot1 = SlotId::Insert, S.InsertType = type.id;
    };
    // Worked examples on "ABCDEFG": "replace 3 after 2" keeps AB, puts x for CDE, then keeps FG,
    // giving "ABxFG". "Before last 2" counts FG from the end and takes the 3 characters before
    // them, which gives the same result. Inserting after 7 of 7 characters appends, and inserting
    // after 0 prepends.
    const Case cases[] = {
        {"replace 3 after 2",
         [&] { replace("ReplaceCharAfterNumChars"), S.ReplaceAfterN = 2, S.ReplaceCharCount = 3; }, "ABxFG"},
        {"replace 3 before last 2",
         [&] { replace("ReplaceCharBeforeNumChars"), S.ReplaceBeforeN = 2, S.ReplaceCharCount = 3; },
         "ABxFG"},
        {"remove 2 after C",
         [&] { remove("RemoveCharAfterAString"), S.RemoveAfterString = "C", S.RemoveCharCount = 2; },
         "ABCFG"},
        {"replace before DE", [&] { replace("ReplaceBeforeAString"), S.ReplaceBeforeString = "DE"; },
         "xDEFG"},
        {"remove after 3", [&] { remove("RemoveAfterNumChars"), S.RemoveAfterN = 3; }, "ABC"},
        {"remove before last 3", [&] { remove("RemoveBeforeNumChars"), S.RemoveBeforeN = 3; }, "EFG"},
        {"remove string", [&] { remove("RemoveAString"), S.RemoveString = "CD"; }, "ABEFG"},
        {"remove after string", [&] { remove("RemoveAfterAString"), S.RemoveAfterString = "CD"; }, "ABCD"},
        {"remove before string", [&] { remove("RemoveBeforeAString"), S.RemoveBeforeString = "CD"; },
         "CDEFG"},
        {"remove 2 before C",
         [&] { remove("RemoveCharBeforeAString"), S.RemoveBeforeString = "D", S.RemoveCharCount = 2; },
         "ADEFG"},
        {"remove 2 after 1",
         [&] { remove("RemoveCharAfterNumChars"), S.RemoveAfterN = 1, S.RemoveCharCount = 2; }, "ADEFG"},
        {"remove 2 before last 1",
         [&] { remove("RemoveCharBeforeNumChars"), S.RemoveBeforeN = 1, S.RemoveCharCount = 2; }, "ABCDG"},
        {"replace string", [&] { replace("ReplaceAString"), S.ReplaceString = "CD"; }, "ABxEFG"},
        {"replace after 5", [&] { replace("ReplaceAfterNumChars"), S.ReplaceAfterN = 5; }, "ABCDEx"},
        {"replace before last 5", [&] { replace("ReplaceBeforeNumChars"), S.ReplaceBeforeN = 5; }, "xCDEFG"},
        {"replace after string", [&] { replace("ReplaceAfterAString"), S.ReplaceAfterString = "B"; }, "ABx"},
        {"replace 1 after B",
         [&] { replace("ReplaceCharAfterAString"), S.ReplaceAfterString = "B", S.ReplaceCharCount = 1; },
         "ABxDEFG"},
        {"replace 2 before D",
         [&] { replace("ReplaceCharBeforeAString"), S.ReplaceBeforeString = "D", S.ReplaceCharCount = 2; },
         "AxDEFG"},
        {"replace file name", [&] { replace("ReplaceFileName"); }, "x"},
        {"insert after 7 appends",
         [&] { insert("InsertAfterNumChars"), S.InsertAfterN = 7, S.InsertText = "-"; }, "ABCDEFG-"},
        {"insert after 0 in front",
         [&] { insert("InsertAfterNumChars"), S.InsertAfterN = 0, S.InsertText = "-"; }, "-ABCDEFG"},
        {"insert before last 7 in front",
         [&] { insert("InsertBeforeNumChars"), S.InsertBeforeN = 7, S.InsertText = "-"; }, "-ABCDEFG"},
        {"insert before last 0 appends",
         [&] { insert("InsertBeforeNumChars"), S.InsertBeforeN = 0, S.InsertText = "-"; }, "ABCDEFG-"},
        {"insert after string",
         [&] { insert("InsertAfterAString"), S.InsertAfterString = "CD", S.InsertText = "-"; }, "ABCD-EFG"},
        {"insert before string",
         [&] { insert("InsertBeforeAString"), S.InsertBeforeString = "CD", S.InsertText = "-"; }, "AB-CDEFG"},
        {"unknown type does nothing",
         [&] {
             // The insert fields are set first, and then the type is replaced by one made from
             // text that names no known type. The test expects the name to be left as it was.
             insert("InsertAfterNumChars"), S.InsertText = "-";
             S.InsertType = InsertTypeField::FromText(QStringLiteral("InsertSomewhere"));
         },
         "ABCDEFG"},
        {"priority count 0 runs no slot",
         [&] { insert("InsertAfterNumChars"), S.InsertText = "-", S.PriorityCount = 0, S.InsertOn = 1; },
         "ABCDEFG"},
    };
    // Every case starts from "ABCDEFG.txt" and checks only the name part, so the ".txt" extension
    // never shows in the expected values.
    for (const Case& c : cases) {
        ResetState();
        Select({"ABCDEFG.txt"});
        c.set();
        FinalizeNewNames();
        EXPECT_EQ(S.ComboName.at(0), c.out) << c.what;
        // None of these cases is expected to mark a conflict, so ConflictTotal stays 0.
        EXPECT_EQ(S.ConflictTotal, 0) << c.what;
    }
}

TEST_F(NamesTest, MissingAndShortPlacesFollowTheOptions) {
    struct Case {
        const char* what;
        std::function<void()> set;
        // This is the name part of "ABCD" after the operation. For a marked row it is the name
        // left untouched.
        QString out;  // name part of "ABCD" after the operation
        bool marked;
        // Points at the per-operation conflict counter that this case should raise to 1 when the
        // row is marked.
        int* counter;
    };
    // Fills a single priority slot with the named operation. Each case then sets that operation's
    // type and fields.
    auto op = [](KeyName<SlotId> slot) { S.PriorityCount = 1, S.PrioritySlot1 = slot.id; };
    // These cases show the defaults. An insert place that is missing is marked. A string search is
    // case-sensitive, so "b" is not found in "ABCD". A short replace replaces what is there: CD
    // becomes x, giving "ABx". A missing replace string is marked, while a missing remove string
    // is left alone. A remove past the end counts as short, not as missing. "Remove 3 before last
    // 2" of ABCD removes only AB, giving "CD".
    const Case cases[] = {
        {"insert after 5 of 4, marked",
         [&] {
             op("Insert"), S.InsertType = InsertTypeId::InsertAfterNumChars, S.InsertAfterN = 5,
                           S.InsertText = "-";
         },
         "ABCD", true, &S.ConflictInsert},
        {"insert after 5 of 4, left",
         [&] {
             op("Insert"), S.InsertType = InsertTypeId::InsertAfterNumChars, S.InsertAfterN = 5,
                           S.InsertText = "-";
             S.MarkInsertMissing = false;
         },
         "ABCD", false, &S.ConflictInsert},
        {"insert place string in other case is missing",
         [&] {
             op("Insert"), S.InsertType = InsertTypeId::InsertAfterAString, S.InsertAfterString = "b",
                           S.InsertText = "-";
         },
         "ABCD", true, &S.ConflictInsert},
        {"replace 3 after 2 of 4, short replaced",
         [&] {
             op("Replace"), S.ReplaceType = ReplaceTypeId::ReplaceCharAfterNumChars, S.ReplaceAfterN = 2,
                            S.ReplaceCharCount = 3;
             S.ReplaceWith = "x";
         },
         "ABx", false, &S.ConflictReplace},
        {"replace 3 after 2 of 4, short marked",
         [&] {
             op("Replace"), S.ReplaceType = ReplaceTypeId::ReplaceCharAfterNumChars, S.ReplaceAfterN = 2,
                            S.ReplaceCharCount = 3;
             S.ReplaceWith = "x", S.MarkReplaceShort = true;
         },
         "ABCD", true, &S.ConflictReplace},
        {"replace string missing, marked by default",
         [&] {
             op("Replace"), S.ReplaceType = ReplaceTypeId::ReplaceAString, S.ReplaceString = "Q",
                            S.ReplaceWith = "x";
         },
         "ABCD", true, &S.ConflictReplace},
        {"replace string missing, left",
         [&] {
             op("Replace"), S.ReplaceType = ReplaceTypeId::ReplaceAString, S.ReplaceString = "Q",
                            S.ReplaceWith = "x";
             S.MarkReplaceMissing = false;
         },
         "ABCD", false, &S.ConflictReplace},
        {"remove string missing, left by default",
         [&] { op("Remove"), S.RemoveType = RemoveTypeId::RemoveAString, S.RemoveString = "Q"; }, "ABCD",
         false, &S.ConflictRemove},
        {"remove string missing, marked",
         [&] {
             op("Remove"), S.RemoveType = RemoveTypeId::RemoveAString, S.RemoveString = "Q",
                           S.MarkRemoveMissing = true;
         },
         "ABCD", true, &S.ConflictRemove},
        {"remove chars past the end follows the short flag, not the missing one",
         [&] {
             op("Remove"), S.RemoveType = RemoveTypeId::RemoveCharAfterNumChars, S.RemoveAfterN = 9,
                           S.RemoveCharCount = 1;
             S.MarkRemoveMissing = true;
         },
         "ABCD", false, &S.ConflictRemove},
        {"remove chars past the end, short flag on",
         [&] {
             op("Remove"), S.RemoveType = RemoveTypeId::RemoveCharAfterNumChars, S.RemoveAfterN = 9,
                           S.RemoveCharCount = 1;
             S.MarkRemoveShort = true;
         },
         "ABCD", true, &S.ConflictRemove},
        {"remove 3 before last 2 of 4, short removes what is there",
         [&] {
             op("Remove"), S.RemoveType = RemoveTypeId::RemoveCharBeforeNumChars, S.RemoveBeforeN = 2,
                           S.RemoveCharCount = 3;
         },
         "CD", false, &S.ConflictRemove},
        {"remove after 0 empties the name part",
         [&] { op("Remove"), S.RemoveType = RemoveTypeId::RemoveAfterNumChars, S.RemoveAfterN = 0; }, "",
         false, &S.ConflictRemove},
        {"auto letters before the last 5 of a 4-char name part are always marked",
         [&] {
             // No Mark option is set here, yet the case expects this auto place, which is longer
             // than the name, to be marked.
             S.AutoOn = 1, S.RenAutoKind = "Capital Letter", S.RenAutoPlace = AutoPlaceId::AutoBeforeNumChars;
             S.RenAutoBeforeNumChars = 5, S.RenAutoStartLetters = "A";
         },
         "ABCD", true, &S.ConflictAuto},
    };
    // Every case is checked four ways: the name part, the mark, the operation's own counter, and
    // ConflictTotal. The last two are 1 exactly when the row is marked.
    for (const Case& c : cases) {
        ResetState();
        Select({"ABCD.txt"});
        c.set();
        FinalizeNewNames();
        EXPECT_EQ(S.ComboName.at(0), c.out) << c.what;
        EXPECT_EQ(SelectionRowMarked(0), c.marked) << c.what;
        EXPECT_EQ(*c.counter, c.marked ? 1 : 0) << c.what;
        EXPECT_EQ(S.ConflictTotal, c.marked ? 1 : 0) << c.what;
    }
}

TEST_F(NamesTest, CharactersOutsideTheBasicPlaneStayWhole) {
    // Places and counts go by characters, not UTF-16 units. In "e" + "a", "after 1" falls after
    // the whole of e, never between its two halves.
    const QString e = QStringLiteral("\U0001F600");      // one character, two UTF-16 units
    const QString small = QStringLiteral("\U00010428");  // DESERET SMALL LETTER LONG I
    // This is the capital counterpart of small. The case tests below expect upper case to turn
    // small into capital and lower case to turn it back.
    const QString capital = QStringLiteral("\U00010400");
    struct Case {
        const char* what;
        QString in;  // name part; the file is in + ".t"
        std::function<void()> set;
        QString out;
        bool marked = false;
    };
    auto slot = [](KeyName<SlotId> s) { S.PriorityCount = 1, S.PrioritySlot1 = s.id; };
    auto replace = [&](KeyName<ReplaceTypeId> type) {
        slot("Replace"), S.ReplaceType = type.id, S.ReplaceWith = "x";
    };
    auto remove = [&](KeyName<RemoveTypeId> type) { slot("Remove"), S.RemoveType = type.id; };
    auto insert = [&](KeyName<InsertTypeId> type) {
        slot("Insert"), S.InsertType = type.id, S.InsertText = "-";
    };
    auto cased = [](const char* scope, const char* to) { S.CaseOn = 1, S.CaseScope = scope, S.CaseTo = to; };
    // e.left(1) is half of a surrogate pair. Remove and Handle must not match it inside e, so the
    // name stays the same, and Remove marks the row only because MarkRemoveMissing is set.
    // Counting "a" + e as 2 characters makes "replace 2 after 1" short and "auto after 3" missing.
    const Case cases[] = {
        {"insert after 1", e + "a", [&] { insert("InsertAfterNumChars"), S.InsertAfterN = 1; }, e + "-a"},
        {"insert before last 1", "a" + e, [&] { insert("InsertBeforeNumChars"), S.InsertBeforeN = 1; },
         "a-" + e},
        {"insert after 3 of 3 characters appends", e + "ab",
         [&] { insert("InsertAfterNumChars"), S.InsertAfterN = 3; }, e + "ab-"},
        {"insert after 4 of 3 characters is missing", e + "ab",
         [&] { insert("InsertAfterNumChars"), S.InsertAfterN = 4; }, e + "ab", true},
        {"replace 1 after 0", e + "a",
         [&] { replace("ReplaceCharAfterNumChars"), S.ReplaceAfterN = 0, S.ReplaceCharCount = 1; }, "xa"},
        {"replace 1 before last 0", "a" + e,
         [&] { replace("ReplaceCharBeforeNumChars"), S.ReplaceBeforeN = 0, S.ReplaceCharCount = 1; }, "ax"},
        {"replace 2 after 1 of 2 characters is short", "a" + e,
         [&] {
             replace("ReplaceCharAfterNumChars"), S.ReplaceAfterN = 1, S.ReplaceCharCount = 2;
             S.MarkReplaceShort = true;
         },
         "a" + e, true},
        {"replace after 1", e + "ab", [&] { replace("ReplaceAfterNumChars"), S.ReplaceAfterN = 1; }, e + "x"},
        {"replace before last 1", "ab" + e, [&] { replace("ReplaceBeforeNumChars"), S.ReplaceBeforeN = 1; },
         "x" + e},
        {"replace 1 after a string", "a" + e + "b",
         [&] { replace("ReplaceCharAfterAString"), S.ReplaceAfterString = "a", S.ReplaceCharCount = 1; },
         "axb"},
        {"replace 1 before a string", "a" + e + "b",
         [&] { replace("ReplaceCharBeforeAString"), S.ReplaceBeforeString = "b", S.ReplaceCharCount = 1; },
         "axb"},
        {"remove 1 after 1", "a" + e + "b",
         [&] { remove("RemoveCharAfterNumChars"), S.RemoveAfterN = 1, S.RemoveCharCount = 1; }, "ab"},
        {"remove 1 before last 1", "a" + e + "b",
         [&] { remove("RemoveCharBeforeNumChars"), S.RemoveBeforeN = 1, S.RemoveCharCount = 1; }, "ab"},
        {"remove after 1", e + "ab", [&] { remove("RemoveAfterNumChars"), S.RemoveAfterN = 1; }, e},
        {"remove before last 1", "ab" + e, [&] { remove("RemoveBeforeNumChars"), S.RemoveBeforeN = 1; }, e},
        {"remove 1 after a string", "a" + e + "b",
         [&] { remove("RemoveCharAfterAString"), S.RemoveAfterString = "a", S.RemoveCharCount = 1; }, "ab"},
        {"remove 1 before a string", "a" + e + "b",
         [&] { remove("RemoveCharBeforeAString"), S.RemoveBeforeString = "b", S.RemoveCharCount = 1; }, "ab"},
        {"half a character is no place to remove", "a" + e + "b",
         [&] { remove("RemoveAString"), S.RemoveString = e.left(1), S.MarkRemoveMissing = true; },
         "a" + e + "b", true},
        {"half a character is not handled", e + "a",
         [&] { S.HandleOn = 1, S.HandleWhat = e.left(1), S.RenHandleMode = 0; }, e + "a"},
        {"auto number after 1", e + "a",
         [&] {
             S.AutoOn = 1, S.RenAutoKind = "Number", S.RenAutoPlace = AutoPlaceId::AutoAfterNumChars;
             S.RenAutoAfterNumChars = 1, S.RenAutoStartNumber = 7;
         },
         e + "7a"},
        {"auto letters before last 1", "a" + e,
         [&] {
             S.AutoOn = 1, S.RenAutoKind = "Capital Letter", S.RenAutoPlace = AutoPlaceId::AutoBeforeNumChars;
             S.RenAutoBeforeNumChars = 1, S.RenAutoStartLetters = "K";
         },
         "aK" + e},
        {"auto letters after 3 of 2 characters are missing", "a" + e,
         [&] {
             S.AutoOn = 1, S.RenAutoKind = "Capital Letter", S.RenAutoPlace = AutoPlaceId::AutoAfterNumChars;
             S.RenAutoAfterNumChars = 3, S.RenAutoStartLetters = "K";
         },
         "a" + e, true},
        {"upper first letter", small + "ab", [&] { cased("FirstLetter", "Upper Case"); }, capital + "ab"},
        {"lower first letter", capital + "AB", [&] { cased("FirstLetter", "Lower Case"); }, small + "AB"},
        {"upper first letter of words", small + "a " + small + "b",
         [&] { cased("FirstLetterOfWords", "Upper Case"); }, capital + "a " + capital + "b"},
        {"upper whole name", small + "a", [&] { cased("FileName", "Upper Case"); }, capital + "A"},
    };
    // The extension ".t" is added to each name part, and only the name part is compared.
    for (const Case& c : cases) {
        ResetState();
        Select({c.in + ".t"});
        c.set();
        FinalizeNewNames();
        EXPECT_EQ(S.ComboName.at(0), c.out) << c.what;
        EXPECT_EQ(SelectionRowMarked(0), c.marked) << c.what;
    }
}

TEST_F(NamesTest, MarkedRowsSkippedByPositionalButRewrittenByWholeName) {
    // Worked example: "ABCD" has no 5th character, so Insert marks it and Replace then skips it.
    // "ABCDEF" becomes "ABCDE+F" and then "aBCDE+F". "ZZZZZZ" becomes "ZZZZZ+Z", but it has no
    // "A", so Replace marks it because a missing replace string is marked by default.
    Select({"ABCD.t", "ABCDEF.t", "ZZZZZZ.t"});
    S.PriorityCount = 2;
    S.PrioritySlot1 = SlotId::Insert;
    S.PrioritySlot2 = SlotId::Replace;
    S.InsertType = InsertTypeId::InsertAfterNumChars;
    S.InsertAfterN = 5;
    S.InsertText = "+";
    S.ReplaceType = ReplaceTypeId::ReplaceAString;
    S.ReplaceString = "A";
    S.ReplaceWith = "a";
    FinalizeNewNames();
    // Row 0 is marked by Insert and then skipped by Replace; row 2 is marked by Replace.
    EXPECT_EQ(NewNames(), QStringList({"ABCD.t", "aBCDE+F.t", "ZZZZZ+Z.t"}));
    EXPECT_EQ(MarkString(), "#-#");
    EXPECT_EQ(S.ConflictInsert, 1);
    EXPECT_EQ(S.ConflictReplace, 1);
    EXPECT_EQ(S.ConflictTotal, 2);

    // A whole-name pass still rewrites marked rows; ReplaceFileName too.
    ResetState();
    Select({"ab.t", "cd.t"});
    // The clear string "#$#" marks row 0 by hand. Upper case still rewrites it ("AB"), but the
    // auto number skips it, so number 1 goes to row 1 ("1CD").
    S.ComboClearString[0] = "#$#";
    S.CaseOn = 1;
    S.CaseScope = "FileName";
    S.CaseTo = "Upper Case";
    S.AutoOn = 1;
    S.RenAutoKind = "Number";
    S.RenAutoPlace = AutoPlaceId::AutoAfterNumChars;
    S.RenAutoAfterNumChars = 0;
    S.RenAutoStartNumber = 1;
    FinalizeNewNames();
    EXPECT_EQ(NewNames(), QStringList({"AB.t", "1CD.t"}));
    ResetState();
    Select({"ab.t", "cd.t"});
    // Row 1 is marked this time, yet ReplaceFileName still gives both rows the name "n".
    S.ComboClearString[1] = "#$#";
    S.PriorityCount = 1;
    S.PrioritySlot1 = SlotId::Replace;
    S.ReplaceType = ReplaceTypeId::ReplaceFileName;
    S.ReplaceWith = "n";
    FinalizeNewNames();
    EXPECT_EQ(NewNames(), QStringList({"n.t", "n.t"}));
}

TEST_F(NamesTest, PriorityOrderChangesTheResult) {
    // Insert x after 0 and then remove "xa": "abc" becomes "xabc" and then "bc". In the other
    // order "abc" has no "xa", so the unmarked missing remove changes nothing, and the insert then
    // gives "xabc".
    auto run = [&](SlotId first, SlotId second) {
        ResetState();
        Select({"abc.t"});
        S.PriorityCount = 2;
        S.PrioritySlot1 = first;
        S.PrioritySlot2 = second;
        S.InsertType = InsertTypeId::InsertAfterNumChars;
        S.InsertAfterN = 0;
        S.InsertText = "x";
        S.RemoveType = RemoveTypeId::RemoveAString;
        S.RemoveString = "xa";
        FinalizeNewNames();
        return SelectionNewName(0);
    };
    EXPECT_EQ(run(SlotId::Insert, SlotId::Remove), "bc.t");
    EXPECT_EQ(run(SlotId::Remove, SlotId::Insert), "xabc.t");
    // Case runs before Auto, so the running value is never case-converted; a slot "Auto" runs it too.
    ResetState();
    Select({"ab.t"});
    S.CaseOn = 1, S.CaseScope = "FileName", S.CaseTo = "Lower Case";
    // AutoOn is left off, and the Auto slot alone runs the auto step. The lower case step ran
    // before it, so the inserted "Q" stays capital.
    S.PriorityCount = 1, S.PrioritySlot1 = SlotId::Auto;
    S.RenAutoKind = "Capital Letter", S.RenAutoPlace = AutoPlaceId::AutoAfterNumChars,
    S.RenAutoStartLetters = "Q";
    FinalizeNewNames();
    EXPECT_EQ(SelectionNewName(0), "Qab.t");
}

TEST_F(NamesTest, AutoNumbersAndLetters) {
    // Files f0, f1, and so on each get a number appended to the name part, since "before the last
    // 0" is the end. The number is read back by cutting the original name part off the front.
    auto numbers = [&](int start, int zeros, int count) {
        ResetState();
        QStringList files;
        for (int i = 0; i < count; ++i) {
            files << QStringLiteral("f%1.t").arg(i);
        }
        Select(files);
        S.AutoOn = 1;
        S.RenAutoKind = "Number";
        S.RenAutoPlace = AutoPlaceId::AutoBeforeNumChars;
        S.RenAutoBeforeNumChars = 0;
        S.RenAutoStartNumber = start;
        S.RenAutoZeroFill = zeros;
        FinalizeNewNames();
        QStringList values;
        for (int i = 0; i < count; ++i) {
            values << S.ComboName.at(i).mid(QStringLiteral("f%1").arg(i).size());
        }
        return values;
    };
    // With the fill on, each case here pads every number to the width of the last one: 98 to 101
    // gives "098" to "101", and 9 to 11 gives "09" to "11". With the fill off, no zeros are added.
    EXPECT_EQ(numbers(1, 0, 10), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(numbers(98, 1, 4), QStringList({"098", "099", "100", "101"}));
    const QStringList eight = numbers(8, 2, 94);
    EXPECT_EQ(eight.mid(0, 4), QStringList({"008", "009", "010", "011"}));
    EXPECT_EQ(eight.mid(91), QStringList({"099", "100", "101"}));
    EXPECT_EQ(numbers(9, 1, 3), QStringList({"09", "10", "11"}));

    // A row too short for its place takes no number; the next row gets it.
    ResetState();
    Select({"abcd.t", "a.t", "wxyz.t"});
    // Worked example: "abcd" takes 5 after 2 characters, giving "ab5cd". "a" is too short, so it
    // is marked and counted in ConflictAuto. "wxyz" then takes 6.
    S.AutoOn = 1, S.RenAutoKind = "Number", S.RenAutoPlace = AutoPlaceId::AutoAfterNumChars,
    S.RenAutoAfterNumChars = 2;
    S.RenAutoStartNumber = 5;
    FinalizeNewNames();
    EXPECT_EQ(NewNames(), QStringList({"ab5cd.t", "a.t", "wx6yz.t"}));
    EXPECT_EQ(S.ConflictAuto, 1);
    EXPECT_EQ(S.ConflictTotal, 1);

    // Letters count like an odometer and stop after the top, leaving later rows unmarked.
    ResetState();
    Select({"a.t", "b.t", "c.t", "d.t"});
    S.AutoOn = 1, S.RenAutoKind = "Capital Letter", S.RenAutoPlace = AutoPlaceId::AutoAfterAString;
    S.RenAutoAfterString = ".", S.RenAutoStartLetters = "YZ";
    // The name parts are overwritten before the names are built, so the auto letters go after "_".
    // The later RenAutoAfterString line replaces the "." set just above.
    S.ComboName = QStringList({"a_", "b_", "c_", "d_"});
    S.RenAutoAfterString = "_";
    FinalizeNewNames();
    EXPECT_EQ(S.ComboName, QStringList({"a_YZ", "b_ZA", "c_ZB", "d_ZC"}));
    ResetState();
    Select({"a.t", "b.t", "c.t"});
    // The start "zz" is the top of two small letters. Row 0 "a" gets "zza", and rows 1 and 2 keep
    // their names unmarked because the letters have run out.
    S.AutoOn = 1, S.RenAutoKind = "Small Letter", S.RenAutoPlace = AutoPlaceId::AutoBeforeAString;
    S.RenAutoBeforeString = "a", S.RenAutoStartLetters = "zz";
    S.ComboName = QStringList({"a", "xa", "ya"});
    FinalizeNewNames();
    EXPECT_EQ(S.ComboName, QStringList({"zza", "xa", "ya"}));
    EXPECT_EQ(MarkString(), "---");
}

TEST_F(NamesTest, LetterCapacityCheckUsesTheCommittedLetters) {
    struct Case {
        QString kind;
        QString start;
        int selected;
        int capacity;
        QString last;
        bool ok;
    };
    // Capacity is the count of values from the start up to all-last letters at the same length.
    // "Y" gives Y and Z, which is 2, too few for 3 rows. "ab" gives 26*26-1 = 675, since only "aa"
    // comes before it. "AAA" gives 26^3 = 17576. An empty start gives 0 and fails.
    const Case cases[] = {
        {"Capital Letter", "Y", 3, 2, "Z", false},
        {"Capital Letter", "Z", 1, 1, "Z", true},
        {"Small Letter", "ab", 675, 675, "zz", true},
        {"Small Letter", "ab", 676, 675, "zz", false},
        {"Capital Letter", "AAA", 17576, 17576, "ZZZ", true},
        {"Capital Letter", "ZZZ", 1, 1, "ZZZ", true},
        {"Capital Letter", "ZZZ", 2, 1, "ZZZ", false},
        {"Capital Letter", "ZZY", 2, 2, "ZZZ", true},
        {"Capital Letter", "", 1, 0, "", false},
        // The start is counted in characters: one letter, however it is stored.
        {"Capital Letter", "\U0001F600", 1, 'Z' - 0x1F600 + 1, "Z", false},
    };
    for (const Case& c : cases) {
        ResetState();
        S.RenAutoType = 2;
        S.RenAutoKind = c.kind;
        S.RenAutoStartLetters = c.start;
        S.SelectedCount = c.selected;
        // CheckAutoLetterRange reports whether SelectedCount fits, and stores the capacity and the
        // last letters in S as it does so.
        EXPECT_EQ(CheckAutoLetterRange(), c.ok) << c.start.toStdString();
        EXPECT_EQ(S.AutoLetterCapacity, c.capacity) << c.start.toStdString();
        EXPECT_EQ(S.AutoLetterLast, c.last) << c.start.toStdString();
    }
    // The capacity matches what the letters really give: "ZZY" names two rows, then the run ends.
    ResetState();
    Select({"a.t", "b.t", "c.t"});
    // Worked example: "ZZY" names row 0 and "ZZZ" names row 1, then the run ends, so "c.t" is left
    // as it was.
    S.AutoOn = 1, S.RenAutoKind = "Capital Letter", S.RenAutoPlace = AutoPlaceId::AutoAfterNumChars;
    S.RenAutoStartLetters = "ZZY";
    FinalizeNewNames();
    EXPECT_EQ(NewNames(), QStringList({"ZZYa.t", "ZZZb.t", "c.t"}));
}

TEST_F(NamesTest, SmallLettersAbNameExactly675Files) {
    QStringList files;
    // There are 676 files, one more than the 675 values that "ab" through "zz" can give.
    for (int i = 0; i < 676; ++i) {
        files << QStringLiteral("f%1.t").arg(i);
    }
    Select(files);
    S.AutoOn = 1, S.RenAutoKind = "Small Letter", S.RenAutoPlace = AutoPlaceId::AutoAfterNumChars;
    S.RenAutoAfterNumChars = 0, S.RenAutoStartLetters = "ab";
    FinalizeNewNames();
    // Collecting the two leading letters of the first 675 rows into a set checks that no two rows
    // share letters.
    QSet<QString> letters;
    for (int i = 0; i < 675; ++i) {
        letters.insert(S.ComboName.at(i).left(2));
    }
    EXPECT_EQ(letters.size(), 675);
    EXPECT_EQ(S.ComboName.at(0), "abf0");
    EXPECT_EQ(S.ComboName.at(25), "baf25");  // "az" then the odometer carries
    EXPECT_EQ(S.ComboName.at(674), "zzf674");
    // The letters have run out: the last file keeps its name and is not marked.
    EXPECT_EQ(S.ComboName.at(675), "f675");
    EXPECT_FALSE(SelectionRowMarked(675));
    EXPECT_EQ(S.ConflictTotal, 0);
}

}  // namespace
}  // namespace qv
