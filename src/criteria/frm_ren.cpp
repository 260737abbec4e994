/*
 * Builds and lays out the Set Rename Criteria dialog. Design creates every control through the
 * Design steps and hides what waits for a choice, then Arrange measures the window font into a
 * Grid, sizes three columns from the widest captions and lists, stacks each criterion's frame down
 * its column, optionally adds the Little Help frame, snaps frames to whole screen pixels and
 * places the footer. Positions inside frames are twips through At, while frames on the form itself
 * are moved in pixels. Form_Load places the window, fills the lists and restores their choices
 * from the shared state S, with S.CriteriaDialogLoading raised meanwhile.
 */
#include "criteria/frm_ren.h"

#include <QFontMetrics>
#include <algorithm>
#include <array>
#include <vector>

#include "core/little_help.h"
#include "core/state.h"
#include "criteria/lists.h"
#include "forms/forms_fit.h"
#include "platform/services.h"

namespace qv {

namespace {

// Inside a frame positions are in twips.
constexpr int T = kTwipsPerPixel;

// What shows only once a choice asks for it.
void HideAll(std::initializer_list<Control*> controls) {
    // Only visibility changes; the controls keep the places Arrange gives them, so showing one
    // later never moves anything.
    for (Control* c : controls) c->SetVisible(false);
}

// What the dialog is laid out from, read from the window's font when the form is designed:
// every size is the room a text needs at that font, so nothing is cut at a larger one.
struct Metrics {
    QFontMetrics fm;
    int line = 0;       // one line of text
    int edit = 0;       // a text box
    int combo = 0;      // a closed combo box
    int check = 0;      // a check box or option button
    int checkOver = 0;  // a check box beside its caption
    int radioOver = 0;  // an option button beside its caption
    int comboOver = 0;  // a combo box beside its entry
    int pad = 0;        // inside a frame's border
    int gap = 0;        // between neighbours

    // Sizes that depend on the widget style come from MeasureStyle; the rest are derived from the
    // font's line height.
    explicit Metrics(const QFont& font) : fm(font) {
        const StyleMetrics s = MeasureStyle(font);
        line = fm.height();
        edit = s.edit;
        combo = s.combo;
        check = s.check;
        checkOver = s.checkOver;
        radioOver = s.radioOver;
        comboOver = s.comboOver;
        // Padding is half a line and the gap a quarter, with floors for small fonts: a 16 px line
        // gives pad 8 and gap 4, a 6 px line gives pad 4 and gap 2.
        pad = std::max(4, line / 2);
        gap = std::max(2, line / 4);
    }

    // Two extra pixels keep a caption measured to its exact advance from being clipped.
    int text(const QString& s) const { return fm.horizontalAdvance(s) + 2; }
    int labelH() const { return line + 2; }
    int checkW(const QString& s) const { return text(s) + checkOver; }
    int radioW(const QString& s) const { return text(s) + radioOver; }
    // The list is as wide as its widest entry plus the room the closed combo needs for its button;
    // an empty list gives only that room.
    int comboW(const QStringList& items) const {
        int w = 0;
        for (const QString& s : items) w = std::max(w, text(s));
        return w + comboOver;
    }
    // A text box for n characters.
    int boxW(int n) const { return fm.averageCharWidth() * n + edit / 2; }
    // A frame's caption on its top border.
    int frameCaptionW(const QString& s) const { return 8 + fm.horizontalAdvance(s) + 6; }
};

// Places a control inside a frame: pixels in, twips out.
void At(Control* c, int x, int y, int w, int h) {
    // Every size given in pixels is multiplied by T, so callers must pass pixel values relative to
    // the frame.
    c->Move(x * T, y * T, w * T, h * T);
}

struct Item {
    Control* c;
    int w, h;
};

// Lays items left to right from x, wrapping onto a new row when the next would pass `right`; each
// row as high as its highest item, the others centred in it. Returns the bottom of the last row.
int Flow(std::initializer_list<Item> items, int x, int y, int right, int gap) {
    std::vector<std::vector<Item>> rows(1);
    int used = x;
    for (const Item& i : items) {
        // The first item of a row never wraps, so an item wider than the room still gets a row of
        // its own instead of an empty row.
        if (!rows.back().empty() && used + gap + i.w > right) {
            rows.emplace_back();
            used = x;
        }
        used += (rows.back().empty() ? 0 : gap) + i.w;
        rows.back().push_back(i);
    }
    for (const auto& row : rows) {
        int h = 0;
        for (const Item& i : row) h = std::max(h, i.h);
        int left = x;
        for (const Item& i : row) {
            // Shorter items are centred in the row: in a 22 px row a 16 px check box sits 3 px
            // down.
            At(i.c, left, y + (h - i.h) / 2, i.w, i.h);
            left += i.w + gap;
        }
        // Each row adds a trailing gap, which the return value takes back off.
        y += h + gap;
    }
    return y - gap;
}

}  // namespace

FrmRen::FrmRen() : Form(QStringLiteral("frmRen")) {}

// The order holds: the Design steps make every control before Arrange measures their captions, the
// layout and fit happen before accessible names and rules are set, and the click handlers are
// wired last, once every control exists.
void FrmRen::Design() {
    SetCaption(QStringLiteral("Set Rename Criteria"));
    DesignInsert();
    DesignAuto();
    DesignCase();
    DesignSpace();
    DesignHandle();
    DesignReplace();
    DesignRemove();
    DesignExtension();
    DesignFooter();
    DesignLittleHelp();
    // Where the load puts the dialog; a screen with too little room there takes it down to fit, with
    // room for the Little Help's lines, which it shows where it has to cover them on the main window.
    littleHelpInside_ = true;
    // This first layout includes the help frame, so the window is fitted at its tallest size.
    Arrange();
    System& sys = systemServices();
    // Screens narrower than 13000 twips or lower than 10000 twips get the smaller offset of 20 on
    // that axis instead of 40.
    FitForm(*this, {.place = QPoint(sys.ScreenWidthTwips() < 13000 ? 20 : 40,
                                    sys.ScreenHeightTwips() < 10000 ? 20 : 40),
                    .arrange = [this] { Arrange(); }});
    // The flag is true and the frame visible at this point, so this call does not return early and
    // Arrange runs again without the help frame.
    ShowLittleHelpInside(false);
    Describe();
    WireRules();

    CheckCase->Click = [this] { CheckCase_Click(); };
    // Each option's lambda captures its own button, so the handler receives that button's index
    // within the group.
    for (OptionButton* o : OptionCase.items()) o->Click = [this, o] { OptionCase_Click(o->Index()); };
    ComboCase->Click = [this] { ComboCase_Click(); };
    CheckExt->Click = [this] { CheckExt_Click(); };
    CheckSpace->Click = [this] { CheckSpace_Click(); };
    for (OptionButton* o : OptionSpace.items()) o->Click = [this, o] { OptionSpace_Click(o->Index()); };
    CheckHandle->Click = [this] { CheckHandle_Click(); };
    for (OptionButton* o : OptionHandle.items()) o->Click = [this, o] { OptionHandle_Click(o->Index()); };
    CheckInsert->Click = [this] { CheckInsert_Click(); };
    CheckReplace->Click = [this] { CheckReplace_Click(); };
    CheckRemove->Click = [this] { CheckRemove_Click(); };
    ComboInsert->Click = [this] { ComboInsert_Click(); };
    ComboReplace->Click = [this] { ComboReplace_Click(); };
    ComboRemove->Click = [this] { ComboRemove_Click(); };
    for (OptionButton* o : OptionAuto.items()) o->Click = [this, o] { OptionAuto_Click(o->Index()); };
    ComboAutoPlace->Click = [this] { ComboAutoPlace_Click(); };
    ComboAutoZeroFill->Click = [this] { ComboAutoZeroFill_Click(); };
    CheckAutoLetter->Click = [this] { CheckAutoLetter_Click(); };
    CommandOK->Click = [this] { CommandOK_Click(); };
    CommandCancel->Click = [this] { CommandCancel_Click(); };
    CommandCancel->SetCancel(true);
    // No typing into the lists: a typed key would change the choice.
    for (ComboBox* c : {ComboCase, ComboInsert, ComboReplace, ComboRemove, ComboAutoPlace, ComboAutoZeroFill})
        c->KeyPress = [](int& keyAscii) { keyAscii = 0; };
}

// The rows name each control and what holds it; Arrange places them from the font once all are made.
void FrmRen::DesignCase() {
    // A row names the member to fill, the control's name, its container ("" for the form) and an
    // optional caption; option groups add the element's index.
    Place({
        {&FrameCase, "FrameCase", ""},
        {&CheckCase, "CheckCase", "FrameCase", "Case : Change"},
        {&FrameCaseOption, "FrameCaseOption", "FrameCase"},
        {&OptionCase, 0, "OptionCase", "FrameCaseOption", "File Name"},
        {&OptionCase, 1, "OptionCase", "FrameCaseOption", "First Letter"},
        {&OptionCase, 2, "OptionCase", "FrameCaseOption", "First Letter of all Words"},
        {&FrameCaseSelect, "FrameCaseSelect", "FrameCase"},
        {&LabelCaseChangeTo, "LabelCaseChangeTo", "FrameCaseSelect", "Change To :"},
        {&ComboCase, "ComboCase", "FrameCaseSelect"},
    });
    // These two frames only group controls and draw no border; AlignFrames only ever moves
    // borderless frames outward.
    FrameCaseOption->SetBorderStyle(0);
    FrameCaseSelect->SetBorderStyle(0);
    HideAll({FrameCaseOption, FrameCaseSelect});
}

void FrmRen::DesignExtension() {
    Place({
        {&FrameExt, "FrameExt", ""},
        {&CheckExt, "CheckExt", "FrameExt", "Extension : Change"},
        {&LabelExt, "LabelExt", "FrameExt", "New Extension :"},
        {&TextExt, "TextExt", "FrameExt"},
        {&LabelMaxExt, "LabelMaxExt", "FrameExt", "Max 7 Char."},
    });
    // The seven-character limit matches the "Max 7 Char." label and the seven-character width
    // ArrangeExtension gives the box.
    TextExt->SetMaxLength(7);
    HideAll({LabelExt, TextExt, LabelMaxExt});
}

void FrmRen::DesignSpace() {
    Place({
        {&FrameSpace, "FrameSpace", ""},
        {&CheckSpace, "CheckSpace", "FrameSpace", "Space : Remove || Replace"},
        {&OptionSpace, 0, "OptionSpace", "FrameSpace", "Remove"},
        {&OptionSpace, 1, "OptionSpace", "FrameSpace", "Replace with :"},
        {&FrameSpaceReplace, "FrameSpaceReplace", "FrameSpace"},
        {&TextSpaceWith, "TextSpaceWith", "FrameSpaceReplace"},
        {&LabelMaxSpace, "LabelMaxSpace", "FrameSpaceReplace", "Max. 8 Chars."},
        {&CheckSpaceAddSpace, "CheckSpaceAddSpace", "FrameSpaceReplace", "Include Space"},
    });
    FrameSpaceReplace->SetBorderStyle(0);
    // Eight characters here, matching LabelMaxSpace and the boxW(8) width in ArrangeSpace.
    TextSpaceWith->SetMaxLength(8);
    // Only the check box stays visible until a choice shows the options and the replace group.
    HideAll({OptionSpace[0], OptionSpace[1], FrameSpaceReplace});
}

void FrmRen::DesignHandle() {
    Place({
        {&FrameHandle, "FrameHandle", ""},
        {&FrameSpChar, "FrameSpChar", "FrameHandle"},
        {&CheckHandle, "CheckHandle", "FrameSpChar"},
        {&LabelSpThisChar, "LabelSpThisChar", "FrameSpChar", "Handle All Instances"},
        {&LabelSpThisChar2, "LabelSpThisChar2", "FrameSpChar", "of this Character or String :"},
        {&TextHandleThis, "TextHandleThis", "FrameSpChar"},
        {&FrameSpChangeTo, "FrameSpChangeTo", "FrameHandle"},
        {&OptionHandle, 0, "OptionHandle", "FrameSpChangeTo", "Remove"},
        {&OptionHandle, 1, "OptionHandle", "FrameSpChangeTo", "Change as Space"},
        {&OptionHandle, 2, "OptionHandle", "FrameSpChangeTo", "Replace with :"},
        {&TextHandleWith, "TextHandleWith", "FrameSpChangeTo"},
        {&LabelMaxHandle, "LabelMaxHandle", "FrameSpChangeTo", "Max. 8 Chars."},
        {&CheckHandleAddSpace, "CheckHandleAddSpace", "FrameSpChangeTo", "IncludeSpace"},
    });
    // The outer frame is borderless; the two frames inside it draw the visible borders for the
    // character and for what it changes to.
    FrameHandle->SetBorderStyle(0);
    TextHandleWith->SetMaxLength(8);
    // The check box and its two labels stay visible, so the criterion can always be switched on.
    HideAll({TextHandleThis, FrameSpChangeTo, TextHandleWith, LabelMaxHandle, CheckHandleAddSpace});
}

void FrmRen::DesignInsert() {
    Place({
        {&FrameInsert, "FrameInsert", ""},
        {&CheckInsert, "CheckInsert", "FrameInsert"},
        {&LabelInsert, "LabelInsert", "FrameInsert", "Insert :"},
        {&ComboInsert, "ComboInsert", "FrameInsert"},
        {&TextInsertAfterNumChar, "TextInsertAfterNumChar", "FrameInsert"},
        {&TextInsertAfterString, "TextInsertAfterString", "FrameInsert"},
        {&LabelMaxInsert, "LabelMaxInsert", "FrameInsert", "Max. 2 Digits"},
        {&LabelInsertHighDigit, "LabelInsertHighDigit", "FrameInsert", "Must be higher than 0 (zero)"},
        {&FrameInsertThis, "FrameInsertThis", "FrameInsert", "Insert This"},
        {&TextInsertThis, "TextInsertThis", "FrameInsertThis"},
        {&CheckInsertAddSpace, "CheckInsertAddSpace", "FrameInsertThis", "Include Space"},
    });
    // Two digits, as the "Max. 2 Digits" label says, which is also why the count box is only three
    // characters wide.
    TextInsertAfterNumChar->SetMaxLength(2);
    HideAll({ComboInsert, TextInsertAfterNumChar, TextInsertAfterString, LabelMaxInsert, LabelInsertHighDigit,
             FrameInsertThis});
}

void FrmRen::DesignReplace() {
    Place({
        {&FrameReplace, "FrameReplace", ""},
        {&CheckReplace, "CheckReplace", "FrameReplace"},
        {&LabelReplace, "LabelReplace", "FrameReplace", "Replace :"},
        {&ComboReplace, "ComboReplace", "FrameReplace"},
        {&TextReplaceString, "TextReplaceString", "FrameReplace"},
        {&TextReplaceAfterNumChar, "TextReplaceAfterNumChar", "FrameReplace"},
        {&TextReplaceAfterString, "TextReplaceAfterString", "FrameReplace"},
        {&TextReplaceCharAfterNumChar, "TextReplaceCharAfterNumChar", "FrameReplace"},
        {&TextReplaceCharAfterString, "TextReplaceCharAfterString", "FrameReplace"},
        {&LabelMaxReplace, "LabelMaxReplace", "FrameReplace", "Max. 2 Digits"},
        {&LabelReplaceHighDigit, "LabelReplaceHighDigit", "FrameReplace", "Must be higher than 0 (zero)"},
        {&FrameReplaceNumChar, "FrameReplaceNumChar", "FrameReplace", "Number of Character"},
        {&TextReplaceNumChar, "TextReplaceNumChar", "FrameReplaceNumChar"},
        {&LabelReplaceNumChar, "LabelReplaceNumChar", "FrameReplaceNumChar", "To Replace"},
        {&FrameReplaceWith, "FrameReplaceWith", "FrameReplace", "Replace With This"},
        {&TextReplaceWith, "TextReplaceWith", "FrameReplaceWith"},
        {&CheckReplaceAddSpace, "CheckReplaceAddSpace", "FrameReplaceWith", "Include Space"},
    });
    // Each count box takes at most two digits; the string boxes have no limit set here.
    for (TextBox* b : {TextReplaceAfterNumChar, TextReplaceCharAfterNumChar, TextReplaceNumChar})
        b->SetMaxLength(2);
    HideAll({ComboReplace, TextReplaceString, TextReplaceAfterNumChar, TextReplaceAfterString,
             TextReplaceCharAfterNumChar, TextReplaceCharAfterString, LabelMaxReplace, LabelReplaceHighDigit,
             FrameReplaceNumChar, FrameReplaceWith});
}

void FrmRen::DesignRemove() {
    Place({
        {&FrameRemove, "FrameRemove", ""},
        {&CheckRemove, "CheckRemove", "FrameRemove"},
        {&LabelRemove, "LabelRemove", "FrameRemove", "Remove :"},
        {&ComboRemove, "ComboRemove", "FrameRemove"},
        {&TextRemoveString, "TextRemoveString", "FrameRemove"},
        {&TextRemoveAfterNumChar, "TextRemoveAfterNumChar", "FrameRemove"},
        {&TextRemoveAfterString, "TextRemoveAfterString", "FrameRemove"},
        {&TextRemoveCharAfterNumChar, "TextRemoveCharAfterNumChar", "FrameRemove"},
        {&TextRemoveCharAfterString, "TextRemoveCharAfterString", "FrameRemove"},
        {&LabelMaxRemove, "LabelMaxRemove", "FrameRemove", "Max. 2 Digits"},
        {&LabelRemoveHighDigit, "LabelRemoveHighDigit", "FrameRemove", "Must be higher than 0 (zero)"},
        {&FrameRemoveNumChar, "FrameRemoveNumChar", "FrameRemove", "Number of Character"},
        {&TextRemoveNumChar, "TextRemoveNumChar", "FrameRemoveNumChar"},
        {&LabelRemoveNumChar, "LabelRemoveNumChar", "FrameRemoveNumChar", "To Remove"},
    });
    for (TextBox* b : {TextRemoveAfterNumChar, TextRemoveCharAfterNumChar, TextRemoveNumChar})
        b->SetMaxLength(2);
    HideAll({ComboRemove, TextRemoveString, TextRemoveAfterNumChar, TextRemoveAfterString,
             TextRemoveCharAfterNumChar, TextRemoveCharAfterString, LabelMaxRemove, LabelRemoveHighDigit,
             FrameRemoveNumChar});
}

void FrmRen::DesignAuto() {
    Place({
        {&FrameAuto, "FrameAuto", ""},
        {&LabelAuto, "LabelAuto", "FrameAuto", "Auto :"},
        {&OptionAuto, 0, "OptionAuto", "FrameAuto", "No"},
        {&OptionAuto, 1, "OptionAuto", "FrameAuto", "Number"},
        {&OptionAuto, 2, "OptionAuto", "FrameAuto", "Letter"},
        {&ComboAutoPlace, "ComboAutoPlace", "FrameAuto"},
        {&TextAutoAfterNumChar, "TextAutoAfterNumChar", "FrameAuto"},
        {&TextAutoAfterString, "TextAutoAfterString", "FrameAuto"},
        {&LabelMaxAuto, "LabelMaxAuto", "FrameAuto", "Max. 2 Digits"},
        {&LabelAutoHighDigit, "LabelAutoHighDigit", "FrameAuto", "Must be higher than 0 (zero)"},
        {&FrameAutoStart, "FrameAutoStart", "FrameAuto"},
        {&TextAutoStart, "TextAutoStart", "FrameAutoStart"},
        {&LabelAutoMaxLength, "LabelAutoMaxLength", "FrameAutoStart"},
        {&LabelAutoZeroFill, "LabelAutoZeroFill", "FrameAuto", "Zero Fill"},
        {&ComboAutoZeroFill, "ComboAutoZeroFill", "FrameAuto"},
        {&CheckAutoLetter, "CheckAutoLetter", "FrameAuto", "Small Letter"},
    });
    TextAutoAfterNumChar->SetMaxLength(2);
    // Only the label and the three options show at first; everything else waits for a type to be
    // chosen.
    HideAll({ComboAutoPlace, TextAutoAfterNumChar, TextAutoAfterString, LabelMaxAuto, LabelAutoHighDigit,
             FrameAutoStart, LabelAutoZeroFill, ComboAutoZeroFill, CheckAutoLetter});
}

void FrmRen::DesignFooter() {
    Place({
        {&LabelFooter1, "LabelFooter1", "", "For the settings to take effect"},
        {&LabelFooter2, "LabelFooter2", "", "Must Press  OK"},
        {&CommandOK, "CommandOK", "", "OK"},
        {&CommandCancel, "CommandCancel", "", "Cancel"},
    });
}

void FrmRen::DesignLittleHelp() {
    Place({
        {&FrameLittleHelp, "FrameLittleHelp", "", "Little Help"},
        {&LabelLittleHelp, "LabelLittleHelp", "FrameLittleHelp"},
    });
    // The help lines are joined with CR LF into one wrapped caption, so ArrangeLittleHelp can
    // measure its height at any width.
    const std::array<QString, 4> lines = CriteriaDialogHelpLines();
    LabelLittleHelp->SetCaption(QStringList(lines.begin(), lines.end()).join(QStringLiteral("\r\n")));
    LabelLittleHelp->SetWordWrap(true);
    // Arrange sets this frame's visibility from littleHelpInside_; hiding it here keeps it out of
    // sight until then.
    FrameLittleHelp->SetVisible(false);
}

void FrmRen::ShowLittleHelpInside(bool inside) {
    // The early return needs both the flag and the frame's visibility to match, so a frame left
    // out of step with the flag still gets laid out again.
    if (inside == littleHelpInside_ && FrameLittleHelp->Visible() == inside)
        return;
    littleHelpInside_ = inside;
    // The help frame changes the window height, so the whole layout is recomputed instead of only
    // toggling visibility.
    Arrange();
}

// What every step of Arrange measures by: the font's sizes, the columns and the ways a criterion's
// frame is filled.
struct FrmRen::Grid {
    // All sizes derive from the font passed in, so a new Grid is built for every Arrange.
    explicit Grid(const QFont& font) : m(font) {}

    // m must stay the first member: the constants below are initialised from it in declaration
    // order.
    const Metrics m;
    const int p = m.pad, g = m.gap;
    // The count boxes are sized for three characters, enough for the two digits they accept.
    const int count = m.boxW(3);
    const int indent = 2 * g;  // the place boxes sit a little in from the list they follow
    // Lowers a label so it is centred on a text box: a 22 px box and an 18 px label give a drop of
    // 2.
    const int labelDrop = (m.edit - m.labelH()) / 2;
    const int margin = 8;
    // The start box's limit for a number and for letters: its label has room for either.
    const QString autoLimits[2] = {QStringLiteral("Maximum 5 Digits."), QStringLiteral("Maximum 3 Letters.")};
    // Set once the widest rows are known: the columns' inner widths, the frames' widths, the columns'
    // left edges and the window's width.
    int listCol = 0, sideCol = 0;
    int frameW = 0, sideW = 0;
    int colA = 0, colB = 0, colC = 0;
    int width = 0;

    // Example with list 200, side 180 and pad 8: frameW 216, colA 8, colB 232, colC 456, sideW 196
    // and width 660.
    void SetColumns(int list, int side) {
        listCol = list;
        sideCol = side;
        // Both left columns share frameW, so ListColumnWidth must fit the widest content of either
        // column.
        frameW = listCol + 2 * p;
        colA = margin;
        colB = colA + frameW + margin;
        colC = colB + frameW + margin;
        sideW = sideCol + 2 * p;
        width = colC + sideW + margin;
    }

    // The criterion's switch and its name, then its list.
    int head(CheckBox* check, Label* name, ComboBox* list, int y) const {
        At(check, p, y, m.check, m.check);
        At(name, p + m.check + g, y + (m.check - m.labelH()) / 2, m.text(name->Caption()), m.labelH());
        y += m.check + g;
        At(list, p, y, listCol, m.combo);
        return y + m.combo + g;
    }
    // The place boxes on one spot, the count limit beside them and the rule under them.
    int place(std::initializer_list<TextBox*> counts, std::initializer_list<TextBox*> strings, Label* max,
              Label* high, int y) const {
        // Every count box lands on the same spot, and so does every string box, since only one of
        // them shows for a given choice.
        for (TextBox* b : counts) At(b, p + indent, y, count, m.edit);
        for (TextBox* b : strings) At(b, p + indent, y, listCol - indent, m.edit);
        // The limit label is placed beside the count box's width even when a string box is
        // showing.
        At(max, p + indent + count + g, y + labelDrop, m.text(max->Caption()), m.labelH());
        y += m.edit + g;
        At(high, p + indent, y, m.text(high->Caption()), m.labelH());
        return y + m.labelH() + g;
    }
    // A captioned frame with a text box and its include-space box.
    int textFrame(Frame* f, TextBox* box, CheckBox* space, int y) const {
        // The box and check box are placed inside the frame, below its caption line, while the
        // frame itself is placed at y in the criterion's frame.
        At(box, p, m.line, listCol - 2 * p, m.edit);
        At(space, p, m.line + m.edit + g, m.checkW(space->Caption()), m.check);
        // The frame's height is the caption line, the box, a gap, the check box and the bottom
        // padding.
        const int h = m.line + m.edit + g + m.check + p;
        At(f, p, y, listCol, h);
        return y + h + g;
    }
    // A captioned frame with a count box and its label.
    int countFrame(Frame* f, TextBox* box, Label* label, int y) const {
        At(box, p, m.line, count, m.edit);
        At(label, p + count + g, m.line + labelDrop, m.text(label->Caption()), m.labelH());
        // No gap follows the box, so the frame ends one padding below it.
        const int h = m.line + m.edit + p;
        At(f, p, y, listCol, h);
        return y + h + g;
    }
};

// Three columns of frames as the criteria are read: Insert and Replace; Auto, Remove and Extension;
// Case, Space and the handled character; OK and Cancel below. Each box a choice shows lies in the
// room kept for it, so a frame never grows or covers another whatever is ticked; boxes that stand
// for one another (an N or a string for the same place) share one spot.
void FrmRen::Arrange() {
    // Column widths are taken before any frame is placed, since every step needs them and they
    // depend on captions set in Design.
    Grid grid(FormFont(*this));
    grid.SetColumns(ListColumnWidth(grid), SideColumnWidth(grid));
    const int margin = grid.margin;

    // Each column starts at the margin and stacks its frames with a margin between them; each
    // Arrange step returns the bottom of the frame it placed.
    int bottomA = ArrangeInsert(grid, margin);
    bottomA = ArrangeReplace(grid, bottomA + margin);

    int bottomB = ArrangeAuto(grid, margin);
    bottomB = ArrangeRemove(grid, bottomB + margin);
    bottomB = ArrangeExtension(grid, bottomB + margin);

    int bottomC = ArrangeCase(grid, margin);
    bottomC = ArrangeSpace(grid, bottomC + margin);
    bottomC = ArrangeHandle(grid, bottomC + margin);

    // The help frame and the footer start below the tallest column.
    const int plainTop = std::max({bottomA, bottomB, bottomC}) + margin;
    const int top = ArrangeLittleHelp(grid, plainTop);
    // Alignment runs once every frame has its place and before the footer, which holds no frames.
    AlignFrames();
    const int height = ArrangeFooter(grid, top);
    // The height without the help frame: if the help took plainTop 400 down to 480, plainHeight_
    // is 80 less than the window.
    plainHeight_ = height - (top - plainTop);
    FixSize(grid.width, height);
}

// The inner width of the first two columns: the widest list or row their frames hold.
int FrmRen::ListColumnWidth(const Grid& grid) const {
    // Each candidate below is a row as its Arrange step lays it out; the result is the widest of
    // them.
    const Metrics& m = grid.m;
    const int p = grid.p, g = grid.g, count = grid.count, indent = grid.indent;
    const QString autoCaptions[] = {QStringLiteral("Start From This Number :"),
                                    QStringLiteral("Start From These Letters :")};
    const auto& autoLimits = grid.autoLimits;
    // The four lists that fill the width of their frames set the starting width.
    int listCol = std::max({m.comboW(criteria::InsertPlaces()), m.comboW(criteria::ReplaceKinds()),
                            m.comboW(criteria::RemoveKinds()), m.comboW(criteria::AutoPlaces())});
    // The Auto row holds its label and three option buttons, with three gaps between them.
    listCol = std::max(listCol, m.text(LabelAuto->Caption()) + m.radioW(QStringLiteral("No")) +
                                    m.radioW(QStringLiteral("Number")) + m.radioW(QStringLiteral("Letter")) +
                                    3 * g);
    listCol = std::max(listCol, indent + count + g + m.text(LabelMaxInsert->Caption()));
    listCol = std::max(listCol, indent + m.text(LabelInsertHighDigit->Caption()));
    // Both captions of the start frame and both limits are measured, because the same frame and
    // label show either one.
    for (int i = 0; i < 2; ++i) {
        listCol = std::max(listCol, m.frameCaptionW(autoCaptions[i]) + 2 * p);
        listCol = std::max(listCol, 2 * p + m.boxW(5) + g + m.text(autoLimits[i]));
    }
    listCol = std::max(listCol, m.frameCaptionW(FrameReplaceNumChar->Caption()) + 2 * p);
    listCol = std::max(listCol, 2 * p + count + g + m.text(LabelReplaceNumChar->Caption()));
    listCol = std::max(listCol, m.text(LabelAutoZeroFill->Caption()) + g + m.comboW(criteria::ZeroFills()));
    listCol = std::max(listCol, m.checkW(CheckAutoLetter->Caption()));
    listCol = std::max(listCol, m.checkW(CheckExt->Caption()));
    // The extension row holds the label, then the wider of the seven-character box and the limit
    // label that sits under it.
    listCol = std::max(listCol,
                       m.text(LabelExt->Caption()) + g + std::max(m.boxW(7), m.text(LabelMaxExt->Caption())));
    return listCol;
}

// The inner width of the third column, likewise: Case, Space and the handled character.
int FrmRen::SideColumnWidth(const Grid& grid) const {
    // The third column holds every row of the Case, Space and handled-character frames, so each of
    // their captions is measured here.
    const Metrics& m = grid.m;
    const int g = grid.g;
    int sideCol = 0;
    for (const QString& s : {CheckCase->Caption(), CheckSpace->Caption(), CheckSpaceAddSpace->Caption(),
                             CheckHandleAddSpace->Caption()})
        sideCol = std::max(sideCol, m.checkW(s));
    for (OptionButton* o : OptionCase.items()) sideCol = std::max(sideCol, m.radioW(o->Caption()));
    for (OptionButton* o : OptionHandle.items()) sideCol = std::max(sideCol, m.radioW(o->Caption()));
    sideCol = std::max(sideCol, m.text(LabelCaseChangeTo->Caption()) + g + m.comboW(criteria::CaseChoices()));
    sideCol = std::max(sideCol, m.boxW(8) + g + m.text(LabelMaxSpace->Caption()));
    // The same row ArrangeHandle lays out: check box, gap and the first label.
    sideCol = std::max(sideCol, m.check + g + m.text(LabelSpThisChar->Caption()));
    sideCol = std::max(sideCol, m.text(LabelSpThisChar2->Caption()));
    return sideCol;
}

int FrmRen::ArrangeInsert(const Grid& grid, int top) {
    const int p = grid.p, g = grid.g;
    // The head starts at the padding, in the frame's own coordinates; top only places the frame
    // itself.
    int y = grid.head(CheckInsert, LabelInsert, ComboInsert, p);
    y = grid.place({TextInsertAfterNumChar}, {TextInsertAfterString}, LabelMaxInsert, LabelInsertHighDigit,
                   y);
    y = grid.textFrame(FrameInsertThis, TextInsertThis, CheckInsertAddSpace, y);
    // The frame is moved in pixels on the form; the last step's trailing gap is swapped for the
    // bottom padding.
    FrameInsert->Move(grid.colA, top, grid.frameW, y - g + p);
    return FrameInsert->Top() + FrameInsert->Height();
}

int FrmRen::ArrangeReplace(const Grid& grid, int top) {
    const int p = grid.p, g = grid.g;
    int y = grid.head(CheckReplace, LabelReplace, ComboReplace, p);
    // Two count boxes and three string boxes share the one place spot.
    y = grid.place({TextReplaceAfterNumChar, TextReplaceCharAfterNumChar},
                   {TextReplaceString, TextReplaceAfterString, TextReplaceCharAfterString}, LabelMaxReplace,
                   LabelReplaceHighDigit, y);
    y = grid.countFrame(FrameReplaceNumChar, TextReplaceNumChar, LabelReplaceNumChar, y);
    y = grid.textFrame(FrameReplaceWith, TextReplaceWith, CheckReplaceAddSpace, y);
    FrameReplace->Move(grid.colA, top, grid.frameW, y - g + p);
    return FrameReplace->Top() + FrameReplace->Height();
}

// The type beside its name, the place list, then the start and how it is written.
int FrmRen::ArrangeAuto(const Grid& grid, int top) {
    const Metrics& m = grid.m;
    const int p = grid.p, g = grid.g, listCol = grid.listCol;
    const auto& autoLimits = grid.autoLimits;
    // The label is centred on the option row, whose height is that of an option button.
    At(LabelAuto, p, p + (m.check - m.labelH()) / 2, m.text(LabelAuto->Caption()), m.labelH());
    {
        // The options follow the label left to right, each advanced by its own measured width plus
        // a gap.
        int x = p + m.text(LabelAuto->Caption()) + g;
        for (OptionButton* o : OptionAuto.items()) {
            At(o, x, p, m.radioW(o->Caption()), m.check);
            x += m.radioW(o->Caption()) + g;
        }
    }
    int y = p + m.check + g;
    At(ComboAutoPlace, p, y, listCol, m.combo);
    y += m.combo + g;
    y = grid.place({TextAutoAfterNumChar}, {TextAutoAfterString}, LabelMaxAuto, LabelAutoHighDigit, y);
    // The start box sits in FrameAutoStart's own coordinates, one line down to clear its caption.
    At(TextAutoStart, p, m.line, m.boxW(5), m.edit);
    // The label is as wide as the longer of the two limits, so switching between number and letter
    // never clips it.
    At(LabelAutoMaxLength, p + m.boxW(5) + g, m.line + grid.labelDrop,
       std::max(m.text(autoLimits[0]), m.text(autoLimits[1])), m.labelH());
    const int startH = m.line + m.edit + p;
    At(FrameAutoStart, p, y, listCol, startH);
    y += startH + g;
    const int fillW = m.comboW(criteria::ZeroFills());
    At(LabelAutoZeroFill, p, y + (m.combo - m.labelH()) / 2, m.text(LabelAutoZeroFill->Caption()),
       m.labelH());
    // The zero-fill label and list begin at the same spot as the small-letter box on this row, as
    // boxes that stand for one another.
    At(ComboAutoZeroFill, p + m.text(LabelAutoZeroFill->Caption()) + g, y, fillW, m.combo);
    At(CheckAutoLetter, p, y + (m.combo - m.check) / 2, m.checkW(CheckAutoLetter->Caption()), m.check);
    y += m.combo + g;
    FrameAuto->Move(grid.colB, top, grid.frameW, y - g + p);
    return FrameAuto->Top() + FrameAuto->Height();
}

int FrmRen::ArrangeRemove(const Grid& grid, int top) {
    const int p = grid.p, g = grid.g;
    int y = grid.head(CheckRemove, LabelRemove, ComboRemove, p);
    y = grid.place({TextRemoveAfterNumChar, TextRemoveCharAfterNumChar},
                   {TextRemoveString, TextRemoveAfterString, TextRemoveCharAfterString}, LabelMaxRemove,
                   LabelRemoveHighDigit, y);
    y = grid.countFrame(FrameRemoveNumChar, TextRemoveNumChar, LabelRemoveNumChar, y);
    FrameRemove->Move(grid.colB, top, grid.frameW, y - g + p);
    return FrameRemove->Top() + FrameRemove->Height();
}

int FrmRen::ArrangeExtension(const Grid& grid, int top) {
    const Metrics& m = grid.m;
    const int p = grid.p, g = grid.g;
    At(CheckExt, p, p, m.checkW(CheckExt->Caption()), m.check);
    int y = p + m.check + g;
    At(LabelExt, p, y + grid.labelDrop, m.text(LabelExt->Caption()), m.labelH());
    // The box starts after the label and a gap, the same row measured in ListColumnWidth.
    At(TextExt, p + m.text(LabelExt->Caption()) + g, y, m.boxW(7), m.edit);
    y += m.edit + g;
    // The limit label sits under the box, aligned with its left edge.
    At(LabelMaxExt, p + m.text(LabelExt->Caption()) + g, y, m.text(LabelMaxExt->Caption()), m.labelH());
    y += m.labelH();
    // No trailing gap was added after the last label, so the padding goes straight after it.
    FrameExt->Move(grid.colB, top, grid.frameW, y + p);
    return FrameExt->Top() + FrameExt->Height();
}

// The scope, then what it changes to.
int FrmRen::ArrangeCase(const Grid& grid, int top) {
    const Metrics& m = grid.m;
    const int p = grid.p, g = grid.g, sideCol = grid.sideCol;
    At(CheckCase, p, p, m.checkW(CheckCase->Caption()), m.check);
    int y = p + m.check + g;
    {
        // The options flow inside the borderless FrameCaseOption from its own origin, wrapping
        // when they pass the column width.
        const int h = Flow({{OptionCase[0], m.radioW(OptionCase[0]->Caption()), m.check},
                            {OptionCase[1], m.radioW(OptionCase[1]->Caption()), m.check},
                            {OptionCase[2], m.radioW(OptionCase[2]->Caption()), m.check}},
                           0, 0, sideCol, g);
        At(FrameCaseOption, p, y, sideCol, h);
        y += h + g;
        const int w = m.text(LabelCaseChangeTo->Caption());
        // Label and list are placed relative to FrameCaseSelect, with the label centred on the
        // list.
        At(LabelCaseChangeTo, 0, (m.combo - m.labelH()) / 2, w, m.labelH());
        At(ComboCase, w + g, 0, m.comboW(criteria::CaseChoices()), m.combo);
        At(FrameCaseSelect, p, y, sideCol, m.combo);
        // No gap after the last row; the padding is added when the frame is moved.
        y += m.combo;
    }
    FrameCase->Move(grid.colC, top, grid.sideW, y + p);
    return FrameCase->Top() + FrameCase->Height();
}

int FrmRen::ArrangeSpace(const Grid& grid, int top) {
    const Metrics& m = grid.m;
    const int p = grid.p, g = grid.g, sideCol = grid.sideCol;
    At(CheckSpace, p, p, m.checkW(CheckSpace->Caption()), m.check);
    // Flow gives the bottom of the option rows; one gap is added before the replace group.
    int y = Flow({{OptionSpace[0], m.radioW(OptionSpace[0]->Caption()), m.check},
                  {OptionSpace[1], m.radioW(OptionSpace[1]->Caption()), m.check}},
                 p, p + m.check + g, p + sideCol, g) +
            g;
    {
        // The box, its limit and the include-space check box wrap inside FrameSpaceReplace as the
        // column width allows.
        const int h = Flow({{TextSpaceWith, m.boxW(8), m.edit},
                            {LabelMaxSpace, m.text(LabelMaxSpace->Caption()), m.labelH()},
                            {CheckSpaceAddSpace, m.checkW(CheckSpaceAddSpace->Caption()), m.check}},
                           0, 0, sideCol, g);
        At(FrameSpaceReplace, p, y, sideCol, h);
        y += h;
    }
    FrameSpace->Move(grid.colC, top, grid.sideW, y + p);
    return FrameSpace->Top() + FrameSpace->Height();
}

// The character or string to handle, then what becomes of it.
int FrmRen::ArrangeHandle(const Grid& grid, int handleTop) {
    const Metrics& m = grid.m;
    // FrameHandle has no border; the two bordered frames inside it fill its width, one under the
    // other.
    const int p = grid.p, g = grid.g, sideCol = grid.sideCol, sideW = grid.sideW, margin = grid.margin;
    At(CheckHandle, p, p, m.check, m.check);
    At(LabelSpThisChar, p + m.check + g, p + (m.check - m.labelH()) / 2, m.text(LabelSpThisChar->Caption()),
       m.labelH());
    // The second caption line and the box flow under the check box row, sharing a row when both
    // fit.
    int y = Flow({{LabelSpThisChar2, m.text(LabelSpThisChar2->Caption()), m.labelH()},
                  {TextHandleThis, m.boxW(8), m.edit}},
                 p, p + m.check + g, p + sideCol, g);
    // The first inner frame sits at FrameHandle's origin and takes the whole side width.
    At(FrameSpChar, 0, 0, sideW, y + p);
    // The second frame starts one margin below the first one's bottom, with its own coordinates
    // beginning again at the padding.
    const int changeTop = y + p + margin;

    // Rows are built from the frame's padding: two options, then the replace option with its box,
    // then the limit and the include-space check box.
    y = Flow({{OptionHandle[0], m.radioW(OptionHandle[0]->Caption()), m.check},
              {OptionHandle[1], m.radioW(OptionHandle[1]->Caption()), m.check}},
             p, p, p + sideCol, g) +
        g;
    y = Flow({{OptionHandle[2], m.radioW(OptionHandle[2]->Caption()), m.check},
              {TextHandleWith, m.boxW(8), m.edit}},
             p, y, p + sideCol, g) +
        g;
    y = Flow({{LabelMaxHandle, m.text(LabelMaxHandle->Caption()), m.labelH()},
              {CheckHandleAddSpace, m.checkW(CheckHandleAddSpace->Caption()), m.check}},
             p, y, p + sideCol, g);
    At(FrameSpChangeTo, 0, changeTop, sideW, y + p);
    // The outer frame ends where the second inner frame ends: changeTop plus that frame's height.
    FrameHandle->Move(grid.colC, handleTop, sideW, changeTop + y + p);
    return FrameHandle->Top() + FrameHandle->Height();
}

// Under the longest column, when they show here; returns where the footer goes.
int FrmRen::ArrangeLittleHelp(const Grid& grid, int top) {
    const Metrics& m = grid.m;
    const int p = grid.p, margin = grid.margin, width = grid.width;
    // The label's width is the window width less the margins and the frame's padding on both
    // sides.
    const int inner = width - 2 * margin - 2 * p;
    At(LabelLittleHelp, p, m.line, inner, m.line);
    // The label is first given its width so the wrapped text's height can be measured for that
    // width, then placed again at that height.
    const int textH = TextHeightForWidth(*LabelLittleHelp, inner);
    At(LabelLittleHelp, p, m.line, inner, textH);
    // The frame is placed whether shown or not; its height is the caption line, the text and the
    // padding.
    FrameLittleHelp->Move(margin, top, width - 2 * margin, m.line + textH + p);
    FrameLittleHelp->SetVisible(littleHelpInside_);
    // Only a visible help frame pushes the footer down.
    if (littleHelpInside_)
        top += FrameLittleHelp->Height() + margin;
    return top;
}

// The reminder on the left, the buttons on the right; returns the window's height.
int FrmRen::ArrangeFooter(const Grid& grid, int top) {
    const Metrics& m = grid.m;
    const int margin = grid.margin, width = grid.width;
    // Buttons are as wide as Cancel's caption with padding, or six lines, whichever is wider; both
    // buttons share this width.
    const int buttonW = std::max(m.text(CommandCancel->Caption()) + 4 * m.pad, 6 * m.line);
    const int buttonH = m.combo + m.pad;
    LabelFooter1->Move(margin, top, m.text(LabelFooter1->Caption()), m.labelH());
    LabelFooter2->Move(margin, top + m.labelH(), m.text(LabelFooter2->Caption()), m.labelH());
    CommandCancel->Move(width - margin - buttonW, top, buttonW, buttonH);
    // OK ends one margin before Cancel: at width 660, margin 8 and buttons 96 wide, Cancel starts
    // at 556 and OK at 452, ending at 548.
    CommandOK->Move(width - 2 * (margin + buttonW), top, buttonW, buttonH);
    // The footer is as tall as the buttons or the two reminder lines, whichever is taller, plus
    // the bottom margin.
    return top + std::max(buttonH, 2 * m.labelH()) + margin;
}

void FrmRen::FixSize(int width, int height) {
    Move(Left(), Top(), width, height);
    // Laid out for this size: a smaller window would put OK and Cancel out of reach.
    FixWindowSize(*this, width, height);
}

// At a fractional display scale (125 %, 150 %) a frame whose left or top edge falls between two screen
// pixels loses that border. Each frame's top left corner goes to the nearest multiple of four pixels
// of the window, a whole screen pixel at any scale in quarters, and what it holds stays where it was:
// two pixels out or one in at most, within the padding and the gaps around a frame. A frame without a
// border, whose controls may touch its edge, only goes out.
void FrmRen::AlignFrames() {
    constexpr int step = 4;
    for (const auto& c : Controls()) {  // containers come before what they hold
        const auto* frame = dynamic_cast<const Frame*>(c.get());
        if (!frame)
            continue;
        // How far the edge goes out (negative: in).
        auto out = [bordered = frame->BorderStyle() != 0](int v) {
            // For a bordered frame, an edge at 13 gives 1 and goes out to 12; one at 15 gives 3,
            // past half a step, so it goes in to 16 as -1. A borderless frame at 15 goes out the
            // whole 3 to 12.
            const int off = v % step;
            return !bordered || off <= step / 2 ? off : off - step;
        };
        // The check uses the frame's position in the whole window, not within its container.
        const QPoint at = PlaceInWindow(*c).topLeft();
        const int dx = out(at.x()), dy = out(at.y());
        if (dx == 0 && dy == 0)
            continue;
        // A frame inside another frame is moved in twips; a frame on the form itself in pixels.
        const int unit = c->Container() ? T : 1;
        // The left and top edges move while the right and bottom stay put, so the width and height
        // grow by the same amount.
        c->Move(c->Left() - dx * unit, c->Top() - dy * unit, c->Width() + dx * unit, c->Height() + dy * unit);
        // What the frame holds moves back by the same amount, keeping its place in the window;
        // those controls are always in twips, since their container is a frame.
        for (const auto& held : Controls())
            if (held->Container() == c.get())
                held->Move(held->Left() + dx * T, held->Top() + dy * T, held->Width(), held->Height());
    }
}

// Every control a user operates is named for assistive tools: its caption, or what it is for.
void FrmRen::Describe() {
    // Check boxes, option buttons and command buttons take their caption as a name; a control
    // without a caption gets none here.
    for (const auto& c : Controls()) {
        QString name;
        if (auto* b = dynamic_cast<CheckBox*>(c.get()))
            name = b->Caption();
        else if (auto* o = dynamic_cast<OptionButton*>(c.get()))
            name = o->Caption();
        else if (auto* k = dynamic_cast<CommandButton*>(c.get()))
            name = k->Caption();
        if (!name.isEmpty())
            c->SetAccessibleName(name);
    }
    // This table runs after the captions, so its names replace theirs where a control appears in
    // both.
    const std::pair<Control*, const char*> described[] = {
        {CheckHandle, "Handle All Instances of this Character or String"},
        {CheckInsert, "Insert"},
        {CheckReplace, "Replace"},
        {CheckRemove, "Remove"},
        {ComboCase, "Change To"},
        {TextExt, "New Extension"},
        {TextSpaceWith, "Replace spaces with"},
        {TextHandleThis, "Character or String to handle"},
        {TextHandleWith, "Replace the character or string with"},
        {ComboInsert, "Where to Insert"},
        {TextInsertAfterNumChar, "Number of Characters for Insert"},
        {TextInsertAfterString, "String for Insert"},
        {TextInsertThis, "Insert This"},
        {ComboReplace, "What to Replace"},
        {TextReplaceString, "String to Replace"},
        {TextReplaceAfterNumChar, "Number of Characters for Replace"},
        {TextReplaceAfterString, "String for Replace"},
        {TextReplaceCharAfterNumChar, "Number of Characters before the replaced ones"},
        {TextReplaceCharAfterString, "String next to the replaced characters"},
        {TextReplaceNumChar, "Number of Characters To Replace"},
        {TextReplaceWith, "Replace With This"},
        {ComboRemove, "What to Remove"},
        {TextRemoveString, "String to Remove"},
        {TextRemoveAfterNumChar, "Number of Characters for Remove"},
        {TextRemoveAfterString, "String for Remove"},
        {TextRemoveCharAfterNumChar, "Number of Characters before the removed ones"},
        {TextRemoveCharAfterString, "String next to the removed characters"},
        {TextRemoveNumChar, "Number of Characters To Remove"},
        {ComboAutoPlace, "Where to Add"},
        {TextAutoAfterNumChar, "Number of Characters for Auto"},
        {TextAutoAfterString, "String for Auto"},
        {TextAutoStart, "Start From"},
        {ComboAutoZeroFill, "Zero Fill"},
        // The choices inside a criterion are named for it first: "Remove", "Replace with :" and
        // "Include Space" recur from one criterion to the next, and "No" says nothing alone.
        {OptionCase[0], "Case: File Name"},
        {OptionCase[1], "Case: First Letter"},
        {OptionCase[2], "Case: First Letter of all Words"},
        {OptionSpace[0], "Space: Remove"},
        {OptionSpace[1], "Space: Replace with"},
        {CheckSpaceAddSpace, "Space: Include Space"},
        {OptionHandle[0], "Handle: Remove"},
        {OptionHandle[1], "Handle: Change as Space"},
        {OptionHandle[2], "Handle: Replace with"},
        {CheckHandleAddSpace, "Handle: Include Space"},
        {CheckInsertAddSpace, "Insert: Include Space"},
        {CheckReplaceAddSpace, "Replace: Include Space"},
        {OptionAuto[0], "Auto: No"},
        {OptionAuto[1], "Auto: Number"},
        {OptionAuto[2], "Auto: Letter"},
        {CheckAutoLetter, "Auto: Small Letter"},
    };
    // The names are plain ASCII, which fromLatin1 reads unchanged.
    for (const auto& [control, text] : described) control->SetAccessibleName(QString::fromLatin1(text));
}

void FrmRen::Form_Load() {
    // Raised for the whole load and lowered only once the lists are filled and their choices set
    // from S.
    S.CriteriaDialogLoading = true;
    System& sys = systemServices();
    // Smaller screens get a smaller offset on each axis, chosen as in Design.
    const int top = sys.ScreenHeightTwips() < 10000 ? 300 : 600;
    const int left = sys.ScreenWidthTwips() < 13000 ? 300 : 600;
    // The window's place is given in twips; its size and the frames' places come from the font.
    Move(left / T, top / T, Width(), Height());
    for (TextBox* b :
         {TextInsertAfterNumChar, TextReplaceString, TextReplaceAfterString, TextReplaceCharAfterString,
          TextRemoveString, TextRemoveAfterString, TextRemoveCharAfterString, TextAutoAfterNumChar})
        b->SetBackColor(kSysWindowBackground);
    // Every list is filled and set back from S while the loading flag is still raised.
    FillCriteriaLists();
    S.CriteriaDialogLoading = false;
}

void FrmRen::FillCriteriaLists() {
    // Each list is filled from its source before its choice is restored from S, since a choice
    // needs the entries present.
    for (const QString& s : criteria::InsertPlaces()) ComboInsert->AddItem(s);
    Put(ComboInsert, S.RenInsertPlace);
    for (const QString& s : criteria::ReplaceKinds()) ComboReplace->AddItem(s);
    Put(ComboReplace, S.RenReplaceKind);
    for (const QString& s : criteria::RemoveKinds()) ComboRemove->AddItem(s);
    Put(ComboRemove, S.RenRemoveKind);
    for (const QString& s : criteria::ZeroFills()) ComboAutoZeroFill->AddItem(s);
    for (const QString& s : criteria::AutoPlaces()) ComboAutoPlace->AddItem(s);
    // The zero-fill list is filled before the place list but restored after it.
    Put(ComboAutoPlace, S.RenAutoPlaceIndex);
    Put(ComboAutoZeroFill, S.RenAutoZeroFillIndex);
    for (const QString& s : criteria::CaseChoices()) ComboCase->AddItem(s);
    Put(ComboCase, S.RenCaseChoice);
}

// One instance for the life of the program, made on first use; this accessor skips FinishLoad, and
// frmRen calls it on every access.
FrmRen& frmRenAsIs() {
    static FrmRen form;
    return form;
}

FrmRen& frmRen() {
    FrmRen& form = frmRenAsIs();
    form.FinishLoad();
    return form;
}

}  // namespace qv
