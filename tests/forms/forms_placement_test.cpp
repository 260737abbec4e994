// Forms built from position-table rows: kinds from the members, containers by name, units, captions,
// mistakes in the table, and members set back to nullptr when the controls go.
#include <gtest/gtest.h>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>

#include "support/harness.h"

namespace qv::test {
namespace {

// A form whose members the rows bind, as a real window's are.
class PlacedForm : public Form {
  public:
    PlacedForm() : Form(QStringLiteral("frmPlaced")) {}
    using Form::Add;
    using Form::AddTo;
    using Form::Place;

    // Each pointer starts as nullptr; a row binds it to the control it makes, and Dropped checks
    // that unloading has set it back to nullptr.
    PictureBox* PictureMain = nullptr;
    Frame* FrameInfo = nullptr;
    Label* LabelSpaceNeed = nullptr;
    // An array member is filled by rows that carry an index; Count() is 0 while the form is
    // unloaded.
    ControlArray<Frame> FrameButHelp;
    CommandButton* CommandHelp = nullptr;
    ControlArray<OptionButton> OptionSelection;
    TextBox* TextName = nullptr;
    Line* LineSplit = nullptr;
    Label* LabelOld = nullptr;  // made by Add(member, ...)
    // Filled only through AddTo, with indices 0 and 1, never by a Place row.
    ControlArray<Image> ImageBack;

    // Design calls this, so each test supplies its own rows; it must be set before Show or Load,
    // since calling an empty std::function throws std::bad_function_call.
    std::function<void(PlacedForm&)> design;
    // Records the check made in Dropped; the first test expects it to be true after Unload.
    bool clearedBeforeDropped = false;

  protected:
    // The form is sized first, at 640 by 480 pixels, and only then are the test's rows placed on
    // it.
    void Design() override {
        Move(0, 0, 640, 480);
        design(*this);
    }
    // True only if every single member is nullptr and every array is empty at the moment Dropped
    // runs.
    void Dropped() override {
        clearedBeforeDropped = !PictureMain && !FrameInfo && !LabelSpaceNeed && !CommandHelp && !TextName &&
                               !LineSplit && !LabelOld && FrameButHelp.Count() == 0 &&
                               OptionSelection.Count() == 0 && ImageBack.Count() == 0;
    }
};

void placeAll(PlacedForm& f) {
    // A row holds the member, its name, its container's name ("" for the form itself), then left,
    // top, width and height, and an optional caption. Array rows put their index after the member.
    // A container is named before anything placed in it, and "FrameButHelp(1)" names one item of
    // an array.
    f.Place({
        {&f.PictureMain, "PictureMain", "", 0, 0, 600, 400},
        {&f.FrameInfo, "FrameInfo", "PictureMain", 150, 300, 4500, 3000, "Info"},
        {&f.LabelSpaceNeed, "LabelSpaceNeed", "FrameInfo", 120, 240, 2400, 255, "Space needed"},
        {&f.FrameButHelp, 0, "FrameButHelp", "", 10, 300, 100, 50},
        {&f.FrameButHelp, 1, "FrameButHelp", "", 120, 300, 100, 50},
        {&f.CommandHelp, "CommandHelp", "FrameButHelp(1)", 150, 150, 1200, 450, "Help"},
        {&f.OptionSelection, 0, "OptionSelection", "FrameInfo", 120, 600, 1500, 255, "Manual"},
        {&f.OptionSelection, 1, "OptionSelection", "FrameInfo", 120, 900, 1500, 255, "All"},
        {&f.TextName, "TextName", "", 300, 420, 200, 24},
        {&f.LineSplit, "LineSplit", "", 10, 450, 610, 450},
    });
    // Comes after Place because FrameInfo, its container, exists only once the rows have been
    // made.
    f.Add(f.LabelOld, "LabelOld", f.FrameInfo);
    f.AddTo(f.ImageBack, "ImageBack", 0);
    f.AddTo(f.ImageBack, "ImageBack", 1);
}

TEST(FormsPlacement, RowsMakeBindAndPlaceTheirControls) {
    PlacedForm f;
    f.design = placeAll;
    f.Show();

    // Controls with no array index report -1, so they are listed by name alone; array items are
    // listed as "Name(i)".
    QStringList made;
    for (const auto& c : f.Controls())
        made << (c->Index() >= 0 ? QStringLiteral("%1(%2)").arg(c->Name()).arg(c->Index()) : c->Name());
    // The Place rows come first, in table order, then the Add and AddTo controls, in call order.
    EXPECT_EQ(made, (QStringList{"PictureMain", "FrameInfo", "LabelSpaceNeed", "FrameButHelp(0)",
                                 "FrameButHelp(1)", "CommandHelp", "OptionSelection(0)", "OptionSelection(1)",
                                 "TextName", "LineSplit", "LabelOld", "ImageBack(0)", "ImageBack(1)"}))
        << "rows are made in order";

    // Each member points at the control of its name, of the kind its type says.
    const struct {
        Control* member;
        const char* name;
        int index;
        ControlKind kind;
        // nullptr means the control sits on the form itself.
        Control* container;
    } expected[] = {
        {f.PictureMain, "PictureMain", -1, ControlKind::PictureBox, nullptr},
        {f.FrameInfo, "FrameInfo", -1, ControlKind::Frame, f.PictureMain},
        {f.LabelSpaceNeed, "LabelSpaceNeed", -1, ControlKind::Label, f.FrameInfo},
        {f.FrameButHelp[1], "FrameButHelp", 1, ControlKind::Frame, nullptr},
        {f.CommandHelp, "CommandHelp", -1, ControlKind::CommandButton, f.FrameButHelp[1]},
        {f.OptionSelection[1], "OptionSelection", 1, ControlKind::OptionButton, f.FrameInfo},
        {f.TextName, "TextName", -1, ControlKind::TextBox, nullptr},
        {f.LineSplit, "LineSplit", -1, ControlKind::Line, nullptr},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        // A failed ASSERT here returns from the whole test, not only from this entry.
        ASSERT_NE(e.member, nullptr);
        // A plain control is found with index -1 and an array item with its own index.
        EXPECT_EQ(f.Find(e.name, e.index), e.member);
        EXPECT_EQ(e.member->Kind(), e.kind);
        EXPECT_EQ(e.member->Container(), e.container);
    }
    EXPECT_EQ(f.OptionSelection.Count(), 2);
    EXPECT_EQ(f.FrameButHelp.Count(), 2);

    // Units: pixels on the form, twips inside a frame or picture box.
    EXPECT_EQ(WidgetOf(*f.PictureMain)->geometry(), QRect(0, 0, 600, 400));
    // Inside PictureMain the row's numbers are twips, at 15 per pixel: 150, 300, 4500 and 3000
    // become 10, 20, 300 and 200.
    EXPECT_EQ(WidgetOf(*f.FrameInfo)->geometry(), QRect(10, 20, 300, 200));
    // 120, 240, 2400 and 255 twips become 8, 16, 160 and 17 pixels.
    EXPECT_EQ(WidgetOf(*f.LabelSpaceNeed)->geometry(), QRect(8, 16, 160, 17));
    // Width reads back in the twips the row gave, not in pixels.
    EXPECT_EQ(f.LabelSpaceNeed->Width(), 2400);
    // Inside FrameButHelp(1), 150, 150, 1200 and 450 twips become 10, 10, 80 and 30 pixels.
    EXPECT_EQ(WidgetOf(*f.CommandHelp)->geometry(), QRect(10, 10, 80, 30));
    // On the form itself the numbers are pixels and pass through unchanged.
    EXPECT_EQ(WidgetOf(*f.TextName)->geometry(), QRect(300, 420, 200, 24));
    // A line's four numbers are X1, Y1, X2 and Y2, not a rectangle: X2 is 610, not 10 + 610.
    EXPECT_EQ(f.LineSplit->X1(), 10);
    EXPECT_EQ(f.LineSplit->Y2(), 450);
    EXPECT_EQ(f.LineSplit->X2(), 610);

    EXPECT_EQ(caption(*f.FrameInfo), "Info");
    EXPECT_EQ(caption(*f.LabelSpaceNeed), "Space needed");
    EXPECT_EQ(caption(*f.CommandHelp), "Help");
    EXPECT_EQ(caption(*f.OptionSelection[0]), "Manual");
    EXPECT_EQ(caption(*f.OptionSelection[1]), "All");
    // The TextName row has no caption, so its text stays empty.
    EXPECT_EQ(f.TextName->Text(), "");

    // What a screen reader finds: a caption names its control; a box has to be given a name.
    EXPECT_EQ(f.CommandHelp->AccessibleName(), "Help");
    EXPECT_EQ(f.OptionSelection[1]->AccessibleName(), "All");
    // TextName has no caption to name it, so it is listed until it is given a name.
    EXPECT_TRUE(unnamedControls(f).contains("TextName"));
    EXPECT_FALSE(unnamedControls(f).contains("CommandHelp"));
    f.TextName->SetAccessibleName("Your name");
    EXPECT_EQ(f.TextName->AccessibleName(), "Your name");
    EXPECT_FALSE(unnamedControls(f).contains("TextName"));
    // A frame is announced by its caption as it changes, until it is given a name of its own.
    EXPECT_EQ(f.FrameInfo->AccessibleName(), "Info");
    // FrameButHelp(0) has no caption, so its name is empty.
    EXPECT_EQ(f.FrameButHelp[0]->AccessibleName(), "");
    // With no name of its own set, the frame's name follows each new caption.
    f.FrameInfo->SetCaption("More");
    EXPECT_EQ(f.FrameInfo->AccessibleName(), "More");
    f.FrameInfo->SetAccessibleName("Details");
    f.FrameInfo->SetCaption("Less");
    // Once a name is set, later captions no longer change it.
    EXPECT_EQ(f.FrameInfo->AccessibleName(), "Details");

    // Dropping the controls sets every bound member back, before Dropped runs.
    ASSERT_TRUE(f.Unload());
    // Dropped saw every member already cleared, which shows the clearing happens before Dropped
    // runs.
    EXPECT_TRUE(f.clearedBeforeDropped);
    EXPECT_EQ(f.PictureMain, nullptr);
    EXPECT_EQ(f.LabelOld, nullptr);
    EXPECT_EQ(f.OptionSelection.Count(), 0);
    EXPECT_EQ(f.ImageBack.Count(), 0);

    // A reload binds them afresh.
    f.Load();
    EXPECT_EQ(f.LabelSpaceNeed, f.Find("LabelSpaceNeed"));
    EXPECT_EQ(f.OptionSelection.Count(), 2);
    EXPECT_EQ(f.ImageBack.Count(), 2);
    // The Add call binds LabelOld again, inside the new FrameInfo.
    EXPECT_EQ(f.LabelOld->Container(), f.FrameInfo);
    // Unloads at the end so that no controls are left over from this test.
    f.Unload();
}

// A window laid out from its font names its controls in rows and moves them itself afterwards.
TEST(FormsPlacement, RowsWithoutAPlaceLeaveItToTheLayout) {
    PlacedForm f;
    // These rows carry no place: member, name, container and an optional caption.
    f.design = [](PlacedForm& f) {
        f.Place({
            {&f.FrameInfo, "FrameInfo", "", "Info"},
            {&f.OptionSelection, 0, "OptionSelection", "FrameInfo", "Manual"},
            {&f.OptionSelection, 1, "OptionSelection", "FrameInfo"},
            {&f.TextName, "TextName", "FrameInfo"},
        });
        // The frame is placed in pixels after the rows, as a layout would do.
        f.FrameInfo->Move(10, 20, 300, 200);
    };
    f.Show();
    ASSERT_NE(f.TextName, nullptr);
    EXPECT_EQ(f.TextName->Container(), f.FrameInfo);
    EXPECT_EQ(f.OptionSelection.Count(), 2);
    EXPECT_EQ(caption(*f.FrameInfo), "Info");
    EXPECT_EQ(caption(*f.OptionSelection[0]), "Manual");
    // A row without a caption leaves it empty.
    EXPECT_EQ(caption(*f.OptionSelection[1]), "");
    EXPECT_EQ(WidgetOf(*f.FrameInfo)->geometry(), QRect(10, 20, 300, 200));
    // A control placed by a row with no coordinates has zero left, top, width and height.
    EXPECT_EQ(QRect(f.TextName->Left(), f.TextName->Top(), f.TextName->Width(), f.TextName->Height()),
              QRect(0, 0, 0, 0));
    ASSERT_TRUE(f.Unload());
    EXPECT_EQ(f.FrameInfo, nullptr);
    EXPECT_EQ(f.TextName, nullptr);
    EXPECT_EQ(f.OptionSelection.Count(), 0);
}

TEST(FormsPlacement, MistakesInTheTableThrow) {
    const struct {
        const char* mistake;
        std::function<void(PlacedForm&)> rows;
    } cases[] = {
        {"unknown container",
         [](PlacedForm& f) {
             // FrameMissing is not the name of any control.
             f.Place({{&f.LabelSpaceNeed, "LabelSpaceNeed", "FrameMissing", 0, 0, 10, 10}});
         }},
        {"container made later",
         [](PlacedForm& f) {
             // A container has to come before the rows placed in it.
             f.Place({{&f.LabelSpaceNeed, "LabelSpaceNeed", "FrameInfo", 0, 0, 10, 10},
                      {&f.FrameInfo, "FrameInfo", "", 0, 0, 100, 100}});
         }},
        {"no container",
         [](PlacedForm& f) {
             // TextName exists, but a text box cannot hold other controls.
             f.Place({{&f.TextName, "TextName", "", 0, 0, 10, 10},
                      {&f.LabelSpaceNeed, "LabelSpaceNeed", "TextName", 0, 0, 10, 10}});
         }},
        {"container array item missing",
         [](PlacedForm& f) {
             // Only FrameButHelp(0) has been made, so FrameButHelp(1) does not exist yet.
             f.Place({{&f.FrameButHelp, 0, "FrameButHelp", "", 0, 0, 100, 100},
                      {&f.CommandHelp, "CommandHelp", "FrameButHelp(1)", 0, 0, 10, 10}});
         }},
        {"container array without an index",
         [](PlacedForm& f) {
             // An array used as a container has to be named together with an index.
             f.Place({{&f.FrameButHelp, 0, "FrameButHelp", "", 0, 0, 100, 100},
                      {&f.CommandHelp, "CommandHelp", "FrameButHelp", 0, 0, 10, 10}});
         }},
        {"duplicate name",
         [](PlacedForm& f) {
             // Names must be unique, even across different members.
             f.Place({{&f.LabelSpaceNeed, "LabelA", "", 0, 0, 10, 10},
                      {&f.LabelOld, "LabelA", "", 0, 0, 10, 10}});
         }},
        {"duplicate name with Add",
         [](PlacedForm& f) {
             // A control made by Add clashes with a later row of the same name.
             f.Add<Label>(QStringLiteral("LabelA"));
             f.Place({{&f.LabelSpaceNeed, "LabelA", "", 0, 0, 10, 10}});
         }},
        {"duplicate index",
         [](PlacedForm& f) {
             // Index 0 appears twice in the same array.
             f.Place({{&f.OptionSelection, 0, "OptionSelection", "", 0, 0, 10, 10},
                      {&f.OptionSelection, 0, "OptionSelection", "", 0, 20, 10, 10}});
         }},
        {"one name as control and array",
         [](PlacedForm& f) {
             // One name cannot stand both for a single control and for an array.
             f.Place({{&f.LabelSpaceNeed, "OptionSelection", "", 0, 0, 10, 10},
                      {&f.OptionSelection, 0, "OptionSelection", "", 0, 20, 10, 10}});
         }},
        {"member bound twice",
         [](PlacedForm& f) {
             // One member cannot be bound twice, even under two different names.
             f.Place({{&f.LabelOld, "LabelA", "", 0, 0, 10, 10}, {&f.LabelOld, "LabelB", "", 0, 20, 10, 10}});
         }},
        {"caption on a text box",
         [](PlacedForm& f) {
             // A text box takes no caption, so the row's "x" is a mistake.
             f.Place({{&f.TextName, "TextName", "", 0, 0, 10, 10, "x"}});
         }},
        {"no name",
         [](PlacedForm& f) {
             // An empty name is rejected.
             f.Place({{&f.TextName, "", "", 0, 0, 10, 10}});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mistake);
        // Each case gets a fresh form; Load runs Design, so the mistake throws from inside Load.
        PlacedForm f;
        f.design = c.rows;
        EXPECT_THROW(f.Load(), std::logic_error);
        // Unload runs even after the throw, so whatever rows were made before the mistake are
        // dropped.
        f.Unload();
    }

    // The same rows without the mistake are fine.
    PlacedForm f;
    f.design = [](PlacedForm& f) {
        f.Place({{&f.FrameButHelp, 0, "FrameButHelp", "", 0, 0, 100, 100},
                 {&f.FrameButHelp, 1, "FrameButHelp", "", 0, 100, 100, 100},
                 {&f.CommandHelp, "CommandHelp", "FrameButHelp(1)", 0, 0, 10, 10},
                 {&f.OptionSelection, 0, "OptionSelection", "", 0, 0, 10, 10},
                 {&f.OptionSelection, 1, "OptionSelection", "", 0, 20, 10, 10}});
    };
    EXPECT_NO_THROW(f.Load());
    // The array item made by the second FrameButHelp row is the one that holds CommandHelp.
    EXPECT_EQ(f.CommandHelp->Container(), f.FrameButHelp[1]);
    f.Unload();
}

}  // namespace
}  // namespace qv::test
