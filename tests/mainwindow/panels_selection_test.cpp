// The File Selection panel: when OK may be pressed and what it asks for, the captions and the count of
// settings away from their defaults after a commit, the files it selects, and the rules of its boxes.
#include "panels_fixture.h"

namespace qv::test {
namespace {

// These are the prompts LabelSelectionAsk shows when the chosen kind still lacks its input. An
// empty caption means nothing is asked.
const QString kAskNumber = QStringLiteral("Please type the number of files to select.");
const QString kAskString = QStringLiteral("Please type the String to search.");
const QString kAskExtension = QStringLiteral("Please type the Extension to search.");

// Every test starts from five files: two .jpg, an upper-case .JPG, a .txt and a .png. This lets a
// case-insensitive extension match be told apart from a case-sensitive one.
class SelectionPanel : public PanelsTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        OpenWork({"a1.jpg", "a2.jpg", "b.txt", "c.JPG", "d.png"});
    }
    // While the panel is open, a second call closes it instead of opening it, as the last test
    // shows.
    void Open() { ClickIn(M().CommandSelection); }
    bool OK() { return M().CommandSelectionOK->Enabled(); }
    QString Ask() { return M().LabelSelectionAsk->Caption(); }
};

// In these rows OK is enabled only when the open panel differs from the committed rule, or when
// the committed rule's files are no longer selected. The prompt is shown only while the chosen
// kind lacks its number, string or extension.
TEST_F(SelectionPanel, OkAndPromptFollowTheKindAndWhatChanged) {
    struct Row {
        const char* label;
        std::function<void(SelectionPanel&)> committed;  // before the panel opens
        std::function<void(SelectionPanel&)> steps;      // in the open panel
        bool ok;
        QString ask;
    };
    // As the calls in this file use them, CommitRule's arguments are kind, number option (-1 for
    // none, 0 for all files, 1 for a count), maximum, skip, then an optional count and text. For
    // example, 1, 0, 100, 0 commits All Files with a maximum of 100.
    auto commitAll = [this](SelectionPanel&) { CommitRule(1, 0, 100, 0); };
    auto commitExt = [this](SelectionPanel&) { CommitRule(3, -1, 100, 0, 0, "jpg"); };
    auto none = [](SelectionPanel&) {};
    // In the two no-longer-selected rows, clearing the list selection and refreshing every button
    // stands for what an action or an undo leaves. OK must then be offered for the unchanged rule
    // so its files can be selected again.
    const Row rows[] = {
        {"opening with All committed", commitAll, none, false, {}},
        {"opening with manual committed", none, none, false, {}},
        {"all files chosen",
         none,
         [this](SelectionPanel&) {
             Choose(M().OptionSelection[1]);
             Choose(M().OptionSelectionNum[0]);
         },
         true,
         {}},
        {"number of files, box empty", none,
         [this](SelectionPanel&) {
             Choose(M().OptionSelection[1]);
             Choose(M().OptionSelectionNum[1]);
         },
         false, kAskNumber},
        {"number of files typed",
         none,
         [this](SelectionPanel&) {
             Choose(M().OptionSelection[1]);
             Choose(M().OptionSelectionNum[1]);
             ASSERT_TRUE(type(*M().TextSelectionNumFile, "3"));
         },
         true,
         {}},
        {"by string, nothing typed", none, [this](SelectionPanel&) { Choose(M().OptionSelection[2]); }, false,
         kAskString},
        {"by string typed",
         none,
         [this](SelectionPanel&) {
             Choose(M().OptionSelection[2]);
             ASSERT_TRUE(type(*M().TextSelectionString, "a"));
         },
         true,
         {}},
        {"by extension, none committed", none, [this](SelectionPanel&) { Choose(M().OptionSelection[3]); },
         false, kAskExtension},
        {"by extension typed",
         none,
         [this](SelectionPanel&) {
             Choose(M().OptionSelection[3]);
             ASSERT_TRUE(type(*M().TextSelectionString, "jpg"));
         },
         true,
         {}},
        {"by extension, committed and unchanged", commitExt, none, false, {}},
        {"by extension unchanged, its files no longer selected",
         [this](SelectionPanel&) {
             CommitRule(3, -1, 100, 0, 0, "jpg");
             panels::SetValueClearSelection();  // as an action or an undo leaves the list
             S.SetButKey = SetButId::setButGlobal;
             SetButtons();
         },
         none,
         true,
         {}},
        {"all files unchanged, its files no longer selected",
         [this](SelectionPanel&) {
             CommitRule(1, 0, 100, 0);
             panels::SetValueClearSelection();  // as an action or an undo leaves the list
             S.SetButKey = SetButId::setButGlobal;
             SetButtons();
         },
         none,
         true,
         {}},
        {"by extension, maximum changed",
         commitExt,
         [this](SelectionPanel&) {
             SelectAllOf(M().TextSelectionMaxFile);
             ASSERT_TRUE(type(*M().TextSelectionMaxFile, "7"));
         },
         true,
         {}},
        {"by extension, case ticked",
         commitExt,
         [this](SelectionPanel&) { ASSERT_TRUE(click(*M().CheckSelectionSensitive)); },
         true,
         {}},
        {"back to manual from a rule",
         commitExt,
         [this](SelectionPanel&) { Choose(M().OptionSelection[0]); },
         true,
         {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        // Every row first commits the manual kind, so no row inherits a rule from the row before
        // it.
        CommitRule(0, -1, 100, 0);
        // committed runs before the panel opens, so its rule is what the panel shows on opening.
        // steps then act inside the open panel.
        r.committed(*this);
        Open();
        ASSERT_TRUE(M().FrameSelection->Visible());
        r.steps(*this);
        EXPECT_EQ(OK(), r.ok);
        EXPECT_EQ(Ask(), r.ask);
        // Cancel must close the panel whatever the row did, so the next row opens it afresh.
        ClickIn(M().CommandSelectionCancel);
        EXPECT_FALSE(M().FrameSelection->Visible());
    }
}

// Switching kind empties the string box and resets skip to 0. Going back to a kind brings back its
// own pending text. Here abc returns for the string kind while png stays pending for the extension
// kind.
TEST_F(SelectionPanel, AnotherKindStartsWithEmptyBoxesAndItsOwnTextComesBack) {
    // This commits the string kind with the text abc and a skip of 2, the two values the open
    // panel must show first.
    CommitRule(2, -1, 100, 2, 0, "abc");
    Open();
    EXPECT_EQ(M().TextSelectionString->Text(), "abc");
    EXPECT_EQ(M().TextSelectionNumSkip->Text(), "2");
    Choose(M().OptionSelection[3]);
    EXPECT_EQ(M().TextSelectionString->Text(), "");
    EXPECT_EQ(M().TextSelectionNumSkip->Text(), "0");
    EXPECT_EQ(Ask(), kAskExtension);
    ASSERT_TRUE(type(*M().TextSelectionString, "png"));
    Choose(M().OptionSelection[2]);
    EXPECT_EQ(M().TextSelectionString->Text(), "abc");
    EXPECT_EQ(S.SelStringPending, "abc");
    EXPECT_EQ(S.SelExtensionPending, "png");  // kept apart from the string
}

// The steps run in order and build on each other. Each one opens the panel over the previous
// commit, so "one file" stays on By Number, and "by string, no skip" keeps the string a and
// changes only skip and maximum.
TEST_F(SelectionPanel, CommitsWriteCaptionsCountAndSelectTheFiles) {
    struct Step {
        const char* label;
        std::function<void(SelectionPanel&)> steps;
        QString caption, info;
        int nonDefault;
        QStringList selected;
    };
    // maxTo selects the whole maximum box before typing, so the new number replaces the old one
    // rather than being appended to it.
    auto maxTo = [this](SelectionPanel&, const char* n) {
        SelectAllOf(M().TextSelectionMaxFile);
        ASSERT_TRUE(type(*M().TextSelectionMaxFile, n));
    };
    // Worked example from the third step: the string a matches a1.jpg and a2.jpg, a skip of 1
    // passes over a1.jpg, and the info line reads "Start from File# 2". With skip 0 and maximum 0
    // the info line is empty.
    const Step steps[] = {
        {"all files",
         [this](SelectionPanel&) {
             Choose(M().OptionSelection[1]);
             Choose(M().OptionSelectionNum[0]);
         },
         "By Number -> All Files.",
         "Selection Start From File #1.",
         1,
         {"a1.jpg", "a2.jpg", "b.txt", "c.JPG", "d.png"}},
        {"one file",
         [this](SelectionPanel&) {
             Choose(M().OptionSelectionNum[1]);
             ASSERT_TRUE(type(*M().TextSelectionNumFile, "1"));
         },
         "By Number -> 1 File.",
         "Selection Start From File #1.",
         1,
         {"a1.jpg"}},
        {"by string with maximum and skip",
         [&, this](SelectionPanel&) {
             Choose(M().OptionSelection[2]);
             ASSERT_TRUE(type(*M().TextSelectionString, "a"));
             SelectAllOf(M().TextSelectionNumSkip);
             ASSERT_TRUE(type(*M().TextSelectionNumSkip, "1"));
             maxTo(*this, "10");
         },
         "By String -> a.",
         "Max. 10 Files. Start from File# 2",
         1,
         {"a2.jpg"}},
        {"by string, no skip, no maximum",
         [&, this](SelectionPanel&) {
             SelectAllOf(M().TextSelectionNumSkip);
             ASSERT_TRUE(type(*M().TextSelectionNumSkip, "0"));
             maxTo(*this, "0");
         },
         "By String -> a.",
         "",
         1,
         {"a1.jpg", "a2.jpg"}},
        {"by extension, any case",
         [this](SelectionPanel&) {
             Choose(M().OptionSelection[3]);
             ASSERT_TRUE(type(*M().TextSelectionString, "jpg"));
         },
         "By Extension -> jpg.",
         "",
         1,
         {"a1.jpg", "a2.jpg", "c.JPG"}},
        {"manual again",
         [this](SelectionPanel&) { Choose(M().OptionSelection[0]); },
         "Manual File Selection",
         "",
         0,
         {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.label);
        Open();
        s.steps(*this);
        ASSERT_TRUE(OK());
        ClickIn(M().CommandSelectionOK);
        EXPECT_FALSE(M().FrameSelection->Visible());
        EXPECT_EQ(M().FrameDisplaySelection->Caption(), s.caption);
        EXPECT_EQ(M().LabelSelectionInfo->Caption(), s.info);
        EXPECT_EQ(S.NonDefaultCount, s.nonDefault);
        EXPECT_EQ(selectedItems(*M().File1), s.selected);
        // ViewLocked is set while a panel is open, as the last test checks, and must be clear
        // after every commit.
        EXPECT_FALSE(S.ViewLocked);
    }
}

// A count of 3 against a maximum of 2 is refused with a message, the panel stays open and nothing
// is committed. A commit through CommitRule instead caps the count.
TEST_F(SelectionPanel, ANumberPastTheMaximumIsRefusedInThePanelAndCappedAtCommit) {
    Open();
    Choose(M().OptionSelection[1]);
    Choose(M().OptionSelectionNum[1]);
    SelectAllOf(M().TextSelectionMaxFile);
    ASSERT_TRUE(type(*M().TextSelectionMaxFile, "2"));
    ASSERT_TRUE(type(*M().TextSelectionNumFile, "3"));
    {
        // The message box raised by OK is expected here, and its text is recorded in m.texts.
        Messages m;
        m.expect();
        ClickIn(M().CommandSelectionOK);
        ASSERT_EQ(m.texts.size(), 1);
        EXPECT_TRUE(m.texts[0].startsWith(
            "Limit of maximum file to select is 2. Number of files you want to be selected is 3."));
    }
    EXPECT_TRUE(M().FrameSelection->Visible());
    EXPECT_EQ(S.SelKind, 0);
    ClickIn(M().CommandSelectionCancel);

    // A commit by its key (as Reset All and the folder change make) caps the number instead.
    CommitRule(1, 1, 20, 0, 50);
    EXPECT_EQ(S.SelNumber, 20);
    EXPECT_EQ(M().FrameDisplaySelection->Caption(), "By Number -> 20 Files.");
}

// Each row selects one box's content and then types or pastes into it. Typed 32768 in the maximum
// box: the last digit would pass 32767, so it is refused and 3276 stays. Pasted 40000 is refused
// whole, and the box keeps its earlier 100.
TEST_F(SelectionPanel, BoxesTakeDigitsOnlyWithinSixteenBitsTypedOrPasted) {
    enum Box { Max, Number, Skip };
    struct Row {
        const char* label;
        Box box;
        bool paste;
        QString input;
        QString shown;
        QString message;  // part of what the message box said; empty: no message
        int pending;
    };
    // The rows also show the digit rules. A leading 0 is refused in the number box, dropped with a
    // hint in the skip box, and dropped silently when 007 is pasted. Pasted letters are removed,
    // leaving only the digits, such as 1 from 1a.
    const Row rows[] = {
        {"0 first in the number box", Number, false, "0", "", "This number should not start with a 0", 0},
        {"10 in the number box", Number, false, "10", "10", "", 10},
        {"a letter in the number box", Number, false, "x", "", "In this box you need to type", 0},
        {"05 in the skip box", Skip, false, "05", "5", "If you do not want to skip any file", 5},
        {"0 in the skip box", Skip, false, "0", "0", "", 0},
        {"32768 in the maximum box", Max, false, "32768", "3276", "The number in this box can not be higher",
         3276},
        {"32767 in the maximum box", Max, false, "32767", "32767", "", 32767},
        {"99999 in the skip box", Skip, false, "99999", "9999", "The number in this box can not be higher",
         9999},
        {"1a pasted in the number box", Number, true, "1a", "1", "In this box you need to type", 1},
        {"x7y pasted in the skip box", Skip, true, "x7y", "7", "Program will select files", 7},
        {"40000 pasted in the maximum box", Max, true, "40000", "100",
         "The number in this box can not be higher", 100},
        {"007 pasted in the number box", Number, true, "007", "7", "", 7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        Open();
        Choose(M().OptionSelection[1]);
        Choose(M().OptionSelectionNum[1]);
        TextBox* box = r.box == Max      ? M().TextSelectionMaxFile
                       : r.box == Number ? M().TextSelectionNumFile
                                         : M().TextSelectionNumSkip;
        SelectAllOf(box);
        Messages m;
        // A message box is expected only on rows that name one. verifyDone then checks that the
        // scripted expectations were met.
        if (!r.message.isEmpty())
            m.expect();
        if (r.paste)
            ASSERT_TRUE(paste(*box, r.input));
        else
            ASSERT_TRUE(type(*box, r.input));
        m.script.verifyDone();
        EXPECT_EQ(box->Text(), r.shown);
        if (!r.message.isEmpty()) {
            ASSERT_EQ(m.texts.size(), 1);
            EXPECT_TRUE(m.texts[0].contains(r.message)) << m.texts[0].toStdString();
        }
        // The pending value must follow what the box shows, for example 3276 after the refused
        // 32768.
        const int pending = r.box == Max      ? S.SelMaxFilesPending
                            : r.box == Number ? S.SelNumberPending
                                              : S.SelSkipPending;
        EXPECT_EQ(pending, r.pending);
        ClickIn(M().CommandSelectionCancel);
    }
}

// A maximum of 7 typed and then cancelled must not leak into a reset. Clear Selection and Reset
// All both leave SelMaxFiles at 100, and the reopened box shows 100.
TEST_F(SelectionPanel, AMaximumTypedAndCancelledIsNotCommittedByAReset) {
    for (CommandButton* reset : {M().CommandClearSelection, M().CommandResetAll}) {
        SCOPED_TRACE(reset->Name().toStdString());
        Open();
        Choose(M().OptionSelection[3]);
        ASSERT_TRUE(type(*M().TextSelectionString, "txt"));
        ClickIn(M().CommandSelectionOK);
        ASSERT_EQ(S.SelExtension, "txt");
        Open();
        SelectAllOf(M().TextSelectionMaxFile);
        ASSERT_TRUE(type(*M().TextSelectionMaxFile, "7"));
        ClickIn(M().CommandSelectionCancel);
        ClickIn(reset);
        EXPECT_EQ(S.SelKind, 0);
        EXPECT_EQ(S.SelMaxFiles, 100);
        Open();
        EXPECT_EQ(M().TextSelectionMaxFile->Text(), "100");
        ClickIn(M().CommandSelectionCancel);
    }
}

TEST_F(SelectionPanel, AnEmptiedMaximumShowsZero) {
    Open();
    Choose(M().OptionSelection[2]);
    SelectAllOf(M().TextSelectionMaxFile);
    // After this key on the fully selected box, the box shows 0 rather than staying empty, and the
    // pending maximum is 0.
    ASSERT_TRUE(key(*M().TextSelectionMaxFile, 8));
    EXPECT_EQ(M().TextSelectionMaxFile->Text(), "0");
    EXPECT_EQ(S.SelMaxFilesPending, 0);
}

// PanelKey names the one open panel, and the Selection button toggles its own panel.
TEST_F(SelectionPanel, TheButtonClosesItsOwnPanelAndOpensOnlyWhenNothingElseIsOpen) {
    Open();
    EXPECT_EQ(S.PanelKey, PanelId::Selection);
    EXPECT_TRUE(S.ViewLocked);
    Open();  // second click: cancel
    EXPECT_FALSE(M().FrameSelection->Visible());
    EXPECT_TRUE(S.PanelKey.isEmpty());
    EXPECT_FALSE(S.ViewLocked);
    ClickIn(M().CommandRigidity);
    ASSERT_TRUE(M().FrameRigidity->Visible());
    // With Options open, even a click delivered straight to the button must leave the Selection
    // panel closed and PanelKey unchanged.
    M().CommandSelection->Click();  // a click that reaches it all the same
    EXPECT_FALSE(M().FrameSelection->Visible());
    EXPECT_EQ(S.PanelKey, PanelId::Options);
}

}  // namespace
}  // namespace qv::test
