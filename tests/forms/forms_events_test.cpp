// Which writes and which user actions run which handlers, and how often.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>

#include "platform/services.h"
#include "support/harness.h"
#include "support/harness_testform.h"

namespace qv::test {
namespace {

// Each test gets a fresh TestForm; TearDown unloads it only when it is still loaded, because
// several tests unload the form themselves from inside a handler.
class FormsEvents : public ::testing::Test {
  protected:
    TestForm f;
    void TearDown() override {
        if (f.Loaded())
            f.Unload();
    }
};

TEST_F(FormsEvents, TextBoxChangeRunsOncePerRealChangeAndMayReenter) {
    TextBox* box = nullptr;
    // The design callback fills in the box pointer when Show builds the form, so the pointer is
    // valid only after Show.
    f.design = [&](TestForm& t) {
        box = t.add<TextBox>("TextName");
        box->Move(10, 10, 200, 24);
    };
    f.Show();
    int changes = 0;
    // The handler is installed after Show, so anything fired while the form was built is not
    // counted.
    box->Change = [&] { ++changes; };
    box->SetText("abc");
    EXPECT_EQ(changes, 1);
    box->SetText("abc");
    EXPECT_EQ(changes, 1) << "an unchanged write fires nothing";
    // The Qt editor behind the control mirrors the written text.
    EXPECT_EQ(static_cast<QLineEdit*>(WidgetOf(*box))->text(), "abc");
    // Clearing to an empty string is still a real change, so the count goes from 1 to 2.
    box->SetText("");
    EXPECT_EQ(changes, 2);

    // A handler that rewrites the text runs again, inside itself, before the first write returns.
    std::vector<QString> seen;
    // Trace: SetText("mixed") calls Change, which sees "mixed" and writes "MIXED". That nested
    // write calls Change again, which sees "MIXED" and writes "MIXED" once more. This last write
    // is unchanged, so it fires nothing, and that is what ends the recursion.
    box->Change = [&] {
        seen.push_back(box->Text());
        box->SetText(box->Text().toUpper());
    };
    box->SetText("mixed");
    EXPECT_EQ(seen, (std::vector<QString>{"mixed", "MIXED"}));
    EXPECT_EQ(box->Text(), "MIXED");

    // Visible, Enabled, colours, MaxLength and positions fire nothing.
    changes = 0;
    box->Change = [&] { ++changes; };
    box->SetVisible(false);
    box->SetVisible(true);
    box->SetEnabled(false);
    box->SetEnabled(true);
    box->SetBackColor(0xE0E0E0);
    box->SetMaxLength(3);
    box->Move(5, 5, 100, 20);
    EXPECT_EQ(changes, 0);
    // Code may write past MaxLength; only the user is limited.
    box->SetText("longer than three");
    EXPECT_EQ(box->Text(), "longer than three");
}

TEST_F(FormsEvents, TypedKeysPassKeyPressWhichMayDropOrReplaceThem) {
    TextBox* box = nullptr;
    f.design = [&](TestForm& t) {
        box = t.add<TextBox>("TextInput0");
        box->Move(10, 10, 200, 24);
    };
    f.Show();
    std::vector<int> keys;
    int changes = 0;
    // KeyPress gets the key code by reference. Setting it to 0 drops the key, and any other value
    // replaces it. The codes are logged before the handler alters them, so the log holds what the
    // user typed.
    box->KeyPress = [&](int& k) {
        keys.push_back(k);
        if (k >= '0' && k <= '9')
            k = 0;  // digits dropped
        if (k == 'x')
            k = 'y';  // x becomes y
        if (k == 13)
            k = 13;  // Enter passes but inserts nothing
    };
    box->Change = [&] { ++changes; };
    // Trace of "a1x2b": 'a' is inserted (change 1), '1' is dropped, 'x' becomes 'y' (change 2),
    // '2' is dropped and 'b' is inserted (change 3). The result is "ayb" with three changes, and
    // every key still reaches KeyPress.
    ASSERT_TRUE(type(*box, "a1x2b"));
    EXPECT_EQ(box->Text(), "ayb");
    EXPECT_EQ(keys, (std::vector<int>{'a', '1', 'x', '2', 'b'}));
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(static_cast<QLineEdit*>(WidgetOf(*box))->text(), "ayb");

    keys.clear();
    // Enter reaches KeyPress, but a single-line box inserts nothing, so neither the text nor the
    // change count moves.
    ASSERT_TRUE(key(*box, 13));
    EXPECT_EQ(keys, std::vector<int>{13});
    EXPECT_EQ(box->Text(), "ayb");
    EXPECT_EQ(changes, 3);

    // Backspace (8) also passes through KeyPress first. It then deletes the last character, "ayb"
    // becomes "ay", and that counts as change 4.
    ASSERT_TRUE(key(*box, 8));
    EXPECT_EQ(keys.back(), 8);
    EXPECT_EQ(box->Text(), "ay");
    EXPECT_EQ(changes, 4);

    // Backspace itself can be dropped.
    box->KeyPress = [&](int& k) { k = (k == 8) ? 0 : k; };
    // With backspace turned into 0, the box keeps "ay" and no Change fires.
    ASSERT_TRUE(key(*box, 8));
    EXPECT_EQ(box->Text(), "ay");
    EXPECT_EQ(changes, 4);

    // MaxLength stops typing, but KeyPress still sees every key.
    keys.clear();
    box->KeyPress = [&](int& k) { keys.push_back(k); };
    box->SetMaxLength(4);
    // Trace with a limit of 4 on "ay": 'c' and 'd' fit (changes 5 and 6), while 'e' and 'f' are
    // refused. All four keys were still logged by KeyPress.
    ASSERT_TRUE(type(*box, "cdef"));
    EXPECT_EQ(box->Text(), "aycd");
    EXPECT_EQ(keys.size(), 4u);
    EXPECT_EQ(changes, 6);

    // Locked boxes take no typing.
    box->SetMaxLength(0);
    box->SetLocked(true);
    // type still reports success although no character lands in the locked box.
    ASSERT_TRUE(type(*box, "zz"));
    EXPECT_EQ(box->Text(), "aycd");
}

TEST_F(FormsEvents, PasteArrivesAsOneChangeWithoutKeyPress) {
    TextBox* box = nullptr;
    f.design = [&](TestForm& t) {
        box = t.add<TextBox>("TextPaste");
        box->Move(10, 10, 200, 24);
    };
    f.Show();
    int keys = 0, changes = 0;
    // Paste never goes through KeyPress. A handler that drops every key therefore cannot stop it,
    // and the key count stays 0.
    box->KeyPress = [&](int& k) {
        ++keys;
        k = 0;  // would drop every typed key
    };
    box->Change = [&] { ++changes; };
    ASSERT_TRUE(paste(*box, "hello world"));
    EXPECT_EQ(box->Text(), "hello world");
    EXPECT_EQ(keys, 0);
    EXPECT_EQ(changes, 1);

    box->SetText("ab");
    changes = 0;
    box->SetMaxLength(6);
    // With the cursor after "ab", the paste is appended. Only 4 of the 6 pasted characters fit
    // under a limit of 6, which gives "abcdef" and a single Change.
    static_cast<QLineEdit*>(WidgetOf(*box))->setCursorPosition(2);
    ASSERT_TRUE(paste(*box, "cdefgh"));
    EXPECT_EQ(box->Text(), "abcdef") << "MaxLength limits pasting too";
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(paste(*box, "more"));
    EXPECT_EQ(changes, 1) << "nothing fits: no change, no event";

    // A single-line box keeps the first line of what is pasted.
    box->SetMaxLength(0);
    box->SetText("");
    ASSERT_TRUE(paste(*box, "first\nsecond"));
    EXPECT_EQ(box->Text(), "first");
}

TEST_F(FormsEvents, HandlerThatUnloadsItsFormEndsTheUserActionSafely) {
    TextBox* box = nullptr;
    CommandButton* ok = nullptr;
    f.design = [&](TestForm& t) {
        box = t.add<TextBox>("TextInput0");
        box->Move(10, 10, 200, 24);
        ok = t.add<CommandButton>("CommandOK");
        ok->Move(10, 50, 80, 24);
    };
    f.Show();
    std::vector<int> keys;
    box->KeyPress = [&](int& k) {
        keys.push_back(k);
        if (k == 13)
            f.Unload();
    };
    // The QPointer turns null once the window is deleted. This lets the test tell deferred
    // deletion apart from immediate deletion.
    QPointer<QWidget> window = WindowOf(f);
    // The result of type is not asserted, because the form goes away partway through the string.
    type(*box, "ab\rcd");
    EXPECT_FALSE(f.Loaded());
    // The Unload on Enter (13) removes the box, so 'c' and 'd' are never delivered.
    EXPECT_EQ(keys, (std::vector<int>{'a', 'b', 13})) << "typing stops once the box is gone";
    EXPECT_FALSE(window.isNull()) << "unloaded inside the editor's own key event: left to the event loop";
    // Flushing the posted DeferredDelete events runs the pending deletion, and only then does the
    // old window disappear.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());

    // Showing again builds a new form, and with it a new window and new controls that replace the
    // pointers captured by design.
    f.Show();
    window = WindowOf(f);
    int clicks = 0;
    ok->Click = [&] {
        ++clicks;
        f.Unload();
    };
    // A simulated user click goes through the button widget's own event, so the unload inside
    // Click must leave the window alive until the deferred delete is flushed.
    ASSERT_TRUE(click(*ok));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(f.Loaded());
    // Unloading empties the form's control list as well as clearing Loaded.
    EXPECT_TRUE(f.Controls().empty());
    EXPECT_EQ(f.drops, 2);
    EXPECT_FALSE(window.isNull()) << "unloaded inside the button's own click";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());

    // The same handler run from code, with no widget event under it: the window goes at once.
    f.Show();
    window = WindowOf(f);
    ok->Click = [&] {
        ++clicks;
        f.Unload();
    };
    // UserClicks runs the click path from code with no widget event underneath it, so the window
    // can be destroyed on the spot. The click count continues from 1 to 2.
    ok->UserClicks();
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(f.Loaded());
    EXPECT_TRUE(window.isNull());

    // A handler that swaps a text box's editor while the old one's key event runs.
    f.Show();
    // The single-line editor is recorded before the swap, so the test can watch when it is
    // destroyed.
    const QPointer<QWidget> single = WidgetOf(*box);
    box->KeyPress = [&](int& k) {
        if (k == 'm')
            box->SetMultiLine(true);
    };
    // The swap to multi-line happens inside the old editor's own key event. A new widget takes the
    // control's place at once, but the old one is kept until deferred deletion runs.
    type(*box, "m");
    EXPECT_NE(WidgetOf(*box), single.data());
    EXPECT_FALSE(single.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(single.isNull());
    const QPointer<QWidget> multi = WidgetOf(*box);
    box->SetMultiLine(false);
    EXPECT_TRUE(multi.isNull()) << "swapped from code: the old editor goes at once";
}

TEST_F(FormsEvents, CheckBoxWritesAndClicksFireClickOnce) {
    CheckBox* check = nullptr;
    CheckBox* other = nullptr;
    f.design = [&](TestForm& t) {
        check = t.add<CheckBox>("CheckActionMode");
        check->Move(10, 10, 150, 20);
        other = t.add<CheckBox>("CheckOther");
        other->Move(10, 40, 150, 20);
    };
    f.Show();
    std::vector<QString> log;
    // The handler logs, may write the other box (which runs that box's Click nested inside this
    // one), and then logs again. This checks that re-entrant events run in order.
    check->Click = [&] {
        log.push_back(QStringLiteral("check %1").arg(check->Value()));
        if (check->Value() == 1)
            other->SetValue(1);  // re-enters before this handler goes on
        log.push_back("check done");
    };
    other->Click = [&] { log.push_back(QStringLiteral("other %1").arg(other->Value())); };

    check->SetValue(1);
    EXPECT_EQ(log, (std::vector<QString>{"check 1", "other 1", "check done"}));
    log.clear();
    // Writing the value the box already holds fires nothing.
    check->SetValue(1);
    EXPECT_TRUE(log.empty());
    // Value 2 maps to Qt's partially checked state.
    check->SetValue(2);
    EXPECT_EQ(static_cast<QCheckBox*>(WidgetOf(*check))->checkState(), Qt::PartiallyChecked);
    log.clear();

    // The other box was set to 1 by the nested write earlier, so a user click turns it to 0 and
    // logs "other 0". A second click turns it back to 1.
    ASSERT_TRUE(click(*other));
    EXPECT_EQ(other->Value(), 0);
    EXPECT_EQ(log, std::vector<QString>{"other 0"});
    EXPECT_FALSE(static_cast<QCheckBox*>(WidgetOf(*other))->isChecked());
    log.clear();
    ASSERT_TRUE(click(*other));
    EXPECT_EQ(other->Value(), 1);
    EXPECT_EQ(log, std::vector<QString>{"other 1"});
    EXPECT_TRUE(static_cast<QCheckBox*>(WidgetOf(*other))->isChecked());
    EXPECT_EQ(value(*other), 1);

    // Only 0, 1 and 2 are accepted; 3 throws PlatformError.
    EXPECT_THROW(check->SetValue(3), PlatformError);
}

TEST_F(FormsEvents, OptionButtonsAreExclusiveWithinTheirContainer) {
    Frame* frame = nullptr;
    ControlArray<OptionButton> inFrame;
    OptionButton* onForm = nullptr;
    f.design = [&](TestForm& t) {
        // The array is emptied before each build, so it holds only the options of the form being
        // built.
        inFrame.clear();
        frame = t.add<Frame>("FrameSelection");
        frame->Move(10, 10, 200, 150);
        for (int i = 0; i < 3; ++i)
            t.addTo(inFrame, "OptionSelection", i, frame)->Move(150, 300 + i * 450, 2400, 300);
        onForm = t.add<OptionButton>("OptionOutside");
        onForm->Move(10, 180, 150, 20);
    };
    f.Show();
    std::vector<QString> clicks;
    for (OptionButton* o : inFrame.items())
        o->Click = [&clicks, o] { clicks.push_back(QString::number(o->Index())); };
    onForm->Click = [&] { clicks.push_back("outside"); };

    // Trace: the option outside the frame is chosen ("outside"), then option 0 ("0"), then option
    // 1 ("1"). Choosing 1 clears 0 silently, and the outside option is unaffected because it sits
    // in a different container.
    onForm->SetValue(true);
    inFrame[0]->SetValue(true);
    inFrame[1]->SetValue(true);
    EXPECT_EQ(clicks, (std::vector<QString>{"outside", "0", "1"}));
    EXPECT_FALSE(inFrame[0]->Value()) << "cleared without an event";
    EXPECT_TRUE(inFrame[1]->Value());
    EXPECT_TRUE(onForm->Value()) << "another container is another group";

    clicks.clear();
    inFrame[1]->SetValue(true);
    inFrame[0]->SetValue(false);
    // Writing False to the chosen option clears it without an event, which leaves no option chosen
    // in the frame.
    inFrame[1]->SetValue(false);
    EXPECT_TRUE(clicks.empty()) << "unchanged and False writes fire nothing";
    EXPECT_FALSE(inFrame[1]->Value());

    // The first click chooses option 2 and logs "2". The second click lands on an option that is
    // already chosen and fires nothing.
    ASSERT_TRUE(click(*inFrame[2]));
    ASSERT_TRUE(click(*inFrame[2]));
    EXPECT_EQ(clicks, std::vector<QString>{"2"}) << "a click on the chosen option changes nothing";
    EXPECT_TRUE(static_cast<QRadioButton*>(WidgetOf(*inFrame[2]))->isChecked());
    ASSERT_TRUE(click(*inFrame[0]));
    EXPECT_FALSE(static_cast<QRadioButton*>(WidgetOf(*inFrame[2]))->isChecked());
    // The value helper reports -1 for the chosen option and 0 for one that is not chosen.
    EXPECT_EQ(value(*inFrame[0]), -1);
    EXPECT_EQ(value(*inFrame[2]), 0);
}

TEST_F(FormsEvents, ClicksReachOnlyUsableControls) {
    Frame* frame = nullptr;
    CommandButton* inside = nullptr;
    CommandButton* button = nullptr;
    Label* label = nullptr;
    Image* image = nullptr;
    PictureBox* picture = nullptr;
    f.design = [&](TestForm& t) {
        frame = t.add<Frame>("FrameAction");
        frame->Move(10, 10, 150, 100);
        inside = t.add<CommandButton>("CommandInside", frame);
        inside->Move(150, 300, 1200, 450);
        button = t.add<CommandButton>("CommandPreview");
        button->Move(170, 10, 80, 24);
        label = t.add<Label>("LabelInfo");
        label->Move(170, 40, 80, 20);
        image = t.add<Image>("ImageGoBack");
        image->SetStretch(true);
        image->Move(170, 70, 30, 30);
        picture = t.add<PictureBox>("PictureMain");
        picture->Move(210, 70, 40, 40);
    };
    f.Show();
    std::vector<QString> log;
    inside->Click = [&] { log.push_back("inside"); };
    button->Click = [&] { log.push_back("button"); };
    label->Click = [&] { log.push_back("label"); };
    // Mouse handlers receive the button code; a left click gives 1. On the image, a click runs
    // MouseDown, then MouseUp, then Click, in that order.
    image->MouseDown = [&](int b) { log.push_back(QStringLiteral("down %1").arg(b)); };
    image->MouseUp = [&](int b) { log.push_back(QStringLiteral("up %1").arg(b)); };
    image->Click = [&] { log.push_back("image"); };
    picture->Click = [&] { log.push_back("picture"); };

    EXPECT_TRUE(click(*inside));
    EXPECT_TRUE(click(*button));
    EXPECT_TRUE(click(*label));
    EXPECT_TRUE(click(*image));
    EXPECT_TRUE(click(*picture));
    EXPECT_EQ(log, (std::vector<QString>{"inside", "button", "label", "down 1", "up 1", "image", "picture"}));

    log.clear();
    frame->SetEnabled(false);
    // EXPECT_NONFATAL_FAILURE requires the click helper to refuse with a failure message
    // containing "container", and no handler may run.
    EXPECT_NONFATAL_FAILURE(click(*inside), "container");
    // The button's own Enabled flag stays true. EffectivelyEnabled is false because its frame is
    // disabled.
    EXPECT_TRUE(inside->Enabled());
    EXPECT_FALSE(inside->EffectivelyEnabled());
    frame->SetEnabled(true);
    frame->SetVisible(false);
    EXPECT_NONFATAL_FAILURE(click(*inside), "hidden");
    EXPECT_FALSE(shownOnScreen(*inside));
    button->SetEnabled(false);
    EXPECT_NONFATAL_FAILURE(click(*button), "disabled");
    button->SetEnabled(true);
    f.Hide();
    // Hiding the whole form also makes its buttons unclickable, even though the button itself is
    // enabled and visible.
    EXPECT_NONFATAL_FAILURE(click(*button), "hidden");
    EXPECT_TRUE(log.empty());
    // The control's own user path refuses as well.
    button->UserClicks();
    EXPECT_TRUE(log.empty());
}

TEST_F(FormsEvents, ListWritesAndChoicesFireClickOnce) {
    ComboBox* combo = nullptr;
    ListBox* list = nullptr;
    ListBox* multi = nullptr;
    f.design = [&](TestForm& t) {
        combo = t.add<ComboBox>("ComboPriority1st");
        combo->Move(10, 10, 120, 24);
        list = t.add<ListBox>("List1");
        list->Move(10, 40, 120, 100);
        multi = t.add<ListBox>("ListMulti");
        multi->SetMultiSelect(2);
        multi->Move(140, 40, 120, 100);
    };
    f.Show();
    int comboClicks = 0, listClicks = 0, multiClicks = 0;
    combo->Click = [&] { ++comboClicks; };
    list->Click = [&] { ++listClicks; };
    multi->Click = [&] { ++multiClicks; };
    // Items are added after the handlers are installed, which proves that AddItem fires no Click.
    for (const char* s : {"Insert", "Replace", "Remove"}) {
        combo->AddItem(s);
        list->AddItem(s);
        multi->AddItem(s);
    }
    EXPECT_EQ(comboClicks + listClicks + multiClicks, 0) << "adding items fires nothing";
    EXPECT_EQ(items(*combo), (QStringList{"Insert", "Replace", "Remove"}));

    // The second write of the same index is unchanged and fires nothing, so the count stays at 1.
    combo->SetListIndex(1);
    combo->SetListIndex(1);
    EXPECT_EQ(comboClicks, 1);
    EXPECT_EQ(combo->Text(), "Replace");
    EXPECT_EQ(static_cast<QComboBox*>(WidgetOf(*combo))->currentIndex(), 1);
    ASSERT_TRUE(choose(*combo, "Remove"));
    EXPECT_EQ(comboClicks, 2);
    EXPECT_EQ(combo->ListIndex(), 2);
    // Inserting at position 0 shifts the chosen "Remove" from index 2 to 3. The selection follows
    // the entry, not the index.
    combo->AddItem("First", 0);
    EXPECT_EQ(combo->ListIndex(), 3) << "the chosen entry stays chosen";
    EXPECT_EQ(combo->Text(), "Remove");
    // Removing the chosen entry leaves nothing chosen (-1), and Clear empties the list. Neither
    // fires Click, so the count stays at 2.
    combo->RemoveItem(3);
    EXPECT_EQ(combo->ListIndex(), -1);
    combo->Clear();
    EXPECT_EQ(combo->ListCount(), 0);
    EXPECT_EQ(comboClicks, 2);
    // On an empty list even index 0 is out of range and throws.
    EXPECT_THROW(combo->SetListIndex(0), PlatformError);

    ASSERT_TRUE(choose(*list, 2));
    EXPECT_EQ(listClicks, 1);
    EXPECT_EQ(list->ListIndex(), 2);
    EXPECT_TRUE(list->Selected(2));
    ASSERT_TRUE(choose(*list, 2));
    EXPECT_EQ(listClicks, 1) << "the same entry again changes nothing";
    // Writing -1 clears the selection and counts as a change, so the list's Click fires a second
    // time.
    list->SetListIndex(-1);
    EXPECT_EQ(listClicks, 2);
    EXPECT_TRUE(static_cast<QListWidget*>(WidgetOf(*list))->selectedItems().isEmpty());

    // Each SetSelected that actually changes an entry fires Click once. Reselecting entry 2 does
    // not, which gives 2 clicks in total.
    multi->SetSelected(0, true);
    multi->SetSelected(2, true);
    multi->SetSelected(2, true);
    EXPECT_EQ(multiClicks, 2);
    EXPECT_EQ(multi->SelCount(), 2);
    // A user choice in this multi-select list replaces the whole selection: entries 0 and 2 are
    // dropped, 1 is selected, and one Click fires.
    ASSERT_TRUE(choose(*multi, 1));
    EXPECT_EQ(multiClicks, 3);
    EXPECT_FALSE(multi->Selected(0));
    EXPECT_TRUE(multi->Selected(1));
    EXPECT_EQ(multi->SelCount(), 1);
}

// A button that turns itself off under a key press hands the focus to the next step the window names
// for it, the first of them that can take it; without one, the focus goes to the window's first stop.
TEST_F(FormsEvents, AButtonThatTurnsItselfOffUnderAKeyGoesToItsNextStop) {
    CommandButton *first = nullptr, *pressed = nullptr, *off = nullptr, *next = nullptr, *quit = nullptr;
    PictureBox* pane = nullptr;
    f.design = [&](TestForm& t) {
        pane = t.add<PictureBox>("PictureMain");
        // The 1×1 picture box serves only as the place where the handlers park the focus.
        pane->Move(0, 0, 1, 1);
        int left = 10;
        // The buttons are created left to right in the order first, pressed, quit, off, next, each
        // 60 pixels further along.
        for (auto [b, name] : {std::pair{&first, "CommandFirst"},
                               {&pressed, "CommandPreview"},
                               {&quit, "CommandGoodbye"},
                               {&off, "CommandOff"},
                               {&next, "CommandNext"}}) {
            *b = t.add<CommandButton>(name);
            (*b)->Move(left, 10, 50, 24);
            left += 60;
        }
    };
    f.Show();
    off->SetEnabled(false);
    pressed->Click = [&] {
        pane->SetFocus();  // where a mouse click rests the focus
        pressed->SetEnabled(false);
    };
    // The named steps are tried in order: off first, then next.
    f.SetNextStops(pressed, {off, next});
    WidgetOf(*pressed)->setFocus();
    // Trace: Return on the focused button runs Click, which parks the focus on the pane and
    // disables the button. The first named step, off, is disabled, so the focus lands on next.
    pressKey(f, Qt::Key_Return);
    EXPECT_EQ(focused(f), next) << "the disabled step is passed over";
    // A press that leaves the button able to act keeps the focus on it.
    pressed->SetEnabled(true);
    pressed->Click = [&] { pane->SetFocus(); };
    WidgetOf(*pressed)->setFocus();
    // Space also presses the button. Because the button stays enabled, the focus returns to it
    // despite the handler's SetFocus on the pane.
    pressKey(f, Qt::Key_Space);
    EXPECT_EQ(focused(f), pressed);
    // No step can act: the window's first stop, never the next one (Quit).
    next->SetEnabled(false);
    pressed->Click = [&] { pressed->SetEnabled(false); };
    WidgetOf(*pressed)->setFocus();
    pressKey(f, Qt::Key_Return);
    EXPECT_EQ(focused(f), first);
}

// Enter or Escape in a box that stands for a button of its frame: the focus goes on as after a key press
// on that button; back to what opened the frame when the frame went, and stays in the box when not.
TEST_F(FormsEvents, AButtonPressedFromABoxLeavesTheFocusAsAKeyPressDoes) {
    PictureBox* pane = nullptr;
    CommandButton *opener = nullptr, *ok = nullptr, *later = nullptr;
    Frame* frame = nullptr;
    TextBox* box = nullptr;
    f.design = [&](TestForm& t) {
        pane = t.add<PictureBox>("PictureMain");
        pane->Move(0, 0, 1, 1);
        opener = t.add<CommandButton>("CommandSelection");
        opener->Move(10, 10, 80, 24);
        later = t.add<CommandButton>("CommandLater");
        later->Move(100, 10, 80, 24);
        frame = t.add<Frame>("FrameSelection");
        frame->Move(10, 50, 200, 100);
        box = t.add<TextBox>("TextSelectionString", frame);
        box->Move(150, 300, 1500, 330);
        ok = t.add<CommandButton>("CommandSelectionOK", frame);
        ok->Move(150, 900, 1200, 420);
    };
    f.Show();
    // The frame starts hidden, so only the opener's Click can show it.
    frame->SetVisible(false);
    opener->Click = [&] {
        pane->SetFocus();
        frame->SetVisible(true);
    };
    bool closes = false;
    ok->Click = [&] {
        pane->SetFocus();
        if (closes)
            frame->SetVisible(false);
    };
    // Enter is swallowed (k = 0) so the box inserts nothing. Then OK is pressed as if by a key,
    // which brings in the key-press focus rules.
    box->KeyPress = [&](int& k) {
        if (k != 13)
            return;
        k = 0;
        PressAsKey(*ok);
    };
    WidgetOf(*opener)->setFocus();
    // Return on the opener runs its Click, which shows the frame.
    pressKey(f, Qt::Key_Return);
    ASSERT_TRUE(frame->Visible());
    WidgetOf(*box)->setFocus();
    // OK runs with closes false, so the frame stays visible. Even though OK's handler moved the
    // focus to the pane, the focus comes back to the box.
    pressKey(f, Qt::Key_Return);
    EXPECT_EQ(focused(f), box) << "OK left the frame open: the user goes on typing";
    closes = true;
    // With closes true, OK hides the frame, and the focus goes back to the opener that showed it.
    pressKey(f, Qt::Key_Return);
    ASSERT_FALSE(frame->Visible());
    EXPECT_EQ(focused(f), opener);
}

}  // namespace
}  // namespace qv::test
