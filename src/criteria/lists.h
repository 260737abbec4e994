// The criteria dialog's choice lists. The dialog stores list positions; the commit turns them into
// the engine's type strings, so both read the lists from here.
#pragma once

#include <QStringList>

namespace qv::criteria {

// Each list's entries by name, in the list's order; a list's first entry is its prompt (nothing
// chosen). The entries carry the name of the type word they commit (`InsertTypeId` …); the start
// and the end commit the after and before N-characters words with N = 0.
enum class InsertPlace { None, AtStart, AtEnd, AfterNumChars, BeforeNumChars, AfterAString, BeforeAString };

enum class ReplaceKind {
    None,
    FileName,
    AString,
    AfterNumChars,
    BeforeNumChars,
    AfterAString,
    BeforeAString,
    CharFromStart,
    CharFromEnd,
    CharAfterNumChars,
    CharBeforeNumChars,
    CharAfterAString,
    CharBeforeAString,
};

enum class RemoveKind {
    None,
    AString,
    AfterNumChars,
    BeforeNumChars,
    AfterAString,
    BeforeAString,
    CharFromStart,
    CharFromEnd,
    CharAfterNumChars,
    CharBeforeNumChars,
    CharAfterAString,
    CharBeforeAString,
};

enum class AutoPlace { None, AtStart, AtEnd, AfterNumChars, BeforeNumChars, AfterAString, BeforeAString };

enum class CaseChoice { NoChange, LowerCase, UpperCase };

// The records and the runtime's lists keep a position as its ListIndex: these are the one way
// between the two.
template <class P>
constexpr P PositionAt(int listIndex) {
    return static_cast<P>(listIndex);
}

template <class P>
constexpr int ListIndexOf(P position) {
    return static_cast<int>(position);
}

const QStringList& InsertPlaces();
const QStringList& ReplaceKinds();
const QStringList& RemoveKinds();
const QStringList& AutoPlaces();
const QStringList& ZeroFills();
const QStringList& CaseChoices();

}  // namespace qv::criteria
