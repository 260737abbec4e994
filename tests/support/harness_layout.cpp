/*
 * Checks a form's layout from what its Qt widgets actually draw, and returns each problem as a
 * readable line, so an empty list means the check passed. Text checks measure a caption or entry
 * with the widget's own font metrics against the room the widget's style gives it. The checks are
 * for cut or covered text, shortening without an ellipsis, controls outside their container or
 * window, and a form off the screen. Stacking checks walk each widget's ancestors and treat later
 * siblings as drawn above earlier ones. ScopedAppFont changes the application font for a scope so
 * the same checks can run at other text sizes.
 */
#include "support/harness_layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>
#include <QtMath>
#include <algorithm>

#include "forms/forms_fit.h"
#include "forms/forms_testing.h"

namespace qv::test {

namespace {

// Names a control as "Form.Name", adding "(i)" only for an array item (Index() >= 0), e.g.
// "Main.Opt(2)".
QString describe(const Control& c) {
    QString s = c.ParentForm()->Name() + QLatin1Char('.') + c.Name();
    if (c.Index() >= 0)
        s += QStringLiteral("(%1)").arg(c.Index());
    return s;
}

// Builds one fault line, e.g. Main.Ok "Cancel": needs 52 x 16, has 40 x 16.
QString fault(const Control& c, const QString& text, QSize need, QSize has) {
    return QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
        .arg(describe(c), text)
        .arg(need.width())
        .arg(need.height())
        .arg(has.width())
        .arg(has.height());
}

// Text fits only when neither width nor height is larger than the room; one pixel over in either
// direction is a fault.
bool fits(QSize need, QSize has) {
    return need.width() <= has.width() && need.height() <= has.height();
}

// The text as a button draws it: "&&" is one ampersand, a single "&" marks the mnemonic.
QString withoutMnemonic(QString text) {
    // Protects each escaped "&&" with a placeholder byte so the removal of single ampersands
    // leaves it alone, e.g. "Save && &Exit" becomes "Save & Exit".
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Measures against an area of about a million pixels each way so nothing wraps: each "\n" starts a
// line, and the longest line gives the width.
QSize lineBlock(const QFontMetrics& fm, const QString& text) {
    return fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, text).size();
}

// Wrapped to `width`; a word wider than the line makes the block wider than `width`.
QSize wrappedBlock(const QFontMetrics& fm, const QString& text, int width) {
    // The tall area lets the height grow with the wrapped lines, so only the width is held to
    // `width`.
    const QRect r =
        fm.boundingRect(QRect(0, 0, width, 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    // boundingRect may not report a word wider than the line, so each word's own advance is taken
    // into the width as well.
    int widest = r.width();
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, fm.horizontalAdvance(word));
    return {widest, r.height()};
}

// Only the five caption-bearing kinds give text; any other control gives an empty caption and is
// skipped by every caption check.
QString captionOf(const Control& c) {
    if (auto* l = dynamic_cast<const Label*>(&c))
        return l->Caption();
    if (auto* b = dynamic_cast<const CommandButton*>(&c))
        return b->Caption();
    if (auto* k = dynamic_cast<const CheckBox*>(&c))
        return k->Caption();
    if (auto* o = dynamic_cast<const OptionButton*>(&c))
        return o->Caption();
    if (auto* fr = dynamic_cast<const Frame*>(&c))
        return fr->Caption();
    return {};
}

// A control that shows the start of its text on purpose tells the whole of it in both places.
bool toldWhole(const Control& c, const QString& text) {
    // Both the tooltip and the accessible description must equal the full text; a control with
    // only one of them is measured as if it were not shortened on purpose.
    const QWidget* w = WidgetOf(c);
    return w->toolTip() == text && w->accessibleDescription() == text;
}

// What the widget shows of a caption it may shorten; the caption itself where it draws it whole or
// shortens it as it paints (a frame).
QString shownOf(const Control& c, const QString& caption) {
    // For a QLabel or button the widget's text is read back, since that is what the runtime left
    // on screen after any shortening.
    if (auto* label = qobject_cast<const QLabel*>(WidgetOf(c)))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(WidgetOf(c)))
        return button->text();
    return caption;
}

// Declared ahead because measureCaption and measureShortened both end in it.
void measureText(const Control& c, const QString& text, QStringList& faults);

void measureCaption(const Control& c, QStringList& faults) {
    const QString text = captionOf(c);
    // Blank captions draw nothing to measure; a caption told whole elsewhere is left to
    // measureShortened, so no control is checked by both.
    if (text.trimmed().isEmpty() || toldWhole(c, text))
        return;
    measureText(c, text, faults);
}

// Shortened on purpose: what shows must fit and end with an ellipsis, not be cut mid-letter.
void measureShortened(const Control& c, QStringList& faults) {
    const QString text = captionOf(c);
    // Frames are skipped because they shorten their caption as they paint, so their widget text
    // cannot show the cut.
    if (text.trimmed().isEmpty() || !toldWhole(c, text) || c.Kind() == ControlKind::Frame)
        return;
    const QString shown = shownOf(c, text);
    // Unchanged text or text ending in U+2026 passes on to be measured; any other shortening is
    // reported and not measured.
    if (shown != text && !shown.endsWith(QChar(0x2026)))
        faults << QStringLiteral("%1 \"%2\": shortened without an ellipsis").arg(describe(c), shown);
    else
        measureText(c, shown, faults);
}

// Sends each widget kind to its own room rule; a widget of another kind that is not a frame adds
// no fault.
void measureText(const Control& c, const QString& text, QStringList& faults) {
    QWidget* w = WidgetOf(c);
    const QFontMetrics fm = w->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QRect cr = label->contentsRect();
        // A word-wrapping label must hold the wrapped block; any other label must hold every line
        // unwrapped.
        const QSize need = label->wordWrap() ? wrappedBlock(fm, text, cr.width()) : lineBlock(fm, text);
        if (!fits(need, cr.size()))
            faults << fault(c, text, need, cr.size());
        return;
    }
    // Measuring the room in the style's contents rectangle of the button's own kind leaves out the
    // indicator of a check or option box.
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (!button->icon().isNull())
            return;  // a picture face carries its own caption
        QStyleOptionButton opt;
        opt.initFrom(button);
        QStyle::SubElement element = QStyle::SE_PushButtonContents;
        if (c.Kind() == ControlKind::CheckBox)
            element = QStyle::SE_CheckBoxContents;
        else if (c.Kind() == ControlKind::OptionButton)
            element = QStyle::SE_RadioButtonContents;
        const QRect room = button->style()->subElementRect(element, &opt, button);
        // The mnemonic ampersands are taken out first, because they are not drawn and would make
        // the text look wider than it is.
        const QSize need = lineBlock(fm, withoutMnemonic(text));
        if (!fits(need, room.size()))
            faults << fault(c, text, need, room.size());
        return;
    }
    if (c.Kind() == ControlKind::Frame) {
        // The caption sits on the top border, 8 pixels in, with 2 pixels on each side.
        const QSize need(8 + fm.horizontalAdvance(text) + 4 + 1, fm.height());
        if (!fits(need, w->size()))
            faults << fault(c, text, need, w->size());
    }
}

// Checks each entry against the edit field, which is the room a combo has for its shown entry.
void measureCombo(const Control& c, QStringList& faults) {
    auto* combo = qobject_cast<QComboBox*>(WidgetOf(c));
    if (!combo)
        return;
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    // The style option is given the editable and frame settings because both change the size of
    // the edit field.
    opt.editable = combo->isEditable();
    opt.frame = combo->hasFrame();
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    const QFontMetrics fm = combo->fontMetrics();
    // Only called for ComboBox controls, which are ListControls.
    const auto& list = static_cast<const ListControl&>(c);
    for (int i = 0; i < list.ListCount(); ++i) {
        const QString item = list.List(i);
        const QSize need = lineBlock(fm, item);
        // An entry may overflow the field only when the tooltip and the description both hold that
        // same entry.
        if (!fits(need, field.size()) && !toldWhole(c, item))
            faults << fault(c, item, need, field.size());
    }
}

// Where the control draws its caption, in its own coordinates; empty when it draws none.
QRect captionRect(const Control& c) {
    // Works out the caption's place with the same rules as measureText, but returns the place so
    // coveredTexts can test it against widgets stacked above.
    QWidget* w = WidgetOf(c);
    const QString text = captionOf(c);
    if (text.trimmed().isEmpty())
        return {};
    const QFontMetrics fm = w->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        int flags = static_cast<int>(label->alignment());
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        const QRect cr = label->contentsRect();
        // The label's alignment and wrap are used to place the text, and the result is clipped to
        // the contents so overflowing text is not counted.
        return fm.boundingRect(cr, flags, text) & cr;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (!button->icon().isNull())
            return {};
        QStyleOptionButton opt;
        opt.initFrom(button);
        const QSize need = lineBlock(fm, withoutMnemonic(text));
        // Check and option boxes draw their text from the left of the contents, so the width is
        // the text's, at most the room's.
        if (c.Kind() == ControlKind::CheckBox || c.Kind() == ControlKind::OptionButton) {
            const QRect room = button->style()->subElementRect(c.Kind() == ControlKind::CheckBox
                                                                   ? QStyle::SE_CheckBoxContents
                                                                   : QStyle::SE_RadioButtonContents,
                                                               &opt, button);
            return QRect(room.left(), room.top(), std::min(need.width(), room.width()), room.height());
        }
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
        // Push buttons centre their text in the contents rectangle.
        return QStyle::alignedRect(button->layoutDirection(), Qt::AlignCenter, need, room) & room;
    }
    if (c.Kind() == ControlKind::Frame)
        return QRect(8, 0, fm.horizontalAdvance(text) + 4, fm.height()) & w->rect();
    return {};
}

// Whether a widget stacked above the control's widget, or above a container it lies in, hides it whole
// (a panel over it).
bool underAnother(const QWidget* w, const QWidget* window) {
    // Works in window coordinates so rectangles from different parents can be compared.
    const QRect own(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* below = w; below != window && below->parentWidget(); below = below->parentWidget()) {
        // Qt keeps children in stacking order, so every sibling after `below` is drawn over it,
        // and over all of its contents.
        const QObjectList& stack = below->parentWidget()->children();  // bottom first
        for (qsizetype k = stack.indexOf(below) + 1; k < stack.size(); ++k) {
            auto* over = qobject_cast<QWidget*>(stack[k]);
            // Only a visible, non-window widget that holds the whole rectangle counts; a partial
            // overlap does not hide the control.
            if (over && !over->isWindow() && over->isVisibleTo(window) &&
                QRect(over->mapTo(window, QPoint(0, 0)), over->size()).contains(own))
                return true;
        }
    }
    return false;
}

}  // namespace

// Reports each visible widget stacked above a control's caption that overlaps it at any ancestor
// level, so one caption can give several faults.
QStringList coveredTexts(Form& f) {
    QStringList faults;
    QWidget* window = WindowOf(f);
    if (!window)
        return faults;
    // Finds the control behind a covering widget so the fault can name it; a widget that is not a
    // control is named by its Qt class.
    auto controlOf = [&f](const QWidget* w) -> const Control* {
        for (const auto& c : f.Controls())
            if (WidgetOf(*c) == w)
                return c.get();
        return nullptr;
    };
    for (const auto& owned : f.Controls()) {
        const Control& c = *owned;
        QWidget* w = WidgetOf(c);
        // The window's own widget has nothing stacked above it within the window.
        if (!w || !c.EffectivelyVisible() || w == window)
            continue;
        const QRect own = captionRect(c);
        if (own.isEmpty())
            continue;
        // The caption rectangle is moved from the widget's own coordinates into window coordinates
        // before it is compared.
        const QRect text(w->mapTo(window, own.topLeft()), own.size());
        for (QWidget* below = w; below && below != window; below = below->parentWidget()) {
            QWidget* parent = below->parentWidget();
            if (!parent)
                break;
            const QObjectList& stack = parent->children();  // bottom first
            for (qsizetype k = stack.indexOf(below) + 1; k < stack.size(); ++k) {
                auto* over = qobject_cast<QWidget*>(stack[k]);
                if (!over || over->isWindow() || !over->isVisibleTo(window))
                    continue;
                const QRect at(over->mapTo(window, QPoint(0, 0)), over->size());
                // Any overlap with the caption counts here, unlike underAnother, which needs the
                // whole widget covered.
                if (!at.intersects(text))
                    continue;
                const Control* top = controlOf(over);
                faults << QStringLiteral("%1 \"%2\": covered by %3")
                              .arg(describe(c), captionOf(c),
                                   top ? describe(*top)
                                       : QString::fromLatin1(over->metaObject()->className()));
            }
        }
    }
    return faults;
}

// Combos have their entries checked against the edit field; every other visible control has its
// caption checked.
QStringList cutTexts(Form& f) {
    QStringList faults;
    for (const auto& owned : f.Controls()) {
        const Control& c = *owned;
        if (!WidgetOf(c) || !c.EffectivelyVisible())
            continue;
        if (c.Kind() == ControlKind::ComboBox)
            measureCombo(c, faults);
        else
            measureCaption(c, faults);
    }
    return faults;
}

QStringList shortenedWithoutEllipsis(Form& f) {
    QStringList faults;
    for (const auto& owned : f.Controls())
        if (WidgetOf(*owned) && owned->EffectivelyVisible())
            measureShortened(*owned, faults);
    return faults;
}

// Lines are skipped; each other visible control is checked against its parent's rectangle, then
// against the window's.
QStringList controlsOutside(Form& f) {
    QStringList faults;
    for (const auto& owned : f.Controls()) {
        const Control& c = *owned;
        QWidget* w = WidgetOf(c);
        if (!w || !c.EffectivelyVisible() || c.Kind() == ControlKind::Line)
            continue;
        QWidget* parent = w->parentWidget();
        if (parent && !parent->rect().contains(w->geometry()))
            faults << QStringLiteral("%1: %2,%3 %4 x %5 outside its container of %6 x %7")
                          .arg(describe(c))
                          .arg(w->x())
                          .arg(w->y())
                          .arg(w->width())
                          .arg(w->height())
                          .arg(parent->width())
                          .arg(parent->height());
        QWidget* window = w->window();
        // When the parent is the window, or the control is the window, the first check has already
        // covered the window.
        if (window == w || window == parent)
            continue;
        const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!window->rect().contains(inWindow))
            faults << QStringLiteral("%1: %2,%3 %4 x %5 outside the window of %6 x %7")
                          .arg(describe(c))
                          .arg(inWindow.x())
                          .arg(inWindow.y())
                          .arg(inWindow.width())
                          .arg(inWindow.height())
                          .arg(window->width())
                          .arg(window->height());
    }
    return faults;
}

QStringList offScreen(Form& f, QSize screen) {
    // The outer rectangle adds a border on each side and the title bar on top to the form's Width
    // and Height.
    const QRect outer(f.Left(), f.Top(), f.Width() + 2 * kFrameBorder,
                      f.Height() + kFrameTitle + 2 * kFrameBorder);
    if (QRect(QPoint(0, 0), screen).contains(outer))
        return {};
    return {QStringLiteral("%1 with its frame: %2,%3 %4 x %5 off a screen of %6 x %7")
                .arg(f.Name())
                .arg(outer.x())
                .arg(outer.y())
                .arg(outer.width())
                .arg(outer.height())
                .arg(screen.width())
                .arg(screen.height())};
}

// Scales whichever size the font has: a point size when it is set, else the pixel size, e.g. 9 pt
// by 1.5 gives 13.5 pt and a 12 px font by 1.5 gives 18 px.
ScopedAppFont::ScopedAppFont(double factor) : saved_(QApplication::font()) {
    QFont scaled = saved_;
    if (saved_.pointSizeF() > 0)
        scaled.setPointSizeF(saved_.pointSizeF() * factor);
    else
        scaled.setPixelSize(qRound(saved_.pixelSize() * factor));
    QApplication::setFont(scaled);
}

// Sets an exact point size, replacing any pixel size, and keeps the old font for the destructor.
ScopedAppFont::ScopedAppFont(Points points) : saved_(QApplication::font()) {
    QFont font = saved_;
    font.setPointSizeF(points.size);
    QApplication::setFont(font);
}

// Restores the font saved at construction, so scopes must end in the reverse of the order they
// began.
ScopedAppFont::~ScopedAppFont() {
    QApplication::setFont(saved_);
}

// Renders the window at `scale` and looks for each bordered frame's four sides in the image,
// naming each side where no drawn pixel shows.
QStringList bordersLost(Form& f, double scale) {
    QWidget* window = WindowOf(f);
    // The pixmap is scale times the window in device pixels, with a matching pixel ratio, so the
    // render covers it exactly.
    QPixmap shot(window->size() * scale);
    shot.setDevicePixelRatio(scale);
    window->render(&shot);
    const QImage image = shot.toImage();
    // The top-left pixel is taken as the background; a side counts as drawn when any pixel in its
    // probe differs from it.
    const QRgb ground = image.pixel(0, 0);
    // Clamps the probe to the image, so a probe wholly outside it finds nothing drawn.
    auto drawn = [&](int x0, int y0, int x1, int y1) {
        for (int y = std::max(0, y0); y <= std::min(image.height() - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(image.width() - 1, x1); ++x)
                if (image.pixel(x, y) != ground)
                    return true;
        return false;
    };
    QStringList lost;
    for (const auto& c : f.Controls()) {
        const auto* frame = dynamic_cast<const Frame*>(c.get());
        if (!frame || frame->BorderStyle() == 0 || !c->EffectivelyVisible())
            continue;
        // A frame the window keeps out of sight, or that a panel hides, shows no border to lose.
        const QWidget* w = WidgetOf(*c);
        if (!w->isVisibleTo(window) || underAnother(w, window))
            continue;
        // Frame geometry in device pixels, e.g. at scale 1.5 a frame at 10,20 of 100 x 50 spans
        // 15,30 to 164,104.
        const QRectF r(QPointF(w->mapTo(window, QPoint())) * scale, QSizeF(w->size()) * scale);
        const int left = qFloor(r.left()), right = qCeil(r.right()) - 1, top = qFloor(r.top()),
                  bottom = qCeil(r.bottom()) - 1;
        const int midX = qRound(r.center().x()), midY = qRound(r.center().y());
        const int line = qCeil(w->fontMetrics().height() * scale);
        // Left, right and bottom are probed two pixels deep across the side's middle; the top is
        // probed 4 pixels in from the right, away from the caption, over a font line's height,
        // since the border line runs through the caption's line.
        const std::pair<const char*, bool> sides[] = {
            {"left", drawn(left, midY, left + 1, midY)},
            {"right", drawn(right - 1, midY, right, midY)},
            {"bottom", drawn(midX, bottom - 1, midX, bottom)},
            {"top", drawn(right - 4, top, right - 4, top + line)},
        };
        for (const auto& [side, ok] : sides)
            if (!ok)
                lost << c->Name() + QStringLiteral(" ") + QLatin1String(side);
    }
    return lost;
}

}  // namespace qv::test
