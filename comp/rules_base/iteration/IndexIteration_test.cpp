/*
 * Checks the bounds arithmetic of IndexIteration and the order in which its iterator delivers
 * tuples. Most cases compare complete walks or bound vectors with literal values. Those about
 * group keys and the prefix filter use a FakeValidationState, which supplies keys and known
 * prefixes and records the questions put to it, so they also pin down when the iterator asks.
 */
#include "rules_base/IndexIteration.h"
#include "rules_base/IndexIterator.h"
#include "rules_base/IterationState.h"
#include "rules_base/RtIdentifierTemplateBuilder.h"
#include "test_support/FakeValidationState.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace tarvelrules_33_0 {
namespace {

using Tuples = std::vector<std::vector<int32_t>>;

// Collects the tuples only; the group key carried in the state's name is dropped, so tests about
// keys walk by themselves.
Tuples walk(const IndexIteration& iteration) {
    Tuples tuples;
    IndexIterator it = iteration.iterator();
    while (it.hasNext()) tuples.push_back(it.next().getIndices());
    return tuples;
}

// The message is compared as well as the type, because the iterator also throws std::runtime_error
// for a lost group key. FAIL leaves only this helper, so the calling loop goes on with its next
// case.
void expectNoSuchElement(IndexIterator& it) {
    try {
        it.next();
        FAIL() << "next past the end did not throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "NoSuchElement");
    }
}

// The reversed range 3..2 leaves no tuple although the first dimension has two values. No
// dimensions at all still give one empty tuple. The case ending at INT32_MAX would not terminate
// if the step to the next value wrapped around.
TEST(IndexIteration, OdometerOrderLastDimensionFastest) {
    struct Case {
        std::vector<int32_t> lower, upper;
        Tuples expected;
    };
    const int32_t max = std::numeric_limits<int32_t>::max();
    const Case cases[] = {
        {{1, 1}, {1, 3}, {{1, 1}, {1, 2}, {1, 3}}},
        {{1, 1, 1}, {2, 1, 2}, {{1, 1, 1}, {1, 1, 2}, {2, 1, 1}, {2, 1, 2}}},
        {{-2, 1}, {-2, 2}, {{-2, 1}, {-2, 2}}},
        {{1, 3}, {2, 2}, {}},
        {{}, {}, {{}}},
        {{-2, max - 1}, {-2, max}, {{-2, max - 1}, {-2, max}}},
    };
    for (const Case& c : cases) {
        IndexIteration iteration(c.lower, c.upper);
        EXPECT_EQ(walk(iteration), c.expected);
        IndexIterator it = iteration.iterator();
        while (it.hasNext()) it.next();
        expectNoSuchElement(it);
    }
}

// The grouped space is empty twice over: there is no name or source to supply a key, and 5..4 is
// reversed. Its default therefore shows the group marker replaced by 1 while the reversed
// dimension keeps its lower bound 5.
TEST(IndexIteration, EmptySpaceDefaultsToLowerBounds) {
    IndexIteration empty({1, 3}, {2, 2});
    EXPECT_EQ(empty.count(), 0);
    EXPECT_EQ(empty.firstStateOrDefault().getIndices(), (std::vector<int32_t>{1, 3}));
    IndexIteration grouped({-2, -6, 5}, {-2, -6, 4}, {"G"}, nullptr);
    const IterationState state = grouped.firstStateOrDefault();
    EXPECT_EQ(state.getIndices(), (std::vector<int32_t>{-2, 1, 5}));
    EXPECT_EQ(state.getName(), "");
}

// A full int32_t range has 4294967296 values. Two such factors already exceed int64_t, so the
// product sticks at the maximum and the third leaves it there.
TEST(IndexIteration, CountIsSixtyFourBitAndNeverNegative) {
    const int32_t max = std::numeric_limits<int32_t>::max();
    const int32_t min = std::numeric_limits<int32_t>::min();
    struct Case {
        std::vector<int32_t> lower, upper;
        int64_t expected;
    };
    const Case cases[] = {
        {{}, {}, 1},
        {{-2, 1, 1}, {-2, 2, 3}, 6},
        {{1, 5}, {3, 1}, 0},                        // one negative factor
        {{5, 5}, {1, 1}, 0},                        // two negative factors do not cancel
        {{1, 1}, {100000, 100000}, 10000000000LL},  // beyond 32 bits
        {{min}, {max}, 4294967296LL},
        {{min, min, min}, {max, max, max}, std::numeric_limits<int64_t>::max()},  // saturates
    };
    for (const Case& c : cases) EXPECT_EQ(IndexIteration(c.lower, c.upper).count(), c.expected);
}

TEST(IndexIteration, MismatchedBoundsAreRejected) { EXPECT_THROW(IndexIteration({1, 1}, {1}), std::invalid_argument); }

TEST(IndexIteration, FromTemplateTakesIterationIndicesFromTheState) {
    const RtIdentifierTemplate t = RtIdentifierTemplateBuilder().name("F").usb(-1).index(1).index(-1).build();
    // The second index sits at position 2 and so takes the 4, not the 7. The shorter state below
    // has no position 2, which must throw rather than leave -1 in the bounds.
    const IndexIteration iteration = IndexIteration::fromTemplate(t, IterationState({-2, 7, 4}, "K"));
    EXPECT_EQ(iteration.getLower(), (std::vector<int32_t>{-2, 1, 4}));
    EXPECT_EQ(iteration.getUpper(), (std::vector<int32_t>{-2, 1, 4}));
    EXPECT_EQ(iteration.getName(), "K");
    EXPECT_THROW(IndexIteration::fromTemplate(t, IterationState({-2, 7}, "")), std::out_of_range);

    const RtInternalIdentifier id("F", {-1, 3}, -1);
    // The usb of -1 takes the 5 from position 0, the first index takes the 6 from position 1, and
    // the fixed 3 stays. Equal bounds show that an identifier spans no dimension.
    const IndexIteration fromId = IndexIteration::fromIdentifier(id, IterationState({5, 6}, ""));
    EXPECT_EQ(fromId.getLower(), (std::vector<int32_t>{5, 6, 3}));
    EXPECT_EQ(fromId.getUpper(), fromId.getLower());
}

// A name set on the iteration replaces the key list, so neither A nor B turns up. The tuples keep
// the marker -6 at the group position; the key travels only in the state's name.
TEST(IndexIteration, GroupDimensionWithANameYieldsOnlyThatKey) {
    FakeValidationState run;
    run.keys = {"A", "B"};
    IndexIteration iteration({-2, -6, 1}, {-2, -6, 2}, {"G"}, &run);
    iteration.setName("K");
    IndexIterator it = iteration.iterator();
    for (int32_t line : {1, 2}) {
        ASSERT_TRUE(it.hasNext());
        const IterationState state = it.next();
        EXPECT_EQ(state.getIndices(), (std::vector<int32_t>{-2, -6, line}));
        EXPECT_EQ(state.getName(), "K");
    }
    EXPECT_FALSE(it.hasNext());
    // With the key already given, the source must not be asked at all.
    EXPECT_EQ(run.groupKeyQuestions, 0);
}

// The names join the usb and the key, so the expected list shows that all three keys run through
// before the usb moves on. The bare 1 and 2 come from the empty key.
TEST(IndexIteration, GroupDimensionRunsOverTheSourceKeys) {
    FakeValidationState run;
    run.keys = {"A", "", "B"};  // an empty key is a key like any other
    IndexIteration iteration({1, -6, 1}, {2, -6, 1}, {"G"}, &run);
    std::vector<std::string> names;
    IndexIterator it = iteration.iterator();
    while (it.hasNext()) {
        const IterationState state = it.next();
        names.push_back(std::to_string(state.getIndex(0)) + state.getName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"1A", "1", "1B", "2A", "2", "2B"}));
    EXPECT_EQ(run.groupKeyQuestions, 2);  // asked afresh for every usb
}

TEST(IndexIteration, PrefixFilterOnlyForLargeSpacesAndNotOnFreshEntry) {
    FakeValidationState run;
    // Ten by ten tuples stay at or below the threshold, while ten by twenty exceed it.
    IndexIteration small({-2, 1, 1}, {-2, 10, 10});
    small.installPrefixFilter(&run);
    EXPECT_FALSE(small.hasPrefixFilter());  // 100 tuples are walked in full

    IndexIteration large({-2, 1, 1}, {-2, 10, 20});
    large.installPrefixFilter(&run);
    ASSERT_TRUE(large.hasPrefixFilter());
    run.prefixes = {{-2, 1, 2}, {-2, 3}};
    IndexIterator it = large.iterator();
    EXPECT_TRUE(run.prefixQuestions.empty());  // the first tuple is taken without asking
    EXPECT_EQ(it.next().getIndices(), (std::vector<int32_t>{-2, 1, 1}));
    EXPECT_EQ(it.next().getIndices(), (std::vector<int32_t>{-2, 1, 2}));
    // Lines 3..20 of row 1 do not exist, nor does row 2; row 3 is entered afresh at line 1.
    EXPECT_EQ(it.next().getIndices(), (std::vector<int32_t>{-2, 3, 1}));
    EXPECT_EQ(run.prefixQuestions.front().second, -1);  // no group dimension: the offset

    // The difference of this range is exactly INT32_MAX, the first value that is skipped, so the
    // product stays 1.
    IndexIteration unbounded({-2, 0}, {-2, std::numeric_limits<int32_t>::max()});
    unbounded.installPrefixFilter(&run);
    EXPECT_FALSE(unbounded.hasPrefixFilter());  // open-ended dimensions do not count
}

// The fake knows no prefixes, so the walk ends after the first line.
TEST(IndexIteration, PrefixFilterSeesTheGroupPositionAsReference) {
    FakeValidationState run;
    run.keys = {"A"};
    IndexIteration iteration({-2, -6, 1}, {-2, -6, 200}, &run, {"G"}, &run);
    IndexIterator it = iteration.iterator();
    // Fetching the first tuple already searches for the second, which is when the questions are
    // put.
    it.next();
    EXPECT_FALSE(it.hasNext());
    ASSERT_FALSE(run.prefixQuestions.empty());
    EXPECT_EQ(run.prefixQuestions.front().first, (std::vector<int32_t>{-2, -4, 2}));
    EXPECT_EQ(run.prefixQuestions.front().second, 0);
}

// The unchanged dimension 1..1 and the maximum equal to the upper bound both report false, as
// nothing moves. The range 3..8 stops at 3 although the maximum is 1.
TEST(IndexIteration, ClampAndRestrict) {
    IndexIteration iteration({1, 1, 3}, {9, 1, 8});
    EXPECT_FALSE(iteration.clampUpper(1, 0));  // a single value stays
    EXPECT_FALSE(iteration.clampUpper(0, 9));
    EXPECT_TRUE(iteration.clampUpper(0, 4));
    EXPECT_TRUE(iteration.clampUpper(2, 1));  // never below the lower bound
    EXPECT_EQ(iteration.getUpper(), (std::vector<int32_t>{4, 1, 3}));
    EXPECT_THROW(iteration.clampUpper(3, 1), std::out_of_range);

    IndexIteration r({-2, 1, 1}, {-2, 5, 5});
    // The 0 skips position 1, and the 4 pins position 2.
    EXPECT_TRUE(r.restrictTo({0, 4}));
    EXPECT_EQ(r.getLower(), (std::vector<int32_t>{-2, 1, 4}));
    EXPECT_EQ(r.getUpper(), (std::vector<int32_t>{-2, 5, 4}));
    // Position 1 still runs 1..5, so 6 is outside it. The next call names position 3, which a
    // space of three positions does not have.
    EXPECT_FALSE(r.restrictTo({6}));
    EXPECT_FALSE(r.restrictTo({0, 0, 1}));  // no such dimension
}

}  // namespace
}  // namespace tarvelrules_33_0
