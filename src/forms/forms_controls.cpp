// The control classes short of text boxes and lists: labels, buttons, check and option buttons,
// images, picture boxes, frames and lines, with the widgets that stand for them.
#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "forms/forms.h"
#include "forms/forms_p.h"
#include "platform/services.h"

namespace qv {

// ---- Label

Label::Label(Form* form, QString name, int index, Control* container)
    : Control(form, ControlKind::Label, std::move(name), index, container) {
    // Plain text keeps a caption such as "<b>" shown literally rather than read as markup; top
    // alignment here matches every alignment SetAlignment can set.
    InstallControlAccessibility();
    auto* w = new LabelWidget;
    w->setTextFormat(Qt::PlainText);
    w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(w);
}

void Label::SetCaption(const QString& c) {
    caption_ = c;
    static_cast<QLabel*>(Widget())->setText(c);
}

void Label::SetTransparent(bool t) {
    transparent_ = t;
    // A transparent label stops filling its background, so whatever lies beneath shows through its
    // text.
    Widget()->setAutoFillBackground(!t);
    Widget()->update();
}

void Label::SetAlignment(int a) {
    // Only 1 and 2 are recognised; any other value, including negative ones, falls back to left.
    // Vertical alignment is always top.
    Qt::Alignment h = a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    static_cast<QLabel*>(Widget())->setAlignment(h | Qt::AlignTop);
}

void Label::SetWordWrap(bool w) {
    static_cast<QLabel*>(Widget())->setWordWrap(w);
}

void Label::UserClicks() {
    // A refused click fires nothing. Any click that passes runs Click inside a UserPress scope.
    if (!EffectivelyEnabled() || !EffectivelyVisible())
        return;
    UserPress user(this);
    Fire(Click);
}

bool Label::OnDisabledFace() const {
    if (!transparent_ || !ParentForm())
        return false;
    // Only a command button in the same container whose rectangle wholly contains the label's
    // counts. The first such button made before this label decides, by its own Enabled flag.
    const QRect mine(Left(), Top(), Width(), Height());
    for (const auto& c : ParentForm()->Controls()) {
        if (c.get() == this)
            return false;  // made later: it lies over this label, not under it
        if (c->Kind() == ControlKind::CommandButton && c->Container() == Container() &&
            QRect(c->Left(), c->Top(), c->Width(), c->Height()).contains(mine))
            return !c->Enabled();
    }
    return false;
}

void Label::SetChosen(bool chosen) {
    // Setting the same value again sends no accessibility event. The first call turns a label that
    // was in no set into one.
    if (chosen_ == chosen)
        return;
    chosen_ = chosen;
    // Only the checked flag is marked as changed, so assistive tools re-read the toggle state and
    // nothing else.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(Widget(), changed);
    QAccessible::updateAccessibility(&event);
}

std::optional<int> Label::ToggleState() const {
    if (!chosen_)
        return std::nullopt;
    // No value means the label is in no set, so it is not reported as a toggle at all; otherwise 1
    // is chosen and 0 is not.
    return *chosen_ ? 1 : 0;
}

bool Label::ActsAsButton() const {
    // Without a Click handler the label never acts as a button.
    if (!Click || !ParentForm())
        return false;
    const QRect mine(Left(), Top(), Width(), Height());
    // Unlike OnDisabledFace, this checks every command button on the form, whether made before or
    // after the label.
    for (const auto& c : ParentForm()->Controls())
        if (c->Kind() == ControlKind::CommandButton && c->Container() == Container() &&
            QRect(c->Left(), c->Top(), c->Width(), c->Height()).contains(mine))
            return false;
    return true;
}

void LabelWidget::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    auto* label = static_cast<Label*>(owner);
    // Auto-repeat is ignored, so holding a key down presses the label once. Keys that do not press
    // it go on to QLabel.
    if (label && label->ActsAsButton() && !e->isAutoRepeat() &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        WidgetEventScope scope;
        KeyboardPress press(label);
        label->UserClicks();
        return;
    }
    QLabel::keyPressEvent(e);
}

void LabelWidget::paintEvent(QPaintEvent* e) {
    auto* label = static_cast<Label*>(owner);
    // The disabled look is drawn only while the label's own widget is enabled and it lies on a
    // disabled button; otherwise QLabel paints as usual.
    if (!label || !isEnabled() || !label->OnDisabledFace()) {
        QLabel::paintEvent(e);
        if (hasFocus()) {
            QPainter p(this);
            QStyleOptionFocusRect opt;
            opt.initFrom(this);
            // The focus rectangle is inset by one pixel so that it stays inside the label's edges.
            opt.rect = rect().adjusted(1, 1, -1, -1);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
        }
        return;
    }
    // The caption of a disabled button: the desktop's disabled text, whatever colour it was given.
    QPainter p(this);
    QPalette pal = palette();
    pal.setCurrentColorGroup(QPalette::Disabled);
    // The alignment is mirrored for right-to-left layouts before drawing, and word wrap is carried
    // over so the text breaks as QLabel would break it.
    int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment()));
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&p, contentsRect(), flags, pal, false, text(), foregroundRole());
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* e) {
    WidgetEventScope scope;
    QLabel::mouseReleaseEvent(e);
    // A click counts only for the left button released inside the label, so dragging off before
    // letting go cancels it. Click fires directly here, not through UserClicks.
    if (owner && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        UserPress user(owner);
        Fire(static_cast<Label*>(owner)->Click);
    }
}

// ---- CommandButton

CommandButton::CommandButton(Form* form, QString name, int index, Control* container)
    : Control(form, ControlKind::CommandButton, std::move(name), index, container) {
    InstallControlAccessibility();
    auto* w = new ButtonWidget;
    w->setFocusPolicy(Qt::StrongFocus);
    // Auto-default stays off, so focusing the button does not make it the dialog default; Enter is
    // handled in ButtonWidget::keyPressEvent instead.
    w->setAutoDefault(false);
    QObject::connect(w, &QPushButton::clicked, context(), [this] {
        WidgetEventScope scope;
        UserPress user(this);
        Fire(Click);
    });
    // A repaint on press and release lets ShownPicture switch between the down picture and the
    // normal one.
    QObject::connect(w, &QPushButton::pressed, context(), [this] { refreshFace(); });
    QObject::connect(w, &QPushButton::released, context(), [this] { refreshFace(); });
    setWidget(w);
}

void CommandButton::SetCaption(const QString& c) {
    caption_ = c;
    static_cast<QPushButton*>(Widget())->setText(c);
}

void CommandButton::SetPicture(const Picture& p) {
    picture_ = p;
    refreshFace();
}
void CommandButton::SetDownPicture(const Picture& p) {
    downPicture_ = p;
    refreshFace();
}
void CommandButton::SetDisabledPicture(const Picture& p) {
    disabledPicture_ = p;
    refreshFace();
}

const Picture& CommandButton::ShownPicture() const {
    // The disabled picture wins over the down picture. The result may be an empty picture, and
    // then the widget draws a plain push button.
    if (!Enabled() && !disabledPicture_.IsEmpty())
        return disabledPicture_;
    auto* b = static_cast<QPushButton*>(Widget());
    if (b && b->isDown() && !downPicture_.IsEmpty())
        return downPicture_;
    return picture_;
}

void CommandButton::refreshFace() {
    if (Widget())
        Widget()->update();
}

void CommandButton::UserClicks() {
    if (!EffectivelyEnabled() || !EffectivelyVisible())
        return;
    UserPress user(this);
    Fire(Click);
}

// A caption label lying on the button's face shows the button's state.
void CommandButton::enabledChanged() {
    if (!ParentForm())
        return;
    // Every label in the same container with a widget is repainted, not only those over this
    // button; each one works out in OnDisabledFace whether it lies on a disabled button.
    for (const auto& c : ParentForm()->Controls())
        if (c->Kind() == ControlKind::Label && c->Container() == Container() && WidgetOf(*c))
            WidgetOf(*c)->update();
}

void CommandButton::SetCancel(bool c) {
    // One Cancel button a form, as one Escape key.
    if (c && ParentForm())
        for (const auto& other : ParentForm()->Controls())
            if (other->Kind() == ControlKind::CommandButton)
                static_cast<CommandButton*>(other.get())->cancel_ = false;
    cancel_ = c;
}

namespace {

bool PressesButton(const QKeyEvent* e) {
    return e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

}  // namespace

void ButtonWidget::keyPressEvent(QKeyEvent* e) {
    // The optional holds a KeyboardPress for the whole call, so a click emitted below is made
    // while that scope exists.
    std::optional<KeyboardPress> press;
    if (owner && PressesButton(e))
        press.emplace(owner);
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Enter with Ctrl, Alt or Meta falls through to QPushButton. A plain Enter clicks at once on
    // press; auto-repeats are swallowed, so holding Enter clicks once.
    if (enter && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        if (!e->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

// Space presses a button when it is let go.
void ButtonWidget::keyReleaseEvent(QKeyEvent* e) {
    // Space goes through QPushButton, whose click comes on release, so that is the moment the
    // KeyboardPress scope must exist.
    std::optional<KeyboardPress> press;
    // Enter has pressed the button already: its release presses nothing.
    if (owner && e->key() == Qt::Key_Space)
        press.emplace(owner);
    QPushButton::keyReleaseEvent(e);
}

void CheckWidget::keyReleaseEvent(QKeyEvent* e) {
    std::optional<KeyboardPress> press;
    // Return and Enter are covered here as well as Space.
    if (owner && PressesButton(e))
        press.emplace(owner);
    QCheckBox::keyReleaseEvent(e);
}

void OptionWidget::keyReleaseEvent(QKeyEvent* e) {
    std::optional<KeyboardPress> press;
    if (owner && PressesButton(e))
        press.emplace(owner);
    QRadioButton::keyReleaseEvent(e);
}

void ButtonWidget::paintEvent(QPaintEvent* e) {
    auto* button = static_cast<CommandButton*>(owner);
    if (!button || button->ShownPicture().IsEmpty()) {
        QPushButton::paintEvent(e);
        return;
    }
    // A graphical button: the picture fills the face and the caption sits over it.
    QPainter p(this);
    // The picture is stretched to the full button face, whatever its own size.
    p.drawPixmap(rect(), button->ShownPicture().pixmap());
    if (hasFocus()) {
        QStyleOptionFocusRect opt;
        opt.initFrom(this);
        // The focus rectangle is inset three pixels, clear of the face's edge.
        opt.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
    }
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // TextShowMnemonic draws an ampersand in the caption as an underlined access key.
    p.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

// ---- CheckBox

CheckBox::CheckBox(Form* form, QString name, int index, Control* container)
    : Control(form, ControlKind::CheckBox, std::move(name), index, container) {
    InstallControlAccessibility();
    auto* w = new CheckWidget;
    w->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(w, &QCheckBox::clicked, context(), [this] {
        WidgetEventScope scope;
        UserPress user(this);
        // Toggles only between 0 and 1, so a grayed box (2) becomes checked (1).
        SetValue(value_ == 1 ? 0 : 1);
    });
    // A box ticked by anything but the control (a tool's toggle through the widget) is the user's
    // click it stands for; the control then shows what it holds.
    QObject::connect(w, &QCheckBox::toggled, context(), [this, w] {
        // Partially checked maps to 2. SetValue stores value_ before it changes the widget, so its
        // own updates arrive here equal to value_ and return at once.
        const int shown = w->checkState() == Qt::Unchecked ? 0 : w->checkState() == Qt::Checked ? 1 : 2;
        if (shown == value_)
            return;
        WidgetEventScope scope;
        // The token tells whether UserClicks (and the Click handler it runs) left the control
        // alive, so the widget is touched only if it still exists.
        auto token = LifeToken();
        {
            KeyboardPress press(this);
            UserClicks();
        }
        // A refused click (disabled or hidden), or a handler that set another value, leaves the
        // box out of step; it is put back to what the control holds.
        if (Alive(token) && shown != value_) {
            w->setTristate(value_ == 2);
            w->setCheckState(value_ == 0 ? Qt::Unchecked : value_ == 1 ? Qt::Checked : Qt::PartiallyChecked);
        }
    });
    setWidget(w);
}

void CheckBox::SetCaption(const QString& c) {
    caption_ = c;
    static_cast<QCheckBox*>(Widget())->setText(c);
}

void CheckBox::SetValue(int v) {
    // Any value outside 0 to 2 throws, and leaves both value_ and the widget unchanged.
    if (v < 0 || v > 2)
        throw PlatformError(QStringLiteral("Invalid check box value %1").arg(v));
    if (v == value_)
        return;
    value_ = v;
    auto* w = static_cast<QCheckBox*>(Widget());
    // Tristate is on only while the value is 2; this keeps the user's clicks in the widget from
    // cycling into the grayed state.
    w->setTristate(v == 2);
    w->setCheckState(v == 0 ? Qt::Unchecked : v == 1 ? Qt::Checked : Qt::PartiallyChecked);
    Fire(Click);
}

void CheckBox::UserClicks() {
    if (!EffectivelyEnabled() || !EffectivelyVisible())
        return;
    UserPress user(this);
    SetValue(value_ == 1 ? 0 : 1);
}

// ---- OptionButton

OptionButton::OptionButton(Form* form, QString name, int index, Control* container)
    : Control(form, ControlKind::OptionButton, std::move(name), index, container) {
    InstallControlAccessibility();
    auto* w = new OptionWidget;
    // Qt's own exclusivity, which groups buttons by widget parent, is off. SetValue clears the
    // other options of the same container instead.
    w->setAutoExclusive(false);
    w->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(w, &QRadioButton::clicked, context(), [this] {
        WidgetEventScope scope;
        SetValue(true);
    });
    // Chosen from outside the control: the user's click; an option is never unchosen that way.
    QObject::connect(w, &QRadioButton::toggled, context(), [this, w](bool on) {
        // SetValue stores value_ before calling setChecked, so the control's own changes return
        // here.
        if (on == value_)
            return;
        WidgetEventScope scope;
        auto token = LifeToken();
        if (on) {
            KeyboardPress press(this);
            UserClicks();
        }
        // An option unchosen from outside fires nothing and is checked again; an outside choice
        // that was refused is unchecked again.
        if (Alive(token) && w->isChecked() != value_)
            w->setChecked(value_);
    });
    setWidget(w);
}

void OptionWidget::keyPressEvent(QKeyEvent* e) {
    auto* option = static_cast<OptionButton*>(owner);
    const int key = e->key();
    const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
    // Keys other than the four arrows go to QRadioButton unchanged.
    if (!option || !(back || key == Qt::Key_Down || key == Qt::Key_Right)) {
        QRadioButton::keyPressEvent(e);
        return;
    }
    WidgetEventScope scope;
    // The group's options in tab order, those a user can reach.
    std::vector<OptionButton*> group;
    std::vector<std::pair<int, OptionButton*>> ordered;
    for (const auto& c : option->ParentForm()->Controls())
        if (c->Kind() == ControlKind::OptionButton && c->Container() == option->Container() &&
            c->EffectivelyVisible() && c->EffectivelyEnabled())
            ordered.emplace_back(c->TabIndex(), static_cast<OptionButton*>(c.get()));
    // Sorting by TabIndex puts the group in tab order. Hidden or disabled options are left out, so
    // arrows skip them.
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& o : ordered) group.push_back(o.second);
    const auto at = std::find(group.begin(), group.end(), option);
    // With one reachable option, or with this one not among them, the arrow is consumed and
    // nothing moves.
    if (group.size() < 2 || at == group.end())
        return;
    const auto n = static_cast<std::ptrdiff_t>(group.size());
    // Wraps both ways. With three options and this one first, Up gives (0 + 2) % 3 = 2, the last;
    // Down from the last gives (2 + 1) % 3 = 0.
    const std::ptrdiff_t k = ((at - group.begin()) + (back ? n - 1 : 1)) % n;
    OptionButton* target = group[static_cast<size_t>(k)];
    // Focus moves before the choice, so the chosen option is also the focused one when its Click
    // runs.
    WidgetOf(*target)->setFocus(Qt::TabFocusReason);
    KeyboardPress press(target);
    target->UserClicks();
}

void OptionButton::SetCaption(const QString& c) {
    caption_ = c;
    static_cast<QRadioButton*>(Widget())->setText(c);
}

void OptionButton::SetValue(bool v) {
    // Setting the same value again fires nothing, including no Click for an option already chosen.
    if (v == value_)
        return;
    if (!v) {
        value_ = false;
        static_cast<QRadioButton*>(Widget())->setChecked(false);
        return;
    }
    for (const auto& c : ParentForm()->Controls()) {
        // Only options in the same container are cleared, so options in different frames form
        // separate groups.
        if (c.get() == this || c->Kind() != ControlKind::OptionButton || c->Container() != Container())
            continue;
        auto* other = static_cast<OptionButton*>(c.get());
        if (!other->value_)
            continue;
        // value_ is cleared before the widget, so that widget's toggled handler sees no change and
        // fires nothing.
        other->value_ = false;
        static_cast<QRadioButton*>(WidgetOf(*other))->setChecked(false);
    }
    value_ = true;
    static_cast<QRadioButton*>(Widget())->setChecked(true);
    Fire(Click);
}

void OptionButton::UserClicks() {
    if (!EffectivelyEnabled() || !EffectivelyVisible())
        return;
    // SetValue fires Click only when the option was not chosen, so clicking the chosen option does
    // nothing.
    SetValue(true);
}

// ---- Image

Image::Image(Form* form, QString name, int index, Control* container)
    : Control(form, ControlKind::Image, std::move(name), index, container) {
    InstallControlAccessibility();
    setWidget(new ImageWidget);
}

void Image::SetPicture(const Picture& p) {
    picture_ = p;
    auto* w = static_cast<ImageWidget*>(Widget());
    w->pixmap = p.pixmap();
    // With stretch on, or with an empty picture, the size is left alone.
    if (!stretch_ && !p.IsEmpty()) {
        // Without stretching the image takes the picture's size.
        const int unit = inTwips() ? kTwipsPerPixel : 1;
        // On a twips form a 32 by 16 pixel picture sets the size to 32 * kTwipsPerPixel by 16 *
        // kTwipsPerPixel; otherwise it sets 32 by 16.
        Move(Left(), Top(), p.pixmap().width() * unit, p.pixmap().height() * unit);
    }
    w->update();
}

void Image::SetStretch(bool s) {
    stretch_ = s;
    // Only the drawing changes. The control keeps its present size, even one taken from an earlier
    // picture.
    static_cast<ImageWidget*>(Widget())->stretch = s;
    Widget()->update();
}

void ImageWidget::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    // Unlike PictureWidget, keys press an image whether or not a Click handler is set; UserClicks
    // still checks enabled and visible.
    if (owner && !e->isAutoRepeat() &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        WidgetEventScope scope;
        KeyboardPress press(owner);
        static_cast<Image*>(owner)->UserClicks();
        return;
    }
    QWidget::keyPressEvent(e);
}

void PictureWidget::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    auto* box = static_cast<PictureBox*>(owner);
    if (box && box->Click && !e->isAutoRepeat() &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        WidgetEventScope scope;
        KeyboardPress press(box);
        box->UserClicks();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Image::UserClicks() {
    if (!EffectivelyEnabled() || !EffectivelyVisible())
        return;
    UserPress user(this);
    // A handler may destroy the control, so the token is checked after each event before the next
    // one fires.
    auto token = LifeToken();
    // The same code 1 is passed to both MouseDown and MouseUp.
    Fire(MouseDown, 1);
    if (!Alive(token))
        return;
    Fire(MouseUp, 1);
    if (!Alive(token))
        return;
    Fire(Click);
}

void ImageWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!pixmap.isNull()) {
        // Stretched, the pixmap is scaled to the widget; otherwise it is drawn at its own size
        // from the top left and clipped by the widget.
        if (stretch)
            p.drawPixmap(rect(), pixmap);
        else
            p.drawPixmap(0, 0, pixmap);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect opt;
        opt.initFrom(this);
        opt.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
    }
}

void ImageWidget::mousePressEvent(QMouseEvent* e) {
    WidgetEventScope scope;
    // MouseDown fires for any button, with the code MouseButtonCode gives.
    if (owner)
        Fire(static_cast<Image*>(owner)->MouseDown, MouseButtonCode(e->button()));
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* e) {
    WidgetEventScope scope;
    if (!owner)
        return;
    auto* image = static_cast<Image*>(owner);
    auto token = image->LifeToken();
    Fire(image->MouseUp, MouseButtonCode(e->button()));
    // MouseUp fires for any button; Click follows only for the left button released inside the
    // image, and only if MouseUp left the image alive.
    if (Alive(token) && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        UserPress user(image);
        Fire(image->Click);
    }
}

// ---- PictureBox

PictureBox::PictureBox(Form* form, QString name, int index, Control* container)
    : Control(form, ControlKind::PictureBox, std::move(name), index, container) {
    InstallControlAccessibility();
    auto* w = new PictureWidget;
    w->setFocusPolicy(Qt::StrongFocus);
    setWidget(w);
}

void PictureBox::SetPicture(const Picture& p) {
    picture_ = p;
    static_cast<PictureWidget*>(Widget())->pixmap = p.pixmap();
    Widget()->update();
    // The description is worked out again so it follows the new picture's id.
    describePicture();
}

void PictureBox::SetPictureDescriptions(std::vector<std::pair<QString, QString>> byId) {
    descriptions_ = std::move(byId);
    describePicture();
}

void PictureBox::describePicture() {
    // With no descriptions set the accessible description is left untouched, so picture changes
    // never clear it.
    if (descriptions_.empty())
        return;
    QString said;
    // No break: when an id appears twice, the last pair wins. A picture whose id matches none gets
    // an empty description.
    for (const auto& [id, text] : descriptions_)
        if (id == picture_.id())
            said = text;
    // The widget is changed only when the text differs, so repeated pictures do not reset the same
    // description.
    if (Widget()->accessibleDescription() != said)
        Widget()->setAccessibleDescription(said);
}

void PictureBox::SetBorderStyle(int b) {
    borderStyle_ = b;
    // Any nonzero style draws the border.
    static_cast<PictureWidget*>(Widget())->border = b != 0;
    Widget()->update();
}

void PictureBox::UserClicks() {
    if (!EffectivelyEnabled() || !EffectivelyVisible())
        return;
    UserPress user(this);
    Fire(Click);
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!pixmap.isNull())
        p.drawPixmap(0, 0, pixmap);
    if (border) {
        p.setPen(palette().color(QPalette::Dark));
        // Shrinking by one pixel keeps the right and bottom sides of the one-pixel pen inside the
        // widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* e) {
    WidgetEventScope scope;
    if (owner && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        UserPress user(owner);
        Fire(static_cast<PictureBox*>(owner)->Click);
    }
}

// ---- Frame

Frame::Frame(Form* form, QString name, int index, Control* container)
    : Control(form, ControlKind::Frame, std::move(name), index, container) {
    InstallControlAccessibility();
    setWidget(new FrameWidget);
}

void Frame::SetCaption(const QString& c) {
    caption_ = c;
    static_cast<FrameWidget*>(Widget())->caption = c;
    Widget()->update();
}

void Frame::SetBorderStyle(int b) {
    borderStyle_ = b;
    static_cast<FrameWidget*>(Widget())->border = b != 0;
    Widget()->update();
}

void FrameWidget::paintEvent(QPaintEvent*) {
    // Without a border nothing is drawn, the caption included.
    if (!border)
        return;
    QPainter p(this);
    const QFontMetrics fm = fontMetrics();
    // With a caption the box starts half a line down, so its top side runs through the middle of
    // the caption text.
    const int top = caption.isEmpty() ? 0 : fm.height() / 2;
    const QColor line = palette().color(QPalette::Dark);
    p.setPen(line);
    p.drawRect(QRect(0, top, width() - 1, height() - 1 - top));
    const QTransform toScreen = p.deviceTransform();
    const qreal scale = toScreen.m11();
    // Only for transforms that translate or scale, and only when the scale is not a whole number
    // such as 1 or 2.
    if (toScreen.type() <= QTransform::TxScale && std::abs(scale - std::round(scale)) > 1e-6) {
        // At a fractional display scale a left or top side that falls between two screen pixels is
        // not drawn: it goes on the first whole screen pixel inside the frame as well.
        constexpr qreal kSlack = 1e-6;
        const QRectF area = toScreen.mapRect(QRectF(0, top, width(), height() - top));
        // The slack treats values within 1e-6 of a whole pixel as that pixel: 11.0000001 gives
        // ceil to 11, not 12. A top at 10.5 device pixels gives 11.
        const qreal left = std::ceil(area.left() - kSlack), upper = std::ceil(area.top() - kSlack);
        const qreal right = std::floor(area.right() + kSlack), lower = std::floor(area.bottom() + kSlack);
        p.save();
        // The inverse transform makes the fills below use device pixels, so each strip is exactly
        // one screen pixel wide.
        p.setWorldTransform(toScreen.inverted());
        p.fillRect(QRectF(left, upper, right - left, 1), line);
        p.fillRect(QRectF(left, upper, 1, lower - upper), line);
        p.restore();
    }
    if (caption.isEmpty())
        return;
    // A caption longer than the border ends with an ellipsis.
    const QString shown = fm.elidedText(caption, Qt::ElideRight, std::max(0, width() - 16));
    const QRect text(8, 0, fm.horizontalAdvance(shown) + 4, fm.height());
    // The window colour blanks the border line behind the caption.
    p.fillRect(text, palette().color(QPalette::Window));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(text, Qt::AlignCenter, shown);
}

// ---- Line

Line::Line(Form* form, QString name, int index, Control* container)
    : Control(form, ControlKind::Line, std::move(name), index, container) {
    auto* w = new LineWidget;
    // Mouse events pass through the line to whatever lies beneath it.
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    setWidget(w);
}

void Line::SetPoints(int x1, int y1, int x2, int y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    const int unit = inTwips() ? kTwipsPerPixel : 1;
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    // One unit is added to each side, so a level or upright line still has height or width. In
    // pixels, (100,200) to (400,200) gives left 100, top 200, width 301 and height 1.
    Move(left, top, std::abs(x2 - x1) + unit, std::abs(y2 - y1) + unit);
    auto* w = static_cast<LineWidget*>(Widget());
    // The ends are kept relative to the top left and divided down to pixels; in that example they
    // become (0,0) and (300,0). Division truncates, so twips values drop any part of a pixel.
    w->from = QPoint((x1 - left) / unit, (y1 - top) / unit);
    w->to = QPoint((x2 - left) / unit, (y2 - top) / unit);
    w->update();
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // The pen is the palette's WindowText colour at its default width.
    p.drawLine(from, to);
}

}  // namespace qv
