// The layout checker the window tests rely on: it finds cut texts and stray controls, and passes
// what shows whole, so a window test that expects nothing from it can fail.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include "support/harness.h"
#include "support/harness_layout.h"
#include "support/harness_testform.h"

namespace qv::test {
namespace {

// Shows a TestForm built by the given design on construction and unloads it on destruction, so
// each test's window goes with its scope.
struct Shown {
    TestForm form;
    explicit Shown(std::function<void(TestForm&)> design) {
        form.design = std::move(design);
        form.Show();
    }
    ~Shown() { form.Unload(); }
};

// Far wider than the 30 to 60 unit controls below, so any caption set to it is cut unless it wraps
// or its whole text is told.
const QString kLong = QStringLiteral("Copy and Rename the copies only");

TEST(LayoutCheck, FindsEachKindOfCutText) {
    Shown narrow([](TestForm& f) {
        f.add<Label>(QStringLiteral("LabelA"))->Move(0, 0, 30, 40);
        f.add<CheckBox>(QStringLiteral("CheckA"))->Move(0, 50, 40, 30);
        f.add<OptionButton>(QStringLiteral("OptionA"))->Move(0, 90, 40, 30);
        f.add<CommandButton>(QStringLiteral("CommandA"))->Move(0, 130, 40, 30);
        f.add<Frame>(QStringLiteral("FrameA"))->Move(100, 0, 40, 60);
        auto* combo = f.add<ComboBox>(QStringLiteral("ComboA"));
        combo->Move(100, 100, 60, 30);
        combo->AddItem(QStringLiteral("x"));
        combo->AddItem(kLong);
        // Each kind of control has its own SetCaption, so dynamic_cast finds the type of each
        // control found.
        for (auto* c : {f.Find(QStringLiteral("LabelA")), f.Find(QStringLiteral("CheckA")),
                        f.Find(QStringLiteral("OptionA")), f.Find(QStringLiteral("CommandA")),
                        f.Find(QStringLiteral("FrameA"))}) {
            if (auto* l = dynamic_cast<Label*>(c))
                l->SetCaption(kLong);
            if (auto* k = dynamic_cast<CheckBox*>(c))
                k->SetCaption(kLong);
            if (auto* o = dynamic_cast<OptionButton*>(c))
                o->SetCaption(kLong);
            if (auto* b = dynamic_cast<CommandButton*>(c))
                b->SetCaption(kLong);
            if (auto* r = dynamic_cast<Frame*>(c))
                r->SetCaption(kLong);
        }
        // Its whole text told, but cut mid-letter where it shows.
        auto* told = f.add<Label>(QStringLiteral("LabelD"));
        told->Move(0, 170, 30, 30);
        told->SetCaption(kLong);
        told->SetToolTipText(kLong);
        WidgetOf(*told)->setAccessibleDescription(kLong);
    });
    // Six are cut: the five captions and the combo, whose kLong item is wider than its 60 units;
    // LabelD is not among them, because its tooltip and accessible description tell the whole
    // text.
    const QStringList cut = cutTexts(narrow.form);
    EXPECT_EQ(cut.size(), 6) << cut.join(QLatin1Char('\n')).toStdString();
    // The space after the name keeps one name from matching a longer name that starts with it.
    for (const char* name : {"LabelA", "CheckA", "OptionA", "CommandA", "FrameA", "ComboA"})
        EXPECT_TRUE(cut.filter(QStringLiteral("frmTest.%1 ").arg(QLatin1String(name))).size() == 1) << name;
    const QStringList midLetter = shortenedWithoutEllipsis(narrow.form);
    // LabelD is reported here because its shown text is cut without an ellipsis, even though its
    // whole text is told.
    EXPECT_EQ(midLetter.size(), 1) << midLetter.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(midLetter.filter(QStringLiteral("frmTest.LabelD ")).size(), 1);
}

TEST(LayoutCheck, PassesTextsThatShowWholeOrWrapOrTellTheirWhole) {
    Shown roomy([](TestForm& f) {
        auto* label = f.add<Label>(QStringLiteral("LabelA"));
        label->Move(0, 0, 300, 40);
        label->SetCaption(kLong);
        auto* wrapped = f.add<Label>(QStringLiteral("LabelB"));
        wrapped->SetWordWrap(true);
        wrapped->Move(0, 50, 120, 120);
        wrapped->SetCaption(kLong);
        auto* told = f.add<Label>(QStringLiteral("LabelC"));
        told->Move(0, 180, 30, 30);
        told->SetCaption(kLong);
        told->SetToolTipText(kLong);
        WidgetOf(*told)->setAccessibleDescription(kLong);
        // Shown shortened, as a control shows a text too long for it.
        auto* shown = qobject_cast<QLabel*>(WidgetOf(*told));
        // Qt's elided text ends in an ellipsis, so this shortening counts as shown, and the
        // tooltip and description tell the whole text.
        shown->setText(shown->fontMetrics().elidedText(kLong, Qt::ElideRight, 30));
        auto* hidden = f.add<CheckBox>(QStringLiteral("CheckA"));
        hidden->Move(150, 0, 20, 20);
        hidden->SetCaption(kLong);
        // A hidden control is not checked, however narrow it is.
        hidden->SetVisible(false);
    });
    EXPECT_EQ(cutTexts(roomy.form), QStringList());
    EXPECT_EQ(shortenedWithoutEllipsis(roomy.form), QStringList());
}

TEST(LayoutCheck, AWrappedLabelTooShortOrAWordTooWideIsCut) {
    Shown tight([](TestForm& f) {
        auto* shortLabel = f.add<Label>(QStringLiteral("LabelA"));
        shortLabel->SetWordWrap(true);
        // Wrapping is on, but 12 units of height hold less than the wrapped text.
        shortLabel->Move(0, 0, 120, 12);
        shortLabel->SetCaption(kLong);
        auto* narrowWord = f.add<Label>(QStringLiteral("LabelB"));
        narrowWord->SetWordWrap(true);
        // A single word cannot wrap, so 20 units of width cut it.
        narrowWord->Move(0, 50, 20, 200);
        narrowWord->SetCaption(QStringLiteral("Permanently"));
    });
    EXPECT_EQ(cutTexts(tight.form).size(), 2);
}

TEST(LayoutCheck, FindsControlsOutsideTheirContainerOrWindow) {
    Shown stray([](TestForm& f) {
        f.add<Label>(QStringLiteral("LabelIn"))->Move(10, 10, 50, 20);
        f.add<Label>(QStringLiteral("LabelOut"))->Move(300, 230, 50, 20);  // the form is 320 x 240
        auto* frame = f.add<Frame>(QStringLiteral("FrameA"));
        frame->Move(0, 100, 100, 100);
        // Inside the frame, positions are scaled by kTwipsPerPixel: the label starts 60 pixels in
        // and is 60 wide, so it ends 120 pixels in, past the frame's 100.
        f.add<Label>(QStringLiteral("LabelSticksOut"), frame)
            ->Move(60 * kTwipsPerPixel, 0, 60 * kTwipsPerPixel, 300);
    });
    const QStringList outside = controlsOutside(stray.form);
    EXPECT_EQ(outside.filter(QStringLiteral("LabelOut")).size(), 1)
        << outside.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(outside.filter(QStringLiteral("LabelSticksOut")).size(), 1);
    EXPECT_EQ(outside.filter(QStringLiteral("LabelIn")).size(), 0);
}

TEST(LayoutCheck, AScaledFontMakesTextsLonger) {
    const int before = QFontMetrics(QApplication::font()).horizontalAdvance(kLong);
    {
        // ScopedAppFont scales the application font by 1.25 for its block; the widths before and
        // after show that it puts the font back.
        ScopedAppFont larger(1.25);
        EXPECT_GT(QFontMetrics(QApplication::font()).horizontalAdvance(kLong), before);
    }
    EXPECT_EQ(QFontMetrics(QApplication::font()).horizontalAdvance(kLong), before);
}

}  // namespace
}  // namespace qv::test
