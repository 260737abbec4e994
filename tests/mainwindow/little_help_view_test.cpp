// The little help as the window shows it: each text of the state lands on its own control.
#include "core/little_help.h"
#include "core/panel_calls.h"
#include "window_fixture.h"

namespace qv::test {
namespace {

class LittleHelpView : public WindowTest {
  protected:
    // Changes made straight on S, as rows A and B do, are read back from the labels only after
    // this call, which runs SetButtons with the key set to setButGlobal.
    void Refresh() {
        S.SetButKey = SetButId::setButGlobal;
        SetButtons();
    }
    // Returns the four captions in order, so index 0 to 3 matches both Row::line and t.info[0] to
    // t.info[3].
    QStringList Lines() {
        return {caption(*M().LabelInfo1), caption(*M().LabelInfo2), caption(*M().LabelInfo3),
                caption(*M().LabelInfo4)};
    }
};

// Each row brings the window into one state and checks that the help text lands on its own label
// and that every control shows what LittleHelp() computes for that state.
TEST_F(LittleHelpView, EachStateWritesItsLinesOnTheFourLabels) {
    struct Row {
        const char* state;
        std::function<void()> into;
        int line;  // 0 to 3
        const char* text;
    } rows[] = {
        {"A criteria dialog open", [] { S.CriteriaDialogLoading = true; }, 3,
         "To be able to set Priority of Insert, Replace and Remove at least two of those must be selected."},
        {"B job busy", [] { S.JobBusy = true; }, 2, "Working.....Please Wait."},
        {"C easy process", [this] { click(*M().CheckEasyProcess); }, 3,
         "To process multiple files press 'Cancel' button or uncheck the Easy Process Check Box."},
        {"D help panel", [this] { click(*M().CommandHelp); }, 3, "You must finish with Help to continue."},
        {"E preview locked",
         [this] {
             // Row E needs an insert criterion and at least one selected file before the preview
             // can run.
             InsertAtStart("x_");
             RenameSet();
             SelectByHand({"a.txt"});
             click(*M().CommandPreview);
         },
         1, "Press :- Rename button to Rename.\r\nPress :- Cancel to cancel."},
        {"F free", [] {}, 0,
         "Select files manually. For auto selection depending on specific criteria press :- File Selection."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.state);
        // TearDown then SetUp gives every row a fresh window, so flags and panels from the
        // previous row cannot change which text wins.
        TearDown();
        SetUp();
        OpenWork({"a.txt", "b.txt"});
        r.into();
        Refresh();
        // The texts are computed after Refresh, so the comparisons below check that the window
        // shows the same state that LittleHelp() reads.
        const LittleHelpTexts t = LittleHelp();
        EXPECT_EQ(Lines()[r.line], r.text);
        EXPECT_EQ(Lines(), (QStringList{t.info[0], t.info[1], t.info[2], t.info[3]}));
        EXPECT_EQ(caption(*M().LabelHelpOption), t.head);
        EXPECT_EQ(caption(*M().FramePriInfo), t.priority);
        EXPECT_EQ(caption(*M().LabelSelectFile), t.selection);
        EXPECT_EQ(M().LabelInfoReset->Visible(), t.resetVisible);
        // Row B's busy flag is set directly on S, and it is cleared here at the end of every row.
        S.JobBusy = false;
    }
}

TEST_F(LittleHelpView, HeadAndPriorityTextsFollowTheShownFrame) {
    OpenWork({"a.txt"});
    ASSERT_TRUE(click(*M().CommandViewInfo));
    EXPECT_EQ(
        caption(*M().LabelHelpOption),
        "Little Help is being shown at the bottom right of the window.\r\n\r\nLittle help will tell you "
        "what you can do or what you need to do.");
    EXPECT_EQ(caption(*M().FramePriInfo), "Priority : To access press Hide.");
    ASSERT_TRUE(click(*M().CommandInfoHide));
    EXPECT_EQ(caption(*M().LabelHelpOption),
              "To view Little Help please press Info button at bottom right of the main window.");
    EXPECT_EQ(caption(*M().FramePriInfo), "Priority : To change press Priority.");
}

// b.txt is written with 2100 bytes and File1 is refreshed so the listing sees that size; with two
// files selected, the file label stays empty.
TEST_F(LittleHelpView, TheOneFileIsTheSelectedEntryAndAVanishedFileWeighsNothing) {
    OpenWork({"a.txt", "b.txt", "c.txt"});
    MakeFile(work_ + "/b.txt", QByteArray(2100, 'x'));
    M().File1->Refresh();
    SelectByHand({"a.txt", "b.txt"});
    EXPECT_EQ(caption(*M().LabelFileNum), "");
    // The last click takes a.txt out again: the focus stays on it, the selection is b.txt.
    ASSERT_TRUE(clickFile(*M().File1, "a.txt", true));
    ASSERT_EQ(M().File1->ListIndex(), 0);
    // The single selected entry is b.txt, the second of three, and 2100 bytes show as 3KB, so the
    // size is rounded up to a whole KB.
    EXPECT_EQ(caption(*M().LabelFileNum), "File # 2 : 3KB");
    EXPECT_EQ(caption(*M().LabelSelectFile), "1 File Selected");
    QFile::remove(work_ + "/b.txt");
    Refresh();
    // After b.txt is deleted, the label keeps its number and shows 0KB instead of failing.
    EXPECT_EQ(caption(*M().LabelFileNum), "File # 2 : 0KB");
}

// The list head stays empty while files are only selected and takes its caption only once a
// preview has run.
TEST_F(LittleHelpView, ListHeadAfterAPreview) {
    OpenWork({"a.txt", "b.txt"});
    InsertAtStart("x_");
    RenameSet();
    SelectByHand({"a.txt", "b.txt"});
    EXPECT_EQ(caption(*M().LabelListFile), "");
    ASSERT_TRUE(click(*M().CommandPreview));
    EXPECT_EQ(caption(*M().LabelListFile), "New Names - Files to be Renamed");
}

}  // namespace
}  // namespace qv::test
