/*
 * Builds the new names of the selected rows by rewriting the shared per-row name list in S, one
 * operation after another, with positions counted in characters through the Char* helpers.
 * FinalizeNewNames runs case, extension, space and string handling, then up to three priority
 * slots that each pick an insert, replace, remove or auto-numbering operation, then auto-numbering
 * once more when it is on. Positional operations share one row loop that skips marked rows; a row
 * whose place is missing, or that is too short for the asked count, may be marked instead and
 * counted per family in S. Auto-numbering feeds one running value per row from a number or letter
 * generator, and CheckAutoLetterRange says ahead of time whether the letters last long enough for
 * the selection.
 */
#include "engine/names.h"

#include <optional>

#include "core/state.h"
#include "engine/filename.h"
#include "engine/selection.h"

namespace qv {

namespace {

const QString kSpace = QStringLiteral(" ");

// Every position and length below is in characters, never in UTF-16 units, so no operation can
// split a character in two.

// The number of characters kept in front of the change, or nothing when the place is missing.
using Place = std::optional<qsizetype>;

// A count from 0 up to the name's length is a valid place; anything else, negative included, is
// missing.
Place AfterN(const QString& n, int count) {
    if (count < 0 || count > CharCount(n)) {
        return std::nullopt;
    }
    return count;
}

// Counts from the end: for "photo" (5 characters) and count 2 the place is 3, so an insert lands
// between "pho" and "to".
Place BeforeN(const QString& n, int count) {
    const qsizetype length = CharCount(n);
    if (count < 0 || count > length) {
        return std::nullopt;
    }
    return length - count;
}

// Where the first occurrence of s begins; an empty s is found at the start of any non-empty name.
Place BeforeString(const QString& n, const QString& s) {
    if (s.isEmpty()) {
        return n.isEmpty() ? Place() : Place(0);
    }
    const qsizetype at = CharIndexOf(n, s);
    return at < 0 ? Place() : Place(at);
}

// The place just past the match: "img_001" with s "img_" gives 4, so an insert goes in front of
// "001".
Place AfterString(const QString& n, const QString& s) {
    const Place at = BeforeString(n, s);
    return at ? Place(*at + CharCount(s)) : at;
}

// Chooses which per-family conflict counter a marked row adds to.
enum class Family { Insert, Replace, Remove, Auto };

// The counters grow only when SelectionMarkRow reports that it marked the row.
void MarkRow(int i, Family family) {
    if (!SelectionMarkRow(i)) {
        return;
    }
    ++S.ConflictTotal;
    switch (family) {
        case Family::Insert:
            ++S.ConflictInsert;
            break;
        case Family::Replace:
            ++S.ConflictReplace;
            break;
        case Family::Remove:
            ++S.ConflictRemove;
            break;
        case Family::Auto:
            ++S.ConflictAuto;
            break;
    }
}

// Done carries the rewritten name; Missing means no place was found and name is empty; Short means
// the name had fewer characters than asked, and name holds the partial result.
struct Result {
    enum Kind { Done, Missing, Short } kind = Done;
    QString name;
};

// The shared row skeleton of the positional operations.
template <class Op>
void EachUnmarkedRow(Family family, bool markMissing, bool markShort, Op op) {
    // Rows already marked are left alone. A Missing row is marked only when markMissing is set,
    // and otherwise keeps its name. A Short row is marked and unchanged when markShort is set;
    // otherwise it takes the partial name.
    const int rows = SelectionTableCount();
    for (int i = 0; i < rows; ++i) {
        if (SelectionRowMarked(i)) {
            continue;
        }
        Result r = op(S.ComboName.at(i));
        if (r.kind == Result::Missing || (r.kind == Result::Short && markShort)) {
            if (r.kind == Result::Short || markMissing) {
                MarkRow(i, family);
            }
            continue;
        }
        S.ComboName[i] = std::move(r.name);
    }
}

template <class PlaceOf>
void InsertAt(PlaceOf placeOf) {
    // The text is read once, so every row gets the same insert; inserting can never be Short.
    const QString text = S.InsertText;
    EachUnmarkedRow(Family::Insert, S.MarkInsertMissing, false, [&](const QString& n) {
        const Place p = placeOf(n);
        if (!p) {
            return Result{Result::Missing, {}};
        }
        return Result{Result::Done, CharInsert(n, *p, text)};
    });
}

// Everything after the place becomes `with`.
template <class PlaceOf>
void KeepLeft(Family family, bool markMissing, const QString& with, PlaceOf placeOf) {
    EachUnmarkedRow(family, markMissing, false, [&](const QString& n) {
        const Place p = placeOf(n);
        if (!p) {
            return Result{Result::Missing, {}};
        }
        // For "photo_01", place 5 and `with` "-x", the result is "photo-x".
        return Result{Result::Done, CharLeft(n, *p) + with};
    });
}

// Everything before the place becomes `with`.
template <class PlaceOf>
void KeepRight(Family family, bool markMissing, const QString& with, PlaceOf placeOf) {
    EachUnmarkedRow(family, markMissing, false, [&](const QString& n) {
        const Place p = placeOf(n);
        if (!p) {
            return Result{Result::Missing, {}};
        }
        // For "photo_01", place 5 and `with` "IMG", the result is "IMG_01".
        return Result{Result::Done, with + CharMid(n, *p)};
    });
}

// The first occurrence of s becomes `with`.
void SwapString(Family family, bool markMissing, const QString& s, const QString& with) {
    EachUnmarkedRow(family, markMissing, false, [&](const QString& n) {
        const Place p = BeforeString(n, s);
        if (!p) {
            return Result{Result::Missing, {}};
        }
        // An empty s is found at 0 on a non-empty name, so `with` goes in front of it and nothing
        // is taken out.
        return Result{Result::Done, CharLeft(n, *p) + with + CharMid(n, *p + CharCount(s))};
    });
}

// The M characters after the place become `with`.
template <class PlaceOf>
void CharsAfter(Family family, bool markMissing, bool markShort, int count, const QString& with,
                PlaceOf placeOf) {
    // A negative count acts as 0. For "abcdef", place 2, count 3 and `with` "X", the result is
    // "abXf". At place 4 only 2 characters remain, so the result is Short with "abcdX".
    const qsizetype m = qMax(0, count);
    EachUnmarkedRow(family, markMissing, markShort, [&](const QString& n) {
        const Place p = placeOf(n);
        if (!p) {
            return Result{Result::Missing, {}};
        }
        if (CharCount(n) - *p >= m) {
            return Result{Result::Done, CharLeft(n, *p) + with + CharMid(n, *p + m)};
        }
        return Result{Result::Short, CharLeft(n, *p) + with};
    });
}

// The M characters before the place become `with`.
template <class PlaceOf>
void CharsBefore(Family family, bool markMissing, bool markShort, int count, const QString& with,
                 PlaceOf placeOf) {
    const qsizetype m = qMax(0, count);
    EachUnmarkedRow(family, markMissing, markShort, [&](const QString& n) {
        const Place p = placeOf(n);
        if (!p) {
            return Result{Result::Missing, {}};
        }
        // For "abcdef", place 4, count 3 and `with` "X", the result is "aXef". At place 2 only 2
        // characters lie before it, so the result is Short with "Xcdef".
        if (*p >= m) {
            return Result{Result::Done, CharLeft(n, *p - m) + with + CharMid(n, *p)};
        }
        return Result{Result::Short, with + CharMid(n, *p)};
    });
}

// These factories capture the count or string by value and bind it to a place finder that the
// templates call once per row.
auto AfterNOf(int count) {
    return [count](const QString& n) { return AfterN(n, count); };
}
auto BeforeNOf(int count) {
    return [count](const QString& n) { return BeforeN(n, count); };
}
auto AfterStringOf(const QString& s) {
    return [s](const QString& n) { return AfterString(n, s); };
}
auto BeforeStringOf(const QString& s) {
    return [s](const QString& n) { return BeforeString(n, s); };
}

// Puts a running value at the place of every unmarked row; the operation ends when the values run out.
template <class PlaceOf, class NextValue>
void AutoAt(PlaceOf placeOf, NextValue&& next) {
    // Only rows whose place is found take a value, so a row with a missing place uses none. That
    // row is always marked, whatever the family's mark flags say.
    const int rows = SelectionTableCount();
    for (int i = 0; i < rows; ++i) {
        if (SelectionRowMarked(i)) {
            continue;
        }
        // Checked before each unmarked row, so once the values run out the rest of the rows keep
        // their names and are not marked.
        if (next.Ended()) {
            return;
        }
        const QString& n = S.ComboName.at(i);
        const Place p = placeOf(n);
        if (!p) {
            MarkRow(i, Family::Auto);
            continue;
        }
        S.ComboName[i] = CharInsert(n, *p, next());
    }
}

// Running number with the zero fill that keeps the starting width until the digits outgrow it.
class NumberRun {
  public:
    // The width is the start's digit count plus the fill. With start 8 and fill 2 the width is 3,
    // giving "008", "009", "010" and later "099", "100".
    NumberRun()
        : value_(S.RenAutoStartNumber),
          zeros_(qBound(0, S.RenAutoZeroFill, 16), QLatin1Char('0')),
          width_(DecimalNumber(value_).size() + zeros_.size()) {}

    bool Ended() const { return false; }

    QString operator()() {
        QString s;
        if (!zeros_.isEmpty()) {
            s = zeros_ + DecimalNumber(value_);
            // When the digits grow by one, one fill zero is dropped for good, so 10 gives "010"
            // rather than "0010"; once the zeros are used up the number is written bare.
            if (s.size() > width_ && s.startsWith(QLatin1Char('0'))) {
                s.remove(0, 1);
                zeros_.chop(1);
            }
        } else {
            s = DecimalNumber(value_);
        }
        ++value_;
        return s;
    }

  private:
    qint64 value_;
    QString zeros_;
    qsizetype width_;
};

// Odometer of one to three letters; ends after the top letters.
class LetterRun {
  public:
    // Reads the committed start letters. The last letter is the fastest-moving one (c1_), and up
    // to two letters to its left roll over after it.
    LetterRun() : top_(S.RenAutoKind == QStringLiteral("Small Letter") ? U'z' : U'Z') {
        const auto start = S.RenAutoStartLetters.toUcs4();
        k_ = static_cast<int>(start.size());
        // A start of no letters, or of more than three, yields no value at all.
        if (k_ >= 1 && k_ <= 3) {
            c1_ = static_cast<char32_t>(start.at(k_ - 1));
            c2_ = k_ >= 2 ? static_cast<char32_t>(start.at(k_ - 2)) : 0;
            c3_ = k_ == 3 ? static_cast<char32_t>(start.at(0)) : 0;
        } else {
            ended_ = true;
        }
    }

    bool Ended() const { return ended_; }

    QString operator()() {
        const char32_t all[3] = {c3_, c2_, c1_};
        // The array runs from the left letter to the right one, so the last k_ entries spell the
        // current value.
        const QString s = QString::fromUcs4(all + 3 - k_, k_);
        advance();
        return s;
    }

  private:
    // Steps like an odometer: upper-case "AZ" goes to "BA"; "Z" alone, or "ZZ" / "ZZZ" at the top,
    // ends the run after that value is handed out.
    void advance() {
        if (++c1_ <= top_) {
            return;
        }
        if (k_ == 1) {
            ended_ = true;
            return;
        }
        // top_ - 25 is 'a' or 'A', where a rolled-over position starts again.
        c1_ = top_ - 25;
        if (++c2_ <= top_) {
            return;
        }
        if (k_ == 2) {
            ended_ = true;
            return;
        }
        c2_ = top_ - 25;
        if (++c3_ > top_) {
            ended_ = true;
        }
    }

    char32_t top_;
    int k_ = 0;
    char32_t c1_ = 0, c2_ = 0, c3_ = 0;
    bool ended_ = false;
};

// A slot with no operation chosen does nothing.
void RunSlot(const SlotField& slot) {
    const std::optional<SlotId> op = slot.id();
    if (!op)
        return;
    switch (*op) {
        case SlotId::Insert:
            ApplyInsert();
            break;
        case SlotId::Replace:
            ApplyReplace();
            break;
        case SlotId::Remove:
            ApplyRemove();
            break;
        case SlotId::Auto:
            ApplyAuto();
            break;
    }
}

// Qt's whole-string case mapping, which may change the length of the string.
QString ConvertCase(const QString& s, bool upper) {
    return upper ? s.toUpper() : s.toLower();
}

// The first character of each word converted, on its own as a one-character string would be.
QString WordStartsConverted(const QString& n, bool upper) {
    // The fast path walks UTF-16 units and converts only plain ASCII word starts. The first word
    // start at 0x80 or above drops the copy and hands the name to the slower path.
    const QChar space = kSpace.front();
    // Plain ASCII at every word start keeps the length: those letters change in place in a copy.
    QString out = n;
    bool wordStart = true;
    for (qsizetype at = 0; at < n.size(); ++at) {
        const QChar c = n.at(at);
        if (c == space) {
            wordStart = true;
        } else if (wordStart) {
            if (c.unicode() >= 0x80) {
                out.clear();
                break;
            }
            const QChar to = upper ? c.toUpper() : c.toLower();
            if (to != c) {
                out[at] = to;
            }
            wordStart = false;
        }
    }
    // After clear() the copy is null, so a null result on a non-null name means the slow path must
    // run; a null name is returned as it came.
    if (!out.isNull() || n.isNull()) {
        return out;
    }
    // Otherwise unchanged stretches are copied whole between the converted characters.
    out.reserve(n.size());
    wordStart = true;
    qsizetype copied = 0;
    for (qsizetype at = 0; at < n.size();) {
        const QChar c = n.at(at);
        if (c == space) {
            wordStart = true;
            ++at;
            continue;
        }
        // A character may span more than one UTF-16 unit, so a word start is converted as the
        // whole character.
        const qsizetype units = CharUnitsAt(n, at);
        if (wordStart) {
            // The unchanged stretch since the last converted character is appended before the next
            // one.
            out.append(QStringView(n).mid(copied, at - copied));
            if (c.unicode() < 0x80) {
                out.append(upper ? c.toUpper() : c.toLower());
            } else {
                out.append(ConvertCase(n.mid(at, units), upper));
            }
            copied = at + units;
            wordStart = false;
        }
        at += units;
    }
    out.append(QStringView(n).mid(copied));
    return out;
}

}  // namespace

// Fixed order: case, extension, space, string handling, the priority slots, then auto-numbering.
// Each step sees the names the earlier ones left.
void FinalizeNewNames() {
    if (S.CaseOn == 1) {
        ApplyChangeCase();
    }
    if (S.ExtensionOn == 1) {
        ApplyChangeExtension();
    }
    if (S.SpaceOn == 1) {
        ApplySpace();
    }
    if (S.HandleOn == 1) {
        ApplyHandleCharString();
    }
    // A PriorityCount outside 1..3 runs no slot at all; 2 runs slots 1 and 2.
    if (S.PriorityCount >= 1 && S.PriorityCount <= 3) {
        ApplyPriority1();
        if (S.PriorityCount >= 2) {
            ApplyPriority2();
        }
        if (S.PriorityCount == 3) {
            ApplyPriority3();
        }
    }
    // This runs on top of any Auto operation a priority slot has already applied.
    if (S.AutoOn == 1) {
        ApplyAuto();
    }
    // Marks the names as built and asks for a fresh conflict check.
    S.NamesToBuild = false;
    S.ConflictCheckDue = true;
}

// Each priority runs the operation its slot names.
void ApplyPriority1() {
    RunSlot(S.PrioritySlot1);
}
void ApplyPriority2() {
    RunSlot(S.PrioritySlot2);
}
void ApplyPriority3() {
    RunSlot(S.PrioritySlot3);
}

// An insert type that is not set does nothing.
void ApplyInsert() {
    const std::optional<InsertTypeId> type = S.InsertType.id();
    if (!type)
        return;
    switch (*type) {
        case InsertTypeId::InsertAfterNumChars:
            ApplyInsertAfterNumChars();
            break;
        case InsertTypeId::InsertBeforeNumChars:
            ApplyInsertBeforeNumChars();
            break;
        case InsertTypeId::InsertAfterAString:
            ApplyInsertAfterAString();
            break;
        case InsertTypeId::InsertBeforeAString:
            ApplyInsertBeforeAString();
            break;
    }
}

void ApplyReplace() {
    const std::optional<ReplaceTypeId> type = S.ReplaceType.id();
    if (!type)
        return;
    switch (*type) {
        case ReplaceTypeId::ReplaceFileName:
            ApplyReplaceFileName();
            break;
        case ReplaceTypeId::ReplaceAString:
            ApplyReplaceAString();
            break;
        case ReplaceTypeId::ReplaceAfterNumChars:
            ApplyReplaceAfterNumChars();
            break;
        case ReplaceTypeId::ReplaceBeforeNumChars:
            ApplyReplaceBeforeNumChars();
            break;
        case ReplaceTypeId::ReplaceAfterAString:
            ApplyReplaceAfterAString();
            break;
        case ReplaceTypeId::ReplaceBeforeAString:
            ApplyReplaceBeforeAString();
            break;
        case ReplaceTypeId::ReplaceCharAfterNumChars:
            ApplyReplaceCharAfterNumChars();
            break;
        case ReplaceTypeId::ReplaceCharBeforeNumChars:
            ApplyReplaceCharBeforeNumChars();
            break;
        case ReplaceTypeId::ReplaceCharAfterAString:
            ApplyReplaceCharAfterAString();
            break;
        case ReplaceTypeId::ReplaceCharBeforeAString:
            ApplyReplaceCharBeforeAString();
            break;
    }
}

void ApplyRemove() {
    const std::optional<RemoveTypeId> type = S.RemoveType.id();
    if (!type)
        return;
    switch (*type) {
        case RemoveTypeId::RemoveAString:
            ApplyRemoveAString();
            break;
        case RemoveTypeId::RemoveAfterNumChars:
            ApplyRemoveAfterNumChars();
            break;
        case RemoveTypeId::RemoveBeforeNumChars:
            ApplyRemoveBeforeNumChars();
            break;
        case RemoveTypeId::RemoveAfterAString:
            ApplyRemoveAfterAString();
            break;
        case RemoveTypeId::RemoveBeforeAString:
            ApplyRemoveBeforeAString();
            break;
        case RemoveTypeId::RemoveCharAfterNumChars:
            ApplyRemoveCharAfterNumChars();
            break;
        case RemoveTypeId::RemoveCharBeforeNumChars:
            ApplyRemoveCharBeforeNumChars();
            break;
        case RemoveTypeId::RemoveCharAfterAString:
            ApplyRemoveCharAfterAString();
            break;
        case RemoveTypeId::RemoveCharBeforeAString:
            ApplyRemoveCharBeforeAString();
            break;
    }
}

// Any kind other than "Number" takes the letter path, whose functions pick the place again on
// their own.
void ApplyAuto() {
    const std::optional<AutoPlaceId> place = S.RenAutoPlace.id();
    if (!place)
        return;
    const bool number = S.RenAutoKind == QStringLiteral("Number");
    switch (*place) {
        case AutoPlaceId::AutoAfterNumChars:
            if (number)
                ApplyAutoNumberAfterNumChars();
            else
                ApplyAutoLetterNumChars();
            break;
        case AutoPlaceId::AutoBeforeNumChars:
            if (number)
                ApplyAutoNumberBeforeNumChars();
            else
                ApplyAutoLetterNumChars();
            break;
        case AutoPlaceId::AutoAfterAString:
            if (number)
                ApplyAutoNumberAfterAString();
            else
                ApplyAutoLetterAString();
            break;
        case AutoPlaceId::AutoBeforeAString:
            if (number)
                ApplyAutoNumberBeforeAString();
            else
                ApplyAutoLetterAString();
            break;
    }
}

// Only the two CaseTo values and the three scopes listed act; any other value leaves the names as
// they are. Every row is changed, marked or not.
void ApplyChangeCase() {
    bool upper;
    if (S.CaseTo == QStringLiteral("Upper Case")) {
        upper = true;
    } else if (S.CaseTo == QStringLiteral("Lower Case")) {
        upper = false;
    } else {
        return;
    }
    const QString& scope = S.CaseScope;
    enum { WholeName, FirstLetter, FirstLetterOfWords } what;
    if (scope == QStringLiteral("FileName")) {
        what = WholeName;
    } else if (scope == QStringLiteral("FirstLetter")) {
        what = FirstLetter;
    } else if (scope == QStringLiteral("FirstLetterOfWords")) {
        what = FirstLetterOfWords;
    } else {
        return;
    }
    const int rows = SelectionTableCount();
    for (int i = 0; i < rows; ++i) {
        const QString n = S.ComboName.at(i);
        QString out;
        if (what == WholeName) {
            out = ConvertCase(n, upper);
        } else if (what == FirstLetter) {
            // Only the first character changes; an empty name stays empty.
            out = ConvertCase(CharLeft(n, 1), upper) + CharMid(n, 1);
        } else {
            out = WordStartsConverted(n, upper);
        }
        S.ComboName[i] = out;
    }
}

// Every row takes the new extension. A name that already has a dot keeps it, even when the new
// extension is empty.
void ApplyChangeExtension() {
    const int rows = SelectionTableCount();
    for (int i = 0; i < rows; ++i) {
        S.ComboExt[i] = S.ExtNew;
        // A name without a dot gains one with its new extension: "README" -> "README.txt".
        if (S.ComboDot.at(i).isEmpty() && !S.ExtNew.isEmpty()) {
            S.ComboDot[i] = QStringLiteral(".");
        }
    }
}

void ApplySpace() {
    const int rows = SelectionTableCount();
    for (int i = 0; i < rows; ++i) {
        const QString& n = S.ComboName.at(i);
        if (!n.contains(kSpace)) {
            continue;
        }
        // One pass over the name: the replacement is never scanned again.
        QString out = n;
        S.ComboName[i] = out.replace(kSpace.front(), S.SpaceWith);
    }
}

void ApplyHandleCharString() {
    const QString what = S.HandleWhat;
    // An empty string would never advance the scan; it handles nothing.
    if (what.isEmpty()) {
        return;
    }
    QString with;
    // Mode 1 writes a space and mode 2 writes HandleWith; any other mode leaves `with` empty, so
    // matches are deleted.
    if (S.RenHandleMode == 1) {
        with = kSpace;
    } else if (S.RenHandleMode == 2) {
        with = S.HandleWith;
    }
    const qsizetype whatLength = CharCount(what);
    const int rows = SelectionTableCount();
    for (int i = 0; i < rows; ++i) {
        const QString& n = S.ComboName.at(i);
        qsizetype at = CharIndexOf(n, what);
        if (at < 0) {
            continue;
        }
        QString done;
        qsizetype from = 0;
        // Matches are found left to right and never overlap: with what "aa", "aaa" becomes `with`
        // followed by "a".
        for (; at >= 0; at = CharIndexOf(n, what, from)) {
            done.append(CharMid(n, from, at - from));
            done.append(with);
            from = at + whatLength;
        }
        done.append(CharMid(n, from));
        S.ComboName[i] = done;
    }
}

void ApplyInsertAfterNumChars() {
    InsertAt(AfterNOf(S.InsertAfterN));
}
void ApplyInsertBeforeNumChars() {
    InsertAt(BeforeNOf(S.InsertBeforeN));
}
void ApplyInsertAfterAString() {
    InsertAt(AfterStringOf(S.InsertAfterString));
}
void ApplyInsertBeforeAString() {
    InsertAt(BeforeStringOf(S.InsertBeforeString));
}

// Every row takes the same name, marked rows included; marks and places play no part here.
void ApplyReplaceFileName() {
    const int rows = SelectionTableCount();
    for (int i = 0; i < rows; ++i) {
        S.ComboName[i] = S.ReplaceWith;
    }
}

void ApplyReplaceAString() {
    SwapString(Family::Replace, S.MarkReplaceMissing, S.ReplaceString, S.ReplaceWith);
}
void ApplyReplaceAfterNumChars() {
    KeepLeft(Family::Replace, S.MarkReplaceMissing, S.ReplaceWith, AfterNOf(S.ReplaceAfterN));
}
void ApplyReplaceBeforeNumChars() {
    KeepRight(Family::Replace, S.MarkReplaceMissing, S.ReplaceWith, BeforeNOf(S.ReplaceBeforeN));
}
void ApplyReplaceAfterAString() {
    KeepLeft(Family::Replace, S.MarkReplaceMissing, S.ReplaceWith, AfterStringOf(S.ReplaceAfterString));
}
void ApplyReplaceBeforeAString() {
    KeepRight(Family::Replace, S.MarkReplaceMissing, S.ReplaceWith, BeforeStringOf(S.ReplaceBeforeString));
}
void ApplyReplaceCharAfterNumChars() {
    CharsAfter(Family::Replace, S.MarkReplaceMissing, S.MarkReplaceShort, S.ReplaceCharCount, S.ReplaceWith,
               AfterNOf(S.ReplaceAfterN));
}
void ApplyReplaceCharBeforeNumChars() {
    CharsBefore(Family::Replace, S.MarkReplaceMissing, S.MarkReplaceShort, S.ReplaceCharCount, S.ReplaceWith,
                BeforeNOf(S.ReplaceBeforeN));
}
void ApplyReplaceCharAfterAString() {
    CharsAfter(Family::Replace, S.MarkReplaceMissing, S.MarkReplaceShort, S.ReplaceCharCount, S.ReplaceWith,
               AfterStringOf(S.ReplaceAfterString));
}
void ApplyReplaceCharBeforeAString() {
    CharsBefore(Family::Replace, S.MarkReplaceMissing, S.MarkReplaceShort, S.ReplaceCharCount, S.ReplaceWith,
                BeforeStringOf(S.ReplaceBeforeString));
}

void ApplyRemoveAString() {
    SwapString(Family::Remove, S.MarkRemoveMissing, S.RemoveString, QString());
}
void ApplyRemoveAfterNumChars() {
    KeepLeft(Family::Remove, S.MarkRemoveMissing, QString(), AfterNOf(S.RemoveAfterN));
}
void ApplyRemoveBeforeNumChars() {
    KeepRight(Family::Remove, S.MarkRemoveMissing, QString(), BeforeNOf(S.RemoveBeforeN));
}
void ApplyRemoveAfterAString() {
    KeepLeft(Family::Remove, S.MarkRemoveMissing, QString(), AfterStringOf(S.RemoveAfterString));
}
void ApplyRemoveBeforeAString() {
    KeepRight(Family::Remove, S.MarkRemoveMissing, QString(), BeforeStringOf(S.RemoveBeforeString));
}
// The "RemoveChar..." misses follow the short flag, not the missing one.
void ApplyRemoveCharAfterNumChars() {
    // With MarkRemoveShort set, a missing place and a name too short for the count both mark the
    // row; with it clear, a missing place leaves the name and a short one keeps what is before the
    // place.
    CharsAfter(Family::Remove, S.MarkRemoveShort, S.MarkRemoveShort, S.RemoveCharCount, QString(),
               AfterNOf(S.RemoveAfterN));
}
void ApplyRemoveCharBeforeNumChars() {
    CharsBefore(Family::Remove, S.MarkRemoveShort, S.MarkRemoveShort, S.RemoveCharCount, QString(),
                BeforeNOf(S.RemoveBeforeN));
}
void ApplyRemoveCharAfterAString() {
    CharsAfter(Family::Remove, S.MarkRemoveShort, S.MarkRemoveShort, S.RemoveCharCount, QString(),
               AfterStringOf(S.RemoveAfterString));
}
void ApplyRemoveCharBeforeAString() {
    CharsBefore(Family::Remove, S.MarkRemoveShort, S.MarkRemoveShort, S.RemoveCharCount, QString(),
                BeforeStringOf(S.RemoveBeforeString));
}

// Each call starts a fresh run, so the numbers begin at the start value every time the operation
// runs.
void ApplyAutoNumberAfterNumChars() {
    AutoAt(AfterNOf(S.RenAutoAfterNumChars), NumberRun());
}
void ApplyAutoNumberBeforeNumChars() {
    AutoAt(BeforeNOf(S.RenAutoBeforeNumChars), NumberRun());
}
void ApplyAutoNumberAfterAString() {
    AutoAt(AfterStringOf(S.RenAutoAfterString), NumberRun());
}
void ApplyAutoNumberBeforeAString() {
    AutoAt(BeforeStringOf(S.RenAutoBeforeString), NumberRun());
}

// Does nothing unless RenAutoPlace is one of the two count-based places.
void ApplyAutoLetterNumChars() {
    if (S.RenAutoPlace == AutoPlaceId::AutoAfterNumChars) {
        AutoAt(AfterNOf(S.RenAutoAfterNumChars), LetterRun());
    } else if (S.RenAutoPlace == AutoPlaceId::AutoBeforeNumChars) {
        AutoAt(BeforeNOf(S.RenAutoBeforeNumChars), LetterRun());
    }
}

void ApplyAutoLetterAString() {
    if (S.RenAutoPlace == AutoPlaceId::AutoAfterAString) {
        AutoAt(AfterStringOf(S.RenAutoAfterString), LetterRun());
    } else if (S.RenAutoPlace == AutoPlaceId::AutoBeforeAString) {
        AutoAt(BeforeStringOf(S.RenAutoBeforeString), LetterRun());
    }
}

// Counts how many values LetterRun yields from the start letters up to all top letters, and stores
// that count and the top string (for example "ZZ") in S.
bool CheckAutoLetterRange() {
    // The committed letters, the ones the names are built from; never an edit still in the dialog.
    const auto start = S.RenAutoStartLetters.toUcs4();
    const bool small = S.RenAutoKind == QStringLiteral("Small Letter");
    const int top = small ? 122 : 90;
    const qsizetype k = start.size();
    QString last;
    int capacity = 0;
    if (k >= 1 && k <= 3) {
        const int c1 = static_cast<int>(start.at(k - 1));
        const int c2 = k >= 2 ? static_cast<int>(start.at(k - 2)) : 0;
        const int c3 = k == 3 ? static_cast<int>(start.at(0)) : 0;
        last = QString(k, QLatin1Char(small ? 'z' : 'Z'));
        if (k == 1) {
            capacity = top - c1 + 1;
        } else if (k == 2) {
            // Upper-case "AY" gives (90-65)*26 + (90-89+1) = 652: AY and AZ, then 650 values from
            // BA to ZZ.
            capacity = (top - c2) * 26 + (top - c1 + 1);
        } else {
            capacity = (top - c3) * 676 + (top - c2) * 26 + (top - c1 + 1);
        }
    }
    S.AutoLetterLast = last;
    S.AutoLetterCapacity = capacity;
    // True when there are at least as many values as selected rows. A start that is not one to
    // three letters gives capacity 0 and an empty last string.
    return capacity >= S.SelectedCount;
}

}  // namespace qv
