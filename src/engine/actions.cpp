#include "engine/actions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "core/message.h"
#include "core/panel_calls.h"
#include "core/state.h"
#include "core/windows.h"
#include "engine/conflicts.h"
#include "engine/filename.h"
#include "engine/leftovers.h"
#include "engine/rename_plan.h"
#include "engine/selection.h"
#include "platform/services.h"

namespace qv {

namespace {

void JournalRow(const QString& oldName, const QString& newName) {
    S.ComboUndoOldName.append(oldName);
    S.ComboUndoNewName.append(newName);
}

// Most names are plain ASCII, which the encoding keeps as it is: no trip through it is needed to
// know them usable.
bool PlainUsableName(const QString& name) {
    const qsizetype n = name.size();
    if (n == 0 || n > kNameMaxBytes || name == QLatin1String(".") || name == QLatin1String("..")) {
        return false;
    }
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u == 0 || u > 0x7f || u == u'/') {
            return false;
        }
    }
    return true;
}

// A rename target must stay in its folder: a name with "/" (or none at all) is refused.
QString CheckedName(const QString& name) {
    if (!PlainUsableName(name) && !IsUsableFileName(name)) {
        throw PlatformError(QStringLiteral("\"%1\" is not a usable file name").arg(name));
    }
    return name;
}

// A failed operation on a file, as the error report tells it: the file, where it was to go, and the
// system's reason. Unless told otherwise, the file system refused it (see PlatformError).
[[noreturn]] void Failed(const QString& file, const QString& target, const QString& reason,
                         int systemError = kSystemRefused) {
    QString detail = QStringLiteral("File : ") + file;
    if (!target.isEmpty()) {
        detail += QStringLiteral("\r\nTarget : ") + target;
    }
    detail += QStringLiteral("\r\nReason : ") + reason;
    throw ExplainedError(detail, systemError);
}

int SystemErrorOf(const std::exception& e) {
    const auto* platform = dynamic_cast<const PlatformError*>(&e);
    return platform ? platform->systemError() : 0;
}

// The system's words, without the paths the platform put before them.
QString ReasonOf(const std::exception& e) {
    const QString text = QString::fromStdString(e.what());
    const qsizetype at = text.lastIndexOf(QStringLiteral(": "));
    return at < 0 ? text : text.mid(at + 2);
}

template <class Op>
void OnFile(const QString& file, const QString& target, Op&& op) {
    try {
        op();
    } catch (const ExplainedError&) {
        throw;
    } catch (const std::exception& e) {
        Failed(file, target, ReasonOf(e), SystemErrorOf(e));
    }
}

// OnFile for a file of `folder` that goes to another name there: the paths are made only for a
// report, not for every file of a batch.
template <class Op>
void OnFileIn(const QString& folder, const QString& name, const QString& target, Op&& op) {
    try {
        op();
    } catch (const ExplainedError&) {
        throw;
    } catch (const std::exception& e) {
        Failed(folder + name, folder + target, ReasonOf(e), SystemErrorOf(e));
    }
}

bool Exists(const QString& path) {
    return fileSystem().FileExists(path);
}

// Taken by a file or a folder: nothing may be put there.
bool Taken(const QString& path) {
    FileSystem& fs = fileSystem();
    return fs.FileExists(path) || fs.FolderExists(path);
}

// The Do procedures: rows in order, rows whose file has gone are skipped.
template <class Row>
void EachExistingRow(const char* procedure, Row row) {
    Trapped(procedure, [&] {
        const int rows = SelectionTableCount();
        for (int i = 0; i < rows; ++i) {
            const QString old = S.ComboFile1.at(i);
            if (!Exists(S.WorkPath + old)) {
                continue;
            }
            row(i, old);
        }
    });
}

// The undo procedures walk the journal from its last row back, the reverse of what was done, so a
// chain of renames ("1" -> "0", "2" -> "1") comes apart in the order it can.
template <class Row>
void EachJournalRowBackwards(const char* procedure, Row row) {
    S.UndoStoppedAt = -1;
    Trapped(procedure, [&] {
        for (qsizetype i = S.ComboUndoOldName.size() - 1; i >= 0; --i) {
            S.UndoStoppedAt = i;
            row(i, S.ComboUndoOldName.at(i), S.ComboUndoNewName.value(i));
        }
        S.UndoStoppedAt = -1;
    });
}

// Whether undoing the journal would change a file: a renamed row that kept its name changed none.
bool JournalChangesAFile() {
    if (ActionFromWords(S.TextUndoAction) != Action::Rename) {
        return !S.ComboUndoOldName.isEmpty();
    }
    for (qsizetype i = 0; i < S.ComboUndoOldName.size(); ++i) {
        if (S.ComboUndoOldName.at(i) != S.ComboUndoNewName.value(i)) {
            return true;
        }
    }
    return false;
}

qsizetype HeldIndex(const QString& folder, const QString& name) {
    const QList<HeldAsideFile>& held = S.HeldAside;
    for (qsizetype i = held.size() - 1; i >= 0; --i) {
        if (held.at(i).folder == folder && held.at(i).name == name) {
            return i;
        }
    }
    return -1;
}

// Gives the file held for the copy folder + name its own name again, when that name is free. The
// path it is back under, none when it is not.
std::optional<QString> PutBack(const QString& folder, const QString& name) {
    const qsizetype i = HeldIndex(folder, name);
    if (i < 0) {
        return std::nullopt;
    }
    const HeldAsideFile h = S.HeldAside.at(i);
    FileSystem& fs = fileSystem();
    try {
        if (fs.Stat(folder + name).exists() ||
            fs.RenameNoReplace(folder + h.holder, folder + h.own) != FileSystem::RenameResult::Done) {
            return std::nullopt;
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    RemoveHolderRecord(folder, h.holder);
    S.HeldAside.removeAt(i);
    return folder + h.own;
}

// The journal ends: a replaced file whose copy is still in its place goes, as the overwrite asked;
// one whose place is free again comes back.
void EndHeldAside() {
    const QList<HeldAsideFile> held = S.HeldAside;
    for (const HeldAsideFile& h : held) {
        if (PutBack(h.folder, h.name)) {
            continue;
        }
        try {
            fileSystem().DeleteFile(h.folder + h.holder, true);
            RemoveHolderRecord(h.folder, h.holder);
        } catch (const std::exception&) {
            // Still findable by its record.
        }
    }
    S.HeldAside.clear();
    ForgetHeldAsideFolders();
}

// Before an undo takes a copy out of the place of a file it replaced, the file's record says so:
// a run killed there leaves a record that offers to finish the undo. `source` is where the copy's
// source is once the undo has put it back. Nothing is taken out when the record cannot be written.
void MarkUndoing(const QString& folder, const QString& name, const QString& source) {
    const qsizetype i = HeldIndex(folder, name);
    if (i >= 0) {
        const HeldAsideFile& h = S.HeldAside.at(i);
        OnFile(folder + name, QString(), [&] { WriteReplacedRecord(folder, h.holder, h.own, source, true); });
    }
}

void EndKeptRecords() {
    QList<KeptRingRecord>& kept = S.KeptRingRecords;
    for (qsizetype i = kept.size() - 1; i >= 0; --i) {
        const KeptRingRecord& k = kept.at(i);
        const bool held = std::any_of(k.holders.begin(), k.holders.end(), [&](const QString& h) {
            return fileSystem().Stat(k.folder + h).exists();
        });
        if (!held) {
            RemoveHolderRecord(k.folder, k.name);
            kept.removeAt(i);
        }
    }
}

void KeepRecordWhileHeld(const QString& folder, const QString& name, const QList<RecordedRing>& rings) {
    KeptRingRecord k{folder, name, {}};
    for (const RecordedRing& r : rings) {
        k.holders << r.holder;
    }
    S.KeptRingRecords.append(std::move(k));
    EndKeptRecords();
}

// Only a plain writable file that is not the source itself is replaced; the copy refuses the rest.
bool Replaceable(const QString& from, const QString& to) {
    FileSystem& fs = fileSystem();
    const FileSystem::Entry target = fs.Stat(to);
    if (target.kind != FileSystem::Entry::File || target.sameAs(fs.Stat(from)) || QFileInfo(to).isSymLink()) {
        return false;
    }
    try {
        return (fs.GetAttributes(to) & AttrReadOnly) == 0;
    } catch (const std::exception&) {
        return false;
    }
}

// The name the file found at folder + name has in the folder: a drive blind to case finds it under
// a name that differs from its own in case only, and it goes back under its own.
QString OwnName(const QString& folder, const QString& name) {
    FileSystem& fs = fileSystem();
    const QString upper = name.toUpper();
    const QString other = upper != name ? upper : name.toLower();
    // Only a folder that finds the name in another case is read.
    if (other == name || !fs.Stat(folder + other).exists()) {
        return name;
    }
    try {
        const QStringList names = fs.FileNames(folder);
        if (names.contains(name)) {
            return name;
        }
        const FileSystem::Entry target = fs.Stat(folder + name);
        QStringList alike;
        for (const QString& n : names) {
            if (n.compare(name, Qt::CaseInsensitive) == 0) {
                if (fs.Stat(folder + n).sameAs(target)) {
                    return n;
                }
                alike << n;
            }
        }
        // A drive that gives each name an identity of its own (one through FUSE) leaves the one
        // name like it to tell.
        return alike.size() == 1 ? alike.at(0) : name;
    } catch (const std::exception&) {
        return name;
    }
}

// Copies `from` to folder + name. A file already there is held aside first, and comes back at once
// when the copy fails. Without the overwrite option the copy goes in only while its name is free.
// The overwrite is of the user's files, never of a copy this action made: a drive blind to case may
// take two rows' names as one, when Preview could not tell its case rule.
void CopyKeepingReplaced(const QString& from, const QString& folder, const QString& name) {
    FileSystem& fs = fileSystem();
    const QString to = folder + name;
    if (!S.OverwriteConfirmed) {
        fs.CopyFileNoReplace(from, to);
        return;
    }
    if (folder == S.TextUndoMovePath) {
        const FileSystem::Entry there = fs.Stat(to);
        // A Rename And Copy journals its row before the copy: that row is this copy's own.
        const QStringList& made = S.ComboUndoNewName;
        const qsizetype rows = made.size() - (!made.isEmpty() && made.constLast() == name ? 1 : 0);
        for (qsizetype i = 0; there.exists() && i < rows; ++i) {
            const QString& m = made.at(i);
            // A file system without lasting identities leaves the name alone to tell.
            if (m.size() == name.size() && m.compare(name, Qt::CaseInsensitive) == 0 &&
                (there.inode == 0 || fs.Stat(folder + m).sameAs(there)))
                throw PlatformError(
                    QStringLiteral("Cannot copy %1 to %2: the target already exists").arg(from, to), EEXIST);
        }
    }
    QString holder;
    QString own;
    if (Replaceable(from, to)) {
        own = OwnName(folder, name);
        holder = FreeTemporaryName(folder, [](const QString&) { return false; });
        WriteReplacedRecord(folder, holder, own, from);
        if (fs.RenameNoReplace(to, folder + holder) != FileSystem::RenameResult::Done) {
            RemoveHolderRecord(folder, holder);
            holder.clear();
        }
    }
    if (holder.isEmpty()) {
        fs.CopyFile(from, to);
        return;
    }
    S.HeldAside.append({folder, name, holder, own});
    try {
        fs.CopyFile(from, to);
    } catch (const std::exception&) {
        PutBack(folder, name);
        throw;
    }
    static const bool endsWithTheRun = [] {
        if (QCoreApplication* app = QCoreApplication::instance()) {
            QObject::connect(app, &QCoreApplication::aboutToQuit, [] { EndHeldAside(); });
        }
        return true;
    }();
    (void)endsWithTheRun;
}

// A ring under way: the row whose file stepped aside, the temporary name that holds it, where its
// steps begin in the journal, and which of its journalled steps were copied too.
struct Ring {
    int row = -1;
    QString holder;
    qsizetype journalStart = 0;
    std::vector<char> copied;
};

// Takes back the steps of a ring that cannot go on, last first, so that the held file is under its
// own name again and the journal holds only what stays done. False when a step will not go back; the
// steps before it stay done and journalled.
bool TakeBackRing(const Ring& ring, const QString& w, const QString& copyTo, QStringList& putBack) {
    FileSystem& fs = fileSystem();
    try {
        for (qsizetype j = S.ComboUndoOldName.size() - 1; j >= ring.journalStart; --j) {
            const QString from = S.ComboUndoOldName.at(j);
            const QString to = S.ComboUndoNewName.at(j);
            if (ring.copied.at(static_cast<size_t>(j - ring.journalStart))) {
                fs.DeleteFile(copyTo + to, true);
                if (const std::optional<QString> back = PutBack(copyTo, to)) {
                    putBack << *back;
                }
            }
            if (from != to && fs.RenameNoReplace(w + to, w + from) != FileSystem::RenameResult::Done)
                return false;
            S.ComboUndoOldName.removeLast();
            S.ComboUndoNewName.removeLast();
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// What one step of a batch came to: skipped (its row's file had gone before the row began), in place
// (the file has the step's name), or failed for `reason`, with `target` when the row was to go
// elsewhere than its new name here.
struct StepResult {
    bool skipped = false;
    bool inPlace = false;
    QString reason;
    QString target;
};

// One batch of renames inside the work folder: the values its steps share.
struct WorkFolderBatch {
    const QString w = S.WorkPath;
    FileSystem& fs = fileSystem();
    const QString& copyTo;
    int rows = 0;
    QStringList olds;
    QStringList news;
    bool blind = false;
    // The rows' names, gathered only when a temporary name is wanted (a ring, or a change of case).
    QSet<QString> keys;
    QList<RenameStep> plan;
    std::unique_ptr<FileSystem::FolderRenames> renames;
    // Every ring of the batch (and every change of case through a temporary name), for the one
    // record that says, after a kill, what each temporary name holds and where its ring stands.
    QList<RecordedRing> rings;
    std::vector<int> ringRowList;  // the rows of every ring, for skipping them all
    // The record goes once the batch is over, unless a file is left under a temporary name.
    QString recordName;
    bool keepRecord = false;
    QString ringsRefused;  // why the record could not be written
    std::vector<char> begun;
    std::vector<char> skipped;
    std::optional<Ring> ring;

    explicit WorkFolderBatch(const QString& to) : copyTo(to) {}
    ~WorkFolderBatch() { EndRingsRecord(); }
    WorkFolderBatch(const WorkFolderBatch&) = delete;
    WorkFolderBatch& operator=(const WorkFolderBatch&) = delete;

    QString TemporaryName();
    void Plan();
    void GatherRings();
    bool RecordRings();
    void EndRingsRecord();
    void RenameAll();
    void Step(const RenameStep& step);
    StepResult RenameFile(const RenameStep& step, bool first);
    void JournalAndCopy(const RenameStep& step, StepResult& result);
    [[noreturn]] void GiveUpRow(const RenameStep& step, const StepResult& result);
    void ReportRefusedRecord() const;
};

QString WorkFolderBatch::TemporaryName() {
    if (keys.isEmpty()) {
        keys.reserve(2 * rows);
        for (int i = 0; i < rows; ++i) {
            keys.insert(NameKey(olds.at(i), blind));
            keys.insert(NameKey(news.at(i), blind));
        }
    }
    return FreeTemporaryName(w, [this](const QString& n) { return keys.contains(NameKey(n, blind)); });
}

// Every row's new name, checked, and the order of the steps that give them.
void WorkFolderBatch::Plan() {
    rows = SelectionTableCount();
    olds = S.ComboFile1.mid(0, rows);
    news.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        const QString neu = S.PreviewNames.value(i);
        if (!PlainUsableName(neu)) {
            OnFile(w + olds.at(i), w + neu, [&] { CheckedName(neu); });
        }
        news.append(neu);
    }
    blind = FolderIsCaseBlind(w, olds);
    plan = PlanRenames(olds, news, blind, [this] { return TemporaryName(); });
    renames = fs.RenamesIn(w);
}

void WorkFolderBatch::GatherRings() {
    for (qsizetype k = 0; k < plan.size(); ++k) {
        const RenameStep& step = plan.at(k);
        if (step.last) {
            continue;
        }
        RecordedRing r{step.to, {{olds.at(step.row), news.at(step.row)}}};
        ringRowList.push_back(step.row);
        for (qsizetype j = k + 1; j < plan.size() && plan.at(j).from != step.to; ++j) {
            r.rows.append({olds.at(plan.at(j).row), news.at(plan.at(j).row)});
            ringRowList.push_back(plan.at(j).row);
        }
        rings.append(std::move(r));
    }
}

// The first file steps aside: what every ring's temporary name will hold is on disk first, so that
// a run killed before a ring closes can tell the user. Without it the rings are left out (false);
// the other renames need no record.
bool WorkFolderBatch::RecordRings() {
    const QString name = TemporaryName();
    try {
        WriteRingsRecord(w, name, rings);
        recordName = name;
    } catch (const std::exception& e) {
        ringsRefused = ReasonOf(e);
        for (const int r : ringRowList) {
            skipped[r] = 1;
        }
        return false;
    }
    return true;
}

void WorkFolderBatch::EndRingsRecord() {
    if (recordName.isEmpty()) {
        return;
    }
    if (keepRecord) {
        KeepRecordWhileHeld(w, recordName, rings);
    } else {
        RemoveHolderRecord(w, recordName);
    }
}

void WorkFolderBatch::RenameAll() {
    S.ComboUndoOldName.reserve(S.ComboUndoOldName.size() + rows + 1);
    S.ComboUndoNewName.reserve(S.ComboUndoNewName.size() + rows + 1);
    begun.assign(static_cast<size_t>(rows), 0);
    skipped.assign(static_cast<size_t>(rows), 0);
    for (qsizetype k = 0; k < plan.size(); ++k) {
        const RenameStep& step = plan.at(k);
        if (skipped[step.row]) {
            continue;
        }
        if (!step.last && recordName.isEmpty() && !RecordRings()) {
            continue;
        }
        Step(step);
    }
}

void WorkFolderBatch::Step(const RenameStep& step) {
    const bool first = !begun[step.row];
    begun[step.row] = 1;
    if (!step.last) {
        ring = Ring{step.row, step.to, S.ComboUndoOldName.size(), {}};
    }
    StepResult result = RenameFile(step, first);
    if (result.skipped) {
        return;
    }
    if (result.inPlace) {
        JournalAndCopy(step, result);
    }
    if (result.reason.isEmpty()) {
        if (ring && step.from == ring->holder) {
            ring.reset();
        }
        return;
    }
    GiveUpRow(step, result);
}

StepResult WorkFolderBatch::RenameFile(const RenameStep& step, bool first) {
    StepResult result;
    if (step.from == step.to) {
        // A name left as it was needs no rename; the file only has to be there.
        if (fs.Stat(w + step.from).kind != FileSystem::Entry::File) {
            skipped[step.row] = 1;
            result.skipped = true;
        } else {
            result.inPlace = true;
        }
        return result;
    }
    FileSystem::RenameResult renamed = FileSystem::RenameResult::Done;
    try {
        renamed = renames->RenameNoReplace(step.from, step.to);
    } catch (const std::exception& e) {
        result.reason = ReasonOf(e);
        return result;
    }
    switch (renamed) {
        case FileSystem::RenameResult::Done:
            result.inPlace = true;
            break;
        case FileSystem::RenameResult::SourceMissing:
            if (first) {
                skipped[step.row] = 1;
                if (!step.last) {
                    ring.reset();
                }
                result.skipped = true;
                break;
            }
            result.reason = QStringLiteral("the file has gone");
            break;
        case FileSystem::RenameResult::TargetTaken:
            result.reason = QStringLiteral("the target already exists");
            break;
    }
    return result;
}

// The step has happened: its journal row, and at the row's last step the copy.
void WorkFolderBatch::JournalAndCopy(const RenameStep& step, StepResult& result) {
    JournalRow(step.from, step.to);
    if (ring) {
        ring->copied.push_back(0);
    }
    if (step.last && !copyTo.isEmpty()) {
        try {
            CopyKeepingReplaced(w + step.to, copyTo, step.to);
            if (ring) {
                ring->copied.back() = 1;
            }
        } catch (const std::exception& e) {
            result.reason = ReasonOf(e);
            result.target = copyTo + step.to;
        }
    }
}

// The row cannot be done. Undo would delete a destination file this row never wrote, so a row
// renamed but not copied is taken back, journal row first, so that a failing take-back deletes
// nothing later; inside a ring the whole ring goes back.
void WorkFolderBatch::GiveUpRow(const RenameStep& step, const StepResult& result) {
    const QString target = result.target.isEmpty() ? w + news.at(step.row) : result.target;
    QString reason = result.reason;
    QStringList putBack;
    const auto withPutBack = [&putBack](const QString& why) {
        return putBack.isEmpty()
                   ? why
                   : why + QStringLiteral("\r\nPut back : ") + putBack.join(QStringLiteral(", "));
    };
    if (ring) {
        if (!TakeBackRing(*ring, w, copyTo, putBack)) {
            keepRecord = true;
            Failed(w + olds.at(step.row), target,
                   withPutBack(reason + QStringLiteral("\r\nHeld : ") + w + ring->holder +
                               QStringLiteral(" holds ") + olds.at(ring->row)));
        }
        reason = withPutBack(reason);
    } else if (result.inPlace) {
        S.ComboUndoOldName.removeLast();
        S.ComboUndoNewName.removeLast();
        if (step.from != step.to) {
            OnFile(w + step.to, w + step.from, [&] { fs.Rename(w + step.to, w + step.from); });
        }
    }
    Failed(w + olds.at(step.row), target, reason);
}

// Rings left out for want of their record are told once the other renames are done.
void WorkFolderBatch::ReportRefusedRecord() const {
    if (!ringsRefused.isEmpty()) {
        const auto& [old, neu] = rings.first().rows.first();
        Failed(w + old, w + neu,
               QStringLiteral("no record of the ring of renames could be kept: ") + ringsRefused);
    }
}

// Renames the rows inside the work folder in an order that never meets a name another row's file
// still holds (rings through a temporary name, with a record beside it of what it holds). Each step
// is journalled once it has happened, so the journal walked backwards undoes exactly what was done.
// With `copyTo`, each row's file is copied there once it has its new name. A row that fails is taken
// back whole, and a ring that cannot go on is taken back to where it began, before the report.
void RenameInWorkFolder(const QString& copyTo) {
    WorkFolderBatch batch(copyTo);
    batch.Plan();
    batch.GatherRings();
    batch.RenameAll();
    batch.ReportRefusedRecord();
}

bool IsHolderName(const QString& name) {
    return name.startsWith(QLatin1String(".quorvan-")) &&
           ReadTemporaryName(name).kind == TemporaryKind::RenameHolder;
}

// The ring the undo opens at journal row `i`, whose temporary name is that row's old name: the file
// it holds with the name the undo takes it back to, then the ring's other rows as the undo renames
// them. Empty when the journal holds no start of it.
QList<QPair<QString, QString>> UndoneRingRows(qsizetype i) {
    const QString holder = S.ComboUndoOldName.at(i);
    qsizetype first = i - 1;
    while (first >= 0 && S.ComboUndoNewName.at(first) != holder) {
        --first;
    }
    if (first < 0) {
        return {};
    }
    QList<QPair<QString, QString>> rows{{S.ComboUndoNewName.at(i), S.ComboUndoOldName.at(first)}};
    for (qsizetype k = i - 1; k > first; --k) {
        rows.append({S.ComboUndoNewName.at(k), S.ComboUndoOldName.at(k)});
    }
    return rows;
}

// Undone, a ring steps a file aside again: one record of every ring the undo opens goes to disk
// before the first of them, and goes once no file is left under a temporary name.
class UndoRingsRecord {
  public:
    explicit UndoRingsRecord(const QString& jw) : jw_(jw) {
        for (qsizetype i = S.ComboUndoOldName.size() - 1; i >= 0; --i) {
            const QString& old = S.ComboUndoOldName.at(i);
            if (IsHolderName(old) && old != S.ComboUndoNewName.value(i)) {
                QList<QPair<QString, QString>> rows = UndoneRingRows(i);
                if (!rows.isEmpty()) {
                    rings_.append({old, std::move(rows)});
                }
            }
        }
    }
    ~UndoRingsRecord() {
        if (!name_.isEmpty()) {
            KeepRecordWhileHeld(jw_, name_, rings_);
        }
    }
    UndoRingsRecord(const UndoRingsRecord&) = delete;
    UndoRingsRecord& operator=(const UndoRingsRecord&) = delete;
    // Whether a ring's record is still to be written: none is for an undo that opens no ring.
    bool Pending() const { return name_.isEmpty() && !rings_.isEmpty(); }

    // Before the file at `from` goes to `to`, the undo's name `old` for it: the record first when
    // that name is a ring's temporary name.
    void Before(const QString& from, const QString& to, const QString& old) {
        if (!name_.isEmpty() || rings_.isEmpty() || !IsHolderName(old)) {
            return;
        }
        const QString name = FreeTemporaryName(jw_, [](const QString&) { return false; });
        try {
            WriteRingsRecord(jw_, name, rings_, true);
        } catch (const std::exception& e) {
            Failed(from, to,
                   QStringLiteral("no record of the ring of renames could be kept: ") + ReasonOf(e));
        }
        name_ = name;
    }

  private:
    QString jw_;
    QList<RecordedRing> rings_;
    QString name_;
};

// Copy undo: the copy in the destination goes; when the source has gone, the copy comes back.
void UndoCopyRows(const char* procedure) {
    const QString jw = S.TextUndoWorkPath;
    const QString jm = S.TextUndoMovePath;
    EachJournalRowBackwards(procedure, [&](qsizetype, const QString& old, const QString& neu) {
        if (!Exists(jm + neu)) {
            PutBack(jm, neu);
            return;
        }
        if (Exists(jw + old)) {
            MarkUndoing(jm, neu, jw + old);
            OnFile(jm + neu, QString(), [&] { fileSystem().DeleteFile(jm + neu, true); });
        } else if (!Taken(jw + old)) {
            MarkUndoing(jm, neu, jw + old);
            OnFile(jm + neu, jw + old, [&] { fileSystem().MoveFile(jm + neu, jw + CheckedName(old)); });
        }
        PutBack(jm, neu);
    });
}

}  // namespace

void ActionRebuildNameList() {
    const int rows = SelectionTableCount();
    if (rows < 1) {
        return;
    }
    S.PreviewNames.clear();
    S.PreviewNames.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        S.PreviewNames.append(SelectionNewName(i));
    }
    windows().ShowPreviewNames();
    S.ReadyToFinalize = true;
    S.ConflictCheckDue = false;
    S.NamesToBuild = false;
}

void ActionAStartDo() {
    const Action action = S.ActionName;
    Trapped("ActionAStartDo", [&] {
        S.TextUndoAction = ActionWords(action);
        S.TextUndoWorkDir = windows().FolderPath(FolderList::Work);
        S.TextUndoMoveDir = windows().FolderPath(FolderList::Dest);
        S.TextUndoWorkPath = S.WorkPath;
        S.TextUndoMovePath = S.DestPath;
        S.ComboUndoOldName.clear();
        S.ComboUndoNewName.clear();
        S.ComboUndoAttr.clear();
        EndHeldAside();
        RemoveAbandonedCopies(action, false, S.WorkPath, S.DestPath);
        switch (action) {
            case Action::Rename:
                ActionDoRename();
                break;
            case Action::RenameAndCopy:
                ActionDoRenCopy();
                break;
            case Action::CopyAndRename:
                ActionDoCpyRename();
                break;
            case Action::MoveAndRename:
                ActionDoMovRename();
                break;
            case Action::Move:
                ActionDoMove();
                break;
            case Action::Copy:
                ActionDoCopy();
                break;
            case Action::Delete:
                ActionDoDelete();
                break;
            case Action::SetAttribute:
                ActionDoAttribute();
                break;
        }
    });
    S.JobBusy = false;
    EndKeptRecords();
    S.HasSelection = 0;
    S.SelectedCount = 0;
    S.ReadyToFinalize = false;
    Trapped("ActionAStartDo", [] {
        S.PreviewNames.clear();
        windows().ShowPreviewNames();
        windows().RefreshFileLists();
    });
    if (action == Action::Delete) {
        // The journal now holds no rows: the previous action's undo is gone.
        S.UndoAvailable = false;
        S.PanelKey = PanelId::ResetAll;
        SetValueByKey();
    } else {
        // Nothing done (the first file failed, every file had gone, or no row changed its file):
        // there is nothing to undo.
        S.UndoAvailable = JournalChangesAFile();
    }
}

void ActionAStartUndo() {
    S.JobBusy = true;
    Trapped("ActionAStartUndo", [] {
        S.SetButKey = SetButId::setButGlobal;
        SetButtons();
        if (S.WorkPath == S.TextUndoWorkPath && S.HasSelection == 1) {
            S.MessageKey = MessageId::MessageUndoResetsFile;
            MessageShowWork();
        }
        const std::optional<Action> undone = ActionFromWords(S.TextUndoAction);
        RemoveAbandonedCopies(undone, true, S.TextUndoWorkPath, S.TextUndoMovePath);
        S.UndoStoppedAt = -1;
        // A journal whose words name no action runs nothing.
        if (!undone)
            return;
        switch (*undone) {
            case Action::Rename:
                ActionUndoRename();
                break;
            case Action::RenameAndCopy:
                ActionUndoRenCopy();
                break;
            case Action::CopyAndRename:
                ActionUndoCpyRename();
                break;
            case Action::MoveAndRename:
                ActionUndoMovRename();
                break;
            case Action::Move:
                ActionUndoMove();
                break;
            case Action::Copy:
                ActionUndoCopy();
                break;
            case Action::Delete:
                break;  // no undo
            case Action::SetAttribute:
                ActionUndoAttribute();
                break;
        }
    });
    S.JobBusy = false;
    EndKeptRecords();
    Trapped("ActionAStartUndo", [] { windows().RefreshFileLists(); });
    // An undo stopped by an error keeps the rows it did not reach, so that it can be tried again;
    // the rows it undid or found gone are done with.
    const qsizetype stopped = S.UndoStoppedAt;
    S.UndoStoppedAt = -1;
    if (stopped >= 0 && stopped < S.ComboUndoOldName.size()) {
        const qsizetype keep = stopped + 1;
        S.ComboUndoOldName.resize(keep);
        S.ComboUndoNewName.resize(std::min(keep, S.ComboUndoNewName.size()));
        S.ComboUndoAttr.resize(std::min(keep, S.ComboUndoAttr.size()));
        S.UndoAvailable = JournalChangesAFile();
    } else {
        S.UndoAvailable = false;
    }
}

void ActionDoRename() {
    Trapped("ActionDoRename", [] { RenameInWorkFolder(QString()); });
}

void ActionDoRenCopy() {
    Trapped("ActionDoRenCopy", [] { RenameInWorkFolder(S.DestPath); });
}

void ActionDoCpyRename() {
    const QString w = S.WorkPath;
    const QString d = S.DestPath;
    EachExistingRow("ActionDoCpyRename", [&](int i, const QString& old) {
        const QString neu = SelectionNewName(i);
        OnFile(w + old, d + neu, [&] { CopyKeepingReplaced(w + old, d, CheckedName(neu)); });
        JournalRow(old, neu);
    });
}

void ActionDoMovRename() {
    const QString w = S.WorkPath;
    const QString d = S.DestPath;
    EachExistingRow("ActionDoMovRename", [&](int i, const QString& old) {
        const QString neu = SelectionNewName(i);
        OnFile(w + old, d + neu, [&] { fileSystem().MoveFile(w + old, d + CheckedName(neu)); });
        JournalRow(old, neu);
    });
}

void ActionDoCopy() {
    const QString w = S.WorkPath;
    const QString d = S.DestPath;
    EachExistingRow("ActionDoCopy", [&](int, const QString& old) {
        OnFile(w + old, d + old, [&] { CopyKeepingReplaced(w + old, d, old); });
        JournalRow(old, old);
    });
}

void ActionDoMove() {
    const QString w = S.WorkPath;
    const QString d = S.DestPath;
    EachExistingRow("ActionDoMove", [&](int, const QString& old) {
        OnFile(w + old, d + old, [&] { fileSystem().MoveFile(w + old, d + old); });
        JournalRow(old, old);
    });
}

void ActionDoDelete() {
    const QString w = S.WorkPath;
    EachExistingRow("ActionDoDelete", [&](int, const QString& old) {
        OnFile(w + old, QString(), [&] { fileSystem().DeleteFile(w + old, true); });
    });
}

void ActionDoAttribute() {
    int value;
    switch (S.ActionAttribute) {
        case 1:
            value = AttrNormal;
            break;
        case 2:
            value = AttrReadOnly;
            break;
        case 3:
            value = AttrHidden;
            break;
        case 4:
            value = AttrSystem;
            break;
        case 5:
            value = AttrArchive;
            break;
        default:
            return;
    }
    const QString w = S.WorkPath;
    EachExistingRow("ActionDoAttribute", [&](int, const QString& old) {
        FileSystem& fs = fileSystem();
        int before = 0;
        OnFile(w + old, QString(), [&] {
            before = fs.GetAttributes(w + old);
            fs.SetAttributes(w + old, value);
        });
        JournalRow(old, old);
        S.ComboUndoAttr.append(QString::number(before));
    });
}

void ActionUndoRename() {
    const QString jw = S.TextUndoWorkPath;
    UndoRingsRecord record(jw);
    const std::unique_ptr<FileSystem::FolderRenames> renames = fileSystem().RenamesIn(jw);
    EachJournalRowBackwards("ActionUndoRename", [&](qsizetype, const QString& old, const QString& neu) {
        // A file gone or an old name taken leaves the row as it is; nothing is overwritten.
        if (neu == old) {
            return;
        }
        if (record.Pending() && IsHolderName(old)) {
            record.Before(jw + neu, jw + old, old);
        }
        OnFileIn(jw, neu, old, [&] {
            CheckedName(old);
            renames->RenameNoReplace(neu, old);
        });
    });
}

void ActionUndoRenCopy() {
    const QString jw = S.TextUndoWorkPath;
    const QString jm = S.TextUndoMovePath;
    UndoRingsRecord record(jw);
    EachJournalRowBackwards("ActionUndoRenCopy", [&](qsizetype, const QString& old, const QString& neu) {
        FileSystem& fs = fileSystem();
        if (Exists(jw + old)) {
            if (neu == old && Exists(jm + neu)) {
                MarkUndoing(jm, neu, jw + old);
                OnFile(jm + neu, QString(), [&] { fs.DeleteFile(jm + neu, true); });
            }
        } else if (Taken(jw + old)) {
            return;
        } else if (Exists(jw + neu)) {
            record.Before(jw + neu, jw + old, old);
            OnFile(jw + neu, jw + old, [&] { fs.Rename(jw + neu, jw + CheckedName(old)); });
            if (Exists(jm + neu)) {
                MarkUndoing(jm, neu, jw + old);
                OnFile(jm + neu, QString(), [&] { fs.DeleteFile(jm + neu, true); });
            }
        } else if (Exists(jm + neu)) {
            record.Before(jm + neu, jw + old, old);
            MarkUndoing(jm, neu, jw + old);
            OnFile(jm + neu, jw + old, [&] { fs.MoveFile(jm + neu, jw + CheckedName(old)); });
        }
        PutBack(jm, neu);
    });
}

void ActionUndoCpyRename() {
    UndoCopyRows("ActionUndoCpyRename");
}

void ActionUndoCopy() {
    UndoCopyRows("ActionUndoCopy");
}

void ActionUndoMovRename() {
    const QString jw = S.TextUndoWorkPath;
    const QString jm = S.TextUndoMovePath;
    EachJournalRowBackwards("ActionUndoMovRename", [&](qsizetype, const QString& old, const QString& neu) {
        if (!Exists(jm + neu) || Taken(jw + old)) {
            return;
        }
        OnFile(jm + neu, jw + old, [&] { fileSystem().MoveFile(jm + neu, jw + CheckedName(old)); });
    });
    Trapped("ActionUndoMovRename", [] {
        windows().SetFolderPath(FolderList::Work, S.TextUndoWorkDir);
        windows().SetFolderPath(FolderList::Dest, S.TextUndoMoveDir);
    });
}

void ActionUndoMove() {
    const QString jw = S.TextUndoWorkPath;
    const QString jm = S.TextUndoMovePath;
    EachJournalRowBackwards("ActionUndoMove", [&](qsizetype, const QString& old, const QString&) {
        if (!Exists(jm + old) || Taken(jw + old)) {
            return;
        }
        OnFile(jm + old, jw + old, [&] { fileSystem().MoveFile(jm + old, jw + CheckedName(old)); });
    });
}

void ActionUndoAttribute() {
    const QString jw = S.TextUndoWorkPath;
    EachJournalRowBackwards("ActionDoAttribute", [&](qsizetype i, const QString& old, const QString&) {
        if (!Exists(jw + old)) {
            return;
        }
        bool ok = false;
        const int value = S.ComboUndoAttr.value(i).toInt(&ok);
        if (!ok) {
            Failed(jw + old, QString(), QStringLiteral("no attribute value was kept"), 0);
        }
        OnFile(jw + old, QString(), [&] { fileSystem().SetAttributes(jw + old, value); });
    });
}

}  // namespace qv
