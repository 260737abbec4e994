// The text box: typed keys pass through KeyPress before they reach the editor; pastes arrive as
// one Change; MaxLength limits what the user adds but not what code writes.
#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "forms/forms.h"
#include "forms/forms_fit.h"
#include "forms/forms_p.h"

namespace qv {

namespace {

// qobject_cast gives null both for a null widget and for a widget of the other kind, so each
// caller below branches on which of the two editors the box holds at the moment.
QLineEdit* lineEdit(QWidget* w) {
    return qobject_cast<QLineEdit*>(w);
}
QPlainTextEdit* plainEdit(QWidget* w) {
    return qobject_cast<QPlainTextEdit*>(w);
}

// Code may write any length; only the user's additions are limited, by the control itself.
constexpr int kEditorLimit = 1 << 28;

// The editors hold the box's whole text and draw the shortened form in its place while the focus is
// elsewhere; in the focus the user reads, moves through and copies the whole.
class LineEditor : public QLineEdit, public OwnedWidget {
  public:
    // Empty means the editor paints its real text; anything else is drawn in its place while the
    // editor lacks the focus. SetShownText stores empty when the shortened form would equal the
    // whole text.
    QString shown;

    // Where the character at `offset` is drawn, in the editor's own pixels: measured from the caret,
    // which knows the scroll and the alignment.
    QRect characterRect(int offset) const {
        const QString all = text();
        if (offset < 0 || offset >= all.size())
            return {};
        const QFontMetrics fm(font());
        const QRect caret = cursorRect();
        // Offsets are measured relative to the caret, whose rect already includes scroll and
        // alignment. For example, with the caret at 5 and offset 2, x moves left of the caret's
        // centre by the advance of characters 2 to 4.
        const int x = caret.center().x() + fm.horizontalAdvance(all.left(offset)) -
                      fm.horizontalAdvance(all.left(cursorPosition()));
        // The width is the advance of that one character. An offset outside the text gives an
        // empty rect, which the accessible characterRect passes on as null.
        return {x, caret.top(), fm.horizontalAdvance(all.mid(offset, 1)), caret.height()};
    }

  protected:
    // While focused, or with nothing shortened, the stock painting shows the real text and caret.
    // Otherwise the stock painting is skipped entirely and this draws the style's panel and then
    // the shortened text.
    void paintEvent(QPaintEvent* e) override {
        if (shown.isEmpty() || hasFocus()) {
            QLineEdit::paintEvent(e);
            return;
        }
        QPainter p(this);
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
        QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
        r = r.marginsRemoved(textMargins()).adjusted(2, 0, -2, 0);  // the editor's own side margins
        // The Disabled colour group greys the shortened text just as the stock painting would for
        // a disabled editor.
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        // Vertical centring is fixed; the horizontal part comes from the editor's own alignment,
        // so a right-aligned box draws its shortened text on the right.
        p.drawText(r, Qt::AlignVCenter | (alignment() & Qt::AlignHorizontal_Mask), shown);
    }
    // The focus decides which of the two paint paths runs, so a repaint is asked for here; without
    // it the old form stays on screen until something else repaints.
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        update();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QLineEdit::focusOutEvent(e);
        update();
    }
};

// The multi-line counterpart of LineEditor: the same shown field and focus switch, but painting
// happens on the viewport, because that is where QPlainTextEdit draws its text.
class LinesEditor : public QPlainTextEdit, public OwnedWidget {
  public:
    QString shown;

    // A separate cursor placed at the offset gives the rect without moving the user's caret.
    // cursorRect is in viewport coordinates, so it is mapped into the editor's own coordinates to
    // match LineEditor.
    QRect characterRect(int offset) const {
        const QString all = toPlainText();
        if (offset < 0 || offset >= all.size())
            return {};
        QTextCursor at(document());
        at.setPosition(offset);
        const QRect caret = cursorRect(at);
        const int width = QFontMetrics(font()).horizontalAdvance(all.mid(offset, 1));
        return {viewport()->mapTo(this, caret.topLeft()), QSize(width, caret.height())};
    }

  protected:
    void paintEvent(QPaintEvent* e) override {
        if (shown.isEmpty() || hasFocus()) {
            QPlainTextEdit::paintEvent(e);
            return;
        }
        // Laid out as the editor lays out its own text: its font, its way of wrapping, its margin.
        QPainter p(viewport());
        // The base painting does not run on this path, so the viewport's background is filled
        // first to clear it.
        p.fillRect(viewport()->rect(), palette().brush(viewport()->backgroundRole()));
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        QTextLayout layout(shown, font());
        QTextOption option;
        option.setWrapMode(wordWrapMode());
        layout.setTextOption(option);
        const qreal margin = document()->documentMargin();
        qreal y = margin;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(viewport()->width() - 2 * margin);
            line.setPosition(QPointF(margin, y));
            y += line.height();
        }
        layout.endLayout();
        // The lines already carry their positions within the viewport, so the layout is drawn at
        // the origin.
        layout.draw(&p, QPointF());
    }
    void focusInEvent(QFocusEvent* e) override {
        QPlainTextEdit::focusInEvent(e);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QPlainTextEdit::focusOutEvent(e);
        viewport()->update();
    }
};

}  // namespace

// The editor is built right away, so Widget() is set from construction on.
TextBox::TextBox(Form* form, QString name, int index, Control* container)
    : Control(form, ControlKind::TextBox, std::move(name), index, container) {
    buildEditor();
}

// Builds one of the two editors entirely from the box's fields (multiLine_, shown_, lastText_,
// locked_, borderStyle_). SetMultiLine relies on this to swap editor kinds while keeping the text
// and settings; the old editor's caret and selection are not carried over.
void TextBox::buildEditor() {
    QWidget* w = nullptr;
    if (multiLine_) {
        auto* e = new LinesEditor;
        e->shown = shown_;
        // The text is filled before textChanged is connected, so this initial fill never reaches
        // onWidgetTextChanged and fires no Change.
        e->setPlainText(lastText_);
        e->setReadOnly(locked_);
        e->setFrameShape(borderStyle_ ? QFrame::StyledPanel : QFrame::NoFrame);
        QObject::connect(e, &QPlainTextEdit::textChanged, context(), [this] {
            WidgetEventScope scope;
            onWidgetTextChanged();
        });
        w = e;
    } else {
        auto* e = new LineEditor;
        e->shown = shown_;
        // This lifts QLineEdit's own default limit of 32767 characters, so text written by code is
        // never cut. MaxLength is applied by the TextBox paths instead.
        e->setMaxLength(kEditorLimit);
        e->setText(lastText_);
        e->setReadOnly(locked_);
        e->setFrame(borderStyle_ != 0);
        // Dragging the selection out is off, and drops in are refused here and again in the
        // filter, so text enters only through the routed paths.
        e->setDragEnabled(false);
        QObject::connect(e, &QLineEdit::textChanged, context(), [this] {
            WidgetEventScope scope;
            onWidgetTextChanged();
        });
        w = e;
    }
    w->setAcceptDrops(false);
    w->setFocusPolicy(Qt::StrongFocus);
    // The filter is parented to context() rather than to the editor, and each rebuild installs a
    // new one. A QPlainTextEdit receives its mouse and context-menu events on its viewport, so the
    // filter is installed there too.
    auto* filter = new TextBoxWidgetFilter(this);
    filter->setParent(context());
    w->installEventFilter(filter);
    if (auto* pe = plainEdit(w)) {
        pe->viewport()->installEventFilter(filter);
        pe->viewport()->setAcceptDrops(false);
    }
    // On a rebuild the new editor replaces the old one; the first build only sets it.
    if (Widget())
        replaceWidget(w);
    else
        setWidget(w);
    // This must come after the widget is set, because applyReadStop reads Widget().
    applyReadStop();
}

// Returns the box's own copy, which every write path refreshes from the editor, rather than
// reading the editor.
QString TextBox::Text() const {
    return lastText_;
}

void TextBox::SetShownText(const QString& shown) {
    // A shortened form equal to the whole text is stored as empty, so the editor paints normally.
    // The early return avoids a repaint when nothing changes.
    const QString drawn = shown == lastText_ ? QString() : shown;
    if (drawn == shown_)
        return;
    shown_ = drawn;
    if (auto* le = dynamic_cast<LineEditor*>(Widget())) {
        le->shown = drawn;
        le->update();
    } else if (auto* pe = dynamic_cast<LinesEditor*>(Widget())) {
        pe->shown = drawn;
        pe->viewport()->update();
    }
}

// Clears the shortened form first, because it described the text being replaced. writing_ makes
// onWidgetTextChanged ignore the textChanged that the editor emits. lastText_ is read back from
// the editor afterwards. No Change is fired here; callers decide that.
void TextBox::putText(const QString& t) {
    SetShownText(QString());
    writing_ = true;
    if (auto* le = lineEdit(Widget())) {
        le->setText(t);
        lastText_ = le->text();
    } else if (auto* pe = plainEdit(Widget())) {
        pe->setPlainText(t);
        lastText_ = pe->toPlainText();
    }
    writing_ = false;
}

// A write by code ignores MaxLength. Writing the same text again changes nothing and fires no
// Change.
void TextBox::SetText(const QString& t) {
    if (t == lastText_)
        return;
    putText(t);
    Fire(Change);
}

// Catches edits made by the editor itself. For example, with MaxLength 5 and text "abc", an undo
// that restores "abcdefg" (7 characters, over the limit and longer than 3) is put back to "abc"
// without a Change. A shrinking edit of a text that code made over-long is kept.
void TextBox::onWidgetTextChanged() {
    if (writing_)
        return;
    // An edit the key path did not route: Delete, cut, undo, a context-menu action.
    QString now;
    if (auto* le = lineEdit(Widget()))
        now = le->text();
    else if (auto* pe = plainEdit(Widget()))
        now = pe->toPlainText();
    if (now == lastText_)
        return;
    if (maxLength_ > 0 && now.size() > maxLength_ && now.size() > lastText_.size()) {
        putText(lastText_);
        return;
    }
    lastText_ = now;
    SetShownText(QString());
    Fire(Change);
}

// The user paths compare against the text from before the edit, so an edit with no net effect (a
// backspace at the start) fires no Change.
void TextBox::fireChangeIfChanged(const QString& before) {
    if (lastText_ == before)
        return;
    SetShownText(QString());
    Fire(Change);
}

// The insert replaces the selection if there is one, otherwise inserts at the caret. lastText_ is
// refreshed while writing_ is still set, so the signal echo is ignored.
void TextBox::replaceSelection(const QString& s) {
    writing_ = true;
    if (auto* le = lineEdit(Widget())) {
        le->insert(s);
        lastText_ = le->text();
    } else if (auto* pe = plainEdit(Widget())) {
        pe->textCursor().insertText(s);
        lastText_ = pe->toPlainText();
    }
    writing_ = false;
}

void TextBox::userKey(int code) {
    // A line feed (10) is treated as the 13 that the filter sends for Return and Enter.
    int key = code == 10 ? 13 : code;
    // The token is taken before KeyPress runs. The code then stops if a handler destroyed the box,
    // if the key is 0, or if the box is locked; that happens after the handler has already seen
    // the key.
    auto token = LifeToken();
    Fire(KeyPress, key);
    if (!Alive(token) || key == 0 || locked_)
        return;
    const QString before = lastText_;
    // 8 is what the filter sends for Backspace. Both editors delete the selection if there is one,
    // otherwise the character before the caret.
    if (key == 8) {
        writing_ = true;
        if (auto* le = lineEdit(Widget())) {
            le->backspace();
            lastText_ = le->text();
        } else if (auto* pe = plainEdit(Widget())) {
            QTextCursor c = pe->textCursor();
            c.deletePreviousChar();
            pe->setTextCursor(c);
            lastText_ = pe->toPlainText();
        }
        writing_ = false;
    } else if (key == 13) {
        if (!multiLine_)
            return;  // a single-line box takes no line break
        // The selection being replaced frees room. For example, with MaxLength 10, 10 characters
        // and 2 selected, 10 - 2 + 1 = 9 is allowed.
        if (maxLength_ > 0 && lastText_.size() - SelLength() + 1 > maxLength_)
            return;
        replaceSelection(QStringLiteral("\n"));
    } else if (key < 32 || key == 127) {
        return;
    } else {
        const char32_t cp = static_cast<char32_t>(key);
        // A code point above U+FFFF becomes two UTF-16 units, so s.size() is 2 and it counts as
        // two against MaxLength.
        const QString s = QString::fromUcs4(&cp, 1);
        if (maxLength_ > 0 && lastText_.size() - SelLength() + s.size() > maxLength_)
            return;
        replaceSelection(s);
    }
    fireChangeIfChanged(before);
}

// Each code point goes through userKey with its own KeyPress, so handlers can refuse characters
// one by one. The loop stops if one of them destroyed the box.
void TextBox::UserTypes(const QString& chars) {
    auto token = LifeToken();
    for (char32_t cp : chars.toUcs4()) {
        userKey(static_cast<int>(cp));
        if (!Alive(token))
            return;
    }
}

// A paste fires no KeyPress. For example, with MaxLength 8, text "abcdef" and 2 characters
// selected, room is 8 - 4 = 4, so a paste of "123456" inserts "1234".
void TextBox::UserPastes(const QString& text) {
    if (locked_)
        return;
    QString s = text;
    if (!multiLine_) {
        // A single-line box keeps the first line of what is pasted.
        const qsizetype cut = s.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        if (cut >= 0)
            s.truncate(cut);
    }
    if (maxLength_ > 0) {
        const qsizetype room = std::max<qsizetype>(0, maxLength_ - (lastText_.size() - SelLength()));
        s.truncate(room);
    }
    // Nothing is left after the cut, so nothing is written and no Change is fired.
    if (s.isEmpty())
        return;
    const QString before = lastText_;
    replaceSelection(s);
    fireChangeIfChanged(before);
}

void TextBox::UserWrites(int start, int end, const QString& text) {
    if (locked_)
        return;
    const int size = static_cast<int>(lastText_.size());
    // For example, with size 5 and a request of (7, 2), start clamps to 5 and end to 5, which
    // gives an insertion at the end.
    start = std::clamp(start, 0, size);
    end = std::clamp(end, start, size);
    QString s = text;
    if (!multiLine_) {
        const qsizetype cut = s.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        if (cut >= 0)
            s.truncate(cut);
    }
    if (maxLength_ > 0)
        s.truncate(std::max<qsizetype>(0, maxLength_ - (size - (end - start))));
    // An empty insert over a non-empty range is a deletion, so the code returns only when there is
    // nothing to insert and nothing to delete.
    if (s.isEmpty() && start == end)
        return;
    if (auto* le = lineEdit(Widget())) {
        le->setSelection(start, end - start);
    } else if (auto* pe = plainEdit(Widget())) {
        QTextCursor c = pe->textCursor();
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        pe->setTextCursor(c);
    }
    const QString before = lastText_;
    replaceSelection(s);
    fireChangeIfChanged(before);
}

void TextBox::SetMaxLength(int n) {
    // Negative becomes 0, which every check reads as "no limit". The current text is not cut.
    maxLength_ = std::max(0, n);
}

int TextBox::SelStart() const {
    // Without a selection, the line editor reports the caret.
    if (auto* le = lineEdit(Widget()))
        return le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
    if (auto* pe = plainEdit(Widget()))
        return pe->textCursor().selectionStart();
    return 0;
}

int TextBox::SelLength() const {
    if (auto* le = lineEdit(Widget()))
        return le->selectedText().size();
    if (auto* pe = plainEdit(Widget())) {
        const QTextCursor c = pe->textCursor();
        return c.selectionEnd() - c.selectionStart();
    }
    return 0;
}

void TextBox::SetSelStart(int s) {
    s = std::clamp(s, 0, static_cast<int>(lastText_.size()));
    if (auto* le = lineEdit(Widget())) {
        le->deselect();
        le->setCursorPosition(s);
    } else if (auto* pe = plainEdit(Widget())) {
        QTextCursor c = pe->textCursor();
        c.setPosition(s);
        pe->setTextCursor(c);
    }
}

void TextBox::SetSelLength(int n) {
    const int start = SelStart();
    // The length runs from SelStart and is clamped to the text that remains. For example, with 10
    // characters, start 7 and n 5, the length becomes 3.
    n = std::clamp(n, 0, static_cast<int>(lastText_.size()) - start);
    if (auto* le = lineEdit(Widget())) {
        le->setSelection(start, n);
    } else if (auto* pe = plainEdit(Widget())) {
        QTextCursor c = pe->textCursor();
        c.setPosition(start);
        c.setPosition(start + n, QTextCursor::KeepAnchor);
        pe->setTextCursor(c);
    }
}

void TextBox::SetBorderStyle(int b) {
    // The value is kept so that a rebuilt editor gets the same frame.
    borderStyle_ = b;
    if (auto* le = lineEdit(Widget()))
        le->setFrame(b != 0);
    else if (auto* pe = plainEdit(Widget()))
        pe->setFrameShape(b ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TextBox::SetLocked(bool l) {
    // The editor's read-only mode stops its own edits. userKey, UserPastes and UserWrites check
    // locked_ themselves.
    locked_ = l;
    if (auto* le = lineEdit(Widget()))
        le->setReadOnly(l);
    else if (auto* pe = plainEdit(Widget()))
        pe->setReadOnly(l);
    // QPlainTextEdit::setReadOnly sets the interaction flags, so the read stop is applied after
    // it, to win.
    applyReadStop();
}

void TextBox::SetReadStop(bool stop) {
    readStop_ = stop;
    applyReadStop();
}

// In a read-only box the keyboard moves and selects as well, where it is there to be read.
void TextBox::applyReadStop() {
    // This acts only on a multi-line box that is both locked and a read stop. The keyboard flag
    // lets the user move and select in text they cannot change.
    if (auto* pe = plainEdit(Widget()); pe && locked_ && readStop_)
        pe->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TextBox::SetMultiLine(bool m) {
    if (m == multiLine_)
        return;
    multiLine_ = m;
    // The editor is rebuilt from the kept fields, with its kind now changed.
    buildEditor();
}

bool TextBoxWidgetFilter::eventFilter(QObject* watched, QEvent* e) {
    // Returning true swallows the event before the editor sees it.
    WidgetEventScope scope;
    switch (e->type()) {
        case QEvent::KeyPress:
            return key(static_cast<QKeyEvent*>(e));
        case QEvent::ContextMenu:
            // The menu is built here, so that its Paste goes through UserPastes and MaxLength.
            contextMenu(static_cast<QWidget*>(watched), static_cast<QContextMenuEvent*>(e));
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(e);
            // The X11 selection paste would slip past KeyPress and MaxLength.
            if (me->button() == Qt::MiddleButton)
                return true;
            if (e->type() == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton)
                Fire(box_->Click);
            return false;
        }
        case QEvent::Drop:
        case QEvent::DragEnter:
            return true;
        default:
            return false;
    }
}

bool TextBoxWidgetFilter::key(QKeyEvent* e) {
    // Paste is checked first, since its shortcut carries Control and would otherwise be handed to
    // the editor below.
    if (e->matches(QKeySequence::Paste)) {
        box_->UserPastes(QGuiApplication::clipboard()->text());
        return true;
    }
    const int k = e->key();
    if (k == Qt::Key_Backspace) {
        box_->userKey(8);
        return true;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        box_->userKey(13);
        return true;
    }
    if (k == Qt::Key_Escape) {
        // Escape belongs to the form's Cancel button when it has one to press.
        Form* form = box_->ParentForm();
        CommandButton* cancel = form ? form->CancelButton() : nullptr;
        // Escape presses Cancel only when that button is enabled and visible; otherwise it goes to
        // the box as key 27. Either way it is consumed.
        if (cancel && cancel->EffectivelyEnabled() && cancel->EffectivelyVisible()) {
            KeyboardPress press(cancel);
            cancel->UserClicks();
        } else
            box_->userKey(27);
        return true;
    }
    // Shortcuts go to the editor (copy, select all, undo); any text they change arrives in
    // onWidgetTextChanged.
    if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString text = e->text();
    // Keys without text, such as arrows and Home, are left to the editor.
    if (text.isEmpty())
        return false;
    const QList<uint> cps = text.toUcs4();
    // If any code point is a control character, the whole event goes to the editor unrouted.
    for (uint cp : cps)
        if (cp < 32 || cp == 127)
            return false;
    // Each code point becomes its own userKey. The loop stops if a handler destroyed the box, but
    // the event is consumed either way.
    TextBox* box = box_;
    auto token = box->LifeToken();
    for (uint cp : cps) {
        box->userKey(static_cast<int>(cp));
        if (!Alive(token))
            break;
    }
    return true;
}

// The standard menu is kept, but its paste action is rewired.
void TextBoxWidgetFilter::contextMenu(QWidget* watched, QContextMenuEvent* e) {
    QWidget* editor = WidgetOf(*box_);
    QMenu* menu = nullptr;
    if (auto* le = lineEdit(editor))
        menu = le->createStandardContextMenu();
    else if (auto* pe = plainEdit(editor))
        menu = pe->createStandardContextMenu(e->pos());
    if (!menu)
        return;
    auto token = box_->LifeToken();
    TextBox* box = box_;
    for (QAction* a : menu->actions()) {
        if (a->objectName() != QLatin1String("edit-paste"))
            continue;
        // This removes the editor's own paste slot, so only the routed paste remains.
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        // The menu is the receiver, so the connection ends with it. The lambda captures the box
        // and token, not the filter.
        QObject::connect(a, &QAction::triggered, menu, [box, token] {
            if (Alive(token))
                box->UserPastes(QGuiApplication::clipboard()->text());
        });
    }
    // exec blocks until the menu closes, and the menu is deleted afterwards.
    menu->exec(watched->mapToGlobal(e->pos()));
    delete menu;
}

// --- Texts shown shortened, the whole text at hand

namespace {

// Room for a text in the control: its width less what the style draws beside it (an option's
// circle, a frame's border, a box's margins).
int TextRoom(const Control& control) {
    const QWidget* w = WidgetOf(control);
    // The whole widget width, less fixed amounts per kind; other kinds get the full width.
    int room = w->width();
    if (control.Kind() == ControlKind::OptionButton || control.Kind() == ControlKind::CheckBox)
        room -= w->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 8;
    else if (control.Kind() == ControlKind::Frame)
        room -= 16;
    else if (control.Kind() == ControlKind::TextBox)
        room -= 8;
    return room;
}

// Whether the text shows whole: on one line, or in a box of several lines wrapped to its width.
bool ShowsWhole(const QWidget* w, int room, const QString& text) {
    // A multi-line box fits if its lines, at the viewport width less the margins, stack within the
    // viewport height. For example, two 15-pixel lines with margin 4 need 38 pixels.
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(w)) {
        // Laid out as the box lays it out: it breaks lines after a "/" too, not only at spaces.
        QTextLayout layout(text, lines->font());
        QTextOption option;
        option.setWrapMode(lines->wordWrapMode());
        layout.setTextOption(option);
        const qreal margin = lines->document()->documentMargin();
        qreal height = 2 * margin;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(lines->viewport()->width() - 2 * margin);
            height += line.height();
        }
        layout.endLayout();
        return height <= lines->viewport()->height();
    }
    // A single-line widget fits if the text's advance is no wider than the room.
    return w->fontMetrics().horizontalAdvance(text) <= room;
}

// What a control shows of its text, the whole text kept by the control: a caption's widget text, what
// a box draws while the user is not in it.
void ShowText(Control& control, const QString& shown) {
    QWidget* w = WidgetOf(control);
    // Labels and buttons get the shortened text as their own text; a box only draws it.
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(shown);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(shown);
    else if (control.Kind() == ControlKind::TextBox)
        static_cast<TextBox&>(control).SetShownText(shown);  // the box keeps its whole text
}

// A caption shown shortened is still read out whole: the control is named by it, unless it has a
// name of its own.
void NameByWhole(QWidget* w, const QString& text, bool whole) {
    // The property remembers the name this code last set. A name set elsewhere differs from it and
    // is left alone, while one set here is replaced, or cleared when the text fits.
    static const char* const kGiven = "nameByWholeCaption";
    const QString given = w->property(kGiven).toString();
    if (!w->accessibleName().isEmpty() && w->accessibleName() != given)
        return;
    const QString name = whole ? QString() : text;
    w->setAccessibleName(name);
    w->setProperty(kGiven, name);
}

void TellWhole(Control& control, const QString& text, bool whole) {
    // When shortened, the tooltip and the accessible description carry the whole text; when whole,
    // both are cleared. Editors move the caret to the start, so the beginning is what shows.
    control.SetToolTipText(whole ? QString() : text);
    WidgetOf(control)->setAccessibleDescription(whole ? QString() : text);
    if (auto* edit = qobject_cast<QLineEdit*>(WidgetOf(control)))
        edit->setCursorPosition(0);
    if (auto* lines = qobject_cast<QPlainTextEdit*>(WidgetOf(control))) {
        lines->moveCursor(QTextCursor::Start);
        lines->ensureCursorVisible();
    }
}

}  // namespace

namespace {

// A box that may show its text shortened is one the keyboard reaches, to read and copy it whole.
void MakeReadStop(Control& control) {
    // Other kinds are left as they are.
    if (control.Kind() == ControlKind::TextBox)
        static_cast<TextBox&>(control).SetReadStop(true);
}

}  // namespace

void ShowWholeTextOnDemand(Control& control, const QString& text) {
    QWidget* w = WidgetOf(control);
    if (!w)
        return;
    // The read stop is set even when the text fits, so the box behaves the same whatever its
    // length.
    MakeReadStop(control);
    const int room = TextRoom(control);
    const bool whole = ShowsWhole(w, room, text);
    // A frame draws its caption shortened itself; a box of several lines shows what fits.
    if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) {
        // A label or button both draws the shortened text and is named by the whole one.
        ShowText(control, whole ? text : w->fontMetrics().elidedText(text, Qt::ElideRight, room));
        NameByWhole(w, text, whole);
    } else if (qobject_cast<QLineEdit*>(w)) {
        ShowText(control, whole ? text : w->fontMetrics().elidedText(text, Qt::ElideRight, room));
    }
    TellWhole(control, text, whole);
}

// For example, "/a/bb/ccc/file.txt" is 18 characters and its last "/" is at 9, so last is 9. keep
// 17 gives "/a/bb/cc…/file.txt" and keep 9 gives "…/file.txt". Below 9, the name loses characters
// from its front.
void ShowPathEnd(Control& control, const QString& path) {
    QWidget* w = WidgetOf(control);
    if (!w)
        return;
    MakeReadStop(control);
    const int room = TextRoom(control);
    const bool whole = ShowsWhole(w, room, path);
    QString shown = path;
    if (!whole) {
        const QChar ellipsis(0x2026);
        // The last folder or file, with the separator before it.
        const qsizetype cut = path.lastIndexOf(QLatin1Char('/'), path.endsWith(QLatin1Char('/')) ? -2 : -1);
        const qsizetype last = cut < 0 ? path.size() : path.size() - cut;
        shown = QString(ellipsis);
        // Fewer characters are kept each round until a candidate fits. If none fits, only the
        // ellipsis is shown.
        for (qsizetype keep = path.size() - 1; keep > 0; --keep) {
            // The end keeps its last name whole while it can; the rest is shared with the start.
            const qsizetype tail = std::min(keep, std::max(last, keep / 2));
            const QString candidate = path.left(keep - tail) + ellipsis + path.right(tail);
            if (ShowsWhole(w, room, candidate)) {
                shown = candidate;
                break;
            }
        }
    }
    ShowText(control, shown);
    TellWhole(control, path, whole);
}

// --- Captions and boxes told what they are for

QString ElidedToFit(const Control& control, const QString& text) {
    const QWidget* w = WidgetOf(control);
    // The text is elided to the widget's inner width; with no widget, the text comes back
    // unchanged.
    return w ? w->fontMetrics().elidedText(text, Qt::ElideRight, w->contentsRect().width()) : text;
}

void SetAccessibleDescription(Control& control, const QString& text) {
    if (QWidget* w = WidgetOf(control))
        w->setAccessibleDescription(text);
}

void SetLabelFor(Label& label, Control& control) {
    if (auto* l = qobject_cast<QLabel*>(WidgetOf(label)))
        l->setBuddy(WidgetOf(control));
}

void MakeFaceLabel(Label& label) {
    label.SetTransparent(true);
    label.SetAlignment(2);
    label.SetWordWrap(true);
    if (QWidget* w = WidgetOf(label)) {
        // The label lets mouse events pass through, so clicks reach what lies beneath it.
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Centred both ways on the face, however tall the button.
        if (auto* face = qobject_cast<QLabel*>(w))
            face->setAlignment(Qt::AlignCenter);
    }
}

namespace {

// Swallows a key press whose text starts with a printable character. Keys without text pass
// through. The filter is parented to the widget, so it is deleted with it.
class SwallowCharacters : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(event);
            if (!k->text().isEmpty() && k->text().at(0).isPrint())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void IgnoreTypedCharacters(Control& control) {
    if (QWidget* w = WidgetOf(control))
        w->installEventFilter(new SwallowCharacters(w));
}

void WrapAnywhere(TextBox& box) {
    if (auto* lines = qobject_cast<QPlainTextEdit*>(WidgetOf(box))) {
        // Margin and wrap mode are also what ShowsWhole reads, so its fit test changes with them.
        // Wrapping at any character handles words wider than the box.
        lines->document()->setDocumentMargin(0);
        lines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lines->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
}

// ---- The text box to assistive tools

namespace {

// Read as the editor holds the text (the whole text, not what is drawn shortened); a tool's write
// returns at once and runs after it as the box's own user path, so that what its handlers open (a
// refused character explained) comes from the event loop and never holds the tool waiting.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
  public:
    explicit TextBoxAccessible(QWidget* editor) : QAccessibleWidget(editor, QAccessible::EditableText) {}

    // The text and editable-text interfaces are handed out as this same object.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        // Value is the editor's whole text, never the shortened form that is drawn.
        return t == QAccessible::Value ? all() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& s) override {
        // Setting Value replaces the whole text through the same queued write as the other edits.
        if (t == QAccessible::Value)
            write(0, characterCount(), s);
        else
            QAccessibleWidget::setText(t, s);
    }
    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        const bool readOnly = line() ? line()->isReadOnly() : lines() && lines()->isReadOnly();
        st.readOnly = readOnly;
        st.editable = !readOnly;
        st.selectableText = true;
        st.multiLine = lines() != nullptr;
        return st;
    }

    // Reading, and the caret and selection, which change no text.
    QString text(int start, int end) const override {
        // An end of -1 means "to the end". For example, with 10 characters, (3, -1) gives
        // characters 3 to 9.
        const QString s = all();
        start = std::clamp(start, 0, static_cast<int>(s.size()));
        end = end < 0 ? static_cast<int>(s.size()) : std::clamp(end, start, static_cast<int>(s.size()));
        return s.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(all().size()); }
    int cursorPosition() const override {
        if (line())
            return line()->cursorPosition();
        return lines() ? lines()->textCursor().position() : 0;
    }
    void setCursorPosition(int at) override {
        at = std::clamp(at, 0, characterCount());
        if (line()) {
            line()->setCursorPosition(at);
        } else if (lines()) {
            QTextCursor c = lines()->textCursor();
            c.setPosition(at);
            lines()->setTextCursor(c);
        }
    }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // There is only ever one selection, index 0; other indexes report an empty range.
        if (index != 0)
            return;
        if (line() && line()->hasSelectedText()) {
            *start = line()->selectionStart();
            *end = line()->selectionEnd();
        } else if (lines() && lines()->textCursor().hasSelection()) {
            *start = lines()->textCursor().selectionStart();
            *end = lines()->textCursor().selectionEnd();
        }
    }
    int selectionCount() const override {
        int start = 0, end = 0;
        selection(0, &start, &end);
        return end > start ? 1 : 0;
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        // Moving the caret to where it already is clears the selection.
        if (index == 0)
            setCursorPosition(cursorPosition());
    }
    void setSelection(int, int start, int end) override {
        start = std::clamp(start, 0, characterCount());
        end = std::clamp(end, 0, characterCount());
        if (line()) {
            line()->setSelection(start, end - start);
        } else if (lines()) {
            QTextCursor c = lines()->textCursor();
            c.setPosition(start);
            c.setPosition(end, QTextCursor::KeepAnchor);
            lines()->setTextCursor(c);
        }
    }
    QRect characterRect(int offset) const override {
        QRect r;
        if (const auto* l = dynamic_cast<const LineEditor*>(widget()))
            r = l->characterRect(offset);
        else if (const auto* ls = dynamic_cast<const LinesEditor*>(widget()))
            r = ls->characterRect(offset);
        // Assistive tools expect screen coordinates, so the local rect is mapped to global; a null
        // rect stays null.
        return r.isNull() ? r : QRect(widget()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        if (line())
            return line()->cursorPositionAt(line()->mapFromGlobal(point));
        if (lines())
            return lines()->cursorForPosition(lines()->viewport()->mapFromGlobal(point)).position();
        return -1;
    }
    void scrollToSubstring(int start, int) override {
        setCursorPosition(start);
        if (lines())
            lines()->ensureCursorVisible();
    }
    // No attributes are offered: the run is empty and sits at the offset.
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

    // Writing.
    void deleteText(int start, int end) override { write(start, end, QString()); }
    void insertText(int offset, const QString& text) override { write(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override { write(start, end, text); }

  private:
    QLineEdit* line() const { return qobject_cast<QLineEdit*>(widget()); }
    QPlainTextEdit* lines() const { return qobject_cast<QPlainTextEdit*>(widget()); }
    QString all() const {
        if (line())
            return line()->text();
        return lines() ? lines()->toPlainText() : QString();
    }

    void write(int start, int end, const QString& text) {
        // The owning box is found through OwnedWidget. The edit is queued on the widget and
        // rechecked when it runs, because the box, the editor or a modal may have changed in
        // between. For example, insertText(3, "x") later becomes UserWrites(3, 3, "x"), which
        // applies the lock, MaxLength and Change.
        const auto* owned = dynamic_cast<const OwnedWidget*>(widget());
        auto* box = owned ? dynamic_cast<TextBox*>(owned->owner) : nullptr;
        if (!box || BlockedByModal(widget()))
            return;
        QMetaObject::invokeMethod(
            widget(),
            [box, token = box->LifeToken(), w = QPointer<QWidget>(widget()), start, end, text] {
                if (!Alive(token) || !w || BlockedByModal(w) || !box->EffectivelyEnabled() ||
                    !box->EffectivelyVisible())
                    return;
                WidgetEventScope scope;
                box->UserWrites(start, end, text);
            },
            Qt::QueuedConnection);
    }
};

}  // namespace

QAccessibleInterface* MakeTextBoxAccessible(QWidget* editor) {
    // Each call makes a new interface over the given editor.
    return new TextBoxAccessible(editor);
}

void GiveFocusNow(Control& control) {
    // The focus moves at once, with OtherFocusReason as its reason.
    if (QWidget* w = WidgetOf(control))
        w->setFocus(Qt::OtherFocusReason);
}

}  // namespace qv
