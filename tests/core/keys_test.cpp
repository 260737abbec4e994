// The words the program's parts pass one another: each key reads back as itself from its text, a
// word outside the vocabulary is kept as it came and matches no key, and the action's properties
// follow its place on the Action panel.
#include "core/keys.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace qv::test {
namespace {

// Walks the table KeyTexts<E>::texts by index and casts each index to E. It therefore assumes the
// enum's values run from zero in the table's order; an entry out of step with its enumerator would
// be checked under the wrong id.
template <class E>
void ExpectEveryKeyReadsBack() {
    for (std::size_t i = 0; i < KeyTexts<E>::texts.size(); ++i) {
        const E id = static_cast<E>(i);
        const QString text = Key<E>(id).text();
        EXPECT_EQ(text.toStdString(), std::string(KeyTexts<E>::texts[i]));
        // FromText is the inverse of text(): reading a key's own text must give back the same id,
        // whether compared as an id, against the enum value or against a constructed key.
        const Key<E> back = Key<E>::FromText(text);
        EXPECT_TRUE(back.id() == id) << text.toStdString();
        EXPECT_TRUE(back == id) << text.toStdString();
        EXPECT_TRUE(back == Key<E>(id)) << text.toStdString();
        // A recognised word is never empty; emptiness is left for a field that holds no text at
        // all.
        EXPECT_FALSE(back.isEmpty());
    }
}

// One call per key enum, eleven in all; a key enum not listed here is not covered.
TEST(Keys, EveryKeyReadsBackAsItselfFromItsText) {
    ExpectEveryKeyReadsBack<MessageId>();
    ExpectEveryKeyReadsBack<SetButId>();
    ExpectEveryKeyReadsBack<SetNullId>();
    ExpectEveryKeyReadsBack<PanelId>();
    ExpectEveryKeyReadsBack<FrameId>();
    ExpectEveryKeyReadsBack<InsertTypeId>();
    ExpectEveryKeyReadsBack<ReplaceTypeId>();
    ExpectEveryKeyReadsBack<RemoveTypeId>();
    ExpectEveryKeyReadsBack<AutoPlaceId>();
    ExpectEveryKeyReadsBack<SlotId>();
    ExpectEveryKeyReadsBack<ReplyId>();
}

// Only the spelling in the key table is recognised. The word as the table spells it maps to its
// id, and the corrected spelling maps to none, so stored text written with the table's spelling
// still reads back.
TEST(Keys, TheMisspeltKeysAreReadAsSpelt) {
    EXPECT_TRUE(MessageKeyField::FromText(QStringLiteral("MessageNeedSriptRuntime")) ==
                MessageId::MessageNeedSriptRuntime);
    EXPECT_TRUE(MessageKeyField::FromText(QStringLiteral("MessageFisrtTimeMode")) ==
                MessageId::MessageFisrtTimeMode);
    // id() tests false when the text matched no table entry.
    EXPECT_FALSE(MessageKeyField::FromText(QStringLiteral("MessageNeedScriptRuntime")).id());
    EXPECT_FALSE(MessageKeyField::FromText(QStringLiteral("MessageFirstTimeMode")).id());
}

TEST(Keys, AWordOutsideTheVocabularyIsKeptAndMatchesNoKey) {
    // A default field has no text and no id.
    SetButKeyField key;
    EXPECT_TRUE(key.isEmpty());
    EXPECT_FALSE(key.id());
    // The word is one letter short of a real key. It is kept verbatim for text(), yet equals
    // neither that key's enum value nor a field built from it.
    key = SetButKeyField::FromText(QStringLiteral("setButOnlyPictur"));
    EXPECT_FALSE(key.isEmpty());
    EXPECT_FALSE(key.id());
    EXPECT_EQ(key.text(), QStringLiteral("setButOnlyPictur"));
    EXPECT_FALSE(key == SetButId::setButOnlyPicture);
    EXPECT_FALSE(key == SetButKeyField(SetButId::setButOnlyPicture));
    // Case counts: keys are compared as whole words.
    key = SetButKeyField::FromText(QStringLiteral("setbutglobal"));
    EXPECT_FALSE(key.id());
    // Assigning an enum value sets both the id and its table text.
    key = SetButId::setButGlobal;
    EXPECT_TRUE(key == SetButId::setButGlobal);
    EXPECT_EQ(key.text(), QStringLiteral("setButGlobal"));
    // clear() returns the field to the default state: no text, and equal to no key.
    key.clear();
    EXPECT_TRUE(key.isEmpty());
    EXPECT_TRUE(key.text().isEmpty());
    EXPECT_FALSE(key == SetButId::setButGlobal);
}

TEST(Keys, ALiteralKeyIsTheKeyItNames) {
    PanelKeyField key;
    // A KeyName built from a string literal yields the id of that word, which the field takes by
    // assignment.
    key = KeyName<PanelId>("Family").id;
    EXPECT_TRUE(key == PanelId::Family);
    EXPECT_FALSE(key == PanelId::Help);
}

TEST(Actions, PropertiesFollowThePlaceOnThePanel) {
    struct Row {
        Action action;
        bool renames, needsDestination, hasPreview, copies;
    };
    // Rows are in panel order, from Rename at index 0 to Set Attribute at index 7. The four flags
    // in each row are the expected answers of Renames, NeedsDestination, HasPreview and Copies.
    const Row rows[] = {
        {Action::Rename, true, false, true, false},      {Action::RenameAndCopy, true, true, true, true},
        {Action::CopyAndRename, true, true, true, true}, {Action::MoveAndRename, true, true, true, false},
        {Action::Copy, false, true, true, true},         {Action::Move, false, true, true, false},
        {Action::Delete, false, false, false, false},    {Action::SetAttribute, false, false, false, false},
    };
    // The display words, in the same panel order, spaced and in title case.
    const char* const words[] = {"Rename", "Rename And Copy", "Copy And Rename", "Move And Rename", "Copy",
                                 "Move",   "Delete",          "Set Attribute"};
    for (int index = 0; index < 8; ++index) {
        const Row& r = rows[index];
        EXPECT_EQ(ActionAt(index), r.action) << index;
        EXPECT_EQ(ActionWords(r.action), QLatin1String(words[index])) << index;
        EXPECT_EQ(ActionFromWords(QLatin1String(words[index])), r.action) << index;
        // IndexOf must invert ActionAt for every panel place.
        EXPECT_EQ(IndexOf(r.action), index);
        EXPECT_EQ(Renames(r.action), r.renames) << index;
        EXPECT_EQ(NeedsDestination(r.action), r.needsDestination) << index;
        EXPECT_EQ(HasPreview(r.action), r.hasPreview) << index;
        EXPECT_EQ(Copies(r.action), r.copies) << index;
    }
    // An index outside 0 to 7, on either side, falls back to the first place, Rename.
    EXPECT_EQ(ActionAt(-1), Action::Rename);
    EXPECT_EQ(ActionAt(8), Action::Rename);
    // Words are whole and case-sensitive: a journal whose words name no action names none.
    EXPECT_FALSE(ActionFromWords(QStringLiteral("Rename and Copy")));
    // An empty string names no action either.
    EXPECT_FALSE(ActionFromWords(QString()));
}

}  // namespace
}  // namespace qv::test
