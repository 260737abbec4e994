// What the keyboard and assistive tools reach: names, roles, actions, Tab order and the keys that
// press buttons, each running the same handler a click runs, once.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "support/fake_services.h"
#include "support/harness.h"
#include "support/harness_testform.h"

namespace qv::test {
namespace {

// Fixture form: a captioned frame holding three option buttons and a check box, a name box, OK and
// Cancel, a combo, a picture button and a plain picture. Each Click handler appends its control's
// name to clicks, so a test can count exactly how many times, and in what order, each handler ran.
class FormsAccess : public ::testing::Test {
  protected:
    void SetUp() override {
        // The design begins by emptying options because the reading-order test unloads the form
        // and calls SetUp again; the array is refilled with indexes 0 to 2 on every load.
        f.design = [this](TestForm& t) {
            options.clear();
            frame = t.add<Frame>("FrameKind");
            frame->Move(10, 10, 200, 150);
            frame->SetCaption("Kind");
            for (int i = 0; i < 3; ++i) {
                OptionButton* o = t.addTo(options, "OptionKind", i, frame);
                // Children of the frame are placed on a larger scale than the form's own controls.
                // Option i sits at 300 + i*400, so at 300, 700 and 1100, and the check box below
                // them at 1500; keep any new frame child on the same scale.
                o->Move(150, 300 + i * 400, 2400, 300);
                // Captions come out as "Kind &0" to "Kind &2"; the toggle test expects the
                // accessible name "Kind 1", without the ampersand.
                o->SetCaption(QStringLiteral("Kind &%1").arg(i));
            }
            check = t.add<CheckBox>("CheckKeep", frame);
            check->Move(150, 1500, 2400, 300);
            check->SetCaption("Keep");
            name = t.add<TextBox>("TextName");
            name->Move(220, 10, 90, 24);
            // A text box has no caption to be read, so it is given a name here, as are the combo
            // and the picture button below.
            name->SetAccessibleName("Name");
            ok = t.add<CommandButton>("CommandOK");
            ok->Move(220, 50, 90, 30);
            ok->SetCaption("OK");
            cancel = t.add<CommandButton>("CommandCancel");
            cancel->Move(320, 50, 90, 30);
            cancel->SetCaption("Cancel");
            combo = t.add<ComboBox>("ComboPlace");
            combo->Move(220, 90, 190, 24);
            combo->SetAccessibleName("Place");
            back = t.add<Image>("ImageBack");
            back->Move(10, 170, 30, 30);
            back->SetAccessibleName("Back");
            // The decoration picture gets no name and no Click; the Tab tests expect it never to
            // be a stop, unlike the picture button beside it.
            deco = t.add<Image>("ImageDeco");
            deco->Move(50, 170, 30, 30);
        };
        // Show runs the design, so the control pointers are filled only after it; items, the
        // Cancel role and the handlers are added afterwards.
        f.Show();
        // Item order matters to the combo tests: indexes 0 to 3, and first letters, where "a"
        // picks "At start" and "s" picks "Select".
        for (const char* s : {"Select", "At start", "At end", "After"}) combo->AddItem(s);
        // Makes this button the one Escape presses; the key test depends on it and then disables
        // it to see the key fall through to the text box.
        cancel->SetCancel(true);
        for (OptionButton* o : options.items())
            o->Click = [this, o] { clicks << o->Name() + QString::number(o->Index()); };
        check->Click = [this] { clicks << "CheckKeep"; };
        ok->Click = [this] { clicks << "CommandOK"; };
        cancel->Click = [this] { clicks << "CommandCancel"; };
        combo->Click = [this] { clicks << "ComboPlace"; };
        back->Click = [this] { clicks << "ImageBack"; };
    }
    // Several tests unload the form themselves, hence the Loaded check before unloading here.
    void TearDown() override {
        if (f.Loaded())
            f.Unload();
    }

    TestForm f{"frmAccess"};
    Frame* frame = nullptr;
    // Indexed by the number passed to addTo, so options[1] is the button captioned "Kind &1".
    ControlArray<OptionButton> options;
    CheckBox* check = nullptr;
    TextBox* name = nullptr;
    CommandButton *ok = nullptr, *cancel = nullptr;
    ComboBox* combo = nullptr;
    Image *back = nullptr, *deco = nullptr;
    // Every handler run, in order; tests clear it before the step they measure.
    QStringList clicks;
};

// Every state of the form: each control a user can operate has a name and its role, its actions
// run its Click once as a click does, and Tab visits the controls in reading order.
TEST_F(FormsAccess, EveryOperableControlIsNamedActsAndIsReachedInReadingOrder) {
    // One form state: its name for the trace, the steps that produce it, and the Tab order
    // expected in it.
    struct Row {
        const char* state;
        std::function<void()> setUp;
        QStringList tabs;
    };
    // Only the chosen option is a stop (option 0 when none is chosen, option 1 once it is), a
    // disabled OK drops out, and a hidden frame takes its options and check box out with it. The
    // plain picture never appears.
    const std::vector<Row> rows = {
        {"as designed",
         [] {},
         {"OptionKind(0)", "CheckKeep", "TextName", "CommandOK", "CommandCancel", "ComboPlace", "ImageBack"}},
        {"an option chosen, OK disabled",
         [this] {
             options[1]->SetValue(true);
             ok->SetEnabled(false);
         },
         {"OptionKind(1)", "CheckKeep", "TextName", "CommandCancel", "ComboPlace", "ImageBack"}},
        {"the frame hidden",
         [this] { frame->SetVisible(false); },
         {"TextName", "CommandOK", "CommandCancel", "ComboPlace", "ImageBack"}},
    };
    // Each row reloads the form (Unload, then SetUp redesigns and rewires the handlers), so one
    // row's changes cannot carry into the next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        f.Unload();
        SetUp();
        row.setUp();
        // Cleared after the row's steps, since setting an option's value runs its Click; only the
        // checks below must run no handler.
        clicks.clear();
        EXPECT_EQ(accessibilityProblems(f), QStringList());
        const QStringList reading = readingOrder(f);
        EXPECT_EQ(reading, row.tabs);
        // Entries for array members read "Name(index)". The name is the text before "(" and the
        // index the number inside the parentheses, e.g. "OptionKind(1)" becomes Find("OptionKind",
        // 1); a single control such as "CheckKeep" becomes Find("CheckKeep", -1).
        Control* first =
            f.Find(reading.value(0).section('(', 0, 0),
                   reading.value(0).contains('(') ? reading.value(0).section('(', 1).chopped(1).toInt() : -1);
        ASSERT_NE(first, nullptr);
        // Tabbing round from the first control must visit exactly the controls of the reading
        // order, in the same order.
        EXPECT_EQ(tabCycle(*first), reading);
        EXPECT_TRUE(clicks.isEmpty()) << "the walk runs no handler";
    }
}

TEST_F(FormsAccess, ToggleThroughTheAccessibilityInterfaceRunsClickOnce) {
    // A toggle from a tool sets the box to 1 and runs Click once, as a mouse click would.
    ASSERT_TRUE(accessibleAction(*check, QAccessibleActionInterface::toggleAction()));
    EXPECT_EQ(check->Value(), 1);
    EXPECT_EQ(clicks, QStringList{"CheckKeep"});
    // The stock toggle a tool reaches through the widget itself is a click as well.
    static_cast<QAbstractButton*>(WidgetOf(*check))->toggle();
    EXPECT_EQ(check->Value(), 0);
    EXPECT_EQ(clicks, (QStringList{"CheckKeep", "CheckKeep"}));

    clicks.clear();
    // Setting option 0 logs "OptionKind0". The tool's toggle of option 2 logs "OptionKind2". The
    // first widget toggle of option 1 logs "OptionKind1", and the second leaves it chosen and logs
    // nothing.
    options[0]->SetValue(true);
    ASSERT_TRUE(accessibleAction(*options[2], QAccessibleActionInterface::toggleAction()));
    static_cast<QAbstractButton*>(WidgetOf(*options[1]))->toggle();
    static_cast<QAbstractButton*>(WidgetOf(*options[1]))->toggle();  // an option is not unchosen so
    EXPECT_EQ(clicks, (QStringList{"OptionKind0", "OptionKind2", "OptionKind1"}));
    EXPECT_FALSE(options[0]->Value());
    EXPECT_FALSE(options[2]->Value());
    EXPECT_TRUE(options[1]->Value());
    // Checks the widgets on screen as well as Value: exactly one of the three buttons is drawn
    // checked.
    int shownChecked = 0;
    for (OptionButton* o : options.items())
        shownChecked += static_cast<QAbstractButton*>(WidgetOf(*o))->isChecked() ? 1 : 0;
    EXPECT_EQ(shownChecked, 1) << "the group stays exclusive on screen";

    // Option 1 as a tool reads it: a radio button, checked, named by its caption without the
    // mnemonic sign, whose parent is the frame as a grouping.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(WidgetOf(*options[1]));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::RadioButton);
    EXPECT_TRUE(a->state().checked);
    EXPECT_EQ(a->text(QAccessible::Name), "Kind 1");
    EXPECT_EQ(a->parent()->role(), QAccessible::Grouping) << "announced as one group, its frame";
}

TEST_F(FormsAccess, KeysPressButtonsAndPictureButtons) {
    // Return and Space on a focused button each press it once.
    WidgetOf(*ok)->setFocus();
    pressKey(f, Qt::Key_Return);
    EXPECT_EQ(clicks, (QStringList{"CommandOK"}));
    pressKey(f, Qt::Key_Space);
    EXPECT_EQ(clicks, (QStringList{"CommandOK", "CommandOK"}));

    clicks.clear();
    int typed27 = 0;
    // KeyPress gets the key code by reference; this counts Escape (27) reaching the text box.
    name->KeyPress = [&](int& k) { typed27 += k == 27; };
    WidgetOf(*name)->setFocus();
    // Escape presses Cancel from the text box and from the combo alike, and the text box's
    // KeyPress never sees it.
    pressKey(f, Qt::Key_Escape);
    WidgetOf(*combo)->setFocus();
    pressKey(f, Qt::Key_Escape);
    EXPECT_EQ(clicks, (QStringList{"CommandCancel", "CommandCancel"})) << "Escape presses Cancel";
    EXPECT_EQ(typed27, 0);
    // With Cancel disabled, Escape is no longer taken by the form and reaches the focused box as
    // an ordinary key.
    cancel->SetEnabled(false);
    WidgetOf(*name)->setFocus();
    pressKey(f, Qt::Key_Escape);
    EXPECT_EQ(typed27, 1) << "with no Cancel to press the box has the key";

    clicks.clear();
    // Setting option 0 logs a click, so the log is cleared again before the keys are measured.
    options[0]->SetValue(true);
    clicks.clear();
    WidgetOf(*combo)->setFocus();
    // The combo is the form's last control before the pictures, so Tab from it lands on the
    // picture button.
    pressKey(f, Qt::Key_Tab);
    ASSERT_EQ(focused(f), back) << "the picture button is a tab stop";
    pressKey(f, Qt::Key_Return);
    pressKey(f, Qt::Key_Space);
    EXPECT_EQ(clicks, (QStringList{"ImageBack", "ImageBack"}));
    // Tab from the picture button wraps round to the frame's chosen option, skipping the plain
    // picture; Shift+Tab goes back.
    pressKey(f, Qt::Key_Tab);
    EXPECT_EQ(focused(f), options[0]) << "the plain picture is not";
    pressKey(f, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(f), back);

    // The arrows move through an option group and choose.
    clicks.clear();
    WidgetOf(*options[0])->setFocus();
    // Down moves focus to option 1 and chooses it. Up from there chooses option 0, and Up again
    // wraps to option 2, as the log shows.
    pressKey(f, Qt::Key_Down);
    EXPECT_EQ(focused(f), options[1]);
    pressKey(f, Qt::Key_Up);
    pressKey(f, Qt::Key_Up);
    EXPECT_EQ(clicks, (QStringList{"OptionKind1", "OptionKind0", "OptionKind2"}));
}

TEST_F(FormsAccess, TabIndexIsUniqueAndSettingOneShiftsTheOthers) {
    // Reading order first: the frame with its controls, the column beside it, the pictures below;
    // the frame's controls count on their own.
    EXPECT_LT(frame->TabIndex(), name->TabIndex());
    // The frame's own controls are numbered among themselves, from 0, separately from the form's
    // controls.
    EXPECT_LT(options[2]->TabIndex(), check->TabIndex());
    EXPECT_LT(combo->TabIndex(), back->TabIndex());
    const int okAt = ok->TabIndex();
    const int nameAt = name->TabIndex();
    // Giving the combo OK's index puts the combo there and pushes OK and everything after it up by
    // one; controls before it, such as the name box, keep their indexes.
    combo->SetTabIndex(okAt);  // right after the name box, before OK
    EXPECT_EQ(combo->TabIndex(), okAt);
    EXPECT_EQ(ok->TabIndex(), okAt + 1);
    EXPECT_EQ(name->TabIndex(), nameAt);
    // Collected after the move above, and only from controls placed directly on the form; they are
    // sorted and checked below.
    std::vector<int> all;  // unique among the controls on the form itself, the frame's apart
    for (const auto& c : f.Controls())
        if (!c->Container())
            all.push_back(c->TabIndex());
    EXPECT_EQ(options[0]->TabIndex(), 0);
    // Moving the check box to 0 inside the frame shifts option 0 to 1 there and leaves the form's
    // own order, such as the combo's index, untouched.
    check->SetTabIndex(0);
    EXPECT_EQ(check->TabIndex(), 0);
    EXPECT_EQ(options[0]->TabIndex(), 1) << "the frame's own order shifts, the form's stays";
    EXPECT_EQ(combo->TabIndex(), okAt);
    // An index past the end is clamped to the last place in the frame: with four controls there
    // (three options and the check box), 9 becomes 3.
    check->SetTabIndex(9);
    EXPECT_EQ(check->TabIndex(), 3);
    std::sort(all.begin(), all.end());
    // The form-level indexes run 0, 1, 2, … with no gap and no repeat.
    for (size_t k = 0; k < all.size(); ++k) EXPECT_EQ(all[k], static_cast<int>(k));
    // From the name box the cycle follows the new order: the combo now before OK, then the
    // pictures, then wrapping to the frame's contents, an option before the check box now moved
    // last.
    EXPECT_EQ(tabCycle(*name), (QStringList{"TextName", "ComboPlace", "CommandOK", "CommandCancel",
                                            "ImageBack", "OptionKind(0)", "CheckKeep"}));
}

TEST_F(FormsAccess, ComboKeysPassKeyPressBeforeTheyChoose) {
    QStringList seen;
    // KeyPress sees each typed character before the combo acts on it; setting the code to 0
    // discards it.
    combo->KeyPress = [&](int& k) {
        seen << QString(QChar(k));
        if (k == 'x')
            k = 0;
    };
    WidgetOf(*combo)->setFocus();
    // A discarded "x" leaves the combo unchosen (-1) and runs no Click.
    QTest::keyClicks(WidgetOf(*combo), "x");
    EXPECT_EQ(combo->ListIndex(), -1) << "a discarded key chooses nothing";
    EXPECT_TRUE(clicks.isEmpty());
    // "a" chooses the first entry that starts with it, "At start", and runs Click once.
    QTest::keyClicks(WidgetOf(*combo), "a");
    EXPECT_EQ(combo->Text(), "At start");
    EXPECT_EQ(clicks, QStringList{"ComboPlace"});
    EXPECT_EQ(seen, (QStringList{"x", "a"}));
}

// What a screen reader reads of a closed list: the choice as the combo's value, and the one entry of
// its drop-down list read as selected, whoever made the choice.
TEST_F(FormsAccess, AClosedListsChoiceIsItsValueAndItsOneSelectedEntry) {
    // Returns the combo's accessible value, followed by the names of the drop-down entries
    // reported as selected; "?" stands in for the value when no interface is found.
    auto read = [this] {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(WidgetOf(*combo));
        QStringList selected;
        if (QAccessibleInterface* list = a ? a->child(0) : nullptr)
            for (int i = 0; i < list->childCount(); ++i)
                if (QAccessibleInterface* item = list->child(i); item && item->state().selected)
                    selected << item->text(QAccessible::Name);
        return QStringList{a ? a->text(QAccessible::Value) : QStringLiteral("?")} + selected;
    };
    // A choice made in code and one made from the keyboard ("s" picks "Select") read alike: value
    // and the one selected entry. Index -1 gives an empty value with no entry selected.
    combo->SetListIndex(2);
    EXPECT_EQ(read(), (QStringList{"At end", "At end"}));
    WidgetOf(*combo)->setFocus();
    QTest::keyClicks(WidgetOf(*combo), "s");
    EXPECT_EQ(read(), (QStringList{"Select", "Select"}));
    combo->SetListIndex(-1);
    EXPECT_EQ(read(), QStringList{""});
    combo->SetListIndex(3);
    EXPECT_EQ(read(), (QStringList{"After", "After"}));
    // A locked list does not open for a tool either, so nothing can be chosen there.
    combo->SetEnabled(false);
    accessibleAction(*combo, QAccessibleActionInterface::showMenuAction());
    EXPECT_FALSE(qobject_cast<QComboBox*>(WidgetOf(*combo))->view()->isVisible());
}

TEST_F(FormsAccess, AToolsPickOfAnEntryChoosesItAsAClickDoes) {
    auto value = [this] {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(WidgetOf(*combo));
        return a ? a->text(QAccessible::Value) : QStringLiteral("?");
    };
    combo->SetListIndex(0);
    clicks.clear();
    // The list closed, as a tool finds it.
    ASSERT_TRUE(toggleThroughAccessibility(*combo, 1));
    EXPECT_EQ(combo->ListIndex(), 1);
    EXPECT_EQ(clicks, QStringList{"ComboPlace"});
    EXPECT_EQ(value(), "At start");
    EXPECT_EQ(accessibleSelection(*combo), QStringList{"At start"});
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(WidgetOf(*combo));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->textInterface(), nullptr) << "tools that read a combo's text read its choice";
    // The text interface reads the choice: its whole text is "At start", 8 characters long.
    EXPECT_EQ(a->textInterface()->text(0, -1), "At start");
    EXPECT_EQ(a->textInterface()->characterCount(), 8);
    // Open.
    accessibleAction(*combo, QAccessibleActionInterface::showMenuAction());
    ASSERT_TRUE(qobject_cast<QComboBox*>(WidgetOf(*combo))->view()->isVisible());
    ASSERT_TRUE(toggleThroughAccessibility(*combo, 3));
    EXPECT_EQ(combo->ListIndex(), 3);
    EXPECT_EQ(clicks, (QStringList{"ComboPlace", "ComboPlace"}));
    EXPECT_EQ(value(), "After");
    EXPECT_FALSE(qobject_cast<QComboBox*>(WidgetOf(*combo))->view()->isVisible())
        << "closed as after a click";
    // Unselecting the chosen entry chooses nothing: the choice stays, and shows.
    ASSERT_TRUE(toggleThroughAccessibility(*combo, 3));
    EXPECT_EQ(combo->ListIndex(), 3);
    EXPECT_EQ(clicks.size(), 2);
    EXPECT_EQ(accessibleSelection(*combo), QStringList{"After"});
}

// A transparent label lying over a button acts as the button's caption; the test checks how it is
// drawn as the button's state changes.
TEST_F(FormsAccess, ACaptionLabelOnADisabledButtonLooksDisabled) {
    Label* face = nullptr;
    CommandButton* job = nullptr;
    f.Unload();
    f.design = [&](TestForm& t) {
        job = t.add<CommandButton>("CommandJob");
        job->Move(20, 20, 120, 40);
        face = t.add<Label>("LabelJob");
        face->Move(30, 28, 100, 24);
        face->SetTransparent(true);
        // The enabled caption is expected to draw in the colour (0, 128, 0) that ready looks for.
        face->SetForeColor(0x8000);
        // Wide capitals so that the caption covers enough pixels to be found.
        face->SetCaption("MMMMMMMM");
    };
    f.Show();
    // Scans every pixel of the label's grab for the caption colour; true on the first match.
    auto ready = [&] {
        const QImage img = WidgetOf(*face)->grab().toImage();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) == QColor(0, 128, 0))
                    return true;
        return false;
    };
    EXPECT_TRUE(ready()) << "enabled: the caption in its colour";
    job->SetEnabled(false);
    // Once the button is disabled, that colour must no longer be drawn anywhere in the label.
    EXPECT_FALSE(ready()) << "disabled: the desktop's disabled text";
}

TEST_F(FormsAccess, AWindowIsAnnouncedAsAWindowAndAModalBoxAsADialogByTheirCaptions) {
    f.SetCaption("Access");
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(WindowOf(f));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Access");
    TestForm box{"frmBox"};
    box.design = [](TestForm& t) { t.SetCaption("Sure?"); };
    // The script's callback runs while the box is shown modally. Hiding it there lets ShowModal
    // return, and verifyDone then checks that the expected box really appeared.
    ModalScript script;
    script.expect("frmBox", [](Form& b) {
        QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(WindowOf(b));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->role(), QAccessible::Dialog);
        EXPECT_EQ(dialog->text(QAccessible::Name), "Sure?");
        b.Hide();
    });
    box.ShowModal();
    script.verifyDone();
    box.Unload();
}

// While a modal box is up, a tool's press, toggle and list-opening on the main form must all do
// nothing, as mouse clicks there would.
TEST_F(FormsAccess, AToolActsInNoWindowThatAnOpenModalBoxBlocks) {
    TestForm box{"frmBox"};
    box.design = [](TestForm& t) { t.SetCaption("Sure?"); };
    ModalScript script;
    script.expect("frmBox", [this](Form& b) {
        // As a click there would be, a tool's press or opening of a list is refused.
        accessibleAction(*ok, QAccessibleActionInterface::pressAction());
        accessibleAction(*check, QAccessibleActionInterface::toggleAction());
        accessibleAction(*combo, QAccessibleActionInterface::showMenuAction());
        EXPECT_EQ(clicks, QStringList());
        EXPECT_EQ(check->Value(), 0);
        EXPECT_FALSE(qobject_cast<QComboBox*>(WidgetOf(*combo))->view()->isVisible());
        b.Hide();
    });
    box.ShowModal();
    script.verifyDone();
    box.Unload();
    // After the box is unloaded, the same press works again and runs OK's Click once.
    ASSERT_TRUE(accessibleAction(*ok, QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(clicks, QStringList{"CommandOK"}) << "once the box has gone it acts again";
}

TEST_F(FormsAccess, AToolsPressReturnsBeforeTheBoxItOpensIsAnswered) {
    TestForm box{"frmBox"};
    box.design = [](TestForm& t) { t.SetCaption("Sure?"); };
    // OK's Click opens a modal box, so a press that waited for the box to be answered would not
    // return until then.
    ok->Click = [&] { box.ShowModal(); };
    bool returned = false;
    bool returnedWhenShown = false;
    ModalScript script;
    script.expect("frmBox", [&](Form& b) {
        returnedWhenShown = returned;
        b.Hide();
    });
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(WidgetOf(*ok));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->actionInterface(), nullptr);
    // returned is set only after doAction comes back; the callback copies it when the box shows.
    // processEvents lets the box appear, so true proves it appeared after the call returned.
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    returned = true;
    QCoreApplication::processEvents();
    script.verifyDone();
    EXPECT_TRUE(returnedWhenShown) << "the tool's call came back before the box was answered";
    box.Unload();
}

// Dictation and switch tools write through the text interface: each way of writing runs Change once,
// as a paste does (no KeyPress), and what the box's handlers open comes after the tool's call.
TEST_F(FormsAccess, AToolsTextWriteRunsChangeOnceAndReturnsBeforeTheBoxItOpens) {
    TestForm box{"frmBox"};
    box.design = [](TestForm& t) { t.SetCaption("Refused"); };
    QStringList seen;
    int keys = 0;
    // Counts key presses: a tool's write must arrive as a change, never as typing.
    name->KeyPress = [&](int&) { ++keys; };
    // Logs each text Change sees. A "#" is stripped, and that strip runs Change again, giving the
    // second entry. The box is then shown.
    name->Change = [&] {
        seen << name->Text();
        // The box's rule: "#" is refused, and the user told why.
        if (name->Text().contains('#')) {
            name->SetText(QString(name->Text()).remove('#'));
            box.ShowModal();
        }
    };
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(WidgetOf(*name));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->textInterface(), nullptr);
    QAccessibleEditableTextInterface* edit = a->editableTextInterface();
    ASSERT_NE(edit, nullptr);
    struct Row {
        const char* way;
        std::function<void()> write;
        QStringList changes;
        bool refused;
    };
    const std::vector<Row> rows = {
        {"the whole text, as its value", [&] { a->setText(QAccessible::Value, "X#"); }, {"X#", "X"}, true},
        {"an insert", [&] { edit->insertText(1, "y#"); }, {"Xy#", "Xy"}, true},
        {"a replacement", [&] { edit->replaceText(0, 1, "Z"); }, {"Zy"}, false},
        {"a deletion", [&] { edit->deleteText(1, 2); }, {"Z"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.way);
        seen.clear();
        bool returned = false, returnedWhenShown = false;
        ModalScript script;
        if (row.refused)
            script.expect("frmBox", [&](Form& b) {
                returnedWhenShown = returned;
                b.Hide();
            });
        // Same ordering check as the press test: the box, when a row opens it, must show only
        // after the tool's call has returned.
        row.write();
        returned = true;
        QCoreApplication::processEvents();
        script.verifyDone();
        EXPECT_EQ(seen, row.changes);
        // What the tool reads back is the text after the last Change, with any "#" already
        // removed.
        EXPECT_EQ(a->textInterface()->text(0, -1), row.changes.last());
        EXPECT_EQ(returnedWhenShown, row.refused) << "the tool's call came back before the box showed";
    }
    EXPECT_EQ(keys, 0) << "a write is no typing";
    // A locked box takes no write.
    seen.clear();
    // A locked box ignores the tool's insert: the text stays "Z" and Change does not run.
    name->SetLocked(true);
    edit->insertText(0, "W");
    QCoreApplication::processEvents();
    EXPECT_EQ(name->Text(), "Z");
    EXPECT_TRUE(seen.isEmpty());
    box.Unload();
}

// What claims the keyboard focus, to a tool that walks the window's objects: their names.
QStringList claimingFocus(QAccessibleInterface* a) {
    QStringList out;
    if (!a)
        return out;
    if (a->state().focused)
        out << a->text(QAccessible::Name);
    for (int i = 0; i < a->childCount(); ++i) out << claimingFocus(a->child(i));
    return out;
}

// Only what has the keyboard focus says it has: a list's current entry only while the list has it,
// whether it is a combo's drop-down list, a list of files or a plain list, on show or not.
TEST(FormsAccessFocus, OnlyTheControlWithTheKeyboardFocusOrItsListsCurrentEntryClaimsIt) {
    // A file list shows a real folder, so two empty files are made in a temporary one and real
    // file services are used.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    ScopedServices services;
    services.useRealFiles();
    for (const char* n : {"a.txt", "b.txt"}) {
        QFile file(tmp.path() + "/" + n);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    TestForm f{"frmFocus"};
    TextBox* box = nullptr;
    ComboBox *combo = nullptr, *hidden = nullptr;
    FileListBox* files = nullptr;
    ListBox* list = nullptr;
    f.design = [&](TestForm& t) {
        box = t.add<TextBox>("TextName");
        box->Move(10, 10, 100, 24);
        box->SetAccessibleName("Name");
        combo = t.add<ComboBox>("ComboPlace");
        combo->Move(10, 40, 100, 24);
        Frame* frame = t.add<Frame>("FrameHidden");
        frame->Move(10, 70, 120, 60);
        // A combo inside a hidden frame, with "Replace" chosen like the visible one; its entry
        // must never claim focus.
        hidden = t.add<ComboBox>("ComboHidden", frame);
        hidden->Move(100, 300, 1200, 360);
        frame->SetVisible(false);
        files = t.add<FileListBox>("File1");
        files->Move(140, 10, 100, 100);
        files->SetAccessibleName("Files");
        list = t.add<ListBox>("List1");
        list->Move(250, 10, 60, 100);
        list->SetAccessibleName("List");
    };
    f.Show();
    for (ComboBox* c : {combo, hidden}) {
        c->AddItem("Insert");
        c->AddItem("Replace");
        c->SetListIndex(1);
    }
    list->AddItem("one");
    list->SetListIndex(0);
    files->SetPath(tmp.path());
    // Makes b.txt the current file, the entry expected to claim focus along with the list.
    ASSERT_TRUE(clickFile(*files, 1));
    // The window is activated and awaited, so that setFocus below gives real keyboard focus for
    // the states to report.
    QApplication::setActiveWindow(WindowOf(f));
    ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(f)));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(WindowOf(f));
    WidgetOf(*box)->setFocus();
    EXPECT_EQ(claimingFocus(window), QStringList{"Name"});
    WidgetOf(*files)->setFocus();
    // A list with the focus reports both itself and its current entry.
    EXPECT_EQ(claimingFocus(window), (QStringList{"Files", "b.txt"}));
    WidgetOf(*list)->setFocus();
    EXPECT_EQ(claimingFocus(window), (QStringList{"List", "one"}));
    WidgetOf(*combo)->setFocus();
    // A focused combo reports only its chosen entry. The hidden combo's "Replace" does not appear,
    // so only one entry is counted.
    EXPECT_EQ(claimingFocus(window), QStringList{"Replace"}) << "a combo is read by its choice";
    // Clears the active window before unloading, so the next test does not start with this form
    // active.
    QApplication::setActiveWindow(nullptr);
    f.Unload();
}

TEST_F(FormsAccess, APictureBoxIsAPaneWhereTheFocusRestsAndAButtonWhenItActs) {
    PictureBox* picture = nullptr;
    f.Unload();
    f.design = [&](TestForm& t) {
        picture = t.add<PictureBox>("PictureMain");
        picture->Move(10, 10, 40, 40);
        picture->SetAccessibleName("Help window");
    };
    f.Show();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(WidgetOf(*picture));
    ASSERT_NE(a, nullptr);
    // Without a Click handler the picture box reads as a pane.
    EXPECT_EQ(a->role(), QAccessible::Pane);
    EXPECT_EQ(a->text(QAccessible::Name), "Help window");
    int clicked = 0;
    picture->Click = [&] { ++clicked; };
    // Once a Click is attached, the same interface reports a button, and a press runs that handler
    // once.
    EXPECT_EQ(a->role(), QAccessible::Button);
    ASSERT_TRUE(accessibleAction(*picture, QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(clicked, 1);
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

TEST(FormsAccessShowing, AFrameThatDrawsNothingIsNotShowingAndAPictureBoxSaysWhatItsPictureShows) {
    TestForm f{"frmShowing"};
    Frame *bare = nullptr, *boxed = nullptr;
    CommandButton* inside = nullptr;
    PictureBox* status = nullptr;
    f.design = [&](TestForm& t) {
        bare = t.add<Frame>("FrameBare");
        bare->Move(10, 10, 100, 40);
        // The bare frame is expected to draw nothing of its own, so it counts as showing only
        // through its one button.
        bare->SetBorderStyle(0);
        inside = t.add<CommandButton>("CommandInside", bare);
        inside->Move(0, 0, 1200, 420);
        inside->SetCaption("Go");
        boxed = t.add<Frame>("FrameBoxed");
        boxed->Move(10, 60, 100, 40);
        boxed->SetCaption("Boxed");
        status = t.add<PictureBox>("PictureStatus");
        status->Move(120, 10, 20, 20);
        status->SetAccessibleName("Status");
    };
    f.Show();
    auto state = [](const Control& c) { return QAccessible::queryAccessibleInterface(WidgetOf(c))->state(); };
    auto description = [](const Control& c) {
        return QAccessible::queryAccessibleInterface(WidgetOf(c))->text(QAccessible::Description);
    };
    EXPECT_FALSE(state(*bare).invisible);
    inside->SetVisible(false);
    // Hiding its only child leaves the bare frame drawing nothing, so it reads as invisible; the
    // boxed frame still draws its border and caption.
    EXPECT_TRUE(state(*bare).invisible) << "nothing is drawn there";
    EXPECT_FALSE(state(*boxed).invisible) << "its border and caption are drawn";
    inside->SetVisible(true);
    EXPECT_FALSE(state(*bare).invisible);

    QPixmap dot(4, 4);
    dot.fill(Qt::green);
    // The description comes from the picture's key looked up in the words given by
    // SetPictureDescriptions. With no words yet, or a key not among them such as "Dot:2", it is
    // empty.
    status->SetPicture(Picture(dot, "Dot:1"));
    EXPECT_EQ(description(*status), "");
    status->SetPictureDescriptions({{"Dot:0", "At rest"}, {"Dot:1", "Ready"}});
    EXPECT_EQ(description(*status), "Ready");
    status->SetPicture(Picture(dot, "Dot:0"));
    EXPECT_EQ(description(*status), "At rest");
    status->SetPicture(Picture(dot, "Dot:2"));
    EXPECT_EQ(description(*status), "") << "a picture given no words has no description";
    f.Unload();
}

// A tool that asks what lies at a point (a magnifier, a reader following the mouse) is told of what is
// drawn there: the panel on top and its control, with the control's own extents, not the list the
// panel covers; the face on a button lets the point through to its button, as it does the mouse.
TEST(FormsAccessShowing, WhatLiesAtAPointIsWhatIsDrawnOnTopThere) {
    TestForm f{"frmStacked"};
    ListBox* list = nullptr;
    Frame* panel = nullptr;
    Label *foot = nullptr, *face = nullptr;
    CommandButton* ok = nullptr;
    f.design = [&](TestForm& t) {
        list = t.add<ListBox>("ListFiles");
        list->Move(10, 10, 300, 200);
        panel = t.add<Frame>("FramePanel");
        panel->Move(20, 20, 260, 170);
        panel->SetCaption("Options");
        ok = t.add<CommandButton>("CommandOK", panel);
        ok->Move(120, 300, 1200, 420);
        face = t.add<Label>("LabelOK", panel);
        face->Move(120, 300, 1200, 420);
        face->SetCaption("OK");
        // The face label covers OK exactly; the point walk below is expected to pass through it
        // and end on the button.
        MakeFaceLabel(*face);
        foot = t.add<Label>("LabelFoot", panel);
        foot->Move(120, 1500, 3360, 630);
        foot->SetWordWrap(true);
        foot->SetCaption("All changes above the line will be effective for current session only.");
    };
    f.Show();
    for (int i = 0; i < 40; ++i) list->AddItem(QStringLiteral("file%1.txt").arg(i));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(WindowOf(f));
    ASSERT_NE(window, nullptr);
    // The centre of a control, in screen coordinates, as childAt expects.
    auto centre = [](const Control& c) { return WidgetOf(c)->mapToGlobal(WidgetOf(c)->rect().center()); };
    // As a bridge walks it: from the window down, as long as a child lies there.
    auto path = [&](const QPoint& p) {
        QList<QObject*> objects;
        for (QAccessibleInterface* at = window->childAt(p.x(), p.y()); at; at = at->childAt(p.x(), p.y()))
            objects << at->object();
        return objects;
    };
    // At the footnote's centre the walk meets the panel and then the label, never the list the
    // panel covers.
    EXPECT_EQ(path(centre(*foot)), (QList<QObject*>{WidgetOf(*panel), WidgetOf(*foot)}));
    QAccessibleInterface* label = window->childAt(centre(*foot).x(), centre(*foot).y());
    label = label ? label->childAt(centre(*foot).x(), centre(*foot).y()) : nullptr;
    ASSERT_NE(label, nullptr);
    // The label's reported rectangle is its own screen geometry, not the panel's or the list's.
    EXPECT_EQ(label->rect(), QRect(WidgetOf(*foot)->mapToGlobal(QPoint(0, 0)), WidgetOf(*foot)->size()));
    EXPECT_EQ(path(centre(*ok)), (QList<QObject*>{WidgetOf(*panel), WidgetOf(*ok)}));

    // With the panel hidden, the first object at the same point is the list that was underneath
    // it.
    panel->SetVisible(false);
    const QList<QObject*> under = path(centre(*foot));
    ASSERT_FALSE(under.isEmpty());
    EXPECT_EQ(under.first(), WidgetOf(*list)) << "with the panel hidden, the list is what is drawn there";
    f.Unload();
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

// A read-only box that shows a shortened form of its text holds the whole: it draws the short form,
// Tab reaches it while it holds a text, and there the keyboard copies the whole.
TEST(FormsAccessShowing, ABoxDrawsItsShortenedTextAndHoldsTheWhole) {
    // Run once for single-line boxes and once for multi-line boxes.
    for (bool multi : {false, true}) {
        SCOPED_TRACE(multi ? "several lines" : "one line");
        TestForm f{"frmShortened"};
        TextBox *plain = nullptr, *path = nullptr;
        CommandButton* ok = nullptr;
        f.design = [&](TestForm& t) {
            plain = t.add<TextBox>("TextPlain");
            path = t.add<TextBox>("TextPath");
            for (TextBox* b : {plain, path}) {
                b->SetMultiLine(multi);
                b->SetLocked(true);
                b->SetAccessibleName(b->Name());
            }
            plain->Move(10, 10, 200, multi ? 40 : 24);
            path->Move(10, 60, 200, multi ? 40 : 24);
            ok = t.add<CommandButton>("CommandOK");
            ok->Move(10, 110, 90, 30);
            ok->SetCaption("OK");
        };
        f.Show();
        const QString whole = QStringLiteral("/home/someone/a long folder name/the end/");
        const QString shortened = QStringLiteral("/home/…/the end/");
        // The plain box holds the short form as its real text; the path box holds the whole text
        // and only shows the short form.
        plain->SetText(shortened);
        path->SetText(whole);
        path->SetShownText(shortened);
        // Lets the locked path box be a Tab stop while it holds a text; the plain locked box stays
        // out of the cycle.
        path->SetReadStop(true);
        EXPECT_EQ(path->ShownText(), shortened);
        EXPECT_EQ(path->Text(), whole);
        // Drawn as the box that holds the short form draws it.
        WidgetOf(*ok)->setFocus();
        auto drawn = [](const TextBox* b) {
            return WidgetOf(*b)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        EXPECT_EQ(drawn(path), drawn(plain));
        // A tool reads the whole text as the value, not the short form that is drawn.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(WidgetOf(*path))->text(QAccessible::Value), whole);
        // Tab stops on it, not on the plain read-only box.
        EXPECT_EQ(tabCycle(*ok), (QStringList{"CommandOK", "TextPath"}));
        pressKey(f, Qt::Key_Tab);
        ASSERT_EQ(focused(f), path);
        // Select-all then copy, from the keyboard, puts the whole text on the clipboard.
        pressKey(f, Qt::Key_A, Qt::ControlModifier);
        pressKey(f, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), whole);
        EXPECT_EQ(path->Text(), whole) << "copying changes nothing";
        // A new text drops the short form; an empty box is no stop.
        path->SetText(QStringLiteral("/x/"));
        EXPECT_EQ(path->ShownText(), "/x/");
        path->SetText(QString());
        EXPECT_EQ(tabCycle(*ok), QStringList{"CommandOK"});
        f.Unload();
    }
}

}  // namespace
}  // namespace qv::test
