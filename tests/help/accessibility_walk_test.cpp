// The help window as a keyboard or screen-reader user meets it: every control named and acting,
// every one reached by Tab, and the topics paged from the keyboard.
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QMap>
#include <QTest>
#include <QWidget>

#include "help_fixture.h"

namespace qv::test {
namespace {

using HelpAccessibility = HelpWindowTest;

// The focus mark of a control in the focus runs round its text, not through it: what the control draws
// without the mark lies inside the mark, clear of its edge.
bool FocusMarkClearOfText(const Control& c) {
    QWidget* w = WidgetOf(c);
    // A control that is not shown, or not in the focus, fails with a message.
    if (!w || !w->hasFocus()) {
        ADD_FAILURE() << controlName(c).toStdString() << " is not in the focus";
        return false;
    }
    // The focus is taken away between the two grabs, then given back, so the two images differ
    // only by the focus mark.
    const QImage marked = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    w->clearFocus();
    const QImage plain = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    w->setFocus(Qt::OtherFocusReason);
    // The top-left pixel of the plain image is taken as the background colour.
    const QRgb ground = plain.pixel(0, 0);
    QRect text, mark;
    // text is the smallest box round every pixel that differs from the background; mark is the
    // smallest box round every pixel that changes when the focus goes.
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) != ground)
                text |= QRect(x, y, 1, 1);
            if (marked.pixel(x, y) != plain.pixel(x, y))
                mark |= QRect(x, y, 1, 1);
        }
    // The text has to lie at least 2 pixels inside the mark's edge: for a mark at 0,0 of 80 x 30,
    // the text must fit within 2,2 of 76 x 26.
    const QRect inside = mark.adjusted(2, 2, -2, -2);
    // Finding no text, or no mark at all, is a failure too.
    if (text.isEmpty() || mark.isEmpty() || !inside.contains(text)) {
        ADD_FAILURE() << controlName(c).toStdString() << ": text at " << text.x() << "," << text.y() << " "
                      << text.width() << " x " << text.height() << ", focus mark at " << mark.x() << ","
                      << mark.y() << " " << mark.width() << " x " << mark.height();
        return false;
    }
    return true;
}

// Names said twice among the controls on show that a user operates: a screen reader or a script
// cannot tell those controls apart.
QStringList SharedNames(Form& f) {
    // Holds the first control found under each name; insert replaces it, so a third control
    // sharing a name is reported against the second.
    QMap<QString, QString> owner;  // name -> control
    QStringList shared;
    for (const auto& owned : f.Controls()) {
        Control& c = *owned;
        // Controls that are hidden, or have no widget, are skipped.
        if (!WidgetOf(c) || !c.EffectivelyVisible())
            continue;
        bool acts = true;
        // Frames and lines never act; labels, images and picture boxes act only when a Click
        // handler is set; every other kind acts.
        if (c.Kind() == ControlKind::Frame || c.Kind() == ControlKind::Line)
            acts = false;
        else if (auto* l = dynamic_cast<Label*>(&c))
            acts = static_cast<bool>(l->Click);
        else if (auto* i = dynamic_cast<Image*>(&c))
            acts = static_cast<bool>(i->Click);
        else if (auto* p = dynamic_cast<PictureBox*>(&c))
            acts = static_cast<bool>(p->Click);
        if (!acts)
            continue;
        const QString name = c.AccessibleName();
        // An empty name counts as a name, so two acting controls without names are reported as
        // well.
        if (owner.contains(name))
            shared << QStringLiteral("%1 and %2: \"%3\"").arg(owner.value(name), controlName(c), name);
        owner.insert(name, controlName(c));
    }
    return shared;
}

TEST_F(HelpAccessibility, EveryOperableControlIsNamedActsAndIsReached) {
    struct Row {
        const char* state;
        std::function<void(help::FrmMain&)> setUp;
    };
    const std::vector<Row> rows = {
        {"the start page", [](help::FrmMain&) {}},
        {"a topic of several pages",
         [](help::FrmMain& w) {
             // An ASSERT inside this lambda returns only from the lambda, so the rest of the
             // set-up is skipped but the loop over rows goes on.
             ASSERT_TRUE(click(*w.CommandTopic));
             ASSERT_TRUE(click(*w.OptionTopic[3]));
             ASSERT_TRUE(click(*w.ImageGoContinue));
         }},
        {"the Run mock-up with a program chosen",
         [](help::FrmMain& w) {
             ASSERT_TRUE(click(*w.CommandTopic));
             ASSERT_TRUE(click(*w.OptionTopic[5]));
             ASSERT_TRUE(click(*w.CommandMain[3]));
             ASSERT_TRUE(choose(*w.ComboRun, 0));
         }},
        {"the File Selection mock-up open",
         [](help::FrmMain& w) {
             ASSERT_TRUE(click(*w.CommandTopic));
             ASSERT_TRUE(click(*w.OptionTopic[5]));
             ASSERT_TRUE(click(*w.CommandMain[0]));
             ASSERT_TRUE(click(*w.OptionSelection[1]));
         }},
        {"the Action mock-up open",
         [](help::FrmMain& w) {
             ASSERT_TRUE(click(*w.CommandTopic));
             ASSERT_TRUE(click(*w.OptionTopic[5]));
             ASSERT_TRUE(click(*w.CommandMain[1]));
         }},
        {"the Help mock-up open",
         [](help::FrmMain& w) {
             ASSERT_TRUE(click(*w.CommandTopic));
             ASSERT_TRUE(click(*w.OptionTopic[5]));
             ASSERT_TRUE(click(*w.CommandMain[2]));
         }},
        {"the Easy Process mock-up, its example files chosen from the keyboard",
         [](help::FrmMain& w) {
             ASSERT_TRUE(click(*w.CommandTopic));
             ASSERT_TRUE(click(*w.OptionTopic[9]));
             ASSERT_TRUE(click(*w.CheckEasyProcess));
             WidgetOf(*w.LabelEasyFile[2])->setFocus();
             // Space on a file label chooses that sample and fills TextEasy[0] with its name.
             pressKey(w, Qt::Key_Space);
             EXPECT_EQ(w.SelectedSample, 2);
             EXPECT_EQ(text(*w.TextEasy[0]), "QuorvanHelp");
             WidgetOf(*w.LabelEasyFile[1])->setFocus();
             pressKey(w, Qt::Key_Return);
             EXPECT_EQ(w.SelectedSample, 1);
             EXPECT_EQ(text(*w.TextEasy[0]), "Plenvix");
             // The window is made active so that the Tab presses below reach it.
             QApplication::setActiveWindow(WindowOf(w));
             ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(w)));
             for (Label* l : w.LabelEasyFile.items()) {
                 // At most 40 Tabs are pressed, so a label that is never reached cannot make the
                 // loop run forever.
                 for (int i = 0; i < 40 && focused(w) != l; ++i) pressKey(w, Qt::Key_Tab);
                 EXPECT_TRUE(FocusMarkClearOfText(*l)) << l->Index();
             }
             WidgetOf(*w.LabelEasyFile[1])->setFocus();
             // The chosen file is read out as chosen, not shown by its colour alone.
             for (Label* l : w.LabelEasyFile.items()) {
                 const QAccessibleInterface* a = QAccessible::queryAccessibleInterface(WidgetOf(*l));
                 ASSERT_NE(a, nullptr);
                 // Every file label is checkable, and only label 1, the sample chosen last, is
                 // checked.
                 EXPECT_TRUE(a->state().checkable) << l->Index();
                 EXPECT_EQ(bool(a->state().checked), l->Index() == 1) << l->Index();
             }
         }},
        {"the Rename Criteria mock-up by keyboard: Insert ticked, places chosen with Down, boxes filled",
         [](help::FrmMain& w) {
             ASSERT_TRUE(click(*w.CommandTopic));
             ASSERT_TRUE(click(*w.OptionTopic[7]));
             WidgetOf(*w.CheckInsert)->setFocus();
             pressKey(w, Qt::Key_Space);
             // Space ticks CheckInsert, so its value becomes 1.
             ASSERT_EQ(w.CheckInsert->Value(), 1);
             pressKey(w, Qt::Key_Tab);
             EXPECT_EQ(focused(w), w.ComboInsert) << "the place list follows its switch";
             // Each Down picks the next place; the keyboard stays on the list.
             for (int place = 1; place <= 3; ++place) {
                 pressKey(w, Qt::Key_Down);
                 EXPECT_EQ(w.ComboInsert->ListIndex(), place);
                 EXPECT_EQ(focused(w), w.ComboInsert) << place;
             }
             pressKey(w, Qt::Key_Tab);
             EXPECT_EQ(focused(w), w.TextInsert[1]) << "the count box follows the place list";
             ASSERT_TRUE(type(*w.TextInsert[1], "2"));
             // FrameInsertThis must be on show once the count has been typed.
             ASSERT_TRUE(w.FrameInsertThis->Visible());
             WidgetOf(*w.TextInsert[1])->setFocus();
             pressKey(w, Qt::Key_Tab);
             EXPECT_EQ(focused(w), w.TextInsert[0]) << "then the text to insert";
             ASSERT_TRUE(click(*w.OptionAuto[1]));
             WidgetOf(*w.ComboAuto)->setFocus();
             for (int i = 0; i < 5; ++i) pressKey(w, Qt::Key_Down);
             // Five presses of Down end on list index 5, with the focus still on the list.
             EXPECT_EQ(w.ComboAuto->ListIndex(), 5);
             EXPECT_EQ(focused(w), w.ComboAuto);
             pressKey(w, Qt::Key_Tab);
             EXPECT_EQ(focused(w), w.TextAuto[2]);
             ASSERT_TRUE(type(*w.TextAuto[2], "ab"));
             ASSERT_TRUE(w.FrameAutoStart->Visible());
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        // Each row starts from a freshly built help window, so the state one row leaves behind
        // does not reach the next.
        TearDown();
        SetUp();
        row.setUp(w());
        EXPECT_EQ(accessibilityProblems(w()), QStringList());
        EXPECT_EQ(SharedNames(w()), QStringList());
        const QStringList reading = readingOrder(w());
        ASSERT_FALSE(reading.isEmpty());
        // A reading entry such as "OptionTopic(3)" is split into the name "OptionTopic" and the
        // index 3; an entry without "(" gets index -1.
        Control* first =
            w().Find(reading[0].section('(', 0, 0),
                     reading[0].contains('(') ? reading[0].section('(', 1).chopped(1).toInt() : -1);
        ASSERT_NE(first, nullptr);
        // In reading order, and round: the Tab after the last stop is on the first again.
        EXPECT_EQ(tabCycle(*first), reading);
        // After the whole Tab cycle, the focus is back on the first stop.
        EXPECT_EQ(focused(w()), first);
    }
}

TEST_F(HelpAccessibility, TheWindowOpensOnItsFirstStopNotOnThePictureBox) {
    w().Hide();
    // As the start-up shows it: the window, then the focus to its picture box.
    w().Show();
    // The focus is first put on the picture box, and the window is expected to move it to its
    // first reading stop.
    w().PictureMain->SetFocus();
    const QStringList reading = readingOrder(w());
    ASSERT_FALSE(reading.isEmpty());
    ASSERT_NE(focused(w()), nullptr);
    EXPECT_EQ(controlName(*focused(w())), reading[0]);
}

TEST_F(HelpAccessibility, TopicsArePagedFromTheKeyboard) {
    ASSERT_TRUE(click(*w().CommandTopic));
    ASSERT_TRUE(click(*w().OptionTopic[3]));
    const int first = ShownFrame();
    // The page-forward image is a Tab stop on this topic.
    EXPECT_TRUE(tabCycle(*w().CommandTopic).contains("ImageGoContinue"));
    WidgetOf(*w().ImageGoContinue)->setFocus();
    // Return on the image turns to page 1 and leaves the focus on it, so the next page is one more
    // key away.
    pressKey(w(), Qt::Key_Return);
    EXPECT_NE(ShownFrame(), first);
    EXPECT_EQ(help::TS.PageNumber, 1);
    EXPECT_EQ(focused(w()), w().ImageGoContinue) << "the next page is one more key away";
    // The accessible press action on ImageGoBack returns to page 0 and to the first frame.
    ASSERT_TRUE(accessibleAction(*w().ImageGoBack, QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(help::TS.PageNumber, 0);
    EXPECT_EQ(ShownFrame(), first);
    ASSERT_NE(focused(w()), nullptr);
    // After going back, the focus lands on one of the reading stops, never on the picture box.
    EXPECT_NE(focused(w()), w().PictureMain);
    EXPECT_TRUE(readingOrder(w()).contains(controlName(*focused(w()))));
}

}  // namespace
}  // namespace qv::test
