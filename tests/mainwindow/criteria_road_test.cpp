// Criteria set in the dialog as a user sets them, then Preview and the action in the main window:
// the window shows, and the disk gets, exactly the names the committed criteria build.
#include <QRect>

#include "criteria/frm_ren.h"
#include "forms/forms_fit.h"
#include "window_fixture.h"

namespace qv::test {
namespace {

using CriteriaRoad = WindowTest;

TEST_F(CriteriaRoad, DialogCriteriaPreviewAndRenameFromTheWindow) {
    OpenWork({"a.txt", "b.txt", "c.log"});
    SelectByHand({"a.txt", "c.log"});
    ASSERT_TRUE(click(*M().CommandRenameCriteria));
    FrmRen& r = frmRen();
    ASSERT_TRUE(r.Visible());
    ASSERT_TRUE(click(*r.CheckInsert));
    ASSERT_TRUE(choose(*r.ComboInsert, 1));  // at start of file names
    ASSERT_TRUE(type(*r.TextInsertThis, QStringLiteral("x_")));
    ASSERT_TRUE(click(*r.CheckExt));
    ASSERT_TRUE(type(*r.TextExt, QStringLiteral("md")));
    ASSERT_TRUE(click(*r.CommandOK));
    EXPECT_FALSE(r.Visible());
    EXPECT_NE(M().LabelCriInsert->Caption(), M().LabelCriChgExt->Caption());
    EXPECT_TRUE(M().LabelCriChgExt->Caption().contains(QStringLiteral("md")));

    ASSERT_TRUE(click(*M().CommandPreview));
    const QStringList expected{"x_a.md", "x_c.md"};
    EXPECT_EQ(Listed(), expected);
    EXPECT_EQ(S.PreviewNames, expected);

    ASSERT_TRUE(click(*M().CommandJob));
    EXPECT_EQ(FilesIn(work_), QStringList({"b.txt", "x_a.md", "x_c.md"}));
}

// The Little Help tells what to do in the dialog. On a screen too small to open the dialog beside it,
// the dialog shows the very lines the Little Help shows; beside it, it does not repeat them.
TEST_F(CriteriaRoad, TheLittleHelpsLinesStayInSightWhileTheDialogIsOpen) {
    struct Row {
        QSize screen;
        bool covered;
    };
    for (const Row row : {Row{{1024, 768}, true}, Row{{1920, 1080}, false}}) {
        SCOPED_TRACE(row.screen.width());
        TearDown();
        screen_ = row.screen;
        SetUp();
        ASSERT_TRUE(click(*M().CommandViewInfo));
        ASSERT_TRUE(shownOnScreen(*M().FrameInfo));
        ASSERT_TRUE(click(*M().CommandRenameCriteria));
        FrmRen& r = frmRen();
        ASSERT_TRUE(r.Visible());
        const QRect help = PlaceOnScreen(*M().FrameInfo);
        const QRect dialog(r.Left(), r.Top(), r.Width() + 2 * kFrameBorder,
                           r.Height() + kFrameTitle + 2 * kFrameBorder);
        EXPECT_EQ(dialog.intersects(help), row.covered);
        EXPECT_EQ(shownOnScreen(*r.LabelLittleHelp), row.covered);
        if (row.covered) {
            QStringList shown;
            for (Label* l : {M().LabelInfo1, M().LabelInfo2, M().LabelInfo3, M().LabelInfo4})
                shown << l->Caption();
            EXPECT_EQ(caption(*r.LabelLittleHelp), shown.join(QStringLiteral("\r\n")));
        }
        ASSERT_TRUE(click(*r.CommandCancel));
    }
}

}  // namespace
}  // namespace qv::test
