// What assistive tools see of the controls: roles, names, states and actions. Every action a tool
// takes runs the control's own user path, from the event loop, so that the tool's call returns at once.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPlainTextEdit>
#include <QPointer>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "forms/forms.h"
#include "forms/forms_p.h"

namespace qv {

namespace {

// What lies at a point of a window, a frame or a picture box: the child drawn on top there, as the
// mouse finds it (a hidden control, and a face that lets clicks through to its button, are passed
// over). Qt's own walk takes the first child made, so that a panel's controls were missed for the list
// it covers.
QAccessibleInterface* topmostChildAt(const QWidget* parent, int x, int y) {
    const QPoint at = parent->mapFromGlobal(QPoint(x, y));
    const QObjectList& children = parent->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        const auto* child = qobject_cast<QWidget*>(*it);
        if (!child || child->isWindow() || child->isHidden() ||
            child->testAttribute(Qt::WA_TransparentForMouseEvents) || !child->geometry().contains(at))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(child));
        if (a && a->isValid() && !a->state().invisible)
            return a;
    }
    return nullptr;
}

// A frame is announced by its caption, as a group box is, unless it was given a name of its own.
class FrameAccessible : public QAccessibleWidget {
  public:
    explicit FrameAccessible(FrameWidget* w) : QAccessibleWidget(w, QAccessible::Grouping) {}
    QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            s = static_cast<const FrameWidget*>(widget())->caption;
        return s;
    }
    // A frame without a border whose controls are all hidden draws nothing: it is not showing.
    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        if (st.invisible || static_cast<const FrameWidget*>(widget())->border)
            return st;
        for (const QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                return st;
        st.invisible = true;
        return st;
    }
    QAccessibleInterface* childAt(int x, int y) const override { return topmostChildAt(widget(), x, y); }
};

Control* ownerOf(const QWidget* w) {
    const auto* owned = dynamic_cast<const OwnedWidget*>(w);
    return owned ? owned->owner : nullptr;
}

// "&&" is an ampersand; a lone "&" marks the access key and is not read out.
QString withoutAccessKeys(const QString& s) {
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('&')) {
            if (i + 1 < s.size() && s[i + 1] == QLatin1Char('&'))
                out += s[++i];
            continue;
        }
        out += s[i];
    }
    return out;
}

bool actsOnClick(const Control* c) {
    return c && c->ActsOnClick();
}

bool blockedByModal(const QWidget* w) {
    return BlockedByModal(w);
}

// A control one clicks, as assistive tools see it: an option button is a radio button of its
// frame's group (the widget is not auto-exclusive, so Qt would call it a check box), a picture that
// acts is a button, a picture box that does not is a pane (the focus rests there after many clicks,
// and a filler is read out as nothing), and every action a tool can take runs the control's own
// click, at once. `idle` is the role of one that does not act, `acting` that of one that does;
// `actions` are what a tool can do to it while it acts, the default first.
class ClickableAccessible : public QAccessibleWidget {
  public:
    ClickableAccessible(QWidget* w, QAccessible::Role idle, QAccessible::Role acting, QStringList actions)
        : QAccessibleWidget(w, idle), acting_(acting), actions_(std::move(actions)) {}

    QAccessible::Role role() const override {
        const Control* c = ownerOf(widget());
        return c && actsOnClick(c) ? acting_ : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty()) {
            if (const auto* b = qobject_cast<const QAbstractButton*>(widget()))
                s = withoutAccessKeys(b->text());
            else if (const auto* l = qobject_cast<const QLabel*>(widget()))
                s = l->text();
        }
        return s;
    }

    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        const Control* c = ownerOf(widget());
        if (!c)
            return st;
        if (const std::optional<int> on = c->ToggleState()) {
            st.checkable = true;
            st.checked = *on == 1;
            st.checkStateMixed = *on == 2;
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(widget())) {
            st.pressed = b->isDown();
        }
        return st;
    }

    QStringList actionNames() const override {
        const QStringList names = actsOnClick(ownerOf(widget())) ? actions_ : QStringList();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (blockedByModal(widget()))
            return;
        Control* c = ownerOf(widget());
        if ((name == pressAction() || name == toggleAction()) && actsOnClick(c)) {
            // A control that cannot act refuses the press, and the user keeps the place.
            if (!c->EffectivelyEnabled() || !c->EffectivelyVisible())
                return;
            // The tool's call returns at once: the press runs from the event loop after it, so that
            // a box it opens does not hold the tool waiting until the box is answered.
            QMetaObject::invokeMethod(
                widget(),
                [c, token = c->LifeToken(), w = QPointer<QWidget>(widget())] {
                    if (!Alive(token) || !w || blockedByModal(w) || !c->EffectivelyEnabled() ||
                        !c->EffectivelyVisible())
                        return;
                    WidgetEventScope scope;
                    KeyboardPress press(c);
                    c->UserClicks();
                },
                Qt::QueuedConnection);
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == pressAction() || name == toggleAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

    QAccessibleInterface* childAt(int x, int y) const override { return topmostChildAt(widget(), x, y); }

  private:
    QAccessible::Role acting_;
    QStringList actions_;
};

// A form's window is announced (with its caption) as a window, or as a dialog while it is shown
// modal; a plain widget would be read out as a filler.
class FormAccessible : public QAccessibleWidget {
  public:
    explicit FormAccessible(FormWindow* w) : QAccessibleWidget(w, QAccessible::Window) {}
    QAccessible::Role role() const override {
        return widget()->windowModality() != Qt::NonModal ? QAccessible::Dialog : QAccessible::Window;
    }
    QAccessibleInterface* childAt(int x, int y) const override { return topmostChildAt(widget(), x, y); }
};

// A combo given a name is announced by that name, its choice being its value; left to itself Qt on
// this desktop reads the choice out as the name. The drop-down list is its one child, as before.
// The choice is its text too, read-only, for tools that read a combo's text rather than its value.
class ComboAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ComboAccessible(QComboBox* w) : QAccessibleWidget(w, QAccessible::ComboBox) {}
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString all = combo()->currentText();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = end < 0 ? static_cast<int>(all.size()) : std::clamp(end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(combo()->currentText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return combo()->currentText();
        const bool unnamed = combo()->accessibleName().isEmpty();
        if (t == QAccessible::Name && unnamed && !combo()->currentText().isEmpty())
            return combo()->currentText();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return combo()->view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && combo()->view() ? QAccessible::queryAccessibleInterface(combo()->view())
                                             : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && combo()->view() && child->object() == combo()->view() ? 0 : -1;
    }
    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        st.expandable = true;
        st.expanded = combo()->view() && combo()->view()->isVisible();
        return st;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (blockedByModal(widget()))
            return;
        if (name == showMenuAction() || name == pressAction()) {
            if (!combo()->isEnabled() && !combo()->view()->isVisible())
                return;  // a locked list does not open, to a tool as to a click
            if (combo()->view() && combo()->view()->isVisible())
                combo()->hidePopup();
            else
                combo()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* ControlAccessibleFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (auto* window = dynamic_cast<FormWindow*>(w))
        return new FormAccessible(window);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return new ComboAccessible(combo);
    // Every list of the runtime, a combo's drop-down list included. Told by the Qt class: a live bridge
    // asks for a list while it is still being built (when it gets its model), before it is the
    // runtime's list and before its entries are given an open.
    if (auto* list = qobject_cast<QListView*>(w))
        return MakeListAccessible(list);
    if (auto* frame = dynamic_cast<FrameWidget*>(w))
        return new FrameAccessible(frame);
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
        return MakeTextBoxAccessible(w);
    const QStringList press{QAccessibleActionInterface::pressAction()};
    const QString toggle = QAccessibleActionInterface::toggleAction();
    if (dynamic_cast<ButtonWidget*>(w))
        return new ClickableAccessible(w, QAccessible::Button, QAccessible::Button, press);
    if (dynamic_cast<CheckWidget*>(w))
        return new ClickableAccessible(w, QAccessible::CheckBox, QAccessible::CheckBox,
                                       QStringList{toggle} + press);
    if (dynamic_cast<OptionWidget*>(w))
        return new ClickableAccessible(w, QAccessible::RadioButton, QAccessible::RadioButton,
                                       press + QStringList{toggle});
    if (dynamic_cast<ImageWidget*>(w))
        return new ClickableAccessible(w, QAccessible::Graphic, QAccessible::Button, press);
    if (dynamic_cast<PictureWidget*>(w))
        return new ClickableAccessible(w, QAccessible::Pane, QAccessible::Button, press);
    if (dynamic_cast<LabelWidget*>(w))
        return new ClickableAccessible(w, QAccessible::StaticText, QAccessible::Button, press);
    return nullptr;
}

}  // namespace

bool BlockedByModal(const QWidget* w) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && w && w->window() != modal;
}

void InstallControlAccessibility() {
    static const bool installed = (QAccessible::installFactory(&ControlAccessibleFactory), true);
    (void)installed;
}

// ---- a list and its entries, to assistive tools

namespace {

// The open a list's entries have now, if any: asked at each use, never when the object is made.
std::function<void(int)> openOf(QAbstractItemView* view) {
    const auto* runtimeList = dynamic_cast<const ListWidget*>(view);
    return runtimeList ? runtimeList->onOpen : nullptr;
}

QModelIndex entryIndex(const QAbstractItemView* view, int row) {
    const QAbstractItemModel* model = view ? view->model() : nullptr;
    if (!model || row < 0)
        return {};
    const auto* list = qobject_cast<const QListView*>(view);
    return model->index(row, list ? list->modelColumn() : 0, view->rootIndex());
}

int entryCount(const QAbstractItemView* view) {
    const QAbstractItemModel* model = view ? view->model() : nullptr;
    return model ? model->rowCount(view->rootIndex()) : 0;
}

// One entry: read as a list item with its text, selected or not, showing or not, and in the focus
// only while its list has the keyboard focus and stands on it. In a list whose entries open, its
// default action opens it (as a double click does); its toggle selects it (as Qt's own entries do).
class EntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    EntryAccessible(QAbstractItemView* view, int row) : view_(view), row_(row), at_(entryIndex(view, row)) {}

    // Still the entry it was made for: the list has not been changed under it.
    bool isValid() const override { return view_ && at_.isValid() && at_ == entryIndex(view_, row_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        if (t == QAccessible::Name) {
            const QString named = at_.data(Qt::AccessibleTextRole).toString();
            return named.isEmpty() ? at_.data(Qt::DisplayRole).toString() : named;
        }
        if (t == QAccessible::Description)
            return at_.data(Qt::AccessibleDescriptionRole).toString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = view_->visualRect(at_);
        return QRect(view_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State st;
        if (!isValid())
            return st;
        const QItemSelectionModel* selection = view_->selectionModel();
        st.selectable = (at_.flags() & Qt::ItemIsSelectable) != 0;
        st.selected = selection && selection->isSelected(at_);
        st.multiSelectable = view_->selectionMode() == QAbstractItemView::MultiSelection;
        st.extSelectable = view_->selectionMode() == QAbstractItemView::ExtendedSelection;
        st.focusable = true;
        st.focused = view_->hasFocus() && selection && selection->currentIndex() == at_;
        // Out of sight: outside the list's area, or the list is not on show.
        st.invisible = !view_->isVisible() || !view_->viewport()->rect().intersects(view_->visualRect(at_));
        st.offscreen = st.invisible;
        st.disabled = !view_->isEnabled();
        return st;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override {
        if (openOf(view_.data()))
            return {pressAction(), toggleAction()};
        return {toggleAction()};
    }
    QString localizedActionDescription(const QString& name) const override {
        if (name == pressAction())
            return QStringLiteral("Open");
        return QAccessibleActionInterface::localizedActionDescription(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == pressAction())
            return {QStringLiteral("Return")};
        return {};
    }
    void doAction(const QString& name) override {
        if (!isValid() || !view_->isEnabled() || BlockedByModal(view_))
            return;
        if (name == toggleAction()) {
            QItemSelectionModel* selection = view_->selectionModel();
            if (!selection || view_->selectionMode() == QAbstractItemView::NoSelection)
                return;
            if (selection->isSelected(at_))
                selection->select(at_, QItemSelectionModel::Deselect);
            else if (view_->selectionMode() == QAbstractItemView::SingleSelection)
                // One change: the list hears of the new choice alone, not of an empty one first.
                selection->select(at_, QItemSelectionModel::ClearAndSelect);
            else
                selection->select(at_, QItemSelectionModel::Select);
            return;
        }
        if (name != pressAction() || !openOf(view_.data()))
            return;
        // The tool's call returns first: what the open starts (a box included) runs after it.
        QMetaObject::invokeMethod(
            view_.data(),
            [view = view_, row = row_] {
                if (!view || row >= entryCount(view))
                    return;
                if (auto open = openOf(view.data())) {
                    WidgetEventScope scope;
                    open(row);
                }
            },
            Qt::QueuedConnection);
    }

  private:
    QPointer<QAbstractItemView> view_;
    int row_;
    QPersistentModelIndex at_;
};

class ListAccessible : public QAccessibleWidget {
  public:
    explicit ListAccessible(QAbstractItemView* view) : QAccessibleWidget(view, QAccessible::List) {}
    ~ListAccessible() override {
        unwatch();
        dropEntries();
    }

    QAbstractItemView* view() const { return static_cast<QAbstractItemView*>(widget()); }
    int childCount() const override { return entryCount(view()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= entryCount(view()))
            return nullptr;
        watch();
        if (const auto at = entries_.find(index); at != entries_.end()) {
            QAccessibleInterface* made = QAccessible::accessibleInterface(at->second);
            if (made && made->isValid())
                return made;
            QAccessible::deleteAccessibleInterface(at->second);
            entries_.erase(at);
        }
        auto* entry = new EntryAccessible(view(), index);
        entries_[index] = QAccessible::registerAccessibleInterface(entry);
        return entry;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        for (const auto& [row, id] : entries_)
            if (QAccessible::accessibleInterface(id) == c)
                return row;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex at = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.isValid() ? child(at.row()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const QItemSelectionModel* selection = view()->selectionModel();
        const QModelIndex current = selection ? selection->currentIndex() : QModelIndex();
        return view()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
    }

  private:
    // Entries are made anew whenever the list changes; the list may be given its model after this
    // object was made, so the watch follows the model it has when its entries are asked for.
    void watch() const {
        QAbstractItemModel* model = view()->model();
        if (model == watched_)
            return;
        unwatch();
        dropEntries();
        watched_ = model;
        if (!model)
            return;
        auto drop = [this] { dropEntries(); };
        connections_.push_back(QObject::connect(model, &QAbstractItemModel::modelReset, drop));
        connections_.push_back(QObject::connect(model, &QAbstractItemModel::layoutChanged, drop));
        connections_.push_back(QObject::connect(model, &QAbstractItemModel::rowsInserted, drop));
        connections_.push_back(QObject::connect(model, &QAbstractItemModel::rowsRemoved, drop));
        connections_.push_back(QObject::connect(model, &QAbstractItemModel::rowsMoved, drop));
        connections_.push_back(QObject::connect(model, &QObject::destroyed, [this] {
            unwatch();
            dropEntries();
        }));
    }
    void unwatch() const {
        for (const auto& c : std::exchange(connections_, {})) QObject::disconnect(c);
        watched_ = nullptr;
    }
    void dropEntries() const {
        for (const auto& [row, id] : std::exchange(entries_, {})) QAccessible::deleteAccessibleInterface(id);
    }
    mutable std::map<int, QAccessible::Id> entries_;
    mutable QPointer<QAbstractItemModel> watched_;
    mutable std::vector<QMetaObject::Connection> connections_;
};

}  // namespace

QAccessibleInterface* MakeListAccessible(QAbstractItemView* view) {
    return new ListAccessible(view);
}

}  // namespace qv
