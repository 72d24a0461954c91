/*
 * Covers list parsing, conversion between identifier forms, lookup by content and the index
 * checks. External identifiers held through the interface are wrapped in a new
 * RtExternalIdentifier so that they can be compared by value. Several cases reuse one output
 * vector to show that results are appended.
 */
#include "rules_base/RtIdentifierListUtil.h"
#include "rules_base/RtExternalIdentifier.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

namespace tarvelrules_33_0 {
namespace {

using V = std::vector<int32_t>;

TEST(RtIdentifierListUtilTest, ParsesInternalList) {
    std::vector<RtInternalIdentifier> out;
    parseInternalIdentifierList("Erstellungsdatum[1,1];Name_0[1,1,1]", out);
    ASSERT_EQ(out.size(), 2u);
    // The list text carries no usb value; the parser fills it in with IndexKonstante::KEINE.
    EXPECT_EQ(out[0], RtInternalIdentifier("Erstellungsdatum", V{1, 1}, -2));
    EXPECT_EQ(out[1], RtInternalIdentifier("Name_0", V{1, 1, 1}, -2));

    // Empty text adds nothing and also leaves the two earlier entries in place.
    parseInternalIdentifierList("", out);
    EXPECT_EQ(out.size(), 2u);
    // Three ways to fail: an index that is no number, a missing bracket, and empty brackets, which
    // count as one empty number.
    EXPECT_THROW(parseInternalIdentifierList("A[1,x]", out), boost::bad_lexical_cast);
    EXPECT_THROW(parseInternalIdentifierList("A", out), std::invalid_argument);
    EXPECT_THROW(parseInternalIdentifierList("A[]", out), boost::bad_lexical_cast);
}

TEST(RtIdentifierListUtilTest, ParsesExternalList) {
    std::vector<std::unique_ptr<IIdentifier>> out;
    parseExternalIdentifierList("A[2];/C/D[1,3]", out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(RtExternalIdentifier(*out[1]), RtExternalIdentifier("/C/D", V{1, 3}, -2));
    EXPECT_EQ(out[0]->getName(), "A");
}

TEST(RtIdentifierListUtilTest, ConvertsBetweenForms) {
    const std::vector<RtInternalIdentifier> ids{RtInternalIdentifier("A", V{1, 2}, 3),
                                                RtInternalIdentifier("B", V{4, 5}, -2)};
    std::vector<std::unique_ptr<IIdentifier>> out;
    // Position 1 is the second index, so {1, 2} becomes {1, 9} and {4, 5} becomes {4, 9}, while
    // name and usb are kept.
    toExternalIdentifiers(ids, 9, 1, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(RtExternalIdentifier(*out[0]), RtExternalIdentifier("A", V{1, 9}, 3));
    EXPECT_EQ(RtExternalIdentifier(*out[1]), RtExternalIdentifier("B", V{4, 9}, -2));
    // Both identifiers have two indices, so position 2 is just past the end.
    EXPECT_THROW(toExternalIdentifiers(ids, 9, 2, out), std::out_of_range);

    const RtExternalIdentifier a("A", V{1}, 2);
    const RtExternalIdentifier b("B", V{1}, -2);
    std::map<RtInternalIdentifier, std::string> werte;
    // The input is keyed by the addresses of a and b, but the result is looked up with newly built
    // identifiers.
    toInternalValueMap({{&a, "x"}, {&b, "y"}}, werte);
    EXPECT_EQ(werte.at(RtInternalIdentifier("A", V{1}, 2)), "x");
    EXPECT_EQ(werte.at(RtInternalIdentifier("B", V{1}, -2)), "y");
}

TEST(RtIdentifierListUtilTest, SetContainsIdentifierComparesContent) {
    const RtExternalIdentifier a("A", V{1, 2}, -2);
    const IdentifierPtrSet set{&a};
    // The temporary has another address than a, so only a comparison of content can find it.
    EXPECT_TRUE(setContainsIdentifier(set, RtExternalIdentifier("A", V{1, 2}, -2)));
    EXPECT_FALSE(setContainsIdentifier(set, RtExternalIdentifier("A", V{1, 2}, 1)));
    // An additional index counts as a difference even when it is 0.
    EXPECT_FALSE(setContainsIdentifier(set, RtExternalIdentifier("A", V{1, 2, 0}, -2)));
    EXPECT_FALSE(setContainsIdentifier({}, a));
}

TEST(RtIdentifierListUtilTest, CheckIndexCount) {
    // Two slashes ask for two indices. The next name has no slash, but the flag fixes the number
    // at two.
    EXPECT_NO_THROW(checkIndexCount(RtExternalIdentifier("/A/B", V{1, 1}, -2), false));
    EXPECT_NO_THROW(checkIndexCount(RtExternalIdentifier("Kz09_0", V{1, 1}, -2), true));
    try {
        checkIndexCount(RtExternalIdentifier("/A/B", V{1}, -2), false);
        FAIL() << "expected std::runtime_error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Anzahl der Indizes fuer Feld /A/B muss 2 sein.");
    }
    EXPECT_THROW(checkIndexCount(RtExternalIdentifier("Kz", V{1, 1, 1}, -2), true), std::runtime_error);
}

TEST(RtIdentifierListUtilTest, MaxIndexIsAtLeastOne) {
    EXPECT_EQ(maxIndex(RtExternalIdentifier("A", V{3, 7, 2}, -2)), 7);
    // Zero and negative indices never lower the result below 1, and neither does an empty vector.
    EXPECT_EQ(maxIndex(RtExternalIdentifier("A", V{0, -6}, -2)), 1);
    EXPECT_EQ(maxIndex(RtInternalIdentifier("A", V{}, -2)), 1);
}

}  // namespace
}  // namespace tarvelrules_33_0
