// Combo and list boxes, which hold entries of their own, and the drive list.
#include <sys/xattr.h>
#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <map>
#include <thread>
#include <typeinfo>
#include <utility>

#include "forms/forms.h"
#include "forms/forms_p.h"
#include "forms/forms_reading.h"
#include "platform/fs_posix.h"
#include "platform/services.h"

namespace qv {

// ---- ListControl

ListControl::ListControl(Form* form, ControlKind kind, QString name, int index, Control* container)
    : Control(form, kind, std::move(name), index, container) {}

// Throws for any index outside 0 to count-1, and -1 is outside too, so a caller that lets -1 mean
// "no entry" has to test for it first, as SetListIndex does.
void ListControl::checkIndex(int i) const {
    if (i < 0 || i >= items_.size())
        throw PlatformError(QStringLiteral("%1: no list entry %2").arg(Name()).arg(i));
}

// An `at` of -1 or of the count appends, and anything beyond either bound throws before anything
// changes. For example, with three entries and entry 1 chosen, AddItem("x", 1) puts "x" at row 1
// and moves the choice to 2, so the same entry stays chosen.
void ListControl::AddItem(const QString& item, int at) {
    if (at > items_.size() || at < -1)
        throw PlatformError(QStringLiteral("%1: cannot add at %2").arg(Name()).arg(at));
    if (at == -1)
        at = items_.size();
    items_.insert(at, item);
    // An entry inserted at or before the chosen one pushes it down a row, so `>=` and not `>`.
    if (listIndex_ >= at)
        ++listIndex_;
    // The handlers ignore widget signals while syncing_ is set, so the rows the widget gains here
    // do not read as user picks.
    syncing_ = true;
    if (auto* combo = qobject_cast<QComboBox*>(Widget()))
        combo->insertItem(at, item);
    else if (auto* list = qobject_cast<QListWidget*>(Widget()))
        list->insertItem(at, item);
    syncing_ = false;
    // The hook runs after the widget has the new row and before syncWidget, so per-row state
    // (ListBox's selection flags) already has a slot for every row when the widget is brought in
    // line.
    itemInserted(at);
    syncWidget();
}

// Removing the chosen entry leaves no choice (-1), and removing one before it moves the choice up
// a row: with entry 4 chosen, RemoveItem(2) makes it 3. No Click fires in either case.
void ListControl::RemoveItem(int i) {
    checkIndex(i);
    items_.removeAt(i);
    if (listIndex_ == i)
        listIndex_ = -1;
    else if (listIndex_ > i)
        --listIndex_;
    syncing_ = true;
    if (auto* combo = qobject_cast<QComboBox*>(Widget()))
        combo->removeItem(i);
    else if (auto* list = qobject_cast<QListWidget*>(Widget()))
        delete list->takeItem(i);
    syncing_ = false;
    itemRemoved(i);
    syncWidget();
}

// Entries, choice and widget rows are all emptied without a Click, and the hook lets a subclass
// drop its per-row state too.
void ListControl::Clear() {
    items_.clear();
    listIndex_ = -1;
    syncing_ = true;
    if (auto* combo = qobject_cast<QComboBox*>(Widget()))
        combo->clear();
    else if (auto* list = qobject_cast<QListWidget*>(Widget()))
        list->clear();
    syncing_ = false;
    itemsCleared();
    syncWidget();
}

// Replaces everything and drops the choice. The hooks then see a clear followed by one insertion
// per row, in order, the same as building the list with AddItem. ListBox, for instance, ends with
// one false flag per entry.
void ListControl::SetItems(const QStringList& items) {
    items_ = items;
    listIndex_ = -1;
    syncing_ = true;
    if (auto* combo = qobject_cast<QComboBox*>(Widget())) {
        combo->clear();
        combo->addItems(items);
    } else if (auto* list = qobject_cast<QListWidget*>(Widget())) {
        list->clear();
        list->addItems(items);
    }
    syncing_ = false;
    itemsCleared();
    for (int i = 0; i < items_.size(); ++i) itemInserted(i);
    syncWidget();
}

// Out-of-range indexes, -1 included, give a null string rather than the throw that checkIndex
// makes.
QString ListControl::List(int i) const {
    return i >= 0 && i < items_.size() ? items_[i] : QString();
}

// -1 is accepted and means no choice. Setting the current index again does nothing, and otherwise
// the widget shows the new choice before Click fires.
void ListControl::SetListIndex(int i) {
    if (i != -1)
        checkIndex(i);
    if (i == listIndex_)
        return;
    listIndex_ = i;
    syncWidget();
    Fire(Click);
}

// The chosen entry's text, or an empty string when nothing is chosen, because List answers -1 with
// one.
QString ListControl::Text() const {
    return List(listIndex_);
}

// The user's path quietly ignores a disabled or hidden control and an index out of range, where
// SetListIndex would throw.
void ListControl::UserChooses(int i) {
    if (!EffectivelyEnabled() || !EffectivelyVisible())
        return;
    if (i < 0 || i >= items_.size())
        return;
    userChoose(i);
}

// The step a user pick takes once UserChooses has checked it. ListBox gives it its own meaning for
// multiple selection, and ComboBox::UserKey calls it directly.
void ListControl::userChoose(int i) {
    SetListIndex(i);
}

// ---- ComboBox

namespace {

// Characters typed into a closed combo go through the control's KeyPress before they pick an entry.
// Typed into the open list they go through it too: one it discards does not move the highlight there,
// which Return would then choose.
class ComboKeys : public QObject {
  public:
    // With `open` false this filters the closed combo itself, and with it true it filters the
    // combo's drop-down view.
    explicit ComboKeys(ComboBox* combo, bool open = false) : combo_(combo), open_(open) {}
    // Only plain key presses with text are handled: chords with Control, Alt or Meta, and keys
    // without text, go on to Qt untouched.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const QList<uint> cps = key->text().toUcs4();
        if (cps.isEmpty())
            return false;
        // Any control character in the text hands the whole event to Qt. Return, for example,
        // carries code 13 and so still reaches the combo or list.
        for (uint cp : cps)
            if (cp < 32 || cp == 127)
                return false;
        WidgetEventScope scope;
        // A KeyPress handler may destroy the control, so the token is checked after each character
        // is fired.
        auto token = combo_->LifeToken();
        ComboBox* combo = combo_;
        // In the open list every character goes through KeyPress, and a handler can discard one by
        // setting it to 0. If any is discarded the event is eaten, so the view's own search leaves
        // the highlight alone. Otherwise false lets the view move the highlight, for example to
        // the next entry starting with "a".
        if (open_) {
            bool discarded = false;
            for (uint cp : cps) {
                int key = static_cast<int>(cp);
                Fire(combo->KeyPress, key);
                // The control is gone, so the event is eaten rather than passed to a widget that
                // may be going with it.
                if (!Alive(token))
                    return true;
                discarded = discarded || key == 0;
            }
            return discarded;
        }
        // In the closed combo, UserKey both fires KeyPress and picks the entry, so the event is
        // always eaten and QComboBox does not make a second pick of its own.
        for (uint cp : cps) {
            combo->UserKey(static_cast<int>(cp));
            if (!Alive(token))
                break;
        }
        return true;
    }

  private:
    ComboBox* combo_;
    bool open_;
};

// Assistive tools read a closed list's choice from its drop-down entries, and take an entry to be
// showing when it lies inside its list's area, which Qt keeps after the list closes: the closed list
// has no area, so its entries read as out of sight. Opening lays the list out anew.
class ClosedListOutOfSight : public QObject {
  public:
    // Parented to the combo, so it lives exactly as long as the combo. The popup starts hidden, so
    // it is shrunk at once.
    explicit ClosedListOutOfSight(QComboBox* combo) : QObject(combo), view_(combo->view()) {
        if (QWidget* popup = view_->parentWidget()) {
            popup->installEventFilter(this);
            shrink();
        }
    }
    // Returns false so the popup still gets every event. The layout is rebuilt on Show because the
    // popup was left at zero size.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Hide)
            shrink();
        if (e->type() == QEvent::Show)
            if (QLayout* layout = static_cast<QWidget*>(watched)->layout()) {
                layout->invalidate();
                layout->activate();
            }
        return false;
    }

  private:
    // The popup is shrunk only while it is hidden, and view_ is a guarded pointer in case the view
    // is deleted before this filter.
    void shrink() {
        if (view_ && view_->parentWidget() && !view_->parentWidget()->isVisible()) {
            view_->parentWidget()->resize(0, 0);
            view_->resize(0, 0);
        }
    }
    QPointer<QAbstractItemView> view_;
};

// The style lays a drop-down list's entries out wider than the list (each a little wider than the
// list itself), so that assistive tools were told of entries reaching past the list's edge. An entry
// is no wider than the list it is drawn in.
class EntriesInTheList : public QAbstractItemDelegate {
  public:
    // Wraps the combo's own delegate and takes it over by reparenting, so the wrapped delegate is
    // deleted together with this one.
    EntriesInTheList(QAbstractItemDelegate* style, QAbstractItemView* view, QObject* parent)
        : QAbstractItemDelegate(parent), style_(style), view_(view) {
        style_->setParent(this);
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        style_->paint(painter, option, index);
    }
    // Only the width is capped: a hint of 220 in a 200-wide viewport becomes 200. A viewport with
    // no width, as in the shrunk closed list, leaves the hint as the style gave it.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = style_->sizeHint(option, index);
        if (view_ && view_->viewport()->width() > 0)
            size.setWidth(std::min(size.width(), view_->viewport()->width()));
        return size;
    }

  private:
    QAbstractItemDelegate* style_;
    QPointer<QAbstractItemView> view_;
};

}  // namespace

// The search uses the key as KeyPress leaves it, and a key set to 0 or any control code picks
// nothing. With entries Apple, Banana and Berry and entry 1 chosen, "b" picks Berry (2). Typed
// again, the search wraps past Apple and picks Banana (1).
void ComboBox::UserKey(int keyAscii) {
    if (!EffectivelyEnabled() || !EffectivelyVisible())
        return;
    int key = keyAscii;
    auto token = LifeToken();
    Fire(KeyPress, key);
    if (!Alive(token))
        return;
    // As in a closed drop-down list.
    if (const int k = NextEntryStartingWith(items_, listIndex_, key); k >= 0)
        userChoose(k);
}

ComboBox::ComboBox(Form* form, QString name, int index, Control* container)
    : ListControl(form, ControlKind::ComboBox, std::move(name), index, container) {
    auto* w = new QComboBox;
    // Two filters are needed because keys reach the closed combo and its open list as different
    // widgets, and both filters are parented to context() for their lifetime.
    auto* keys = new ComboKeys(this);
    keys->setParent(context());
    w->installEventFilter(keys);
    auto* openKeys = new ComboKeys(this, true);
    openKeys->setParent(context());
    w->view()->installEventFilter(openKeys);
    w->setEditable(false);
    w->setFocusPolicy(Qt::StrongFocus);
    // Owned by the combo through its QObject parent, so no pointer to it is kept.
    new ClosedListOutOfSight(w);
    if (QAbstractItemDelegate* style = w->itemDelegate())
        w->setItemDelegate(new EntriesInTheList(style, w->view(), w));
    // Qt's own pick by the mouse or the keys. The token guards against a Click handler that
    // destroys the control before the widget is synced again.
    QObject::connect(w, &QComboBox::activated, context(), [this](int i) {
        if (syncing_)
            return;
        WidgetEventScope scope;
        auto token = LifeToken();
        if (i >= 0 && i < items_.size())
            userChoose(i);
        if (Alive(token))
            syncWidget();  // a pick the control refused must not stay on show
    });
    // An assistive tool picks an entry by selecting it in the drop-down list, open or closed, without
    // moving the list's current entry (which the mouse and the keys move along with the selection).
    // That pick is the user's choice, as a click on the entry is; it runs once the tool's call has
    // returned.
    QObject::connect(
        w->view()->selectionModel(), &QItemSelectionModel::selectionChanged, context(), [this, w] {
            if (syncing_)
                return;
            QAbstractItemView* view = w->view();
            const QModelIndexList picked = view->selectionModel()->selectedIndexes();
            // Only a single selected row counts as a pick, and anything else goes down the restore
            // path.
            const int row = picked.size() == 1 ? picked.front().row() : -1;
            if (row >= 0 && row == view->currentIndex().row())
                return;  // the mouse or the keys in the open list: Qt chooses on their click or Enter
            // A modal window other than this combo's own blocks the pick, as it blocks the mouse.
            const QWidget* modal = QApplication::activeModalWidget();
            // The restore is queued, so it runs after the tool's selection change has finished.
            // The token taken now lets it skip a control destroyed meanwhile.
            if (row < 0 || row == listIndex_ || (modal && w->window() != modal) || !EffectivelyEnabled() ||
                !EffectivelyVisible()) {
                // No pick (an entry unselected, or refused): the list shows the choice again.
                QMetaObject::invokeMethod(
                    context(),
                    [this, token = LifeToken()] {
                        if (Alive(token))
                            syncWidget();
                    },
                    Qt::QueuedConnection);
                return;
            }
            // Closes an open popup before choosing, and UserChooses checks the state and the range
            // again, since either may have changed before the queued call runs.
            QMetaObject::invokeMethod(
                context(),
                [this, w, row, token = LifeToken()] {
                    if (!Alive(token))
                        return;
                    WidgetEventScope scope;
                    if (w->view()->isVisible())
                        w->hidePopup();
                    UserChooses(row);
                    if (Alive(token))
                        syncWidget();
                },
                Qt::QueuedConnection);
        });
    setWidget(w);
}

void ComboBox::syncWidget() {
    syncing_ = true;
    auto* w = static_cast<QComboBox*>(Widget());
    // -1 shows no entry in the closed combo.
    w->setCurrentIndex(listIndex_);
    // Assistive tools read a closed list's choice from its drop-down list too, which Qt brings up to
    // date only when it opens.
    if (QItemSelectionModel* selection = w->view() ? w->view()->selectionModel() : nullptr) {
        // For -1 the index is invalid, so the drop-down's selection is cleared instead of being
        // left on an old entry.
        const QModelIndex at = w->model()->index(listIndex_, w->modelColumn(), w->rootModelIndex());
        if (at.isValid())
            selection->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
        else
            selection->clear();
    }
    syncing_ = false;
}

// ---- ListBox

ListBox::ListBox(Form* form, QString name, int index, Control* container)
    : ListControl(form, ControlKind::ListBox, std::move(name), index, container) {
    // Starts in single selection, and SetMultiSelect switches the mode later.
    auto* w = new ListWidget;
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w->setUniformItemSizes(true);
    w->setFocusPolicy(Qt::StrongFocus);
    // One handler serves every selection mode, and changes made by syncWidget are skipped through
    // syncing_.
    QObject::connect(w, &QListWidget::itemSelectionChanged, context(), [this] {
        WidgetEventScope scope;
        if (!syncing_)
            userSelectionChanged();
    });
    setWidget(w);
}

// Flags are kept only in the multi-select modes; in single mode the selection follows from
// listIndex_ alone, so selected_ stays empty.
void ListBox::itemInserted(int at) {
    if (multiSelect_ != 0)
        selected_.insert(selected_.begin() + at, false);
}

void ListBox::itemRemoved(int i) {
    if (multiSelect_ != 0 && i < static_cast<int>(selected_.size()))
        selected_.erase(selected_.begin() + i);
}

void ListBox::itemsCleared() {
    selected_.clear();
}

bool ListBox::Selected(int i) const {
    if (i < 0 || i >= items_.size())
        return false;
    // In single mode the only selected entry is the chosen one.
    if (multiSelect_ == 0)
        return i == listIndex_;
    return selected_[i];
}

int ListBox::SelCount() const {
    if (multiSelect_ == 0)
        return listIndex_ >= 0 ? 1 : 0;
    return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

// In single mode, selecting an entry chooses it, and deselecting the chosen entry clears the
// choice and fires Click; deselecting any other entry does nothing. In the multi modes only the
// flag changes, listIndex_ stays, and an unchanged flag fires nothing.
void ListBox::SetSelected(int i, bool s) {
    checkIndex(i);
    if (multiSelect_ == 0) {
        if (s) {
            SetListIndex(i);
        } else if (listIndex_ == i) {
            listIndex_ = -1;
            syncWidget();
            Fire(Click);
        }
        return;
    }
    if (selected_[i] == s)
        return;
    selected_[i] = s;
    syncWidget();
    Fire(Click);
}

void ListBox::SetMultiSelect(int mode) {
    // Modes outside 0 to 2 are clamped, so 5 becomes 2 and -1 becomes 0. Mode 0 selects one entry,
    // 1 toggles entries, and 2 is Qt's extended selection. Every flag is reset, but the choice is
    // kept.
    multiSelect_ = std::clamp(mode, 0, 2);
    selected_.assign(items_.size(), false);
    auto* w = static_cast<QListWidget*>(Widget());
    syncing_ = true;
    w->setSelectionMode(multiSelect_ == 0   ? QAbstractItemView::SingleSelection
                        : multiSelect_ == 1 ? QAbstractItemView::MultiSelection
                                            : QAbstractItemView::ExtendedSelection);
    syncing_ = false;
    syncWidget();
}

void ListBox::syncWidget() {
    auto* w = static_cast<QListWidget*>(Widget());
    syncing_ = true;
    // Single mode selects exactly the chosen row, or no current row for -1. In multi mode each row
    // takes its flag, and NoUpdate moves the current row without touching the selection. This
    // needs one flag per widget row.
    if (multiSelect_ == 0) {
        w->clearSelection();
        if (listIndex_ >= 0)
            w->setCurrentRow(listIndex_, QItemSelectionModel::ClearAndSelect);
        else
            w->setCurrentRow(-1);
    } else {
        for (int i = 0; i < w->count(); ++i) w->item(i)->setSelected(selected_[i]);
        if (listIndex_ >= 0)
            w->setCurrentRow(listIndex_, QItemSelectionModel::NoUpdate);
    }
    syncing_ = false;
}

// Reads the widget's selection back into the control. In single mode it takes the first selected
// row or -1, and fires no Click when that is already the choice. In multi mode it copies every
// flag and takes the current row as listIndex_.
void ListBox::userSelectionChanged() {
    auto* w = static_cast<QListWidget*>(Widget());
    if (multiSelect_ == 0) {
        const auto chosen = w->selectedItems();
        const int row = chosen.isEmpty() ? -1 : w->row(chosen.first());
        if (row == listIndex_)
            return;
        listIndex_ = row;
    } else {
        for (int i = 0; i < w->count(); ++i) selected_[i] = w->item(i)->isSelected();
        listIndex_ = w->currentRow();
    }
    Fire(Click);
}

void ListBox::userChoose(int i) {
    if (multiSelect_ == 0) {
        SetListIndex(i);
        return;
    }
    // Mode 1 toggles the entry, so choosing a selected entry deselects it while still making it
    // listIndex_. Mode 2 leaves it as the only selected entry.
    if (multiSelect_ == 1) {
        selected_[i] = !selected_[i];
    } else {
        std::fill(selected_.begin(), selected_.end(), false);
        selected_[i] = true;
    }
    listIndex_ = i;
    syncWidget();
    Fire(Click);
}

void ListWidget::keyPressEvent(QKeyEvent* e) {
    WidgetEventScope scope;
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && onEnter) {
        // Called through a copy, so the call runs to its end even if it replaces onEnter.
        auto enter = onEnter;
        enter();
        return;
    }
    QListWidget::keyPressEvent(e);
}

// ---- DriveListBox

DriveListBox::DriveListBox(Form* form, QString name, int index, Control* container)
    : Control(form, ControlKind::DriveListBox, std::move(name), index, container) {
    auto* w = new QComboBox;
    w->setEditable(false);
    w->setFocusPolicy(Qt::StrongFocus);
    // No key filters here, so typed keys get only QComboBox's own handling.
    new ClosedListOutOfSight(w);
    QObject::connect(w, &QComboBox::activated, context(), [this](int i) {
        if (syncing_)
            return;
        WidgetEventScope scope;
        if (i >= 0 && i < drives_.size()) {
            auto token = LifeToken();
            // A Change handler may destroy the control. When the drive does not change, the sync
            // that follows puts the shown entry back.
            SetDrive(drives_[i]);
            if (!Alive(token))
                return;
        }
        syncWidget();
    });
    setWidget(w);
    // Without a file system service the list stays empty and no drive is set, so ListIndex is -1.
    if (services().files) {
        drives_ = fileSystem().Drives();
        drive_ = fileSystem().GetDriveName(QDir::currentPath());
    }
    syncWidget();
}

int DriveListBox::ListCount() const {
    return drives_.size();
}
QString DriveListBox::List(int i) const {
    return i >= 0 && i < drives_.size() ? drives_[i] : QString();
}
int DriveListBox::ListIndex() const {
    // Worked out from drive_ each time: -1 when the drive is not in the list, for example after
    // Refresh finds it gone.
    return drives_.indexOf(drive_);
}

void DriveListBox::syncWidget() {
    auto* w = static_cast<QComboBox*>(Widget());
    syncing_ = true;
    // The combo's entries are rebuilt only when they differ from drives_, so a sync with no change
    // leaves them in place.
    if (w->count() != drives_.size() || [&] {
            for (int i = 0; i < w->count(); ++i)
                if (w->itemText(i) != drives_[i])
                    return true;
            return false;
        }()) {
        w->clear();
        w->addItems(drives_);
    }
    w->setCurrentIndex(ListIndex());
    syncing_ = false;
}

void DriveListBox::Refresh() {
    drives_ = fileSystem().Drives();
    syncWidget();
}

// Takes a path or a drive name. An unknown drive gets one fresh reading of the drive list, which
// finds a newly mounted drive, before it is refused. Change fires only after the widget shows the
// new drive.
void DriveListBox::SetDrive(const QString& pathOrDrive) {
    QString drive = fileSystem().GetDriveName(pathOrDrive);
    if (drive.isEmpty())
        throw PlatformError(QStringLiteral("No drive for %1").arg(pathOrDrive));
    if (drive == drive_)
        return;
    if (!drives_.contains(drive))
        drives_ = fileSystem().Drives();
    if (!drives_.contains(drive))
        throw PlatformError(QStringLiteral("Not a mounted drive: %1").arg(drive));
    drive_ = drive;
    syncWidget();
    Fire(Change);
}

// The user's path quietly ignores a disabled or hidden control and an index out of range.
void DriveListBox::UserChooses(int i) {
    if (!EffectivelyEnabled() || !EffectivelyVisible())
        return;
    if (i < 0 || i >= drives_.size())
        return;
    SetDrive(drives_[i]);
}

}  // namespace qv
