#include "engine/conflicts.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "core/folders.h"
#include "core/message.h"
#include "core/panel_calls.h"
#include "core/state.h"
#include "core/windows.h"
#include "engine/actions.h"
#include "engine/filename.h"
#include "engine/rename_plan.h"
#include "engine/selection.h"
#include "platform/services.h"

namespace qv {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A hit: the check's counter always, the total and the mark only for a row not yet marked.
void Hit(int i, int& counter) {
    ++counter;
    if (SelectionMarkRow(i)) {
        ++S.ConflictTotal;
    }
}

// Every name in a folder, whatever holds it (files, folders, links), hidden ones too: one read of
// the folder, no query per name.
QStringList NamesOnDisk(const QString& folder) {
    return fileSystem().EntryNames(folder);
}

QSet<QString> Keys(const QStringList& names, bool blind) {
    QSet<QString> keys;
    keys.reserve(names.size());
    for (const QString& n : names) {
        keys.insert(NameKey(n, blind));
    }
    return keys;
}

bool IsCopyOrMove() {
    return S.ActionName == Action::Copy || S.ActionName == Action::Move;
}

// The folders the new names land in.
QStringList NewNameFolders() {
    const Action a = S.ActionName;
    if (a == Action::Rename) {
        return {S.WorkPath};
    }
    if (a == Action::RenameAndCopy) {
        return {S.WorkPath, S.DestPath};
    }
    if (a == Action::CopyAndRename || a == Action::MoveAndRename || IsCopyOrMove()) {
        return {S.DestPath};
    }
    return {};
}

// The name each row's file gets in the folder it lands in.
QString DestinationName(int i) {
    // Copy and Move keep the file's name, whatever names were built.
    if (IsCopyOrMove()) {
        return S.ComboFile1.at(i);
    }
    return SelectionNewName(i);
}

// Whether two rows' names differ in case alone.
bool RowNamesMeetInAnyCase() {
    QHash<QString, QString> seen;  // folded name, and the name as spelled
    const int rows = SelectionTableCount();
    for (int i = 0; i < rows; ++i) {
        const QString name = DestinationName(i);
        const auto at = seen.constFind(NameKey(name, true));
        if (at == seen.cend()) {
            seen.insert(NameKey(name, true), name);
        } else if (*at != name) {
            return true;
        }
    }
    return false;
}

// Whether a folder the new names land in ignores case; the names tried are ones known to be there.
// A folder whose names do not tell (an empty destination) is asked itself, only when it matters:
// when two rows' names differ in case alone.
bool AnyCaseBlind(const QStringList& folders) {
    QStringList untold;
    for (const QString& f : folders) {
        if (f.isEmpty()) {
            continue;
        }
        QStringList present = S.ComboFile1.mid(0, 4);
        if (f != S.WorkPath) {
            try {
                present = NamesOnDisk(f).mid(0, 4);
            } catch (const PlatformError&) {
                // A folder that cannot be listed: the destination check reports it, once.
                continue;
            }
        }
        switch (CaseOfFolder(f, present)) {
            case FolderCase::Blind:
                return true;
            case FolderCase::Unknown:
                untold.append(f);
                break;
            case FolderCase::Exact:
                break;
        }
    }
    if (untold.isEmpty() || !RowNamesMeetInAnyCase()) {
        return false;
    }
    FileSystem& fs = fileSystem();
    return std::any_of(untold.cbegin(), untold.cend(),
                       [&fs](const QString& f) { return fs.FolderIgnoresCase(f); });
}

// A 64-bit hash of UTF-16 text taken piece by piece: the pieces hash as their concatenation.
class TextHash {
  public:
    TextHash& add(QStringView s) {
        for (const QChar c : s) {
            h_ = (h_ ^ c.unicode()) * 1099511628211ULL;
        }
        return *this;
    }
    quint64 value() const { return h_; }

  private:
    quint64 h_ = 14695981039346656037ULL;
};

// Row i's new name as the folders compare it, hashed from its parts as they stand, so that no name
// is built for a row whose hash no other row has.
quint64 NewNameHash(int i, bool blind) {
    if (blind) {
        return TextHash().add(NameKey(DestinationName(i), true)).value();
    }
    return TextHash().add(S.ComboName.at(i)).add(S.ComboDot.at(i)).add(S.ComboExt.at(i)).value();
}

// The keys of a list of names, asked whether it holds one: an open table of the keys' hashes, so
// building it stores no string and a question compares names only where the hashes agree.
class KeySet {
  public:
    KeySet(const QStringList& names, bool blind) : names_(names), blind_(blind) {
        size_t slots = 16;
        while (slots < 2 * static_cast<size_t>(names.size())) {
            slots *= 2;
        }
        mask_ = slots - 1;
        slots_.assign(slots, Slot{0, -1});
        for (qsizetype k = 0; k < names.size(); ++k) {
            const quint64 h = blind_ ? TextHash().add(NameKey(names_.at(k), true)).value()
                                     : TextHash().add(names_.at(k)).value();
            size_t at = spread(h) & mask_;
            while (slots_[at].row >= 0) {
                at = (at + 1) & mask_;
            }
            slots_[at] = {h, k};
        }
    }

    bool contains(const QString& key) const {
        const quint64 h = TextHash().add(key).value();
        for (size_t at = spread(h) & mask_; slots_[at].row >= 0; at = (at + 1) & mask_) {
            if (slots_[at].hash == h && (blind_ ? NameKey(names_.at(slots_[at].row), true) == key
                                                : names_.at(slots_[at].row) == key)) {
                return true;
            }
        }
        return false;
    }

  private:
    struct Slot {
        quint64 hash;
        qsizetype row;
    };
    static size_t spread(quint64 h) { return static_cast<size_t>(h ^ (h >> 29)); }

    const QStringList names_;
    const bool blind_;
    size_t mask_ = 0;
    std::vector<Slot> slots_;
};

}  // namespace

bool FindConflictNameZeroLength() {
    return Trapped("FindConflictNameZeroLength", [&] {
        // The shortest limit of the folders the names go to, where their file systems tell it.
        qsizetype most = kNameMaxBytes;
        for (const QString& f : NewNameFolders()) {
            if (!f.isEmpty()) {
                most = qMin<qsizetype>(most, fileSystem().NameMax(f));
            }
        }
        S.ConflictNotAName = 0;
        S.ConflictLongName = 0;
        S.ConflictNameLimit = static_cast<int>(most);
        const int rows = SelectionTableCount();
        for (int i = 0; i < rows; ++i) {
            if (S.ComboName.at(i).isEmpty()) {
                Hit(i, S.ConflictZeroLength);
                continue;
            }
            // A name that cannot be one file name there would move the file or fail: each is told
            // for what it is.
            switch (FileNameFault(SelectionNewName(i), most)) {
                case NameFault::None:
                    break;
                case NameFault::TooLong:
                    Hit(i, S.ConflictLongName);
                    break;
                case NameFault::Empty:
                case NameFault::NotAName:
                    Hit(i, S.ConflictNotAName);
                    break;
            }
        }
    });
}

bool FindConflictWithExistName() {
    return Trapped("FindConflictWithExistName", [&] {
        const QString& w = S.WorkPath;
        const bool blind = FolderIsCaseBlind(w, S.ComboFile1.mid(0, 4));
        // Unselected entries of the list, and every name on the disk that no row's file holds now
        // (hidden files are not listed but take the name all the same).
        const KeySet moving(S.ComboFile1, blind);
        QSet<QString> taken;
        Windows& win = windows();
        const int listed = win.FileCount(FileList::Work);
        for (int k = 0; k < listed; ++k) {
            if (!win.FileSelected(FileList::Work, k)) {
                taken.insert(NameKey(win.FileEntry(FileList::Work, k), blind));
            }
        }
        for (const QString& name : NamesOnDisk(w)) {
            // Where case counts a name is its own key: no copy is made of it.
            if (!blind) {
                if (!moving.contains(name)) {
                    taken.insert(name);
                }
                continue;
            }
            const QString key = NameKey(name, true);
            if (!moving.contains(key)) {
                taken.insert(key);
            }
        }
        // Where case counts, a row whose new name hashes as no taken name does cannot be taken: its
        // name is not built.
        std::vector<quint64> takenHashes;
        if (!blind) {
            takenHashes.reserve(static_cast<size_t>(taken.size()));
            for (const QString& key : std::as_const(taken)) {
                takenHashes.push_back(TextHash().add(key).value());
            }
            std::sort(takenHashes.begin(), takenHashes.end());
        }
        FileSystem& fs = fileSystem();
        const int rows = SelectionTableCount();
        for (int i = 0; i < rows; ++i) {
            if (!blind &&
                !std::binary_search(takenHashes.begin(), takenHashes.end(), NewNameHash(i, false))) {
                continue;
            }
            const QString neu = SelectionNewName(i);
            const QString key = NameKey(neu, blind);
            // A folder that ignores case may fold further than the names here do: it is asked.
            if (taken.contains(key) || (blind && !moving.contains(key) && fs.Stat(w + neu).exists())) {
                Hit(i, S.ConflictExistName);
            }
        }
    });
}

bool FindConflictWithNewName() {
    return Trapped("FindConflictWithNewName", [&] {
        // Copy and Move keep the names of one folder's files, which differ: they can meet only in a
        // destination that ignores case.
        const bool keepsNames = IsCopyOrMove();
        if (keepsNames && !RowNamesMeetInAnyCase()) {
            return;
        }
        const bool blind = AnyCaseBlind(NewNameFolders());
        if (keepsNames && !blind) {
            return;
        }
        // A row is a hit when a later row has the same new name: all but the last of each group.
        // Rows sorted by the hash of their new names: only rows that share a hash have their names
        // built and compared.
        const int rows = SelectionTableCount();
        std::vector<std::pair<quint64, int>> order;
        order.reserve(static_cast<size_t>(rows));
        for (int i = 0; i < rows; ++i) {
            order.emplace_back(NewNameHash(i, blind), i);
        }
        std::sort(order.begin(), order.end());
        std::vector<int> hits;
        QStringList keys;
        QHash<QString, int> lastRow;
        for (size_t a = 0; a < order.size();) {
            size_t b = a + 1;
            while (b < order.size() && order[b].first == order[a].first) {
                ++b;
            }
            if (b - a > 1) {
                // The rows of one hash are in row order: a row is a hit when a later one has its
                // name. Many rows may share one name, so the last row of each name is looked up.
                keys.clear();
                lastRow.clear();
                for (size_t k = a; k < b; ++k) {
                    keys.append(NameKey(DestinationName(order[k].second), blind));
                    lastRow.insert(keys.last(), order[k].second);
                }
                for (size_t k = a; k < b; ++k) {
                    if (lastRow.value(keys.at(static_cast<qsizetype>(k - a))) > order[k].second) {
                        hits.push_back(order[k].second);
                    }
                }
            }
            a = b;
        }
        std::sort(hits.begin(), hits.end());
        for (const int i : hits) {
            Hit(i, S.ConflictNewName);
        }
    });
}

bool FindConflictWithMove() {
    return Trapped("FindConflictWithMove", [&] {
        // Always the destination folder on the disk: the folder dialog's list may show another one.
        const QString& d = S.DestPath;
        const QStringList present = NamesOnDisk(d);
        const bool blind = FolderIsCaseBlind(d, present.mid(0, 4));
        const QSet<QString> taken = Keys(present, blind);
        FileSystem& fs = fileSystem();
        const int rows = SelectionTableCount();
        for (int i = 0; i < rows; ++i) {
            const QString name = DestinationName(i);
            if (taken.contains(NameKey(name, blind)) || (blind && fs.Stat(d + name).exists())) {
                Hit(i, S.ConflictMove);
            }
        }
    });
}

bool FindConflictSetAttribute() {
    return Trapped("FindConflictSetAttribute", [&] {
        FileSystem& fs = fileSystem();
        const int rows = SelectionTableCount();
        for (int i = 0; i < rows; ++i) {
            const int a = fs.GetAttributes(S.WorkPath + S.ComboFile1.at(i));
            // Only a value that is exactly one of these is refused; every hit counts in the total.
            if (a == 4 || a == 8 || a == 16 || a == 64 || a == 128) {
                SelectionMarkRow(i);
                ++S.ConflictTotal;
            }
        }
    });
}

void FindConflictStart() {
    if (!S.ConflictCheckDue) {
        return;
    }
    const Action action = S.ActionName;
    bool checked = true;
    auto run = [&checked](bool (*check)()) { checked = check() && checked; };
    if (action == Action::Rename) {
        run(FindConflictNameZeroLength);
        run(FindConflictWithExistName);
        run(FindConflictWithNewName);
    } else if (action == Action::RenameAndCopy) {
        run(FindConflictNameZeroLength);
        run(FindConflictWithExistName);
        run(FindConflictWithNewName);
        if (!S.OverwriteConfirmed) {
            run(FindConflictWithMove);
        }
    } else if (action == Action::CopyAndRename) {
        run(FindConflictNameZeroLength);
        run(FindConflictWithNewName);
        if (!S.OverwriteConfirmed) {
            run(FindConflictWithMove);
        }
    } else if (action == Action::MoveAndRename) {
        run(FindConflictNameZeroLength);
        run(FindConflictWithNewName);
        run(FindConflictWithMove);
    } else if (action == Action::Copy) {
        run(FindConflictWithNewName);
        if (!S.OverwriteConfirmed) {
            run(FindConflictWithMove);
        }
    } else if (action == Action::Move) {
        run(FindConflictWithNewName);
        run(FindConflictWithMove);
    } else if (action == Action::SetAttribute) {
        run(FindConflictSetAttribute);
    }

    if (S.ConflictTotal < 1) {
        // Rows a failed check never reached must not go on to Finalize.
        if (!checked) {
            return;
        }
        if (NeedsDestination(CurrentAction())) {
            const qint64 needKB = ShowSelectedFilesSize();
            if (S.DestFreeKB < needKB) {
                S.MessageKey = MessageId::MessageNeedFreeSpace;
                MessageShowWork();
                return;
            }
        }
        ActionRebuildNameList();
        return;
    }

    S.MessageKey = MessageId::MessageReadyFoundConflict;
    S.MessageReadyText = FindConflictReport();
    MessageShowReady();
    if (S.MessageReply == ReplyId::ReplyClearConflict) {
        FindConflictClear();
    } else if (S.MessageReply == ReplyId::ReplyResetConlict) {
        S.PreviewNames.clear();
        windows().ShowPreviewNames();
        // Every row back to "OK" with the name its file has now, whatever the panel side rebuilds.
        SelectionTableResplit();
        SetValueActionFlags();
        SetValueSplitNames();
    }
    S.MessageReply.clear();
}

QString FindConflictReport() {
    QString r =
        QStringLiteral("Total ") + QString::number(S.ConflictTotal) + QStringLiteral(" conflicting file");
    if (S.ConflictTotal > 1) {
        r += QStringLiteral("s");
    }
    r += QStringLiteral(" found.") + kCrLf + kCrLf;
    const struct {
        int count;
        const char* label;
    } lines[] = {
        {S.ConflictInsert, "Number of selection for which Insert is not possible is : "},
        {S.ConflictReplace, "Number of selection for which Replace is not possible is : "},
        {S.ConflictRemove, "Number of selection for which Remove is not possible is : "},
        {S.ConflictAuto, "Number of selection for which Auto is not possible is : "},
        {S.ConflictZeroLength, "Number of selection getting zero length file name is : "},
        {S.ConflictNotAName,
         "Number of new name holding a character that file names can not hold (or being \".\" or \"..\") "
         "is : "},
        {S.ConflictLongName, nullptr},
        {S.ConflictExistName, "Number of new name conflicting with existing file name is : "},
        {S.ConflictNewName,
         IsCopyOrMove() ? "Number of selected files whose names are one name in the Destination Folder is : "
                        : "Number of new name conflicting with other new name is : "},
        {S.ConflictMove, "Number of new name conflicting with files in Destination Folder is : "},
    };
    for (const auto& line : lines) {
        if (line.count > 0) {
            const QString label =
                line.label ? QString(QLatin1String(line.label))
                           : QStringLiteral("Number of new name longer than the Folder allows (at most ") +
                                 QString::number(S.ConflictNameLimit) + QStringLiteral(" bytes) is : ");
            r += label + QString::number(line.count) + kCrLf;
        }
    }
    r += kCrLf;
    // Copy and Move have no renaming options: only their destination can change.
    if (S.ConflictMove > 0 && !IsCopyOrMove() && (S.ConflictExistName != 0 || S.ConflictNewName != 0)) {
        r += QStringLiteral(" To change Renaming options and/or Destination Folder ");
    } else if (S.ConflictMove > 0 || (IsCopyOrMove() && S.ConflictNewName > 0)) {
        r += QStringLiteral(" To change Destination Folder ");
    } else {
        r += QStringLiteral(" To change Renaming options ");
    }
    r += QStringLiteral(
        "please press Cancel. To unselect the conflicting files please press OK, it will be done "
        "automatically.");
    return r;
}

void ClearConflictCounts() {
    S.ConflictTotal = S.ConflictInsert = S.ConflictReplace = S.ConflictRemove = S.ConflictAuto = 0;
    S.ConflictExistName = S.ConflictNewName = S.ConflictMove = S.ConflictZeroLength = 0;
}

void FindConflictClear() {
    S.FileListByProgram = true;
    // One pass that keeps the unmarked rows in order, so the columns stay parallel.
    SelectionTable kept;
    int removed = 0;
    const int rows = SelectionTableCount();
    for (int i = 0; i < rows; ++i) {
        if (SelectionRowMarked(i)) {
            bool ok = false;
            const int listIndex = S.ComboIndex.at(i).toInt(&ok);
            if (ok) {
                windows().SetFileSelected(FileList::Work, listIndex, false);
            }
            ++removed;
            continue;
        }
        kept.ComboFile1.append(S.ComboFile1.at(i));
        kept.ComboIndex.append(S.ComboIndex.at(i));
        kept.ComboName.append(S.ComboName.at(i));
        kept.ComboDot.append(S.ComboDot.at(i));
        kept.ComboExt.append(S.ComboExt.at(i));
        kept.ComboClearString.append(S.ComboClearString.at(i));
    }
    static_cast<SelectionTable&>(S) = std::move(kept);
    S.FileListByProgram = false;
    S.SelectedCount -= removed;
    S.ConflictInsert = 0;
    S.ConflictReplace = 0;
    S.ConflictRemove = 0;
    S.ConflictAuto = 0;
    S.ConflictExistName = 0;
    S.ConflictNewName = 0;
    S.ConflictMove = 0;
    S.ConflictZeroLength = 0;
    S.ConflictNotAName = 0;
    S.ConflictLongName = 0;
    S.HasSelection = S.SelectedCount == 0 ? 0 : 1;
}

}  // namespace qv
