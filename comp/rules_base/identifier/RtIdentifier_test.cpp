/*
 * Pins down the value behaviour of the internal and external identifiers, of the references
 * between them and of the index vector helpers. The two identifier classes order names
 * differently, and equality leaves out text and reference, so those parts are checked separately
 * wherever they matter. The matching tests run tables of pattern, candidate and expected result;
 * the pattern is the object the method is called on, and swapping the two can change the answer.
 */
#include "identifier/IndexVector.h"
#include "rules_base/IndexKonstante.h"
#include "rules_base/IterationState.h"
#include "rules_base/RtExternalIdentifier.h"
#include "rules_base/RtInternalIdentifier.h"
#include "testing/FakeMetaDataValidierung.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

namespace tarvelrules_33_0 {
namespace {

using V = std::vector<int32_t>;

TEST(RtInternalIdentifierTest, OrdersShorterNameFirstThenBytesUsbIndices) {
    const RtInternalIdentifier kz9("Kz9", V{1, 1}, -2);
    const RtInternalIdentifier kz10("Kz10", V{1, 1}, -2);
    EXPECT_TRUE(kz9 < kz10);
    EXPECT_FALSE(kz10 < kz9);

    // Inserted out of order so that the set has to sort them by operator<.
    std::set<RtInternalIdentifier> ordered{
        RtInternalIdentifier("B", V{1, 2}, 1),    RtInternalIdentifier("B", V{1}, 1),
        RtInternalIdentifier("B", V{1, 1, 5}, 1), RtInternalIdentifier("B", V{0}, 3),
        RtInternalIdentifier("A", V{9}, 7),       RtInternalIdentifier("AA", V{}, -2),
    };
    // "A" leads in spite of its usb 7, because the name decides before the usb. Among the "B"
    // entries usb 1 precedes usb 3, and within usb 1 the indices run {1}, {1, 1, 5}, {1, 2}. "AA"
    // is last because its name is longer, although its usb is the smallest.
    std::vector<RtInternalIdentifier> expected{
        RtInternalIdentifier("A", V{9}, 7),       RtInternalIdentifier("B", V{1}, 1),
        RtInternalIdentifier("B", V{1, 1, 5}, 1), RtInternalIdentifier("B", V{1, 2}, 1),
        RtInternalIdentifier("B", V{0}, 3),       RtInternalIdentifier("AA", V{}, -2),
    };
    EXPECT_EQ(std::vector<RtInternalIdentifier>(ordered.begin(), ordered.end()), expected);
}

TEST(RtExternalIdentifierTest, OrdersNamesByteWise) {
    const RtExternalIdentifier kz9("Kz9", V{1, 1}, -2);
    const RtExternalIdentifier kz10("Kz10", V{1, 1}, -2);
    // The third byte decides, '1' before '9', which is the reverse of the internal order.
    EXPECT_TRUE(kz10 < kz9);
    // The name outranks the usb: "A" is a prefix of "AB" and comes first even with the larger usb.
    EXPECT_TRUE(RtExternalIdentifier("A", V{1}, 5) < RtExternalIdentifier("AB", V{1}, -2));
    EXPECT_TRUE(RtExternalIdentifier("A", V{1}, -2) < RtExternalIdentifier("A", V{1}, 0));
    EXPECT_TRUE(RtExternalIdentifier("A", V{1}, 1) < RtExternalIdentifier("A", V{1, 0}, 1));
    EXPECT_FALSE(RtExternalIdentifier("A", V{1}, 1) < RtExternalIdentifier("A", V{1}, 1));
}

TEST(RtExternalIdentifierTest, ConstructsCopiesAndCompares) {
    const RtExternalIdentifier zweiDim("Kz09_0", 3, 4, 2);
    EXPECT_EQ(zweiDim.getIndices(), (V{3, 4}));
    EXPECT_EQ(zweiDim.getUsb(), 2);

    const std::unique_ptr<IIdentifier> kopie = zweiDim.clone();
    // Built through the interface from a clone, so name, usb and indices must survive both steps.
    const RtExternalIdentifier ausInterface(*kopie);
    EXPECT_EQ(ausInterface, zweiDim);
    EXPECT_FALSE(ausInterface == RtExternalIdentifier("Kz09_0", 3, 4, -2));
    EXPECT_FALSE(ausInterface == RtExternalIdentifier("Kz09_0", V{3, 4, 1}, 2));
}

TEST(RtInternalIdentifierTest, EqualityIgnoresReferenceAndText) {
    const RtInternalIdentifier a("F", V{1, 2}, -2, "k", RtIndexReference(std::string("g")));
    const RtInternalIdentifier b("F", V{1, 2}, -2);
    EXPECT_EQ(a, b);
    // Neither is less than the other, so a set would treat the two as duplicates and keep just
    // one.
    EXPECT_FALSE(a < b || b < a);
    EXPECT_NE(a, RtInternalIdentifier("F", V{1, 2}, 1));
}

TEST(RtInternalIdentifierTest, CombinedVectorHoldsUsbFirst) {
    const RtInternalIdentifier id("F", V{3, 1, 2}, "t", RtIndexReference());
    EXPECT_EQ(id.getUsb(), 3);
    EXPECT_EQ(id.getIndices(), (V{1, 2}));
    EXPECT_EQ(id.getText(), "t");
    // Without a first element there is no usb to take, so an empty combined vector is rejected.
    EXPECT_THROW(RtInternalIdentifier("F", V{}, "t", RtIndexReference()), std::invalid_argument);
}

TEST(RtInternalIdentifierTest, FromIterationState) {
    // The state's first index becomes the usb and the rest the indices. No -6 occurs, so no
    // reference is made.
    const RtInternalIdentifier plain = RtInternalIdentifier::fromIterationState("F", IterationState(V{-2, 1, 3}, ""));
    EXPECT_EQ(plain.getUsb(), -2);
    EXPECT_EQ(plain.getIndices(), (V{1, 3}));
    EXPECT_TRUE(plain.getReference().isNone());

    // The -6 is replaced by the reference index -4, and the state's name "K" becomes the text of
    // the reference.
    const RtInternalIdentifier gruppe =
        RtInternalIdentifier::fromIterationState("F", IterationState(V{-2, -6, 2}, "K"), "txt");
    EXPECT_EQ(gruppe.getIndices(), (V{IndexKonstante::REFERENZ, 2}));
    ASSERT_TRUE(gruppe.getReference().isText());
    EXPECT_EQ(gruppe.getReference().getText(), "K");
    EXPECT_EQ(gruppe.getText(), "txt");

    // Only the first -6 is bound; a given reference replaces the prepared one.
    const RtInternalIdentifier ref("G", V{1}, -2);
    const RtInternalIdentifier gegeben =
        RtInternalIdentifier::fromIterationState("F", IterationState(V{0, -6, -6}, "K"), "", RtIndexReference(ref));
    // The index is rewritten to -4 even though the reference comes from the caller, and the second
    // -6 stays as it was.
    EXPECT_EQ(gegeben.getIndices(), (V{-4, -6}));
    ASSERT_TRUE(gegeben.getReference().isIdentifier());
    EXPECT_EQ(*gegeben.getReference().getIdentifier(), ref);

    EXPECT_THROW(RtInternalIdentifier::fromIterationState("F", IterationState(V{}, "")), std::invalid_argument);
}

TEST(RtInternalIdentifierTest, WithIndexDropsReference) {
    const RtInternalIdentifier id("F", V{1, 2}, 4, "t", RtIndexReference(std::string("g")));
    const RtInternalIdentifier changed = id.withIndex(1, 7);
    EXPECT_EQ(changed.getIndices(), (V{1, 7}));
    EXPECT_EQ(changed.getUsb(), 4);
    // The text reference belonged to the old indices and is not carried over to the changed copy.
    EXPECT_TRUE(changed.getReference().isNone());
    // Position 2 is one past the last of the two indices.
    EXPECT_THROW(id.withIndex(2, 1), std::out_of_range);
}

TEST(RtIndexReferenceTest, CopiesChainDeeply) {
    const RtInternalIdentifier inner("Inner", V{1}, -2);
    const RtInternalIdentifier outer("Outer", V{-4}, -2, "", RtIndexReference(inner));
    // The braces matter: with round brackets this line would declare a function instead of an
    // object.
    RtIndexReference kopie{RtIndexReference(outer)};
    {
        RtIndexReference zwischen = kopie;  // copy, then let the copy die
        // Once the block ends, kopie must hold a chain of its own; shared ownership of a plain
        // pointer would leave it dangling.
        kopie = zwischen;
    }
    ASSERT_TRUE(kopie.isIdentifier());
    const RtInternalIdentifier* o = kopie.getIdentifier();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(*o, outer);
    // Equality with outer says nothing about the nested reference, so the second link is examined
    // on its own.
    ASSERT_TRUE(o->getReference().isIdentifier());
    EXPECT_EQ(*o->getReference().getIdentifier(), inner);
    // Different addresses prove that the inner identifier was cloned and is not shared with the
    // original.
    EXPECT_NE(o->getReference().getIdentifier(), outer.getReference().getIdentifier());
}

TEST(RtIndexReferenceTest, OrdersByKindIdentifierText) {
    const RtIndexReference none;
    const RtIndexReference idA(RtInternalIdentifier("A", V{1}, -2));
    const RtIndexReference idB(RtInternalIdentifier("B", V{1}, -2));
    const RtIndexReference textA(std::string("a"));
    const RtIndexReference textB(std::string("b"));
    // The kind decides first, in the order none, identifier, text. That is why idB precedes textA
    // whatever their contents.
    EXPECT_TRUE(none < idA);
    EXPECT_TRUE(idA < idB);
    EXPECT_FALSE(idB < idA);
    EXPECT_TRUE(idB < textA);
    EXPECT_TRUE(textA < textB);
    EXPECT_FALSE(textA < textA);
}

TEST(RtInternalIdentifierTest, OverwritingReplacesEveryPartAndDropsTheReference) {
    // Starts with a long name, five indices, a text and a reference, so that anything left over
    // from the old value would show after the shorter one is written.
    RtInternalIdentifier ziel("EinSehrLangerFeldnameMitVielenZeichen", V{1, 2, 3, 4, 5}, 7, "Text",
                              RtIndexReference(RtInternalIdentifier("Schluessel", V{1}, -2)));
    const int32_t indices[] = {1, 1};
    ziel.ueberschreibe("Kz10", -2, indices, 2, "");
    const RtInternalIdentifier frisch("Kz10", V{1, 1}, -2);
    EXPECT_EQ(ziel, frisch);
    EXPECT_FALSE(ziel < frisch);
    EXPECT_FALSE(frisch < ziel);
    // Text and reference need their own checks because the comparisons above ignore them.
    EXPECT_EQ(ziel.getText(), "");
    EXPECT_TRUE(ziel.getReference().isNone());
    // A count of 0 must clear the indices, even though the pointer still leads to two values.
    ziel.ueberschreibe("F", 3, indices, 0, "a");
    EXPECT_EQ(ziel.getName(), "F");
    EXPECT_EQ(ziel.getUsb(), 3);
    EXPECT_TRUE(ziel.getIndices().empty());
    EXPECT_EQ(ziel.getText(), "a");
}

TEST(RtInternalIdentifierTest, Matches) {
    struct Case {
        RtInternalIdentifier pattern;
        RtInternalIdentifier other;
        bool expected;
    };
    // A 0 in the pattern, as usb or index, accepts any value. The other rows each break one
    // condition: a fixed index, the usb, the name or the number of indices. The last row matches
    // by plain equality.
    const Case cases[] = {
        {{"F", V{0, 2}, 0}, {"F", V{5, 2}, 3}, true},     {{"F", V{0, 2}, 0}, {"F", V{5, 3}, 3}, false},
        {{"F", V{0, 2}, 1}, {"F", V{5, 2}, 3}, false},    {{"F", V{0, 2}, 0}, {"G", V{5, 2}, 3}, false},
        {{"F", V{0, 2}, 0}, {"F", V{5, 2, 1}, 3}, false}, {{"F", V{1, 2}, -2}, {"F", V{1, 2}, -2}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.pattern.matches(c.other), c.expected) << c.pattern.getName() << " usb " << c.pattern.getUsb();
    }
}

class FakeMeta : public FakeMetaDataValidierung {
public:
    std::map<std::string, std::vector<int32_t>> maxIndices;
    // Returns a reference into the map, valid as long as the entry stays there. An unknown name
    // throws, so a test must enter its field first.
    const std::vector<int32_t>& getMaxIndices(const std::string& name) const override {
        const auto it = maxIndices.find(name);
        if (it == maxIndices.end()) {
            throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
        }
        return it->second;
    }
};

TEST(RtInternalIdentifierTest, MatchesWithMaxIndices) {
    FakeMeta meta;
    // The first position has the maximum 1 and the second 5, so the same pair of 1 and 0 can be
    // tried with both outcomes.
    meta.maxIndices["F"] = V{1, 5};
    struct Case {
        RtInternalIdentifier pattern;
        RtInternalIdentifier other;
        bool expected;
    };
    const Case cases[] = {
        {{"F", V{1, 2}, 0}, {"F", V{0, 2}, 1}, true},   // index 0 accepted where the maximum is 1
        {{"F", V{1, 1}, 0}, {"F", V{1, 0}, 1}, false},  // but not where the maximum is 5
        {{"F", V{0, 2}, 0}, {"F", V{3, 2}, 1}, true},  {{"F", V{1, 2}, 0}, {"F", V{2, 2}, 1}, false},
        {{"F", V{1, 2}, 4}, {"F", V{1, 2}, 1}, false}, {{"F", V{1, 2}, 1}, {"F", V{1, 2}, 1}, true},
        {{"F", V{1, 2}, 0}, {"F", V{1}, 1}, false},    {{"F", V{1, 2}, 0}, {"G", V{1, 2}, 1}, false},
    };
    for (const Case& c : cases) {
        // Prints just the first index of the candidate, since one row has a candidate with a
        // single index.
        EXPECT_EQ(c.pattern.matchesWithMaxIndices(c.other, meta), c.expected)
            << c.pattern.getIndices()[0] << "," << c.pattern.getIndices()[1] << " vs " << c.other.getIndices()[0];
    }
}

TEST(RtInternalIdentifierTest, MatchesWithShorterMaximaThrows) {
    FakeMeta meta;
    meta.maxIndices["F"] = V{5};  // no maximum for the line position
    const RtInternalIdentifier pattern("F", V{1, 1}, 0);
    // Equal indices are accepted before any maximum is consulted, so the short list does no harm
    // here.
    EXPECT_TRUE(pattern.matchesWithMaxIndices(RtInternalIdentifier("F", V{1, 1}, 2), meta));
    // At position 1 the pattern has 1 and the candidate 0. This pair needs the maximum, and the
    // list ends at position 0.
    EXPECT_THROW(pattern.matchesWithMaxIndices(RtInternalIdentifier("F", V{1, 0}, 2), meta), std::invalid_argument);
}

TEST(IndexVectorTest, IndexOf) {
    // The value occurs twice; the first position counts.
    EXPECT_EQ(indexOf(V{1, -6, 3, -6}, -6), 1);
    EXPECT_EQ(indexOf(V{1, 2}, -6), -1);
    EXPECT_EQ(indexOf(V{}, 0), -1);
}

TEST(IndexVectorTest, SubVector) {
    struct Case {
        V source;
        int32_t from;
        int32_t to;
        V expected;
    };
    // In the second row the range runs two past the end and is padded with zeros. In the third it
    // starts at the end and stays empty, although it is two long.
    const Case cases[] = {
        {{7, 8, 9}, 1, 3, {8, 9}},
        {{7, 8, 9}, 1, 5, {8, 9, 0, 0}},
        {{7, 8, 9}, 3, 5, {}},
        {{7, 8, 9}, 2, 2, {}},
        {{}, 0, 0, {}},
    };
    for (const Case& c : cases) {
        // The old content must vanish, also where the result is empty.
        V target{42};
        subVector(c.source, c.from, c.to, target);
        EXPECT_EQ(target, c.expected) << c.from << ".." << c.to;
    }
    V target;
    // Caught by hand because the message is checked too: 4 lies beyond the size 3.
    try {
        subVector(V{7, 8, 9}, 4, 5, target);
        FAIL() << "expected std::invalid_argument";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "Value for params i_from (4), i_to (5) and the size of input vector i_source (3) "
                     "are incompatible.");
    }
    EXPECT_THROW(subVector(V{7, 8, 9}, 2, 1, target), std::invalid_argument);
    EXPECT_THROW(subVector(V{7, 8, 9}, -1, 1, target), std::invalid_argument);
}

}  // namespace
}  // namespace tarvelrules_33_0
