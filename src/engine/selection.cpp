/*
 * Keeps the selection as parallel columns in the shared state S, one row per file: the full name,
 * its list index, that name split at its last dot into name, dot and extension, and a per-row
 * mark. Rows are appended in order, criteria later edit the name, dot and extension columns,
 * SelectionNewName joins them back, and a resplit restores them from the full name.
 * SetValueActionFlags decides from the action and the selected count whether names are built,
 * conflicts are checked, or the action can finalize.
 */
#include "engine/selection.h"

#include <algorithm>

#include "core/state.h"
#include "engine/filename.h"

namespace qv {

void SplitFileName(const QString& file, QString& name, QString& dot, QString& ext) {
    // The last dot splits: "a.tar.gz" gives name "a.tar" and extension "gz", and ".profile" gives
    // an empty name and extension "profile".
    const qsizetype at = file.lastIndexOf(QLatin1Char('.'));
    // With no dot, dot and extension stay empty, so joining the parts gives the file name back
    // unchanged.
    if (at < 0) {
        name = file;
        dot.clear();
        ext.clear();
        return;
    }
    name = file.left(at);
    dot = QStringLiteral(".");
    ext = file.mid(at + 1);
}

void SelectionTableAppend(const QString& file, int listIndex) {
    QString name, dot, ext;
    SplitFileName(file, name, dot, ext);
    // Each column gains exactly one entry, keeping all columns the same length, since the other
    // functions index them by the same row.
    S.ComboFile1.append(file);
    S.ComboIndex.append(DecimalNumber(listIndex));
    S.ComboName.append(name);
    S.ComboDot.append(dot);
    S.ComboExt.append(ext);
    S.ComboClearString.append(RowOkMark);
}

void SelectionTableClear() {
    // Every column at once, so that a column added to the record cannot be left behind.
    static_cast<SelectionTable&>(S) = SelectionTable{};
}

void ClearPreviewNames() {
    S.PreviewNames.clear();
}

void SelectionTableResplit() {
    const int rows = static_cast<int>(S.ComboFile1.size());
    for (int i = 0; i < rows; ++i) {
        // Rebuilds each row from its full name, undoing any criteria edits, and clears any
        // conflict mark.
        SplitFileName(S.ComboFile1.at(i), S.ComboName[i], S.ComboDot[i], S.ComboExt[i]);
        S.ComboClearString[i] = RowOkMark;
    }
}

int SelectionTableCount() {
    return static_cast<int>(S.ComboName.size());
}

QString SelectionNewName(int i) {
    const QString& name = S.ComboName.at(i);
    const QString& dot = S.ComboDot.at(i);
    const QString& ext = S.ComboExt.at(i);
    // Both empty means the name part is the whole new name, so no joining is needed.
    if (dot.isEmpty() && ext.isEmpty()) {
        return name;
    }
    // One allocation for the whole name, filled in place.
    QString out(name.size() + dot.size() + ext.size(), Qt::Uninitialized);
    QChar* at = out.data();
    for (const QString* part : {&name, &dot, &ext}) {
        std::copy_n(part->constData(), part->size(), at);
        at += part->size();
    }
    return out;
}

bool SelectionRowMarked(int i) {
    return S.ComboClearString.at(i) == RowConflictMark;
}

bool SelectionMarkRow(int i) {
    // Returns true only the first time a row is marked, so a caller can count each conflicting row
    // once.
    if (SelectionRowMarked(i)) {
        return false;
    }
    S.ComboClearString[i] = RowConflictMark;
    return true;
}

void SetValueActionFlags() {
    S.NamesToBuild = false;
    S.ConflictCheckDue = false;
    S.ReadyToFinalize = false;
    S.HasSelection = S.SelectedCount == 0 ? 0 : 1;
    if (S.HasSelection == 1) {
        const Action a = S.ActionName;
        if (a == Action::Delete || a == Action::SetAttribute) {
            S.ReadyToFinalize = true;
        } else if (a == Action::Move || a == Action::Copy) {
            S.ConflictCheckDue = true;
        } else if (a == Action::Rename || a == Action::RenameAndCopy || a == Action::CopyAndRename ||
                   a == Action::MoveAndRename) {
            // The switches are summed, so any one criterion turned on means names must be built.
            const int on = S.ExtensionOn + S.CaseOn + S.HandleOn + S.SpaceOn + S.InsertOn + S.ReplaceOn +
                           S.RemoveOn + S.AutoOn;
            S.NamesToBuild = on > 0;
        }
    }
    // A table left holding built names (a conflict report answered, a free-space refusal) would have
    // the criteria applied twice by the next Preview.
    if (S.NamesToBuild || S.ConflictCheckDue)
        SelectionTableResplit();
}

void SetValueSplitNames() {
    SelectionTableResplit();
}

}  // namespace qv
