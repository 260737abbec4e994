// The help window's layout. Controls on the window are placed in pixels, controls inside frames in
// twips.
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "forms/forms_fit.h"
#include "help/frm_main.h"
#include "help/pictures.h"
#include "platform/services.h"

namespace qv::help {

namespace {

// The rectangle that every FrameIntro element shares, in window pixels. Its left edge of 252
// starts just past the left-hand column of frames, which runs from 12 to 12 + 232 = 244.
// DesignPictureFrames also multiplies the width and height by kTwipsPerPixel to size the controls
// placed inside these frames.
constexpr int kIntroLeft = 252, kIntroTop = 40, kIntroWidth = 656, kIntroHeight = 440;

// Picture buttons, images and text boxes get their name for assistive tools here.
template <class T>
T* Named(T* c, const QString& name) {
    // The control is returned unchanged, so a call could be nested inside another expression; here
    // each call stands as its own statement.
    c->SetAccessibleName(name);
    return c;
}

// The container a row names, from the frame a design step is given.
QString In(const Control* c) {
    // Builds the container string the Place rows use. An element of a control array (Index() >= 0)
    // gets its index in parentheses, so FrameIntro element 3 gives "FrameIntro(3)", the same form
    // as literal containers like "FrameMain(2)". A control with a negative index gives its bare
    // name.
    return c->Index() >= 0 ? QStringLiteral("%1(%2)").arg(c->Name()).arg(c->Index()) : c->Name();
}

}  // namespace

// ScaleLayout has to follow both design steps: it rescales whatever is in Controls() at that
// moment and redraws the ImageIntro drawings that DesignPictureFrames creates.
void FrmMain::Design() {
    DesignWindow();
    DesignPictureFrames();
    ScaleLayout();
    WireMockups();
}

int FrmMain::U(int length) const {
    // Rounds to the nearest whole unit, with halves going away from zero. For example, with
    // layoutUnit_ at 1.25, 120 becomes 150 and 60 becomes 75; at 1.0 every length passes through
    // unchanged.
    return static_cast<int>(std::lround(length * layoutUnit_));
}

// The window is designed for a font of kDesignFontHeight pixels. A larger font grows the whole layout
// in step; a screen too small for the grown window takes the layout and the font down together. The
// layout is kept in design units (U) rather than rounded-down edges, and the font goes down in
// proportion to it.
void FrmMain::ScaleLayout() {
    // Until Loaded() is true nothing is measured or moved, and layoutUnit_ keeps its previous
    // value.
    if (!Loaded())
        return;
    const QFontMetricsF fm(FormFont(*this));
    // Because of the 1.0, grow is never below 1, so a small font never shrinks the design. It
    // takes the larger of the height ratio and the sample-width ratio. For example, a font 25%
    // taller than the design font whose sample is only 10% wider gives a grow of 1.25.
    const double grow = std::max({1.0, fm.height() / kDesignFontHeight,
                                  fm.horizontalAdvance(QLatin1String(kDesignSample)) / kDesignSampleWidth});
    // Reset so that U() is the identity until FitForm calls the scale callback; ScaleControls then
    // stores the factor it actually applies.
    layoutUnit_ = 1.0;
    // The layout does not follow a resize: the window keeps the size it is laid out for, so that no
    // frame is cut off at its edge (and the window manager offers no resize grips).
    FitForm(*this, {.place = HelpWindowPlace(),
                    .border = kWindowBorder,
                    .title = kWindowTitleBar,
                    .grow = grow,
                    .scale = [this](double k) { ScaleControls(k); },
                    .fontDown = FitRule::FontDown::InProportion,
                    .wholePixels = false});
    // The drawings fill their frames at the size the frames now have.
    for (Image* img : ImageIntro.items())
        img->SetPicture(FrameDrawing(img->Index(), img->Width() / kTwipsPerPixel,
                                     img->Height() / kTwipsPerPixel, FormFont(*this)));
}

// Multiplies each control's current geometry by k. A second call therefore compounds on the first
// rather than starting from the design sizes. Because layoutUnit_ keeps k, later U() calls, such
// as the arrow press offsets, use the same scale.
void FrmMain::ScaleControls(double k) {
    layoutUnit_ = k;
    // A control clear of its frame's right or bottom side stays clear: rounding may bring it onto
    // the side, and at a fractional display scale it would then hide that side.
    struct Clear {
        // The control inside a bordered frame whose clearance is being remembered.
        Control* held;
        // Whether the control's right or bottom edge stood inside the frame's room before scaling;
        // only a side that was clear is restored.
        bool right, bottom;
    };
    // Filled before anything moves, because the clearance before scaling can no longer be measured
    // afterwards.
    std::vector<Clear> clear;
    for (const auto& c : Controls()) {
        const auto* frame = dynamic_cast<const Frame*>(c->Container());
        // Only controls whose direct container is a bordered Frame are checked. Controls on the
        // window and in borderless frames (BorderStyle 0) are left as rounding puts them.
        if (!frame || frame->BorderStyle() == 0)
            continue;
        // adjusted(0, 0, -2, -2) pulls the room's right and bottom edges in by 2 pixels. A control
        // that reaches into that band therefore counts as touching the side.
        const QRect at = PlaceInContainer(*c), room = InsideOf(*frame).adjusted(0, 0, -2, -2);
        clear.push_back({c.get(), at.right() <= room.right(), at.bottom() <= room.bottom()});
    }
    // Left, top, width and height are rounded separately through U(). The right edge can therefore
    // land a unit past the scaled edge: with k = 1.5, left 3 and width 3 become 5 and 5 (4.5
    // rounds up), ending at 10 instead of 9. Line controls are not moved here.
    for (const auto& c : Controls())
        if (c->Kind() != ControlKind::Line)
            c->Move(U(c->Left()), U(c->Top()), U(c->Width()), U(c->Height()));
    // For a control that was clear before and is now past the room, the size shrinks so its last
    // pixel is the room's last. For example, at.left() 100 and room.right() 300 give width 300 -
    // 100 + 1 = 201, since QRect::right() is left + width - 1.
    for (const Clear& k : clear) {
        const QRect at = PlaceInContainer(*k.held);
        const QRect room = InsideOf(*k.held->Container()).adjusted(0, 0, -2, -2);
        const int width = k.right && at.right() > room.right() ? room.right() - at.left() + 1 : at.width();
        const int height =
            k.bottom && at.bottom() > room.bottom() ? room.bottom() - at.top() + 1 : at.height();
        // Move is called only when a size actually changed. The pixel sizes go back to twips
        // through kTwipsPerPixel because the held controls all sit inside frames; Left and Top are
        // kept as they are.
        if (width != at.width() || height != at.height())
            k.held->Move(k.held->Left(), k.held->Top(), width * kTwipsPerPixel, height * kTwipsPerPixel);
    }
    // The window's own size is scaled last, in pixels, and its position is kept.
    Move(Left(), Top(), U(Width()), U(Height()));
}

QPoint HelpWindowPlace() {
    System& sys = systemServices();
    // The screen size in twips picks the offset: below 10000 twips high, the top is 400 twips,
    // otherwise 700; below 13000 twips wide, the left is 400, otherwise 700.
    const int top = sys.ScreenHeightTwips() < 10000 ? 400 : 700;
    const int left = sys.ScreenWidthTwips() < 13000 ? 400 : 700;
    // Converted to pixels by integer division, which truncates any remainder.
    return {left / kTwipsPerPixel, top / kTwipsPerPixel};
}

void FrmMain::DesignWindow() {
    // The design size in pixels, placed at the origin; ScaleLayout later passes HelpWindowPlace()
    // to FitForm as the place.
    Move(0, 0, 920, 656);
    // Each row gives the pointer, name, container ("" for the window itself), then left, top,
    // width, height and an optional caption. On the window these numbers are pixels; array rows
    // add an index after the pointer.
    Place({
        {&PictureMain, "PictureMain", "", 880, 6, 24, 24},
        {&CommandTopic, "CommandTopic", "", 12, 6, 132, 30, "Show Topic"},
        {&CommandActivate, "CommandActivate", "", 156, 6, 180, 30},
        {&LabelParent, "LabelParent", "", 346, 12, 400, 20},
        {&CommandExit, "CommandExit", "", 760, 6, 110, 30, "Exit"},
        {&FrameTopic, "FrameTopic", "", 12, 40, 232, 300, "Topics"},
    });
    Named(PictureMain, QStringLiteral("Help window"));
    // Counts only the topics actually placed, so skipped slots leave no gap. Each listed topic
    // sits 370 twips below the previous one, starting at 300; the third listed topic, for example,
    // is at 300 + 2 * 370 = 1040.
    int row = 0;
    for (int i = 0; i < kTopicSlots; ++i) {
        if (!IsTopic(i))
            continue;
        const QString caption = QString::fromLatin1(TopicCaption(i));
        // Slot 0 is placed at its own spot above the list and hidden, and it does not advance row.
        if (i == 0) {
            Place({{&OptionTopic, i, "OptionTopic", "FrameTopic", 120, 240, 3200, 300, caption}});
            OptionTopic[i]->SetVisible(false);  // the start page: chosen when the list goes away
            continue;
        }
        Place({{&OptionTopic, i, "OptionTopic", "FrameTopic", 90, 300 + row * 370, 3360, 330, caption}});
        ++row;
    }
    // The topic list starts hidden.
    FrameTopic->SetVisible(false);
    // FrameHelp covers the same area as FrameTopic and FrameHide together: it runs from top 40 to
    // 388, while FrameTopic spans 40 to 340 and FrameHide 344 to 388.
    Place({
        {&FrameHide, "FrameHide", "", 12, 344, 232, 44},
        {&CommandHide, "CommandHide", "FrameHide", 0, 60, 3480, 480, "Hide Topic List"},
        {&FrameHelp, "FrameHelp", "", 12, 40, 232, 348, "Help On Help"},
        {&LabelHelpOnHelp, "LabelHelpOnHelp", "FrameHelp", 150, 300, 3180, 4800,
         QStringLiteral(
             "Show Topic opens the list of topics; the same button (then Hide Topic) closes it and "
             "brings back this start page.\n\n"
             "Back and Continue, at the right of the details below, walk a topic page by page. "
             "From the third page on, Restart Topic goes back to its first page.\n\n"
             "Activate starts Quorvan; it is there only when Quorvan was found.\n\n"
             "Exit, or closing the window, ends the help.")},
        {&FrameView, "FrameView", "", 12, 392, 232, 88},
        {&ImageUser, "ImageUser", "FrameView", 120, 180, 900, 1020},
        {&LabelGreeting, "LabelGreeting", "FrameView", 1140, 240, 2220, 960},
        {&FrameInfo, "FrameInfo", "", 12, 488, 896, 160},
        {&LabelInfo, "LabelInfo", "FrameInfo", 150, 270, 11000, 2000},
        {&FrameGo, "FrameGo", "FrameInfo", 11300, 240, 1950, 1050},
        {&ImageGoBack, "ImageGoBack", "FrameGo", 120, 150, 720, 600},
        {&ImageGoContinue, "ImageGoContinue", "FrameGo", 1080, 150, 720, 600},
        {&FrameRestart, "FrameRestart", "FrameInfo", 11300, 1400, 1950, 700},
        {&CommandRestart, "CommandRestart", "FrameRestart", 60, 60, 1830, 480, "Restart Topic"},
    });
    // Being borderless, FrameHide is skipped by ScaleControls' clearance check, so CommandHide is
    // not clipped to it. The same holds for FrameGo, FrameRestart, FrameInsert and FrameAuto.
    FrameHide->SetBorderStyle(0);
    FrameHide->SetVisible(false);
    LabelHelpOnHelp->SetWordWrap(true);
    FrameView->SetVisible(false);  // shown for a user with a name or a picture
    Named(ImageUser, QStringLiteral("User picture"));
    // The picture is stretched to whatever size the control ends up with after scaling.
    ImageUser->SetStretch(true);
    LabelGreeting->SetWordWrap(true);
    LabelInfo->SetWordWrap(true);
    // FrameGo and FrameRestart sit at x 11300 in FrameInfo's twips, to the right of LabelInfo,
    // which ends at 11150.
    FrameGo->SetBorderStyle(0);
    Named(ImageGoBack, QStringLiteral("Back"));
    Named(ImageGoContinue, QStringLiteral("Continue"));
    // The arrows take the size of their place, which follows the window's scale.
    ImageGoBack->SetStretch(true);
    ImageGoContinue->SetStretch(true);
    FrameGo->SetVisible(false);
    FrameRestart->SetBorderStyle(0);
    FrameRestart->SetVisible(false);

    // The handlers are attached only after every control they touch has been placed.
    CommandTopic->Click = [this] { CommandTopic_Click(); };
    CommandHide->Click = [this] { CommandHide_Click(); };
    for (OptionButton* o : OptionTopic.items()) {
        const int i = o->Index();
        // The element's own index is captured by value. Slots skipped by IsTopic therefore leave
        // no mismatch between a button and the topic it opens.
        o->Click = [this, i] { OptionTopic_Click(i); };
    }
    CommandRestart->Click = [this] { CommandRestart_Click(); };
    CommandActivate->Click = [this] { CommandActivate_Click(); };
    CommandExit->Click = [this] { CommandExit_Click(); };
    ImageGoBack->Click = [this] { ImageGoBack_Click(); };
    ImageGoContinue->Click = [this] { ImageGoContinue_Click(); };
    // The pressed faces; the released face comes back with the button.
    ImageGoBack->MouseDown = [this](int) {
        ImageGoBack->SetLeft(U(60));
        ImageGoBack->SetPicture(BackArrow(1));
    };
    ImageGoBack->MouseUp = [this](int) {
        ImageGoBack->SetLeft(U(120));
        // On release the arrow returns to 120, and its face is chosen by Enabled(): 0 when
        // enabled, 2 otherwise.
        ImageGoBack->SetPicture(BackArrow(ImageGoBack->Enabled() ? 0 : 2));
    };
    // Continue only swaps its face; unlike Back, it does not shift.
    ImageGoContinue->MouseDown = [this](int) { ImageGoContinue->SetPicture(ContinueArrow(1)); };
    ImageGoContinue->MouseUp = [this](int) {
        ImageGoContinue->SetPicture(ContinueArrow(ImageGoContinue->Enabled() ? 0 : 2));
    };
}

void FrmMain::DesignPictureFrames() {
    // The intro frame size converted to twips, the unit used for the controls placed inside the
    // frames.
    const int w = kIntroWidth * kTwipsPerPixel, h = kIntroHeight * kTwipsPerPixel;
    // All eleven frames, 0 through 10, share one rectangle and start hidden.
    for (int i = 0; i <= 10; ++i) {
        Place({{&FrameIntro, i, "FrameIntro", "", kIntroLeft, kIntroTop, kIntroWidth, kIntroHeight}});
        FrameIntro[i]->SetVisible(false);
    }
    // Frame 0: what the program needs.
    Place({{&LabelDepends, "LabelDepends", "FrameIntro(0)", 300, 360, w - 600, h - 600,
            QStringLiteral("Quorvan and QuorvanHelp need:\n\n"
                           "  - Linux with a graphical desktop (X11 or Wayland)\n"
                           "  - Qt 6 (QtCore, QtGui, QtWidgets, QtNetwork), version 6.2 or later\n"
                           "  - the C++ runtime of the system (libstdc++)\n"
                           "  - a screen of at least 767 by 567 pixels\n\n"
                           "The program folder holds:\n\n"
                           "  quorvan                the program\n"
                           "  Quorvan/Set.Kastrel    its settings file (made at the first close)\n"
                           "  Help/quorvanhelp       this help\n\n"
                           "Per-user settings: $XDG_CONFIG_HOME (usually ~/.config)")}});
    LabelDepends->SetWordWrap(true);
    // Frames 1, 2, 6 and 10: drawings.
    for (int i : {1, 2, 6, 10}) {
        // The drawing is inset 150 twips on the left and right, 270 at the top and 150 at the
        // bottom (270 + h - 420 = h - 150).
        Place({{&ImageIntro, i, "ImageIntro", In(FrameIntro[i]), 150, 270, w - 300, h - 420}});
        Image* img = ImageIntro[i];
        // The drawing is made at the screen's pixel density: it keeps its place, not its pixel count.
        img->SetStretch(true);
        // Each of the four drawing indices gets its own name: 1, 2 and 6 explicitly, and 10
        // through the final branch.
        Named(img, QStringLiteral("Picture: ") + (i == 1   ? QStringLiteral("Quorvan and QuorvanHelp")
                                                  : i == 2 ? QStringLiteral("main features")
                                                  : i == 6 ? QStringLiteral("Quorvan main window")
                                                           : QStringLiteral("Options frame")));
        // A screen reader reads what the drawing of the main window points out.
        if (i == 6) {
            // The labels are joined with "; ", and any line breaks inside them become spaces, so
            // the description reads as one line.
            QString parts = MainWindowDrawingLabels().join(QStringLiteral("; "));
            SetAccessibleDescription(*img, parts.replace(QLatin1Char('\n'), QLatin1Char(' ')));
        }
    }
    // Frame 3: two text labels.
    Place({
        {&LabelIntroMe, 0, "LabelIntroMe", "FrameIntro(3)", 300, 400, w - 600, 2600},
        {&LabelIntroMe, 1, "LabelIntroMe", "FrameIntro(3)", 300, 3200, w - 600, 3000},
    });
    // Both labels wrap within their w - 600 width.
    for (Label* l : LabelIntroMe.items()) l->SetWordWrap(true);
    // Frames 5, 7, 8 and 9 are filled by the helpers below. Nothing in this method places controls
    // in frame 4.
    DesignMainButtons(FrameIntro[5]);
    DesignCriteria(FrameIntro[7]);
    DesignPriority(FrameIntro[8]);
    DesignEasy(FrameIntro[9]);
}

void FrmMain::DesignMainButtons(Frame* host) {
    // Every control placed at this level uses the host's name, such as "FrameIntro(5)", as its
    // container.
    const QString in = In(host);
    const QStringList main = {QStringLiteral("File Selection"),
                              QStringLiteral("Action"),
                              QStringLiteral("Help"),
                              QStringLiteral("Run"),
                              QStringLiteral("Rename Criteria"),
                              QStringLiteral("Options"),
                              QStringLiteral("Quit")};
    // One width per caption in main, in the same order; the two lists must stay the same length.
    const int widths[] = {1560, 1080, 960, 960, 1740, 1200, 960};
    int left = 150;
    for (int i = 0; i < main.size(); ++i) {
        Place({{&CommandMain, i, "CommandMain", in, left, 300, widths[i], 450, main[i]}});
        // The buttons form one row with 90-twip gaps: the second starts at 150 + 1560 + 90 = 1800
        // and the third at 1800 + 1080 + 90 = 2970.
        left += widths[i] + 90;
    }
    // Only the first four captions (File Selection, Action, Help, Run) get a frame; all four share
    // one place and start hidden.
    for (int i = 0; i < 4; ++i) {
        Place({{&FrameMain, i, "FrameMain", in, 240, 840, 7000, 5500, main[i]}});
        FrameMain[i]->SetVisible(false);
    }
    // Must run before the naming loop at the end of this method, so that their named controls
    // receive the frame prefix.
    DesignSelection(FrameMain[0]);
    DesignAction(FrameMain[1]);

    // Quorvan's Help frame: its four buttons, then the two its note sends the user to.
    const QStringList help = {QStringLiteral("Help"),        QStringLiteral("Web Site"),
                              QStringLiteral("About"),       QStringLiteral("Cancel"),
                              QStringLiteral("Little Help"), QStringLiteral("Options")};
    // The six buttons stack 600 twips apart, from 400 down to 3400.
    for (int i = 0; i < help.size(); ++i)
        Place({{&CommandHelpOK, i, "CommandHelpOK", "FrameMain(2)", 300, 400 + i * 600, 2200, 480, help[i]}});
    Place({
        {&LabelHelpOption, "LabelHelpOption", "FrameMain(2)", 2800, 400, 3900, 900,
         "To view Little Help from start of the Program please press Options to set that option."},
        {&ComboRun, "ComboRun", "FrameMain(3)", 300, 400, 3000, 330},
        {&CommandRunOK, 0, "CommandRunOK", "FrameMain(3)", 300, 1000, 1250, 450, "OK"},
        {&CommandRunOK, 1, "CommandRunOK", "FrameMain(3)", 1700, 1000, 1250, 450, "Cancel"},
        {&LabelResetTitle, "LabelResetTitle", in, 7500, 870, 2200, 270, "Reset :"},
    });
    LabelHelpOption->SetWordWrap(true);
    // The combo box gets a fixed name and a single item.
    Named(ComboRun, QStringLiteral("Program to run"));
    ComboRun->AddItem(QStringLiteral("Plenvix"));
    const QStringList reset = {QStringLiteral("Selection"), QStringLiteral("Action"),
                               QStringLiteral("Criteria"), QStringLiteral("Options"),
                               QStringLiteral("Reset All")};
    // The Reset column runs from 1170 in steps of 420; the fifth button starts at 2850 and ends at
    // 3240, above the Job title at 3400.
    for (int i = 0; i < reset.size(); ++i)
        Place({{&CommandReset, i, "CommandReset", in, 7500, 1170 + i * 420, 2200, 390, reset[i]}});
    Place({{&LabelJobTitle, "LabelJobTitle", in, 7500, 3400, 2200, 270, "Job :"}});
    const QStringList job = {QStringLiteral("Preview"), QStringLiteral("Rename"), QStringLiteral("Cancel"),
                             QStringLiteral("Undo")};
    // The four job buttons start at 3700, 4120, 4540 and 4960.
    for (int i = 0; i < job.size(); ++i)
        Place({{&CommandJob, i, "CommandJob", in, 7500, 3700 + i * 420, 2200, 390, job[i]}});

    // Names a screen reader tells apart: "OK", "Cancel", "Help", "Options", "Action" and "Rename" recur
    // between the main buttons, the open frame, Reset and the job buttons. The Reset buttons go by
    // Quorvan's names for them; what a frame holds goes by the frame's caption first.
    const QStringList resetNames = {QStringLiteral("Reset File Selection"), QStringLiteral("Reset Action"),
                                    QStringLiteral("Reset Rename Criteria"), QStringLiteral("Reset Options"),
                                    QStringLiteral("Reset All")};
    // Replaces the Reset buttons' names; the list holds the same five entries as reset.
    for (int i = 0; i < resetNames.size(); ++i) Named(CommandReset[i], resetNames[i]);
    // For every control that is not a frame, label or line, this walks up its containers. The
    // first FrameMain element with index 0 to 3 prefixes the control's name with that frame's
    // caption, so a button in FrameMain(2) is announced as "Help: Cancel". Running this loop twice
    // would add the prefix twice.
    for (const auto& c : Controls()) {
        const ControlKind k = c->Kind();
        if (k == ControlKind::Frame || k == ControlKind::Label || k == ControlKind::Line)
            continue;
        for (const Control* in = c->Container(); in; in = in->Container()) {
            // The index check keeps main[] in range and restricts the prefix to the four main
            // frames.
            if (in->Name() == QLatin1String("FrameMain") && in->Index() >= 0 && in->Index() < 4) {
                Named(c.get(), main[in->Index()] + QStringLiteral(": ") + c->AccessibleName());
                break;
            }
        }
    }
}

void FrmMain::DesignSelection(Frame* host) {
    const QString in = In(host);
    const QStringList kinds = {QStringLiteral("Manual"), QStringLiteral("By Number"),
                               QStringLiteral("By String"), QStringLiteral("By Extension")};
    // The four options stack 360 twips apart, the last at 1410.
    for (int i = 0; i < kinds.size(); ++i)
        Place({{&OptionSelection, i, "OptionSelection", in, 150, 330 + i * 360, 2200, 330, kinds[i]}});
    Place({
        // Below the By Number and By String frames, which open beside the options.
        {&CheckSelectionKeep, "CheckSelectionKeep", in, 150, 2850, 3600, 330,
         "Select Files On Folder Change"},
        {&FrameSelectionMax, "FrameSelectionMax", in, 2600, 240, 2000, 760, "Maximum Limit"},
        {&TextSelectionMaxFile, "TextSelectionMaxFile", "FrameSelectionMax", 150, 300, 1200, 330},
        {&FrameSelectionSkip, "FrameSelectionSkip", in, 4750, 240, 2000, 760, "Files To Skip"},
        {&TextSelectionNumSkip, "TextSelectionNumSkip", "FrameSelectionSkip", 150, 300, 1200, 330},
        {&FrameSelectionNum, "FrameSelectionNum", in, 2600, 1100, 4150, 1600, "By Number"},
        {&OptionSelectionNum, 0, "OptionSelectionNum", "FrameSelectionNum", 150, 300, 2000, 330, "All Files"},
        {&OptionSelectionNum, 1, "OptionSelectionNum", "FrameSelectionNum", 150, 660, 2000, 330,
         "Number of Files"},
        {&TextSelectionNumFile, "TextSelectionNumFile", "FrameSelectionNum", 2250, 640, 1200, 330},
        {&LabelSelectionAsk, "LabelSelectionAsk", "FrameSelectionNum", 150, 1100, 3900, 300,
         "Please type the number of files to select"},
        {&FrameSelectionString, "FrameSelectionString", in, 2600, 1100, 4150, 1600},
        {&LabelSelectionString, "LabelSelectionString", "FrameSelectionString", 150, 150, 3000, 300,
         "This String"},
        {&TextSelectionString, "TextSelectionString", "FrameSelectionString", 150, 480, 3200, 330},
        {&CheckSelectionSensitive, "CheckSelectionSensitive", "FrameSelectionString", 150, 960, 2600, 330,
         "Case Sensitive"},
        {&CommandSelectionOK, 0, "CommandSelectionOK", in, 2600, 4700, 1250, 450, "OK"},
        {&CommandSelectionOK, 1, "CommandSelectionOK", in, 4000, 4700, 1250, 450, "Cancel"},
    });
    Named(TextSelectionMaxFile, QStringLiteral("Maximum Limit"));
    Named(TextSelectionNumSkip, QStringLiteral("Number of files to skip"));
    Named(TextSelectionNumFile, QStringLiteral("Number of files to select"));
    // Starts hidden.
    LabelSelectionAsk->SetVisible(false);
    Named(TextSelectionString, QStringLiteral("String or extension to select by"));
}

void FrmMain::DesignAction(Frame* host) {
    const QString in = In(host);
    const QStringList actions = {QStringLiteral("Rename"),
                                 QStringLiteral("Rename and Copy"),
                                 QStringLiteral("Copy and Rename the copies only"),
                                 QStringLiteral("Move and Rename"),
                                 QStringLiteral("Copy"),
                                 QStringLiteral("Move"),
                                 QStringLiteral("Delete"),
                                 QStringLiteral("Set Attributes")};
    // The eight actions stack 330 twips apart; the last starts at 2610 and ends at 2920, above
    // LabelActionMust at 3000.
    for (int i = 0; i < actions.size(); ++i)
        Place({{&OptionAction, i, "OptionAction", in, 150, 300 + i * 330, 3600, 310, actions[i]}});
    Place({{&FrameAttribute, "FrameAttribute", in, 3900, 200, 2900, 2350, "Attribute"}});
    const QStringList attrs = {QStringLiteral("Don't Change"), QStringLiteral("Normal"),
                               QStringLiteral("ReadOnly"),     QStringLiteral("Hidden"),
                               QStringLiteral("System"),       QStringLiteral("Archive")};
    // Six attribute options in FrameAttribute, using the same 330-twip step.
    for (int i = 0; i < attrs.size(); ++i)
        Place({{&OptionAttribute, i, "OptionAttribute", "FrameAttribute", 150, 300 + i * 330, 2600, 310,
                attrs[i]}});
    FrameAttribute->SetVisible(false);
    Place({
        {&LabelActionMust, "LabelActionMust", in, 150, 3000, 6700, 300},
        {&LabelActionOverwrite, "LabelActionOverwrite", in, 450, 3350, 6400, 560,
         "Overwrite Files In Destination While Copying. Please Remember Overwritten Files is not "
         "Recoverable."},
        {&CheckActionOverwrite, "CheckActionOverwrite", in, 150, 3380, 300, 300},
        {&LabelActionDelete, "LabelActionDelete", in, 150, 3350, 6700, 300,
         "Please Remember There Is No Undo Option Available For This."},
        {&CheckActionMode, "CheckActionMode", in, 150, 4100, 5000, 330,
         "Review Mode : No Final Action On Files"},
        {&CommandActionOK, 0, "CommandActionOK", in, 150, 4700, 2000, 450, "Set Destination"},
        {&CommandActionOK, 1, "CommandActionOK", in, 2300, 4700, 1250, 450, "OK"},
        {&CommandActionOK, 2, "CommandActionOK", in, 3700, 4700, 1250, 450, "Cancel"},
    });
    LabelActionMust->SetForeColor(0xC0);
    LabelActionOverwrite->SetWordWrap(true);
    Named(CheckActionOverwrite, QStringLiteral("Overwrite Files In Destination"));
    // All four start hidden. LabelActionDelete takes the same band, at top 3350, as the overwrite
    // check box and its label.
    for (Control* c : std::initializer_list<Control*>{LabelActionMust, LabelActionOverwrite,
                                                      CheckActionOverwrite, LabelActionDelete})
        c->SetVisible(false);
}

void FrmMain::DesignPriority(Frame* host) {
    const QString in = In(host);
    Place({
        {&ImagePriUser, "ImagePriUser", in, 300, 1800, 1800, 1800},
        // Element 5 (current priority) stands above the others.
        {&FramePriority, 5, "FramePriority", in, 2400, 300, 4000, 1300, "Current Priority"},
        {&LabelPriority, 0, "LabelPriority", "FramePriority(5)", 150, 500, 1200, 300, "Insert"},
        {&LabelPriority, 1, "LabelPriority", "FramePriority(5)", 1400, 500, 1200, 300, "Replace"},
        {&LabelPriority, 2, "LabelPriority", "FramePriority(5)", 2650, 500, 1200, 300, "Remove"},
    });
    Named(ImagePriUser, QStringLiteral("User picture"));
    ImagePriUser->SetStretch(true);
    // The current-priority frame starts hidden.
    FramePriority[5]->SetVisible(false);

    // Element 4 is the place with the view buttons put away; its Hide brings them back.
    const QStringList captions = {QStringLiteral("Priority, Choice and Info"), QStringLiteral("Set Priority"),
                                  QStringLiteral("Choice"), QStringLiteral("Little Help"), QString()};
    // Five frames, elements 0 to 4, share one place. Only element 0 starts visible, and element 4
    // has an empty caption.
    for (int i = 0; i < captions.size(); ++i) {
        Place({{&FramePriority, i, "FramePriority", in, 2400, 1680, 7000, 3700, captions[i]}});
        FramePriority[i]->SetVisible(i == 0);
    }
    const QStringList views = {QStringLiteral("Priority"), QStringLiteral("Choice"), QStringLiteral("Info")};
    // The view buttons are elements 1 to 3, stacked 600 apart in frame 0, with captions from
    // views[i - 1].
    for (int i = 1; i <= 3; ++i)
        Place({{&CommandView, i, "CommandView", "FramePriority(0)", 300, 400 + (i - 1) * 600, 2200, 480,
                views[i - 1]}});
    // Hide button 0 goes into frame 4, and buttons 1 to 3 go into the frame with the same index.
    // Frame 0, which holds the view buttons, therefore gets no Hide of its own.
    for (int i = 0; i <= 3; ++i)
        Place({{&CommandHideView, i, "CommandHideView", In(FramePriority[i == 0 ? 4 : i]), 5300, 400, 1400,
                450, "Hide"}});
    Place({
        {&LabelViewHidden, "LabelViewHidden", "FramePriority(4)", 300, 400, 4800, 900,
         "The Priority, Choice and Info buttons are put away. Hide brings them back."},
        {&ComboPriority, 0, "ComboPriority", "FramePriority(1)", 300, 400, 1800, 330},
        {&ComboPriority, 1, "ComboPriority", "FramePriority(1)", 300, 880, 1800, 330},
        {&ComboPriority, 2, "ComboPriority", "FramePriority(1)", 300, 1360, 1800, 330},
        {&CommandPriorityOK, 0, "CommandPriorityOK", "FramePriority(1)", 2400, 400, 1500, 450, "Default"},
        {&CommandPriorityOK, 1, "CommandPriorityOK", "FramePriority(1)", 2400, 960, 1500, 450, "OK"},
        {&LabelPriorityInfo1, "LabelPriorityInfo1", "FramePriority(1)", 300, 1950, 6400, 330,
         "The order differs from the default Insert, Replace, Remove."},
        {&LabelPriorityInfo2, "LabelPriorityInfo2", "FramePriority(1)", 300, 2330, 6400, 330,
         "Default puts the default order back."},
        {&LabelPriorityInfo3, "LabelPriorityInfo3", "FramePriority(1)", 300, 2710, 6400, 330,
         "Each of Insert, Replace and Remove must be chosen once."},
        {&LabelPriorityInfo4, "LabelPriorityInfo4", "FramePriority(1)", 300, 3090, 6400, 330,
         "Click OK to make this the current priority."},
        {&CommandChoice, 0, "CommandChoice", "FramePriority(2)", 300, 400, 2000, 480, "Nalvo"},
        {&CommandChoice, 1, "CommandChoice", "FramePriority(2)", 300, 1000, 2000, 480, "Pembrit"},
        {&ImageChoiceDefault, "ImageChoiceDefault", "FramePriority(2)", 2700, 400, 960, 960},
        {&LabelLittleHelp, "LabelLittleHelp", "FramePriority(3)", 300, 400, 4800, 3000,
         "Little Help :\n\nFiles are selected. Click Rename Criteria to set how the new names are made, then "
         "click Preview.\n\n(Quorvan writes here what to do next at every stage.)"},
    });
    LabelViewHidden->SetWordWrap(true);
    // Element indices 0 to 2 give the names Priority 1 to Priority 3.
    for (ComboBox* c : ComboPriority.items()) Named(c, QStringLiteral("Priority %1").arg(c->Index() + 1));
    // The four info lines start hidden.
    for (Label* l : {LabelPriorityInfo1, LabelPriorityInfo2, LabelPriorityInfo3, LabelPriorityInfo4})
        l->SetVisible(false);
    Named(ImageChoiceDefault, QStringLiteral("Default user picture"));
    // The picture is set, but the image starts hidden.
    ImageChoiceDefault->SetPicture(DefaultUserPicture());
    ImageChoiceDefault->SetVisible(false);
    LabelLittleHelp->SetWordWrap(true);
}

void FrmMain::DesignCriteria(Frame* host) {
    const QString in = In(host);
    // Each criterion in a frame of its own, as in Quorvan's dialog, so that its controls are read and
    // tabbed through together.
    Place({
        {&FrameInsert, "FrameInsert", in, 100, 200, 4800, 2560},
        {&FrameAuto, "FrameAuto", in, 4900, 200, 4850, 2560},
        {&CheckInsert, "CheckInsert", "FrameInsert", 50, 50, 1500, 330, "Insert"},
        {&ComboInsert, "ComboInsert", "FrameInsert", 50, 420, 3650, 330},
        {&FrameInsertThis, "FrameInsertThis", "FrameInsert", 50, 1200, 4500, 1300, "Insert This"},
        {&TextInsert, 0, "TextInsert", "FrameInsertThis", 150, 330, 4000, 330},
        {&TextInsert, 1, "TextInsert", "FrameInsert", 3800, 420, 600, 330},
        {&TextInsert, 2, "TextInsert", "FrameInsert", 3800, 420, 950, 330},
        {&LabelMaxInsert, "LabelMaxInsert", "FrameInsert", 50, 820, 1500, 300, "Max. 2 Digits"},
        {&LabelInsertHighDigit, "LabelInsertHighDigit", "FrameInsert", 1400, 820, 3350, 300,
         "Must be higher than 0. Digits only."},
        {&CheckInsertAddSpace, "CheckInsertAddSpace", "FrameInsertThis", 150, 760, 2200, 330,
         "Include Space"},

        {&LabelAutoTitle, "LabelAutoTitle", "FrameAuto", 50, 80, 800, 300, "Auto :"},
        {&OptionAuto, 0, "OptionAuto", "FrameAuto", 850, 50, 1200, 330, "No"},
        {&OptionAuto, 1, "OptionAuto", "FrameAuto", 2100, 50, 1200, 330, "Number"},
        {&OptionAuto, 2, "OptionAuto", "FrameAuto", 3350, 50, 1200, 330, "Letter"},
        {&ComboAuto, "ComboAuto", "FrameAuto", 50, 420, 3650, 330},
        {&FrameAutoStart, "FrameAutoStart", "FrameAuto", 50, 1200, 4700, 1300, "Start From"},
        {&LabelMaxAuto, "LabelMaxAuto", "FrameAuto", 50, 820, 1500, 300, "Max. 2 Digits"},
        {&LabelAutoHighDigit, "LabelAutoHighDigit", "FrameAuto", 1600, 820, 3200, 300,
         "Must be higher than 0. Digits only."},
        {&TextAuto, 0, "TextAuto", "FrameAutoStart", 150, 330, 1800, 330},
        {&TextAuto, 1, "TextAuto", "FrameAuto", 3800, 420, 600, 330},
        {&TextAuto, 2, "TextAuto", "FrameAuto", 3800, 420, 1000, 330},
        {&LabelAutoMaxLength, "LabelAutoMaxLength", "FrameAutoStart", 2100, 330, 2500, 300},
        {&LabelZeroAuto, "LabelZeroAuto", "FrameAutoStart", 150, 790, 1000, 300, "Zero Fill"},
        {&ComboZeroAuto, "ComboZeroAuto", "FrameAutoStart", 1200, 760, 800, 330},
        {&CheckAuto, "CheckAuto", "FrameAutoStart", 2200, 760, 2200, 330, "Small Letter"},

        {&FrameRen, "FrameRen", in, 150, 3900, 9540, 2550, "Rename Criteria :"},
    });
    // Borderless, as is FrameAuto, so ScaleControls does not clamp the controls inside them.
    Named(FrameInsert, QStringLiteral("Insert"));
    FrameInsert->SetBorderStyle(0);
    Named(FrameAuto, QStringLiteral("Auto"));
    FrameAuto->SetBorderStyle(0);
    Named(ComboInsert, QStringLiteral("Where to insert"));
    Named(TextInsert[0], QStringLiteral("Insert This"));
    Named(TextInsert[1], QStringLiteral("Number of characters"));
    Named(TextInsert[2], QStringLiteral("String"));
    Named(ComboAuto, QStringLiteral("Where to add"));
    Named(ComboZeroAuto, QStringLiteral("Zero Fill"));
    Named(TextAuto[0], QStringLiteral("Start From"));
    Named(TextAuto[1], QStringLiteral("Number of characters"));
    Named(TextAuto[2], QStringLiteral("String"));

    // Nine lines, 250 twips apart from 260. The last starts at 2260 and ends at 2510, inside
    // FrameRen's height of 2550.
    const QStringList lines = {QStringLiteral("Change Case :: No"),
                               QStringLiteral("Change Extension :: No"),
                               QStringLiteral("Change or Remove Space :: No"),
                               QStringLiteral("Handle all instance of a Char/Str :: No"),
                               QStringLiteral("Insert :: No"),
                               QStringLiteral("Replace :: No"),
                               QStringLiteral("Remove :: No"),
                               QStringLiteral("Auto Number or Letter :: No"),
                               QStringLiteral("Auto Number or Letter :: No")};
    for (int i = 0; i < lines.size(); ++i)
        Place({{&LabelRen, i, "LabelRen", "FrameRen", 150, 260 + i * 250, 9200, 250, lines[i]}});
    Place({
        {&CommandRenOK, 0, "CommandRenOK", in, 6900, 3250, 1250, 480, "OK"},
        {&CommandRenOK, 1, "CommandRenOK", in, 8300, 3250, 1250, 480, "Cancel"},
        {&LabelCriteriaOnly, "LabelCriteriaOnly", in, 150, 3350, 6500, 300,
         "Only Insert and Auto work in this mock-up."},
    });
}

void FrmMain::DesignEasy(Frame* host) {
    const QString in = In(host);
    Place({
        {&CheckEasyProcess, "CheckEasyProcess", in, 300, 330, 2500, 330, "Easy Process"},
        {&FrameEasy, 0, "FrameEasy", in, 300, 800, 3200, 2200, "Example Files"},
        {&FrameEasy, 1, "FrameEasy", in, 3700, 800, 5800, 2200, "New Name"},
        {&FrameEasy, 2, "FrameEasy", in, 300, 3200, 9200, 1200},
    });
    // All three frames start hidden; CheckEasyProcess stays visible.
    for (Frame* f : FrameEasy.items()) f->SetVisible(false);
    const QStringList files = {QStringLiteral("Quorvan.exe"), QStringLiteral("Plenvix.exe"),
                               QStringLiteral("QuorvanHelp.exe"), QStringLiteral("PlenvixHelp.exe")};
    // The example file names stack 430 twips apart in FrameEasy(0).
    for (int i = 0; i < files.size(); ++i)
        Place(
            {{&LabelEasyFile, i, "LabelEasyFile", "FrameEasy(0)", 200, 330 + i * 430, 2800, 400, files[i]}});
    Place({
        {&TextEasy, 0, "TextEasy", "FrameEasy(1)", 200, 420, 3800, 330},
        {&TextEasy, 1, "TextEasy", "FrameEasy(1)", 4300, 420, 1300, 330},
        {&LabelEasyDot, "LabelEasyDot", "FrameEasy(1)", 4080, 420, 200, 330, "."},
        {&CheckEasySpace, "CheckEasySpace", "FrameEasy(1)", 200, 960, 2500, 330, "Include Space"},
        {&LabelEasyReady, "LabelEasyReady", "FrameEasy(2)", 300, 420, 2500, 330, "Ready To Go"},
        {&CommandEasyOK, "CommandEasyOK", "FrameEasy(2)", 5000, 350, 1700, 480, "Rename"},
        {&CommandEasyCancel, "CommandEasyCancel", "FrameEasy(2)", 6900, 350, 1700, 480, "Cancel"},
    });
    Named(TextEasy[0], QStringLiteral("New name"));
    Named(TextEasy[1], QStringLiteral("New extension"));
    // The ready label gets its colour and starts hidden.
    LabelEasyReady->SetForeColor(0x8000);
    LabelEasyReady->SetVisible(false);
}

}  // namespace qv::help
