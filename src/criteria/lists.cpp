/*
 * Builds the display texts for the criteria lists, each a function-local static QStringList made
 * once, on first call, from a constexpr table that pairs an enum position with its text. A
 * compile-time check makes each row number equal ListIndexOf of the position beside it, so a list
 * index and its text always agree. ZeroFills has no table and is just the digits 0 to 4.
 */
#include "criteria/lists.h"

#include <cstddef>

namespace qv::criteria {

namespace {

template <class P>
struct Entry {
    // The enum value the text stands for; its ListIndexOf must equal this row.
    P position;
    // Latin-1 literal, converted when the list is built.
    const char* text;
};

// Each text is written beside the position it sits at, and the build refuses a table out of order.
template <class P, std::size_t N>
consteval bool InOrder(const Entry<P> (&entries)[N]) {
    // Evaluated only at compile time; swapping the AtStart and AtEnd rows puts ListIndexOf(AtEnd)
    // at row 1, fails this test and stops the build.
    for (std::size_t i = 0; i < N; ++i)
        if (ListIndexOf(entries[i].position) != static_cast<int>(i))
            return false;
    return true;
}

template <class P, std::size_t N>
QStringList Texts(const Entry<P> (&entries)[N]) {
    QStringList l;
    // Texts keep table order, which the check above ties to ListIndexOf.
    for (const Entry<P>& e : entries) l << QString::fromLatin1(e.text);
    return l;
}

}  // namespace

const QStringList& InsertPlaces() {
    using enum InsertPlace;
    static constexpr Entry<InsertPlace> entries[] = {
        {None, "Select where to Insert"},
        {AtStart, "At start of file names"},
        {AtEnd, "At end of file names"},
        {AfterNumChars, "After this number of Characters :"},
        {BeforeNumChars, "Before this number of Characters :"},
        {AfterAString, "After this String :"},
        {BeforeAString, "Before this String :"},
    };
    // Fails the build if any row is out of place.
    static_assert(InOrder(entries));
    // Built once, on first call; the reference stays valid for the program's life.
    static const QStringList l = Texts(entries);
    return l;
}

const QStringList& ReplaceKinds() {
    using enum ReplaceKind;
    static constexpr Entry<ReplaceKind> entries[] = {
        {None, "Select what to Replace"},
        {FileName, "File Names"},
        {AString, "This String :"},
        {AfterNumChars, "All after this number of Chars :"},
        {BeforeNumChars, "All before this number of Chars :"},
        {AfterAString, "All after this String :"},
        {BeforeAString, "All before this String :"},
        {CharFromStart, "Num Char. from start of file names"},
        {CharFromEnd, "Num Char. from end of file names"},
        {CharAfterNumChars, "Num Char. after this num Chars :"},
        {CharBeforeNumChars, "Num Char. before this num Char :"},
        {CharAfterAString, "Num Char. after this String :"},
        {CharBeforeAString, "Num Char. before this String :"},
    };
    static_assert(InOrder(entries));
    static const QStringList l = Texts(entries);
    return l;
}

const QStringList& RemoveKinds() {
    using enum RemoveKind;
    static constexpr Entry<RemoveKind> entries[] = {
        {None, "Select what to Remove"},
        {AString, "This String :"},
        {AfterNumChars, "All after this number of Chars :"},
        {BeforeNumChars, "All before this number Chars :"},
        {AfterAString, "All after this String :"},
        {BeforeAString, "All before this String :"},
        {CharFromStart, "Num Char. from start of file names"},
        {CharFromEnd, "Num Char. from end of file names"},
        {CharAfterNumChars, "Num Char. after this num Chars :"},
        {CharBeforeNumChars, "Num Char. before this num Chars :"},
        {CharAfterAString, "Num Char. after this String :"},
        {CharBeforeAString, "Num Char. before this String :"},
    };
    static_assert(InOrder(entries));
    static const QStringList l = Texts(entries);
    return l;
}

const QStringList& AutoPlaces() {
    using enum AutoPlace;
    static constexpr Entry<AutoPlace> entries[] = {
        {None, "Select where to Add"},
        {AtStart, "At start of file names"},
        {AtEnd, "At end of file names"},
        {AfterNumChars, "After this number of Chars :"},
        {BeforeNumChars, "Before this number of Chars :"},
        {AfterAString, "After this String :"},
        {BeforeAString, "Before this String :"},
    };
    static_assert(InOrder(entries));
    static const QStringList l = Texts(entries);
    return l;
}

const QStringList& ZeroFills() {
    // Plain digits in order, so a list index of n shows the text n.
    static const QStringList l = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                  QStringLiteral("3"), QStringLiteral("4")};
    return l;
}

const QStringList& CaseChoices() {
    using enum CaseChoice;
    static constexpr Entry<CaseChoice> entries[] = {
        {NoChange, "No Change"},
        {LowerCase, "Lower Case"},
        {UpperCase, "Upper Case"},
    };
    static_assert(InOrder(entries));
    static const QStringList l = Texts(entries);
    return l;
}

}  // namespace qv::criteria
