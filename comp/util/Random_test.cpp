/*
 * Checks the seeded random generator: how its seed is made, the ranges of its integers and the
 * identifiers it draws. Fixed seeds make each sequence repeatable. Several tests run two
 * generators from the same seed side by side; if both give the same next number at the end, they
 * have consumed equally many draws, which shows that a call drew nothing or exactly what was
 * expected.
 */
#include "util/Random.h"

#include <unistd.h>

#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "util/Clock.h"

namespace quba::util {
namespace {

// The 34 characters must stand in the generator's own order, since a test below rebuilds an
// identifier by index. Zero and the letter O are absent.
const std::string kAlphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

// Returns the same reading however often it is asked, so the time part of the seed is known.
class FixedClock : public IClock {
public:
    explicit FixedClock(LocalDateTime reading) : reading_(reading) {}
    LocalDateTime now() const override { return reading_; }

private:
    LocalDateTime reading_;
};

// Every single character of the alphabet except those in `kept`.
std::set<std::string> allCharactersBut(const std::string& kept) {
    std::set<std::string> excluded;
    for (char c : kAlphabet) {
        if (kept.find(c) == std::string::npos) excluded.insert(std::string(1, c));
    }
    return excluded;
}

TEST(Random, SeedIsTheMd5ChainOfItsInputs) {
    // The expected seed is the first four bytes of the one-shot digest of the 8 time bytes,
    // their padding, the 4 process-id bytes, their padding and the 4 tick bytes and theirs.
    const Random::SeedInputs inputs{63587289600123, 4242, 1234};
    EXPECT_EQ(Random::makeSeed(inputs), 0x12009232u);
    // One more clock tick, with time and process unchanged, must already give another seed.
    const Random::SeedInputs otherTicks{63587289600123, 4242, 1235};
    EXPECT_NE(Random::makeSeed(otherTicks), 0x12009232u);
}

TEST(Random, SeedInputsComeFromTheClockAndTheProcess) {
    const FixedClock clock({2016, 1, 1, 0, 0, 0, 123});
    const ClockOverride override(clock);
    const Random::SeedInputs inputs = Random::currentSeedInputs();
    // 735964 * 86400000 + 123 milliseconds.
    EXPECT_EQ(inputs.milliseconds, 63587289600123);  // day number 735964 of 1 January 2016
    EXPECT_EQ(inputs.processId, static_cast<std::int32_t>(getpid()));
    EXPECT_GE(inputs.clockTicks, 0);
}

TEST(Random, IntegersLieInTheirRange) {
    Random random(20160101);
    std::set<std::int32_t> seen;
    for (int i = 0; i < 300; ++i) {
        // The upper bound is exclusive, so -3 to 2 are possible: six values, all of which have to
        // turn up in the 300 rounds.
        const std::int32_t value = random.nextInt(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LE(value, 2);
        seen.insert(value);
        ASSERT_GE(random.nextInt(), 0);
        // The widest range that can be asked for. The minimum is written as a subtraction because
        // 2147483648 does not fit an int.
        const std::int32_t wide = random.nextInt(-2147483647 - 1, 2147483647);
        ASSERT_LT(wide, 2147483647);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42);
    for (int i = 0; i < 20; ++i) {
        // Numbers and identifiers alternate, so the two generators must stay in step across both
        // kinds of draw.
        ASSERT_EQ(a.nextInt(), b.nextInt());
        ASSERT_EQ(a.nextString(4), b.nextString(4));
    }
    EXPECT_NE(Random(42).nextInt(), Random(43).nextInt());
}

TEST(Random, OneWideRangeDrawsNothingAndAnEmptyRangeThrows) {
    Random a(7), b(7);
    // Only 5 lies in this range, so it is returned without touching the engine.
    EXPECT_EQ(a.nextInt(5, 6), 5);
    EXPECT_EQ(a.nextInt(5, 6), 5);
    try {
        a.nextInt(6, 6);
        FAIL() << "no range error";
    } catch (const std::range_error& e) {
        EXPECT_STREQ(e.what(), "Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
    EXPECT_THROW(a.nextInt(1, -1), std::range_error);
    EXPECT_EQ(a.nextInt(), b.nextInt());  // the state is unchanged
}

TEST(Random, IdentifierWithoutExclusionsTakesOneDrawPerCharacter) {
    Random a(11), b(11);
    const std::string drawn = a.nextString(6);
    std::string expected;
    // The exclusive bound 34 gives the indexes 0 to 33, the same draw that nextString makes for
    // each character.
    for (int i = 0; i < 6; ++i) expected += kAlphabet[b.nextInt(0, 34)];
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(a.nextInt(), b.nextInt());
    Random c(12);
    for (int i = 0; i < 50; ++i) {
        for (char ch : c.nextString(3)) ASSERT_NE(kAlphabet.find(ch), std::string::npos);
    }
}

TEST(Random, IdentifiersAvoidTheExcludedTexts) {
    Random random(99);
    const std::set<std::string> excluded = {"1", "A", "B2", "ZZ", "XYZ"};
    for (int i = 0; i < 200; ++i) {
        // Excluded texts are cut out of a full-length draw and the gap is refilled, so a text is
        // returned only once nothing was cut from it.
        const std::string id = random.nextString(3, excluded);
        ASSERT_EQ(id.size(), 3u);
        for (const std::string& part : excluded) ASSERT_EQ(id.find(part), std::string::npos) << id;
    }
    // Only 'A' and 'B' left and neither may repeat: the two alternating texts remain.
    std::set<std::string> alternating = allCharactersBut("AB");
    alternating.insert({"AA", "BB"});
    for (int i = 0; i < 20; ++i) {
        const std::string id = random.nextString(6, alternating);
        ASSERT_TRUE(id == "ABABAB" || id == "BABABA") << id;
    }
}

TEST(Random, ImpossibleIdentifiersThrowBeforeDrawing) {
    Random a(5), b(5);
    EXPECT_EQ(a.nextString(0), "");
    // With all 34 characters excluded not even one position can be filled.
    EXPECT_THROW(a.nextString(1, allCharactersBut("")), std::invalid_argument);
    std::set<std::string> onlyZ = allCharactersBut("Z");
    onlyZ.insert("ZZ");
    // Z alone is allowed but may not repeat, so length 1 is possible and length 2 is not.
    EXPECT_THROW(a.nextString(2, onlyZ), std::invalid_argument);
    // The advance check stops after a number of steps bound to the excluded texts, so a huge
    // length does not make it slow.
    EXPECT_THROW(a.nextString(100000, onlyZ), std::invalid_argument);
    EXPECT_EQ(a.nextInt(), b.nextInt());  // nothing was drawn
    EXPECT_EQ(a.nextString(1, onlyZ), "Z");
    // Texts with characters outside the alphabet, and the empty text, exclude nothing.
    EXPECT_EQ(a.nextString(2, {"", "0", "O", "ZZZ"}).size(), 2u);
    std::set<std::string> onlyY = allCharactersBut("Y");
    onlyY.insert("0");
    // Other characters are drawn and removed again until five Y have collected.
    EXPECT_EQ(a.nextString(5, onlyY), "YYYYY");
}

}  // namespace
}  // namespace quba::util
