/*
 * Exercises the run state over a small test form: values are stored first, then questions about
 * instances, sheets, groups, exclusions and relevance are checked against them. The state is built
 * on meta data, mode and converter of the shared fixture, so a test can alter the meta data
 * through lauf before it asks. A derived fixture stores two keyed groups for the reference tests.
 * Some steps take effect only after a closing call, such as completeGroupIndexFields() or
 * finishExclusions(), and the tests check the state around those calls.
 */
#include "rules_runtime/ValidationState.h"

#include "rules_base/IndexKonstante.h"
#include "rules_base/IndexMask.h"
#include "rules_base/RtExternalIdentifier.h"
#include "test_support/TestFormular.h"

#include <gtest/gtest.h>

namespace tarvelrules_33_0 {
namespace {

using Ids = std::vector<int32_t>;
constexpr int32_t KEINE = IndexKonstante::KEINE;
constexpr int32_t REF = IndexKonstante::REFERENZ;

// Without a third argument the identifier belongs to no sub-area.
RtInternalIdentifier id(const std::string& name, Ids indices, int32_t usb = KEINE) {
    return RtInternalIdentifier(name, std::move(indices), usb);
}

// The text key becomes the reference; it takes effect only if the indices contain REF.
RtInternalIdentifier mitText(const std::string& name, Ids indices, const std::string& key) {
    return RtInternalIdentifier(name, std::move(indices), KEINE, std::string(), RtIndexReference(key));
}

class ValidationStateTest : public ::testing::Test {
protected:
    // Must be declared before state: members are initialised in order of declaration, and state is
    // constructed from the parts of lauf.
    testformular::Lauf lauf;
    ValidationState state{lauf.meta, lauf.modus, lauf.konv};
};

TEST_F(ValidationStateTest, InstancesAndExtentOfAField) {
    state.storeValue(id("F", {1, 1}), "a", "A");
    state.storeValue(id("F", {1, 3}), "c", "C");
    state.storeValue(id("F", {1, 3}), "zweiter", "Z");

    EXPECT_EQ(state.value(id("F", {1, 3})), "c");  // the first pair stays
    EXPECT_EQ(state.convertedValue(id("F", {1, 3})), "C");
    EXPECT_EQ(state.value(id("F", {1, 2})), "");
    // value() gives an empty text for a missing instance as well, so absence is checked
    // separately.
    EXPECT_FALSE(state.hasValue(id("F", {1, 2})));

    // Element 0 of the prefix is the sub-area, the indices follow. The value -1 means that no
    // position is a wildcard.
    EXPECT_TRUE(state.existsInstance({KEINE, 1, 1}, -1));
    EXPECT_FALSE(state.existsInstance({KEINE, 1, 2}, -1));
    // A shorter prefix is enough: {1} matches the stored {1, 1} and {1, 3}.
    EXPECT_TRUE(state.existsInstance({KEINE, 1}, -1));
    EXPECT_FALSE(state.existsInstance({KEINE, 1, 1, 1}, -1));  // deeper than anything stored
    // Wildcard at the line position (the caller puts -4 there, as the prefix filter does).
    EXPECT_TRUE(state.existsInstance({KEINE, 1, REF}, 1));
    EXPECT_FALSE(state.existsInstance({KEINE, 2, REF}, 1));
    // Wildcard at the first index position; the line is still compared.
    EXPECT_TRUE(state.existsInstance({KEINE, 7, 3}, 0));
    EXPECT_FALSE(state.existsInstance({KEINE, 7, 2}, 0));

    // The last index of {1, 3} is the highest line.
    EXPECT_EQ(state.hoechsteZeile(), 3);
    EXPECT_EQ(state.maxIndex(0), 0);  // every identifier had no sub-area
    EXPECT_EQ(state.maxIndex(1), 1);
    EXPECT_EQ(state.maxIndex(2), 1);  // the line is not an index level of a field
    EXPECT_EQ(state.usbCount(), 0);
}

// The first question is asked before the matching instance exists. Its negative answer must not
// stick: after {1, 2} is stored, the same wildcard question has to find it.
TEST_F(ValidationStateTest, InstanceStoredAfterAWildcardQuestionIsFound) {
    state.storeValue(id("F", {1, 1}), "a", "a");
    EXPECT_FALSE(state.existsInstance({KEINE, 9, 2}, 0));
    state.storeValue(id("F", {1, 2}), "b", "b");
    EXPECT_TRUE(state.existsInstance({KEINE, 9, 2}, 0));
}

// Storing an instance twice, or a shorter prefix of it, must neither remove nor hide what wildcard
// questions find.
TEST_F(ValidationStateTest, InstancesStoredAgainOrAsPrefixKeepTheirWildcardEntries) {
    state.storeValue(id("F", {1, 2}), "a", "a");
    EXPECT_TRUE(state.existsInstance({KEINE, 9, 2}, 0));
    state.storeValue(id("F", {1, 2}), "b", "b");  // the same instance again
    state.storeValue(id("F", {1}), "c", "c");     // a prefix of a stored instance
    state.storeValue(id("F", {3, 4}), "d", "d");
    state.storeValue(id("F", {3, 4}), "e", "e");
    EXPECT_TRUE(state.existsInstance({KEINE, 9, 2}, 0));
    EXPECT_TRUE(state.existsInstance({KEINE, 9, 4}, 0));
    // The 3 occurs only as a first index, in {3, 4}; with the first position free, the second is
    // compared, and only 2 and 4 are stored there.
    EXPECT_FALSE(state.existsInstance({KEINE, 9, 3}, 0));
    EXPECT_TRUE(state.existsInstance({KEINE, 3}, -1));
    // The reverse case: 2 occurs only as a second index, so it is no valid prefix.
    EXPECT_FALSE(state.existsInstance({KEINE, 2}, -1));
}

// The same first index may occur in several sub-areas: sub-area 1 has sheet 1, sub-area 2 has the
// sheets 1 and 2. This gives the counts 1 and 2 below.
TEST_F(ValidationStateTest, SheetsAndSubAreas) {
    state.storeValue(id("U", {1, 1}, 1), "1", "1");
    state.storeValue(id("U", {1, 1}, 2), "2", "2");
    state.storeValue(id("U", {2, 1}, 2), "3", "3");

    EXPECT_TRUE(state.hasSheet("S"));
    EXPECT_FALSE(state.hasSheet("A"));
    EXPECT_EQ(state.sheetCount("S", 1), 1);
    EXPECT_EQ(state.sheetCount("S", 2), 2);
    // Neither the unknown sub-area 3 nor the unused sheet "A" is an error; both count 0.
    EXPECT_EQ(state.sheetCount("S", 3), 0);
    EXPECT_EQ(state.sheetCount("A", 1), 0);
    ASSERT_NE(state.sheetsOf("S"), nullptr);
    EXPECT_EQ(state.sheetsOf("S")->size(), 2u);
    EXPECT_EQ(state.sheetsOf("A"), nullptr);

    // Level 0 is the highest sub-area, level 1 the highest first index; both happen to be 2.
    EXPECT_EQ(state.maxIndex(0), 2);
    EXPECT_EQ(state.maxIndex(1), 2);
    EXPECT_EQ(state.usbCount(), 2);
    // With sub-area index fields the count is that of the index values met (none here).
    lauf.meta.feldnamenListe = {"U"};
    EXPECT_EQ(state.usbCount(), 0);
}

// Values of one sheet in a row, then of another sheet and back: every first index lands on its
// sheet and sub-area.
TEST_F(ValidationStateTest, SheetsOfValuesInARowAndInTurn) {
    // Three values but only two sheets for sub-area 1, since {1, 1} and {1, 2} share the first
    // index 1.
    state.storeValue(id("U", {1, 1}, 1), "1", "1");
    state.storeValue(id("U", {1, 2}, 1), "2", "2");
    state.storeValue(id("U", {2, 1}, 1), "3", "3");
    state.storeValue(id("F", {2, 1}), "f", "f");
    state.storeValue(id("U", {2, 2}, 2), "4", "4");
    state.storeValue(id("F", {1, 1}), "g", "g");
    state.storeValue(id("U", {1, 1}, 2), "5", "5");

    EXPECT_EQ(state.sheetCount("S", 1), 2);
    EXPECT_EQ(state.sheetCount("S", 2), 2);
    // F is stored without a sub-area, and its sheets are found under the sub-area key -2, the only
    // entry for "A".
    EXPECT_EQ(state.sheetCount("A", -2), 2);
    EXPECT_EQ(state.sheetsOf("A")->size(), 1u);
}

// Two groups under the first index 1: group 2 has the key "y" and the amount 20, group 4 the key
// "x" and the amount 40.
class GroupTest : public ValidationStateTest {
protected:
    void SetUp() override {
        // The key "y" is stored before "x", so the expected order x, y shows that the keys come
        // back sorted and not in order of storing.
        state.storeValue(id("Key", {1, 2, 1}), "y", "y");
        state.storeValue(id("Key", {1, 4, 1}), "x", "x");
        state.storeValue(id("Betrag", {1, 2, 1}), "20", "20");
        state.storeValue(id("Betrag", {1, 4, 1}), "40", "40");
    }
};

TEST_F(GroupTest, KeysAndGroupIndices) {
    // The group position holds an iteration marker here and a plain 1 in the next call. Both give
    // the same keys because only the positions before it choose the parent.
    EXPECT_EQ(state.groupKeys({"/A/G"}, {KEINE, 1, IndexKonstante::GRUPPEN_ITERATION, 1}),
              (std::vector<std::string>{"x", "y"}));
    // A container named twice does not double its keys.
    EXPECT_EQ(state.groupKeys({"/A/G", "/A/G"}, {KEINE, 1, 1, 1}), (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(state.groupKeys({"/A"}, {KEINE, 1}).empty());
    // Keys of top-level groups only: /A/G has its keys under the parent prefix (1).
    EXPECT_EQ(state.groupKeyIndex("A/G", "y"), IndexKonstante::OFFEN);
}

TEST_F(GroupTest, ReferencesResolveToTheirGroup) {
    EXPECT_EQ(state.resolveReference(mitText("Betrag", {1, REF, 1}, "x")).getIndices(), (Ids{1, 4, 1}));
    EXPECT_EQ(state.value(mitText("Betrag", {1, REF, 1}, "y")), "20");
    // An unknown key is no error: the marker becomes OFFEN, and no value is stored under such an
    // index.
    EXPECT_EQ(state.resolveReference(mitText("Betrag", {1, REF, 1}, "z")).getIndices(),
              (Ids{1, IndexKonstante::OFFEN, 1}));
    EXPECT_FALSE(state.hasValue(mitText("Betrag", {1, REF, 1}, "z")));

    // A reference to an identifier takes that field's converted value as the key.
    const RtInternalIdentifier ueberFeld("Betrag", {1, REF, 1}, KEINE, std::string(),
                                         RtIndexReference(id("Key", {1, 4, 1})));
    // Key {1, 4, 1} has the converted value "x", "x" leads to group 4, and Betrag there is 40.
    EXPECT_EQ(state.value(ueberFeld), "40");

    const RtInternalIdentifier schluessel = state.groupIdentifier(mitText("Betrag", {1, REF, 1}, "y"));
    EXPECT_EQ(schluessel.getName(), "Key");
    // The marker is kept; only resolving the key field's identifier, as below, turns it into group
    // 2.
    EXPECT_EQ(schluessel.getIndices(), (Ids{1, REF, 1}));
    EXPECT_EQ(schluessel.getUsb(), KEINE);
    EXPECT_EQ(state.resolveReference(schluessel).getIndices(), (Ids{1, 2, 1}));
    // Plain indices without a marker name no referenced group, hence the exception.
    EXPECT_THROW(state.groupIdentifier(id("Betrag", {1, 2, 1})), std::invalid_argument);

    // The external form carries the full path and the resolved group number.
    const RtExternalIdentifier extern_ = state.resolveToExternal(mitText("Betrag", {1, REF, 1}, "x"));
    EXPECT_EQ(extern_.getName(), "/A/G/Betrag");
    EXPECT_EQ(extern_.getIndices(), (Ids{1, 4, 1}));
    EXPECT_EQ(extern_.getUsb(), KEINE);
}

TEST_F(GroupTest, ConvertedValueWithAnAttributeText) {
    const RtInternalIdentifier farbe("Key", {1, 2, 1}, KEINE, "Farbe", RtIndexReference());
    const RtInternalIdentifier groesse("Key", {1, 2, 1}, KEINE, "Groesse", RtIndexReference());
    EXPECT_EQ(state.convertedValue(farbe), "blau");
    // The format yields nothing for this attribute, and the answer is an empty text, not an
    // exception.
    EXPECT_EQ(state.convertedValue(groesse), "");
    // Group 3 has no key value at all, so the empty text is returned before the attribute is
    // considered.
    EXPECT_EQ(state.convertedValue(RtInternalIdentifier("Key", {1, 3, 1}, KEINE, "Farbe", RtIndexReference())), "");
}

// Group 3 has an amount but no key. Completion stores the first enumeration value "x" as its key
// and records it for the group, so that a reference by "x" then leads to {1, 3, 1}.
TEST_F(ValidationStateTest, SingleGroupWithoutKeyGetsTheFirstEnumerationValue) {
    state.storeValue(id("Betrag", {1, 3, 1}), "30", "30");
    state.completeGroupIndexFields();
    EXPECT_EQ(state.value(id("Key", {1, 3, 1})), "x");
    EXPECT_EQ(state.convertedValue(id("Key", {1, 3, 1})), "x");
    EXPECT_EQ(state.value(mitText("Betrag", {1, REF, 1}, "x")), "30");
    EXPECT_FALSE(state.isExcluded(id("Key", {1, 3, 1})));
}

TEST_F(ValidationStateTest, SingleGroupWithoutKeyNeedsAnEnumerationValue) {
    // Takes away the enumeration values of the key field, so completion has no first one to use
    // and throws.
    lauf.meta.keyOhneWerte = true;
    state.storeValue(id("Betrag", {1, 3, 1}), "30", "30");
    EXPECT_THROW(state.completeGroupIndexFields(), std::out_of_range);
}

// With relevant fields set, the missing key is not filled in; the key field is excluded and its
// group marked instead.
TEST_F(ValidationStateTest, SingleGroupWithoutKeyIsExcludedInAPartialRun) {
    // Handed over by address, so it is a named local that lives until the end of the test.
    const RtExternalIdentifier relevant("/A/G/Betrag", {1, 3, 1}, KEINE);
    state.setRelevanteFelder({&relevant});
    state.storeValue(id("Betrag", {1, 3, 1}), "30", "30");
    state.completeGroupIndexFields();
    EXPECT_FALSE(state.hasValue(id("Key", {1, 3, 1})));
    EXPECT_TRUE(state.isExcluded(id("Key", {1, 3, 1})));
    EXPECT_TRUE(state.isGroupMarked(id("Key", {1, 3, 1})));
    EXPECT_EQ(state.getAusgeschlossenExtern().count(RtExternalIdentifier("/A/G/Key", {1, 3, 1}, KEINE)), 1u);
}

// Completion applies only if there is a single instance under a prefix. Here there are two, so
// group 2 stays without a key and group 1 keeps its "y".
TEST_F(ValidationStateTest, GroupsWithKeysOrSeveralInstancesAreNotCompleted) {
    state.storeValue(id("Key", {1, 1, 1}), "y", "y");
    state.storeValue(id("Betrag", {1, 1, 1}), "10", "10");
    state.storeValue(id("Betrag", {1, 2, 1}), "20", "20");  // two instances under prefix (1)
    state.completeGroupIndexFields();
    EXPECT_FALSE(state.hasValue(id("Key", {1, 2, 1})));
    EXPECT_EQ(state.value(id("Key", {1, 1, 1})), "y");
}

TEST_F(ValidationStateTest, ExclusionsAndUnknownFields) {
    state.excludeValue(RtExternalIdentifier("/A/F", {1, 2}, KEINE));
    state.exclude(id("Key", {1, 2, 1}));
    // excludeValue() alone has no visible effect yet; the exclusion shows after
    // finishExclusions().
    EXPECT_FALSE(state.isExcluded(id("F", {1, 2})));
    state.finishExclusions();
    EXPECT_TRUE(state.isExcluded(id("F", {1, 2})));
    EXPECT_TRUE(state.isExcluded(id("Key", {1, 2, 1})));
    EXPECT_TRUE(state.isGroupMarked(id("Key", {1, 2, 1})));
    EXPECT_FALSE(state.isGroupMarked(id("Key", {2, 2, 1})));

    state.recordMissingField(RtExternalIdentifier("/A/Nix", {1, 1}, KEINE));
    state.recordMissingField(RtExternalIdentifier("/A/Nix", {2, 2}, KEINE));
    ASSERT_EQ(state.getUnbekannteFelder().size(), 1u);
    // The second report of the same path does not replace the first, so the indices {1, 1} remain.
    EXPECT_EQ(state.getUnbekannteFelder().at("/A/Nix").getIndices(), (Ids{1, 1}));
}

TEST_F(ValidationStateTest, RelevanceTableWithAncestors) {
    state.registerRelevant(id("Betrag", {1, 2, 0}));
    state.registerAncestors(id("Betrag", {1, 2, 0}), false);
    state.registerAncestors(id("F", {1, 0}), true);
    const auto& tabelle = state.getRelevanzTabelle();
    EXPECT_EQ(tabelle.at("Betrag").count(id("Betrag", {1, 2, 0})), 1u);
    // "/A" lies above both fields and collects entries of both calls in one set. "/A/G" gets one
    // from Betrag only, as F does not lie below it.
    EXPECT_EQ(tabelle.at("/A"), (std::set<RtInternalIdentifier>{id("/A", {1}), id("/A", {1, 0})}));
    EXPECT_EQ(tabelle.at("/A/G"), (std::set<RtInternalIdentifier>{id("/A/G", {1, 2})}));

    // A default mask is empty and makes every name relevant; with the mask of length 3 the name
    // must have been marked before.
    IndexMask leer;
    IndexMask maske(3);
    state.markRelevantInEveryUsb("U");
    EXPECT_TRUE(state.isRelevantInEveryUsb("F", leer));
    EXPECT_FALSE(state.isRelevantInEveryUsb("F", maske));
    EXPECT_TRUE(state.isRelevantInEveryUsb("U", maske));
    EXPECT_THROW(state.getDaten(), std::logic_error);
}

}  // namespace
}  // namespace tarvelrules_33_0
