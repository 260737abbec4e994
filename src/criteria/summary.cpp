/*
 * Turns the rename settings held in State into the lines of the criteria summary, each paired with
 * the name of the label it fills and, for most, a colour telling whether its criterion is on. One
 * helper per criterion builds that criterion's text from the State fields it reads. For insert,
 * replace, remove and auto placement the helper switches on the type id committed from the choice
 * lists and prints the counts or strings that type uses, falling back to a "No" line when no id is
 * set. BuildCriteriaSummary counts the criteria set, works out the two handle lines itself, and
 * lists every line in display order.
 */
#include "criteria/summary.h"

#include "core/state.h"

namespace qv::criteria {

namespace {

QString Num(int n) {
    return QString::number(n);
}

// An active criterion gets the highlight colour and an inactive one the ordinary window text
// colour, so switched-off lines read as plain text.
Colour ColourOf(bool on) {
    return on ? kCriterionOnColour : kSysWindowText;
}

// How the handled character is named when it is one that is hard to see.
QString HandleName(const QString& what) {
    // Only these six single characters get a spelled-out name; the match is an exact string
    // compare, so a longer string such as "ab", or any other character, comes back unchanged.
    static const std::pair<const char*, const char*> names[] = {
        {".", "Char-Dot"},       {":", "Char-Colon"}, {",", "Char-Comma"},
        {";", "Char-Semicolon"}, {"-", "Char-Dash"},  {"_", "Char-Underscore"},
    };
    for (const auto& [c, name] : names)
        if (what == QLatin1String(c))
            return QString::fromLatin1(name);
    return what;
}

// Only CaseOn equal to 1 counts as on; any other value, not just 0, gives the "No" line.
QString CaseLine(const State& s) {
    if (s.CaseOn != 1)
        return QStringLiteral("Change Case :: No");
    QString prefix;
    // A scope word outside these three leaves the prefix empty, so the line is just the target
    // case and a dot; with scope "FirstLetter" and CaseTo "X" it reads "First letter of File Name
    // :: X.".
    if (s.CaseScope == QLatin1String("FileName"))
        prefix = QStringLiteral("File Name :: ");
    else if (s.CaseScope == QLatin1String("FirstLetter"))
        prefix = QStringLiteral("First letter of File Name :: ");
    else if (s.CaseScope == QLatin1String("FirstLetterOfWords"))
        prefix = QStringLiteral("First letter of all words :: ");
    return prefix + s.CaseTo + QStringLiteral(".");
}

QString SpaceLine(const State& s) {
    if (s.SpaceOn != 1)
        return QStringLiteral("Change or Remove Space :: No");
    // Mode 1 means replace; every other mode value reads as removal.
    if (s.RenSpaceMode == 1)
        return QStringLiteral("Space :: Replace With :: ") + s.SpaceWith;
    return QStringLiteral("Space :: Remove");
}

QString InsertLine(const State& s) {
    const QString head = QStringLiteral("Insert :: ") + s.InsertText;
    // No committed type gives the "No" line, and so does an id this switch has no case for, since
    // control then falls out of the switch.
    if (const std::optional<InsertTypeId> type = s.InsertType.id()) {
        switch (*type) {
            case InsertTypeId::InsertAfterNumChars:
                // An after-count of 0 is how the start position is committed, so it reads "at
                // start" rather than "after 0 Characters"; text "x" with N = 3 gives "Insert :: x
                // :: after 3 Characters.".
                return s.InsertAfterN == 0 ? head + QStringLiteral(" :: at start of file Name.")
                                           : head + QStringLiteral(" :: after ") + Num(s.InsertAfterN) +
                                                 QStringLiteral(" Characters.");
            case InsertTypeId::InsertBeforeNumChars:
                // Likewise, a before-count of 0 is how the end position is committed, so it reads
                // "at end".
                return s.InsertBeforeN == 0 ? head + QStringLiteral(" :: at end of file Name.")
                                            : head + QStringLiteral(" :: before ") + Num(s.InsertBeforeN) +
                                                  QStringLiteral(" Characters.");
            case InsertTypeId::InsertAfterAString:
                return head + QStringLiteral(" :: after :: ") + s.InsertAfterString + QStringLiteral(".");
            case InsertTypeId::InsertBeforeAString:
                return head + QStringLiteral(" :: before :: ") + s.InsertBeforeString + QStringLiteral(".");
        }
    }
    return QStringLiteral("Insert :: No");
}

QString ReplaceLine(const State& s) {
    // Every replace form ends with the same " :: <with>." tail, so it is built once here.
    const QString with = QStringLiteral(" :: ") + s.ReplaceWith + QStringLiteral(".");
    // The character count is used only by the Char forms, which reuse the after/before N and
    // string fields to say where those characters sit.
    const QString m = Num(s.ReplaceCharCount);
    if (const std::optional<ReplaceTypeId> type = s.ReplaceType.id()) {
        switch (*type) {
            case ReplaceTypeId::ReplaceFileName:
                return QStringLiteral("Replace file name with") + with;
            case ReplaceTypeId::ReplaceAString:
                return QStringLiteral("Replace :: ") + s.ReplaceString + QStringLiteral(" :: with") + with;
            case ReplaceTypeId::ReplaceAfterNumChars:
                return QStringLiteral("Replace all after ") + Num(s.ReplaceAfterN) +
                       QStringLiteral(" Characters with") + with;
            case ReplaceTypeId::ReplaceBeforeNumChars:
                return QStringLiteral("Replace all before ") + Num(s.ReplaceBeforeN) +
                       QStringLiteral(" Characters with") + with;
            case ReplaceTypeId::ReplaceAfterAString:
                return QStringLiteral("Replace all after :: ") + s.ReplaceAfterString +
                       QStringLiteral(" :: with") + with;
            case ReplaceTypeId::ReplaceBeforeAString:
                return QStringLiteral("Replace all before :: ") + s.ReplaceBeforeString +
                       QStringLiteral(" :: with") + with;
            case ReplaceTypeId::ReplaceCharAfterNumChars:
                // Count 2, after 4 and with "ab" give "Replace 2 Chars after 4 Chars with :: ab.".
                return QStringLiteral("Replace ") + m + QStringLiteral(" Chars after ") +
                       Num(s.ReplaceAfterN) + QStringLiteral(" Chars with") + with;
            case ReplaceTypeId::ReplaceCharBeforeNumChars:
                return QStringLiteral("Replace ") + m + QStringLiteral(" Chars Before ") +
                       Num(s.ReplaceBeforeN) + QStringLiteral(" Chars with") + with;
            case ReplaceTypeId::ReplaceCharAfterAString:
                // The string-anchored Char forms put " - with" before the shared tail, giving "...
                // - with :: ab.".
                return QStringLiteral("Replace ") + m + QStringLiteral(" Chars after :: ") +
                       s.ReplaceAfterString + QStringLiteral(" - with") + with;
            case ReplaceTypeId::ReplaceCharBeforeAString:
                return QStringLiteral("Replace ") + m + QStringLiteral(" Chars before :: ") +
                       s.ReplaceBeforeString + QStringLiteral(" - with") + with;
        }
    }
    return QStringLiteral("Replace :: No");
}

QString RemoveLine(const State& s) {
    // As in ReplaceLine, the count serves only the Char forms, and the position comes from the
    // shared after/before fields.
    const QString m = Num(s.RemoveCharCount);
    if (const std::optional<RemoveTypeId> type = s.RemoveType.id()) {
        switch (*type) {
            case RemoveTypeId::RemoveAString:
                return QStringLiteral("Remove :: ") + s.RemoveString + QStringLiteral(" :: from file name.");
            case RemoveTypeId::RemoveAfterNumChars:
                return QStringLiteral("Remove all after ") + Num(s.RemoveAfterN) +
                       QStringLiteral(" Characters.");
            case RemoveTypeId::RemoveBeforeNumChars:
                return QStringLiteral("Remove all before ") + Num(s.RemoveBeforeN) +
                       QStringLiteral(" Characters.");
            case RemoveTypeId::RemoveAfterAString:
                return QStringLiteral("Remove all after :: ") + s.RemoveAfterString + QStringLiteral(".");
            case RemoveTypeId::RemoveBeforeAString:
                return QStringLiteral("Remove all before :: ") + s.RemoveBeforeString + QStringLiteral(".");
            case RemoveTypeId::RemoveCharAfterNumChars:
                return QStringLiteral("Remove ") + m + QStringLiteral(" Chars after ") + Num(s.RemoveAfterN) +
                       QStringLiteral(" Chars.");
            case RemoveTypeId::RemoveCharBeforeNumChars:
                return QStringLiteral("Remove ") + m + QStringLiteral(" Chars Before ") +
                       Num(s.RemoveBeforeN) + QStringLiteral(" Chars.");
            case RemoveTypeId::RemoveCharAfterAString:
                return QStringLiteral("Remove ") + m + QStringLiteral(" Chars after :: ") +
                       s.RemoveAfterString + QStringLiteral(".");
            case RemoveTypeId::RemoveCharBeforeAString:
                return QStringLiteral("Remove ") + m + QStringLiteral(" Chars before :: ") +
                       s.RemoveBeforeString + QStringLiteral(".");
        }
    }
    return QStringLiteral("Remove :: No");
}

// The kind is matched as an exact string; any other value, empty included, gives the "No" line.
QString AutoLine1(const State& s) {
    if (s.RenAutoKind == QLatin1String("Number")) {
        const QString head = QStringLiteral("Auto start number :: ") + Num(s.RenAutoStartNumber);
        // A zero fill of 0 leaves the fill out: start 5 with fill 3 gives "Auto start number :: 5.
        // Zero fill :: 3.", while fill 0 gives just "Auto start number :: 5.".
        return s.RenAutoZeroFill == 0
                   ? head + QStringLiteral(".")
                   : head + QStringLiteral(". Zero fill :: ") + Num(s.RenAutoZeroFill) + QStringLiteral(".");
    }
    if (s.RenAutoKind == QLatin1String("Capital Letter"))
        return QStringLiteral("Auto start Letter(Capital) :: ") + s.RenAutoStartLetters + QStringLiteral(".");
    if (s.RenAutoKind == QLatin1String("Small Letter"))
        return QStringLiteral("Auto start Letter(Small) :: ") + s.RenAutoStartLetters + QStringLiteral(".");
    return QStringLiteral("Auto Number or Letter :: No");
}

// The second auto line says where the first line's value is added; as with insert, a count of 0
// reads as the start or the end.
QString AutoLine2(const State& s) {
    if (const std::optional<AutoPlaceId> type = s.RenAutoPlace.id()) {
        switch (*type) {
            case AutoPlaceId::AutoAfterNumChars:
                return s.RenAutoAfterNumChars == 0
                           ? QStringLiteral("Add at start of File Names.")
                           : QStringLiteral("Add after ") + Num(s.RenAutoAfterNumChars) +
                                 QStringLiteral(" Characters.");
            case AutoPlaceId::AutoBeforeNumChars:
                return s.RenAutoBeforeNumChars == 0
                           ? QStringLiteral("Add at end of File Names.")
                           : QStringLiteral("Add before ") + Num(s.RenAutoBeforeNumChars) +
                                 QStringLiteral(" Characters.");
            case AutoPlaceId::AutoAfterAString:
                return QStringLiteral("Add after :: ") + s.RenAutoAfterString + QStringLiteral(".");
            case AutoPlaceId::AutoBeforeAString:
                return QStringLiteral("Add before :: ") + s.RenAutoBeforeString + QStringLiteral(".");
        }
    }
    // With no placement the second line is empty rather than a "No" line.
    return QString();
}

}  // namespace

// Builds the whole summary from one State, reading it and changing nothing in it.
CriteriaSummary BuildCriteriaSummary(const State& s) {
    CriteriaSummary out;
    // One flag per criterion: most test an On field equal to 1, while insert, replace, remove and
    // auto count as set when their type or kind is non-empty.
    const bool on[] = {s.CaseOn == 1,           s.ExtensionOn == 1,      s.SpaceOn == 1,
                       s.HandleOn == 1,         !s.InsertType.isEmpty(), !s.ReplaceType.isEmpty(),
                       !s.RemoveType.isEmpty(), !s.RenAutoKind.isEmpty()};
    // Each true flag adds one, so criteriaCount runs from 0 to 8.
    for (bool b : on) out.criteriaCount += b ? 1 : 0;
    // Any criterion set switches the heading from "Not Yet Set" to the plain title and colours it.
    const bool any = out.criteriaCount > 0;

    // handle2 stays empty when handling is off, so its label shows nothing.
    QString handle1, handle2;
    if (s.HandleOn == 1) {
        const QString c = HandleName(s.HandleWhat);
        // An empty replacement means the character is removed; a single space is shown by the word
        // "Space" instead of being printed; anything else is shown as given.
        if (s.HandleWith.isEmpty()) {
            handle1 = QStringLiteral("All Instance Of :: ") + c;
            handle2 = QStringLiteral("Remove");
        } else if (s.HandleWith == QLatin1String(" ")) {
            handle1 = QStringLiteral("All Instance of :: ") + c;
            handle2 = QStringLiteral("Change as :: Space");
        } else {
            handle1 = QStringLiteral("All Instance of :: ") + c;
            handle2 = QStringLiteral("Replace with :: ") + s.HandleWith;
        }
    } else {
        handle1 = QStringLiteral("Handle All Instance of a Char/Str :: No");
    }

    // The entries follow the labels' display order, not the order of the flags above; the second
    // handle line and the second auto line carry no colour (std::nullopt).
    out.lines = {
        {QStringLiteral("FrameRenInfo"),
         any ? QStringLiteral("Rename Criteria :") : QStringLiteral("Rename Criteria : Not Yet Set"),
         ColourOf(any)},
        {QStringLiteral("LabelCriRmvSpace"), SpaceLine(s), ColourOf(s.SpaceOn == 1)},
        {QStringLiteral("LabelCriChgCase"), CaseLine(s), ColourOf(s.CaseOn == 1)},
        {QStringLiteral("LabelCriChgExt"),
         s.ExtensionOn == 1 ? QStringLiteral("Extension change to :: ") + s.ExtNew + QStringLiteral(".")
                            : QStringLiteral("Change Extension :: No"),
         ColourOf(s.ExtensionOn == 1)},
        {QStringLiteral("LabelCriHandle1"), handle1, ColourOf(s.HandleOn == 1)},
        {QStringLiteral("LabelCriHandle2"), handle2, std::nullopt},
        {QStringLiteral("LabelCriInsert"), InsertLine(s), ColourOf(s.InsertOn == 1)},
        {QStringLiteral("LabelCriReplace"), ReplaceLine(s), ColourOf(s.ReplaceOn == 1)},
        {QStringLiteral("LabelCriRemove"), RemoveLine(s), ColourOf(s.RemoveOn == 1)},
        {QStringLiteral("LabelCriAuto1"), AutoLine1(s), ColourOf(s.AutoOn == 1)},
        {QStringLiteral("LabelCriAuto2"), AutoLine2(s), std::nullopt},
    };
    return out;
}

}  // namespace qv::criteria
