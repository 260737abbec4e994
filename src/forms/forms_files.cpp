// The file list: a folder's files in a model of their own (a big folder lists without an item
// each), with single, simple and extended selection by mouse, keyboard and assistive tools.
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

// ---- FileListBox

namespace {

// Holds a folder's names and a selection flag per row. These flags, not the view's selection
// model, decide what is selected, and the view paints them through the background and foreground
// roles. While the view is hidden the model reports no rows but keeps its names.
class FileListModel : public QAbstractListModel {
  public:
    QStringList names;
    // Kept the same size as names by reset; selectedCount is only kept in step through set and
    // clear.
    std::vector<bool> selected;
    int selectedCount = 0;
    QWidget* view = nullptr;
    bool hidden = false;  // the view is hidden: no entries for assistive tools to read as showing

    int rowCount(const QModelIndex& parent) const override {
        // Hidden reports zero rows, yet ListCount and List still read names, so the program sees
        // the folder's files while assistive tools see none.
        return parent.isValid() || hidden ? 0 : names.size();
    }

    // A model reset makes the view ask again for the row count that hidden changes.
    void setHidden(bool h) {
        beginResetModel();
        hidden = h;
        endResetModel();
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const int row = index.row();
        // Checked against names rather than rowCount, so a stale index is answered with nothing
        // instead of reading past the vector.
        if (row < 0 || row >= names.size())
            return {};
        switch (role) {
            case Qt::DisplayRole:
                return names[row];
            case Qt::BackgroundRole:
                // Highlight comes from the flags, so a row looks selected even while the view's
                // own selection is still behind, waiting for syncSelection.
                if (selected[row] && view)
                    return view->palette().brush(QPalette::Highlight);
                return {};
            case Qt::ForegroundRole:
                if (selected[row] && view)
                    return view->palette().brush(QPalette::HighlightedText);
                return {};
            default:
                return {};
        }
    }

    // Every flag starts cleared; callers also reset listIndex_ and anchor_ themselves.
    void reset(QStringList n) {
        beginResetModel();
        names = std::move(n);
        selected.assign(names.size(), false);
        selectedCount = 0;
        endResetModel();
    }

    // No bounds check (callers check the index first). The count changes only on a real flip, so
    // setting a row true twice counts it once.
    void set(int i, bool s) {
        if (selected[i] == s)
            return;
        selected[i] = s;
        selectedCount += s ? 1 : -1;
    }

    // Emits nothing: the caller repaints with changed or showChanges.
    void clear() {
        std::fill(selected.begin(), selected.end(), false);
        selectedCount = 0;
    }

    void changed(int first, int last) {
        // With no names, showChanges would pass first 0 and last -1; this return stops that empty
        // range.
        if (names.isEmpty() || hidden)
            return;
        Q_EMIT dataChanged(index(first), index(last), {Qt::BackgroundRole, Qt::ForegroundRole});
    }
};

}  // namespace

struct FileListBox::Impl {
    FileListModel model;
    // Guards the view's selectionChanged handler, which otherwise would treat the control's own
    // writes as a pick.
    bool syncing = false;      // the control is writing the view's selection
    bool syncPending = false;  // the view's selection is behind; brought up when the loop is idle
};

FileListBox::FileListBox(Form* form, QString name, int index, Control* container)
    : Control(form, ControlKind::FileListBox, std::move(name), index, container),
      impl_(std::make_unique<Impl>()) {
    auto* view = new FileListView;
    view->setUniformItemSizes(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFocusPolicy(Qt::StrongFocus);
    view->setLayoutMode(QListView::SinglePass);
    impl_->model.view = view;
    view->setModel(&impl_->model);
    // Mouse and key events go straight to the control, so what reaches here is a change made to
    // the view's selection from outside them, such as by an assistive tool.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, context(), [this] {
        if (impl_->syncing)
            return;
        WidgetEventScope scope;
        viewSelectionChanged();
    });
    setWidget(view);
    path_ = normalisedPath(QDir::currentPath());
    // A folder that cannot be read leaves the list empty rather than failing construction.
    try {
        reread(path_);
    } catch (const PlatformError&) {
    }
}

FileListBox::~FileListBox() {
    // The model lives in impl_ and goes with this object, so the view is detached from it first.
    if (auto* view = static_cast<QListView*>(Widget()))
        view->setModel(nullptr);
}

void FileListBox::reread(const QString& path) {
    // readFolder may throw before reset, leaving the list, listIndex_ and anchor_ as they were.
    QStringList names = readFolder(path, EntryKind::Files);
    impl_->model.reset(std::move(names));
    listIndex_ = -1;
    anchor_ = -1;
}

void FileListBox::showChanges() {
    auto* view = static_cast<QListView*>(Widget());
    impl_->model.changed(0, impl_->model.names.size() - 1);
    scheduleSync();
    if (view->selectionModel()) {
        // Moves only the view's current row to listIndex_, with NoUpdate so no selection changes;
        // syncing keeps the handler out.
        const QModelIndex current = listIndex_ >= 0 ? impl_->model.index(listIndex_) : QModelIndex();
        impl_->syncing = true;
        view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        impl_->syncing = false;
    }
}

void FileListBox::scheduleSync() {
    // Once for a run of changes from code (a program may select thousands of files one by one).
    if (impl_->syncPending)
        return;
    impl_->syncPending = true;
    QTimer::singleShot(0, context(), [this] {
        // A direct syncSelection since scheduling clears the flag, and this call is then skipped.
        if (impl_->syncPending)
            syncSelection();
    });
}

void FileListBox::syncSelection() {
    auto* view = static_cast<QListView*>(Widget());
    QItemSelectionModel* sm = view ? view->selectionModel() : nullptr;
    // Cleared before the early return so a later change can schedule again.
    impl_->syncPending = false;
    if (!sm)
        return;
    const FileListModel& m = impl_->model;
    const int n = static_cast<int>(m.names.size());
    QItemSelection selection;
    // Runs of flags become ranges: flags 0,1,1,0,1 give ranges 1–2 and 4–4, two ranges instead of
    // three items.
    for (int i = 0; i < n;) {
        if (!m.selected[i]) {
            ++i;
            continue;
        }
        int last = i;
        while (last + 1 < n && m.selected[last + 1]) ++last;
        selection.select(m.index(i), m.index(last));
        i = last + 1;
    }
    // Cleared, then selected: either step is cheap, where one that compares the two would not be.
    impl_->syncing = true;
    sm->clearSelection();
    sm->select(selection, QItemSelectionModel::Select);
    impl_->syncing = false;
}

void FileListBox::viewSelectionChanged() {
    auto* view = static_cast<QListView*>(Widget());
    QItemSelectionModel* sm = view->selectionModel();
    FileListModel& m = impl_->model;
    // A disabled or hidden list refuses the change: the view is put back to the flags.
    if (!EffectivelyEnabled() || !EffectivelyVisible()) {
        syncSelection();
        return;
    }
    const int n = static_cast<int>(m.names.size());
    int chosen = -1;
    bool changed = false;
    // chosen is a newly selected row, preferring one that is not listIndex_: with listIndex_ 2,
    // rows 2 and 5 newly selected give chosen 5.
    for (int i = 0; i < n; ++i) {
        const bool s = sm->isSelected(m.index(i));
        if (s == m.selected[i])
            continue;
        changed = true;
        if (s && (chosen < 0 || i != listIndex_))
            chosen = i;
    }
    // The view agrees with the flags already, so nothing fires.
    if (!changed)
        return;
    // A tool's pick in a one-entry list clears the view first and selects after: the clearing alone
    // is no pick (a user cannot unpick such a list), and the view shows the pick again unless the
    // selection follows.
    if (multiSelect_ == 0 && chosen < 0) {
        scheduleSync();
        return;
    }
    if (multiSelect_ == 0) {
        // One entry at most: the one just selected, or none.
        m.clear();
        if (chosen >= 0)
            m.set(chosen, true);
        listIndex_ = chosen;
    } else {
        // In the multi modes the flags copy the view whole; listIndex_ and anchor_ move only when
        // a row was newly selected.
        for (int i = 0; i < n; ++i) m.set(i, sm->isSelected(m.index(i)));
        if (chosen >= 0)
            listIndex_ = anchor_ = chosen;
    }
    showChanges();
    // Run now, after showChanges scheduled one; the pending timer then finds syncPending false and
    // skips.
    syncSelection();
    // The tool's call returns first: a box the pick opens must not hold it until it is answered.
    QMetaObject::invokeMethod(
        context(),
        [this, token = LifeToken()] {
            if (Alive(token))
                Fire(Click);
        },
        Qt::QueuedConnection);
}

void FileListBox::checkIndex(int i) const {
    if (i < 0 || i >= impl_->model.names.size())
        throw PlatformError(QStringLiteral("%1: no file entry %2").arg(Name()).arg(i));
}

// Reread before path_ is set, so a throw leaves path and list unchanged and no PathChange fires.
void FileListBox::SetPath(const QString& path) {
    const QString target = normalisedPath(path);
    if (target == path_)
        return;
    reread(target);
    path_ = target;
    showChanges();
    Fire(PathChange);
}

void FileListBox::SetPathUnread(const QString& path) {
    const QString target = normalisedPath(path);
    // Same path with entries still empties the list but fires no PathChange; only same path and
    // already empty is a no-op.
    if (target == path_ && ListCount() == 0)
        return;
    impl_->model.reset({});
    listIndex_ = -1;
    anchor_ = -1;
    const bool moved = target != path_;
    path_ = target;
    showChanges();
    if (moved)
        Fire(PathChange);
}

void FileListBox::SetPathAs(const FileListBox& source) {
    if (source.path_ == path_)
        return;
    // Takes the other box's names instead of reading the folder again.
    impl_->model.reset(source.impl_->model.names);
    listIndex_ = -1;
    anchor_ = -1;
    path_ = source.path_;
    showChanges();
    Fire(PathChange);
}

void FileListBox::RefreshAs(const FileListBox& source) {
    if (source.path_ != path_) {
        // On another path the other box's names do not apply, so this box rereads its own.
        Refresh();
        return;
    }
    impl_->model.reset(source.impl_->model.names);
    listIndex_ = -1;
    anchor_ = -1;
    showChanges();
}

int FileListBox::ListCount() const {
    return impl_->model.names.size();
}

QString FileListBox::List(int i) const {
    // Out of range gives an empty string instead of throwing.
    return i >= 0 && i < impl_->model.names.size() ? impl_->model.names[i] : QString();
}

void FileListBox::SetListIndex(int i) {
    // -1 means no current row; any other out-of-range index throws.
    if (i != -1)
        checkIndex(i);
    if (i == listIndex_)
        return;
    // In the multi modes only the current row moves; the flags stay. Click fires only when the
    // index changed.
    if (multiSelect_ == 0) {
        impl_->model.clear();
        if (i >= 0)
            impl_->model.set(i, true);
    }
    listIndex_ = i;
    showChanges();
    Fire(Click);
}

bool FileListBox::Selected(int i) const {
    return i >= 0 && i < impl_->model.names.size() && impl_->model.selected[i];
}

int FileListBox::SelCount() const {
    return impl_->model.selectedCount;
}

void FileListBox::SetSelected(int i, bool s) {
    checkIndex(i);
    if (impl_->model.selected[i] == s)
        return;
    // Single mode: selecting makes i the only and current row, unselecting leaves none current.
    // Multi modes repaint row i alone and leave listIndex_.
    if (multiSelect_ == 0) {
        impl_->model.clear();
        listIndex_ = s ? i : -1;
    }
    impl_->model.set(i, s);
    auto* view = static_cast<QListView*>(Widget());
    if (multiSelect_ == 0) {
        showChanges();
    } else {
        impl_->model.changed(i, i);
        scheduleSync();
        view->viewport()->update();
    }
    Fire(Click);
}

void FileListBox::SetMultiSelect(int mode) {
    // 5 becomes 2 (extended), -1 becomes 0 (single).
    multiSelect_ = std::clamp(mode, 0, 2);
    // Keeps any selection signal raised by the mode change from reaching the handler; every flag
    // is cleared afterwards, while listIndex_ stays.
    impl_->syncing = true;
    static_cast<QListView*>(Widget())->setSelectionMode(multiSelect_ == 0 ? QAbstractItemView::SingleSelection
                                                        : multiSelect_ == 1
                                                            ? QAbstractItemView::MultiSelection
                                                            : QAbstractItemView::ExtendedSelection);
    impl_->syncing = false;
    impl_->model.clear();
    anchor_ = -1;
    showChanges();
}

void FileListBox::Refresh() {
    try {
        reread(path_);
    } catch (const PlatformError&) {
        // The error is swallowed, so Refresh never throws.
        impl_->model.reset({});  // the folder is gone: nothing to list
        listIndex_ = -1;
        anchor_ = -1;
    }
    showChanges();
}

void FileListBox::UserClicks(int i, bool ctrl, bool shift) {
    // The public entry refuses a disabled or hidden list; view events call userClick directly.
    if (!EffectivelyEnabled() || !EffectivelyVisible())
        return;
    userClick(i, ctrl, shift);
}

void FileListBox::userClick(int i, bool ctrl, bool shift) {
    FileListModel& m = impl_->model;
    if (i < 0 || i >= m.names.size())
        return;
    // Simple mode (1) toggles the row. Extended mode with shift selects from anchor to i: anchor
    // 3, shift-click 7 selects 3–7, clearing the rest unless ctrl is held too; the anchor stays.
    // Ctrl alone toggles and moves the anchor.
    if (multiSelect_ == 0) {
        m.clear();
        m.set(i, true);
    } else if (multiSelect_ == 1) {
        m.set(i, !m.selected[i]);
    } else if (shift) {
        if (anchor_ < 0 || anchor_ >= m.names.size())
            anchor_ = i;
        if (!ctrl)
            m.clear();
        for (int k = std::min(anchor_, i); k <= std::max(anchor_, i); ++k) m.set(k, true);
    } else if (ctrl) {
        m.set(i, !m.selected[i]);
        anchor_ = i;
    } else {
        m.clear();
        m.set(i, true);
        anchor_ = i;
    }
    listIndex_ = i;
    showChanges();
    syncSelection();
    static_cast<QListView*>(Widget())->scrollTo(m.index(i));
    Fire(Click);
}

void FileListBox::UserKey(int keyAscii) {
    int key = keyAscii;
    auto token = LifeToken();
    // A KeyPress handler may destroy the control, so the token is checked before going on.
    Fire(KeyPress, key);
    if (!Alive(token))
        return;
    // Moves to the next entry starting with the key, searching from listIndex_.
    if (const int k = NextEntryStartingWith(impl_->model.names, listIndex_, key); k >= 0)
        userClick(k, false, false);
}

void FileListView::setVisible(bool visible) {
    auto* files = static_cast<FileListBox*>(owner);
    // No owner, or the model already in the matching state: only the view changes.
    if (!files || files->impl_->model.hidden == !visible) {
        QListView::setVisible(visible);
        return;
    }
    if (!visible) {
        // Hidden before the model empties; on showing, the model is filled first, and the reset
        // dropped the view's selection, so it is repainted and synced again.
        QListView::setVisible(false);
        files->impl_->model.setHidden(true);
        return;
    }
    files->impl_->model.setHidden(false);
    QListView::setVisible(true);
    files->showChanges();
    files->syncSelection();
}

void FileListView::mousePressEvent(QMouseEvent* e) {
    WidgetEventScope scope;
    auto* list = static_cast<FileListBox*>(owner);
    if (!list)
        return;
    // Any button takes focus; only a left press on a row selects, and a press on empty space does
    // nothing.
    setFocus(Qt::MouseFocusReason);
    if (e->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(e->position().toPoint());
    if (!index.isValid())
        return;
    list->userClick(index.row(), e->modifiers().testFlag(Qt::ControlModifier),
                    e->modifiers().testFlag(Qt::ShiftModifier));
}

// The control owns every selection change: no rubber band, no drag, no selection on release.
void FileListView::mouseMoveEvent(QMouseEvent*) {}
void FileListView::mouseReleaseEvent(QMouseEvent*) {}
void FileListView::mouseDoubleClickEvent(QMouseEvent*) {}

void FileListView::keyPressEvent(QKeyEvent* e) {
    WidgetEventScope scope;
    auto* list = static_cast<FileListBox*>(owner);
    if (!list)
        return;
    const int n = list->ListCount();
    const bool shift = e->modifiers().testFlag(Qt::ShiftModifier);
    const bool ctrl = e->modifiers().testFlag(Qt::ControlModifier);
    auto token = list->LifeToken();
    // The keys that walk the list: their Clicks are no choice.
    auto walking = [list, token](auto&& step) {
        // browsing_ is true while a step runs and then goes back to its outer value, so nested
        // walks restore correctly; it is not touched if the control died.
        const bool outer = list->browsing_;
        list->browsing_ = true;
        step();
        if (Alive(token))
            list->browsing_ = outer;
    };
    auto moveTo = [&](int i) {
        // An empty list ignores the keys. Clamping keeps Up on row 0 at 0; with no current row
        // Down gives 0. Shift extends only in extended mode.
        if (n > 0)
            walking(
                [&] { list->userClick(std::clamp(i, 0, n - 1), false, shift && list->MultiSelect() == 2); });
    };
    switch (e->key()) {
        case Qt::Key_Up:
            moveTo(list->ListIndex() - 1);
            return;
        case Qt::Key_Down:
            moveTo(list->ListIndex() + 1);
            return;
        case Qt::Key_Home:
            moveTo(0);
            return;
        case Qt::Key_End:
            moveTo(n - 1);
            return;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Tab goes to the base class so focus leaves the list.
            QListView::keyPressEvent(e);
            return;
        case Qt::Key_Escape:
            // The window's: its Cancel button, as from the other lists.
            e->ignore();
            return;
        default:
            break;
    }
    // Other ctrl combinations do nothing.
    if (ctrl)
        return;
    const QList<uint> cps = e->text().toUcs4();
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // With chooseByKey_, Enter or Space clicks the current row outside walking, so its Click
    // counts as a choice.
    if (list->chooseByKey_ && (enter || e->key() == Qt::Key_Space) && list->ListIndex() >= 0) {
        list->userClick(list->ListIndex(), false, false);
        return;
    }
    if (enter) {
        // Enter and Backspace reach KeyPress handlers as codes 13 and 8.
        list->UserKey(13);
        return;
    }
    if (e->key() == Qt::Key_Backspace) {
        list->UserKey(8);
        return;
    }
    for (uint cp : cps) {
        // Each typed code point is handled in turn; the loop stops once the control is gone.
        walking([&] { list->UserKey(static_cast<int>(cp)); });
        if (!Alive(token))
            return;
    }
}

}  // namespace qv
