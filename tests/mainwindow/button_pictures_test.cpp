// The button pictures of the three windows: which face each button carries normal, pressed and
// disabled, the status picture by state, and that the faces are real, distinct drawings.
#include <QAccessible>
#include <QFontMetrics>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "core/message.h"
#include "core/panel_calls.h"
#include "window_fixture.h"

namespace qv::test {
namespace {

using ButtonPictures = WindowTest;

// Maps a face index to the picture id of the holder's AButton drawings: 3 gives "AButton:3", and
// any negative index gives an empty QString, so a row can require that a button carry no such
// picture.
QString Id(int face) {
    return face < 0 ? QString() : QStringLiteral("AButton:%1").arg(face);
}

// Without opening any work, checks the pressed and disabled pictures of each listed button across
// the three windows, and that each still has a normal picture.
TEST_F(ButtonPictures, EveryButtonCarriesItsPressedAndDisabledFaces) {
    FrmMain& m = M();
    FrmRen& r = frmRen();
    FrmMove& d = frmMove();
    // One row per button: the face index expected as its pressed picture and as its disabled
    // picture, where -1 means that id must be empty.
    struct Row {
        CommandButton* button;
        int down, disabled;
    } rows[] = {
        {m.CommandGoToStart, 1, 2},
        {m.CommandGoodbye, 1, 2},
        {m.CommandRun, 1, 2},
        {m.CommandFileSize, 1, 2},
        {m.CommandClearSelection, 1, 2},
        {m.CommandResetAll, 1, 2},
        {m.CommandPreview, 1, 2},
        {m.CommandJob, 1, 2},
        {m.CommandUndo, 1, 2},
        {m.CommandSelection, 1, 2},
        {m.CommandRigidityCancel, 1, 2},
        {m.CommandRunOK, 1, 2},
        {m.CommandRunCancel, 1, -1},
        {m.CommandSelectionCancel, 1, -1},
        {m.CommandActionCancel, 1, -1},
        {m.CommandSingleProcess, 1, 2},
        {m.CommandSingleCancel, 1, -1},
        {m.CommandHelpAbout, 1, -1},
        {m.CommandHelpShow, 1, -1},
        {m.CommandViewInfo, 1, -1},
        {m.CommandViewChoice, 1, 2},
        {m.CommandChoiceSetPic, 1, 2},
        {m.CommandInfoHide, 1, 2},
        {m.CommandChoiceHide, 1, -1},
        {m.CommandPriorityHide, 1, -1},
        {r.CommandOK, 1, -1},
        {r.CommandCancel, 1, -1},
        {d.CommandActionMoveCreateNew, 1, -1},
        {d.CommandActionMoveCancel, 1, -1},
        {d.CommandActionMoveOK, 1, 2},
        {d.CommandActionMoveDefault, 1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button->Name().toStdString());
        // Every row expects pressed face 1; the disabled face is 2 or, for -1, an empty id.
        EXPECT_EQ(row.button->DownPicture().id(), Id(row.down));
        EXPECT_EQ(row.button->DisabledPicture().id(), Id(row.disabled));
        EXPECT_FALSE(row.button->GetPicture().IsEmpty());
    }
}

// Checks the normal picture id of a sample of buttons as the fixture leaves them, with no work
// opened, so these are start-up faces rather than ones set by later state.
TEST_F(ButtonPictures, NormalFacesAtStart) {
    FrmMain& m = M();
    struct Row {
        CommandButton* button;
        int face;
    } rows[] = {
        {m.CommandGoToStart, 0},
        {m.CommandFileSize, 8},
        {m.CommandClearAction, 9},
        {m.CommandResetAll, 9},
        {m.CommandUndo, 8},
        {m.CommandSelection, 0},
        {m.CommandHelp, 0},
        {m.CommandSingleCancel, 8},
        {m.CommandInfoHide, 7},
        {m.CommandChoiceHide, 7},
        {m.CommandHelpWebSite, 0},
        {frmRen().CommandOK, 0},
        {frmMove().CommandActionMoveRename, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button->Name().toStdString());
        EXPECT_EQ(row.button->GetPicture().id(), Id(row.face));
    }
}

// With one file opened, walks every control of the three forms and checks which picture each
// button actually shows.
TEST_F(ButtonPictures, DisabledButtonsShowTheDisabledFaceAndTheOthersTheirOwn) {
    OpenWork({"a.txt"});
    int disabled = 0;
    for (Form* f : std::initializer_list<Form*>{&M(), &frmRen(), &frmMove()}) {
        for (const auto& c : f->Controls()) {
            // Controls() also holds other kinds of control; dynamic_cast yields null for those and
            // they are skipped.
            auto* b = dynamic_cast<CommandButton*>(c.get());
            if (!b)
                continue;
            SCOPED_TRACE(b->Name().toStdString());
            // Only a disabled button that has a disabled picture must show face 2; a disabled
            // button without one, like an enabled button, must show its normal picture.
            if (!b->Enabled() && !b->DisabledPicture().IsEmpty()) {
                ++disabled;
                EXPECT_EQ(b->ShownPicture().id(), "AButton:2");
            } else {
                EXPECT_EQ(b->ShownPicture().id(), b->GetPicture().id());
            }
        }
    }
    // Keeps the loop from passing vacuously: more than five buttons must have taken the disabled
    // branch after OpenWork.
    EXPECT_GT(disabled, 5);
}

TEST_F(ButtonPictures, FacesAreDistinctDrawingsOfTheHolder) {
    FrmBut& holder = frmBut();
    ASSERT_TRUE(holder.Loaded());
    QSet<qint64> seen;
    // Face i must carry id "AButton:i", be at least 90 pixels wide and not be blank.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const Picture p = holder.AButton[i]->GetPicture();
        ASSERT_FALSE(p.IsEmpty());
        EXPECT_EQ(p.id(), Id(i));
        EXPECT_GE(p.pixmap().width(), 90);
        EXPECT_FALSE(isBlank(p.pixmap().toImage()));
        // One cache key per face goes into the set; a final size of 10 means no two faces gave the
        // same key.
        seen.insert(p.pixmap().toImage().cacheKey());
    }
    EXPECT_EQ(seen.size(), 10);
    // A pointer to member over three ControlArray fields of FrmBut, so one loop checks every item
    // of each array.
    for (ControlArray<Image> FrmBut::*array : {&FrmBut::ImageBack, &FrmBut::ImageForward, &FrmBut::ImageHelp})
        for (Image* i : (holder.*array).items())
            EXPECT_FALSE(i->GetPicture().IsEmpty()) << i->Name().toStdString();
    // Only ImageShow indices 0, 1, 3 and 4 are checked, the same indices
    // StatusPictureFollowsTheState expects.
    for (int i : {0, 1, 3, 4}) EXPECT_FALSE(holder.ImageShow[i]->GetPicture().IsEmpty());
    EXPECT_EQ(holder.ImageUser->GetPicture().id(), "ImageUser:default");
}

TEST_F(ButtonPictures, StatusPictureFollowsTheState) {
    // What a screen reader reads besides the name: the state the picture shows.
    auto said = [this] {
        // Joins the accessible Name and Description as "Name: Description"; with no accessible
        // interface for the widget the result is empty, which fails every comparison below.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(WidgetOf(*M().PictureStatus));
        return a ? a->text(QAccessible::Name) + QStringLiteral(": ") + a->text(QAccessible::Description)
                 : QString();
    };
    OpenWork({"a.txt"});
    // Each step moves the status picture on: opened work shows ImageShow:0, a hand selection 1,
    // committing action 6 gives 3 with a warning naming Delete, and a pending review mode
    // committed with action 0 gives 4.
    EXPECT_EQ(pictureId(*M().PictureStatus), "ImageShow:0");
    EXPECT_EQ(said(), "Status: Nothing set yet");
    SelectByHand({"a.txt"});
    EXPECT_EQ(pictureId(*M().PictureStatus), "ImageShow:1");
    EXPECT_EQ(said(), "Status: Ready: settings in effect");
    CommitAction(6);
    EXPECT_EQ(pictureId(*M().PictureStatus), "ImageShow:3");
    EXPECT_EQ(said(), "Status: Warning: Delete is the action");
    // ReviewModePending has to be set before CommitAction(0); the commit is what turns review mode
    // on here.
    S.ReviewModePending = 1;
    CommitAction(0);
    EXPECT_EQ(pictureId(*M().PictureStatus), "ImageShow:4");
    EXPECT_EQ(said(), "Status: Review mode is on");
}

TEST_F(ButtonPictures, HistoryArrowsTakeTheirPictures) {
    // With no work open both arrows show face 2; after opening work Back shows 0, and a click on
    // Back makes Forward show 0.
    EXPECT_EQ(pictureId(*M().ImageGoBack), "ImageBack:2");
    EXPECT_EQ(pictureId(*M().ImageGoForward), "ImageForward:2");
    OpenWork({"a.txt"});
    EXPECT_EQ(pictureId(*M().ImageGoBack), "ImageBack:0");
    ASSERT_TRUE(click(*M().ImageGoBack));
    EXPECT_EQ(pictureId(*M().ImageGoForward), "ImageForward:0");
}

TEST_F(ButtonPictures, LittleHelpOpensAtStartWhenAskedFor) {
    // Runs SetButPictures once for each HelpAtStart value; FirstStart is off and FrameKey is
    // cleared each time, so only HelpAtStart decides whether FrameInfo or FrameView is visible.
    for (bool atStart : {false, true}) {
        SCOPED_TRACE(atStart);
        S.HelpAtStart = atStart;
        S.FirstStart = false;
        S.FrameKey.clear();
        SetButPictures();
        EXPECT_EQ(M().FrameInfo->Visible(), atStart);
        EXPECT_EQ(M().FrameView->Visible(), !atStart);
    }
}

// The caption written on a picture button's face is as wide as the face allows: each word whole.
TEST_F(ButtonPictures, EveryJobCaptionFitsOnItsFace) {
    // For actions 0 to 7, each space-separated word of both captions must be no wider than its
    // label, measured with that widget's own font; SkipEmptyParts keeps doubled spaces from
    // yielding empty words.
    for (int action = 0; action < 8; ++action) {
        CommitAction(action);
        for (Label* face : {M().LabelJob, M().LabelSingleProcess}) {
            SCOPED_TRACE(caption(*face).toStdString());
            const QFontMetrics fm = WidgetOf(*face)->fontMetrics();
            for (const QString& word : caption(*face).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                EXPECT_LE(fm.horizontalAdvance(word), WidgetOf(*face)->width()) << word.toStdString();
        }
    }
}

// Relative luminance of a colour as drawn on screen, and the contrast of two such colours.
double Luminance(QColor c) {
    // Turns a 0..1 channel into linear light with the sRGB transfer curve, linear up to 0.04045
    // and a 2.4 power above; the weights then add the channels by how bright each looks.
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}
double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The 0.05 offset keeps the ratio finite on pure black; ratios run from 1 for equal luminance
    // to 21 for black against white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The lowest contrast of a caption colour against the face, over the face inside its border.
double LowestContrast(const Picture& face, QColor caption) {
    // Converted to ARGB32 so pixelColor and alpha read alike whatever format the pixmap held.
    const QImage image = face.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    // Starts above the largest possible ratio of 21, so a face with no opaque pixel returns 100
    // and passes any threshold.
    double lowest = 100;
    const int w = image.width(), h = image.height();
    // Leaves out an eighth of the height at top and bottom and a sixteenth of the width at each
    // side: a 96x32 face checks rows 4 to 27 and columns 6 to 89.
    for (int y = h / 8; y < h - h / 8; ++y)
        for (int x = w / 16; x < w - w / 16; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Only fully opaque pixels count, since partly transparent ones blend with whatever
            // lies behind the face.
            if (pixel.alpha() == 255)
                lowest = std::min(lowest, Contrast(pixel, caption));
        }
    return lowest;
}

// Every caption a user can press reads at 4.5:1 or more on its face, normal and pressed, in every
// state that colours the job buttons' captions.
TEST_F(ButtonPictures, EveryCaptionReadsClearlyOnItsFace) {
    OpenWork({"a.txt", "b.txt"});
    auto check = [this](const char* state) {
        SCOPED_TRACE(state);
        for (const auto& owned : M().Controls()) {
            if (owned->Kind() != ControlKind::CommandButton || !owned->EffectivelyVisible() ||
                !owned->EffectivelyEnabled())
                continue;
            auto* button = static_cast<CommandButton*>(owned.get());
            // The caption is the button's own text or a label lying on its face.
            QColor colour = WidgetOf(*button)->palette().color(QPalette::Active, QPalette::ButtonText);
            const QRect place(button->Left(), button->Top(), button->Width(), button->Height());
            for (const auto& other : M().Controls())
                if (auto* label = dynamic_cast<Label*>(other.get());
                    label && label->Transparent() && label->Visible() &&
                    label->Container() == button->Container() &&
                    place.contains(QRect(label->Left(), label->Top(), label->Width(), label->Height())))
                    colour = ToQColor(label->ForeColor());
            // Checks both the face shown now and the pressed face; an empty picture is skipped.
            for (const Picture& face : {button->ShownPicture(), button->DownPicture()}) {
                if (face.IsEmpty())
                    continue;
                EXPECT_GE(LowestContrast(face, colour), 4.5)
                    << controlName(*button).toStdString() << " on " << face.id().toStdString() << " in "
                    << colour.name().toStdString();
            }
        }
    };
    check("at rest");
    SelectByHand({"a.txt"});
    InsertAtStart("x");
    RenameSet();
    // Each ASSERT confirms the state was really reached, so a check cannot pass on buttons that
    // stayed disabled.
    ASSERT_TRUE(M().CommandPreview->EffectivelyEnabled());
    check("ready to preview");
    ASSERT_TRUE(click(*M().CommandPreview));
    ASSERT_TRUE(M().CommandJob->EffectivelyEnabled());
    // Focus goes to the job button so its focused look is part of this check.
    WidgetOf(*M().CommandJob)->setFocus();
    check("ready to rename, the job button in the focus");
    // Reject leaves the preview before the next action is committed.
    ASSERT_TRUE(click(*M().CommandReject));
    CommitAction(6);
    check("Delete committed");
    S.ReviewModePending = 1;
    CommitAction(0);
    check("review mode");
    ASSERT_TRUE(click(*M().CommandPreview));
    check("review mode, previewed");
    ASSERT_TRUE(click(*M().CommandReject));
    // Review mode is turned off again, then Easy Process is entered by ticking the box, picking a
    // file and typing a name, which must enable CommandSingleProcess.
    S.ReviewModePending = 0;
    CommitAction(0);
    ASSERT_TRUE(click(*M().CheckEasyProcess));
    ASSERT_TRUE(clickFile(*M().File2, "a.txt"));
    ASSERT_TRUE(type(*M().TextSingleProcessName, "z"));
    ASSERT_TRUE(M().CommandSingleProcess->EffectivelyEnabled());
    check("Easy Process ready");
    // Easy Process is left again before CommandRigidity opens a panel.
    ASSERT_TRUE(click(*M().CheckEasyProcess));
    ASSERT_TRUE(click(*M().CommandRigidity));
    check("a panel open");
}

// A box that offers only OK shows its Cancel as one that cannot be pressed.
TEST_F(ButtonPictures, TheMessageBoxShowsItsDisabledButtonDisabled) {
    ModalScript script;
    // Runs while the message box is open modally: Cancel must show face 2 with its label disabled
    // and OK face 0 with its label enabled; clicking OK then closes the box, and verifyDone
    // confirms it appeared.
    script.expect(kMessageBox, [](Form&) {
        auto& cancel = ctlAs<CommandButton>(kMessageBox, "CommandCancel");
        EXPECT_EQ(cancel.ShownPicture().id(), Id(2));
        EXPECT_FALSE(ctl(kMessageBox, "LabelCancel").EffectivelyEnabled());
        EXPECT_EQ(ctlAs<CommandButton>(kMessageBox, "CommandOK").ShownPicture().id(), Id(0));
        EXPECT_TRUE(ctl(kMessageBox, "LabelOK").EffectivelyEnabled());
        click(ctl(kMessageBox, "CommandOK"));
    });
    // The test takes MessageDriveNotReady as a box offering only OK.
    S.MessageKey = MessageId::MessageDriveNotReady;
    MessageShowWork();
    script.verifyDone();
}

TEST_F(ButtonPictures, PictureButtonsAreNamedByTheirFaces) {
    // Besides the two names checked directly, no control may lack a name with work open, in Easy
    // Process with a file picked, or after Help is clicked.
    OpenWork({"a.txt"});
    EXPECT_EQ(M().CommandSingleProcess->AccessibleName(), caption(*M().LabelSingleProcess));
    EXPECT_EQ(M().CommandInfoHide->AccessibleName(), "Hide");
    EXPECT_TRUE(unnamedControls(M()).isEmpty()) << unnamedControls(M()).join(", ").toStdString();
    ASSERT_TRUE(click(*M().CheckEasyProcess));
    ASSERT_TRUE(clickFile(*M().File2, "a.txt"));
    EXPECT_TRUE(unnamedControls(M()).isEmpty()) << unnamedControls(M()).join(", ").toStdString();
    ASSERT_TRUE(click(*M().CheckEasyProcess));
    ASSERT_TRUE(click(*M().CommandHelp));
    EXPECT_TRUE(unnamedControls(M()).isEmpty()) << unnamedControls(M()).join(", ").toStdString();
}

}  // namespace
}  // namespace qv::test
