/*
 * Checks parsing, construction, arithmetic, ordering, rounding, printing and integer conversion of
 * RationalNumber. Many values lie at the 64-bit limits, where the exact wide result must either
 * reduce to a storable fraction or turn invalid. Helper r builds values from text, while
 * expectFraction looks at the stored parts, because == would also accept an unreduced fraction.
 * Invalid values come from unstorable results, zero denominators, division by zero or markInvalid.
 */
#include "rules_base/RationalNumber.h"

#include "values/DivisionByZero.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace tarvelrules_33_0 {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

RationalNumber r(const char* text) { return RationalNumber(std::string_view(text)); }

// Requires the exact stored pair, so 2/4 fails where 1/2 is expected.
void expectFraction(const RationalNumber& value, int64_t zaehler, int64_t nenner) {
    EXPECT_FALSE(value.isInvalid()) << value.toBruchString();
    EXPECT_EQ(value.getZaehler(), zaehler) << value.toBruchString();
    EXPECT_EQ(value.getNenner(), nenner) << value.toBruchString();
}

TEST(RationalNumberTest, ParsesDecimalTexts) {
    struct Case {
        const char* text;
        int64_t zaehler;
        int64_t nenner;
    };
    // "1.2.3" keeps counting decimals after the second point and gives 123/100. In " +1 000,5" the
    // blanks and the plus are skipped, leaving 10005/10, reduced to 2001/2. The long runs of zeros
    // show that the value decides, not the number of digits.
    const Case cases[] = {
        {"1234,56", 30864, 25},
        {"-0.50", -1, 2},
        {"1.2.3", 123, 100},
        {"12-", -12, 1},
        {"abc", 0, 1},
        {"", 0, 1},
        {" +1 000,5", 2001, 2},
        {"9223372036854775807", kMax, 1},
        {"-9223372036854775808", kMin, 1},
        {"0000000000000000000000001", 1, 1},
        {"1,00000000000000000000000", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RationalNumber value = r(c.text);
        expectFraction(value, c.zaehler, c.nenner);
        EXPECT_TRUE(value.isGekuerzt());
    }
    EXPECT_TRUE(r("1.000") == RationalNumber(1));
    // Holds exactly because the sum is formed as 3/10; binary floating point would miss it.
    EXPECT_TRUE(r("0,1") + r("0,2") == r("0,3"));
}

TEST(RationalNumberTest, TooManyDigitsGiveInvalidValue) {
    // The second and third texts lie one step outside the int64_t range. The fourth needs the
    // denominator 10^19, which exceeds 2^63 - 1, and the last one runs past the parser's own digit
    // limit.
    for (const char* text : {"1234567890123456789012345", "9223372036854775808", "-9223372036854775809",
                             "0,0000000000000000001", "123456789012345678901234567890123456789012345"}) {
        SCOPED_TRACE(text);
        const RationalNumber value = r(text);
        EXPECT_TRUE(value.isInvalid());
        EXPECT_EQ(value.toString(2, 0), "Ungueltiger Wert");
        EXPECT_FALSE(value == value);
    }
}

TEST(RationalNumberTest, ConstructsFromIntegersAndFractions) {
    expectFraction(RationalNumber(), 0, 1);
    // The value must stay positive; squeezed into int32_t it would turn into -1.
    expectFraction(RationalNumber(std::numeric_limits<uint32_t>::max()), 4294967295LL, 1);
    expectFraction(RationalNumber(kMin), kMin, 1);
    expectFraction(RationalNumber(6, -4), -3, 2);
    expectFraction(RationalNumber(std::numeric_limits<int32_t>::min(), -1), 2147483648LL, 1);
    // Both parts read 0 afterwards, since the constructor drops the 5.
    const RationalNumber nullNenner(5, 0);
    EXPECT_TRUE(nullNenner.isInvalid());
    EXPECT_EQ(nullNenner.getZaehler(), 0);
    EXPECT_EQ(nullNenner.getNenner(), 0);
    EXPECT_TRUE(nullNenner.isGekuerzt());
}

TEST(RationalNumberTest, ArithmeticIsExactAndReduced) {
    expectFraction(RationalNumber(1, 6) + RationalNumber(1, 4), 5, 12);
    expectFraction(RationalNumber(1, 6) - RationalNumber(1, 4), -1, 12);
    expectFraction(RationalNumber(2, 3) * RationalNumber(9, 4), 3, 2);
    // The minus of the divisor has to end up in the numerator: 18/-12 becomes -3/2.
    expectFraction(RationalNumber(2, 3) / RationalNumber(-4, 9), -3, 2);
    expectFraction(RationalNumber(7, 2) + 1, 9, 2);
    // Zero is never reduced: 1/10 - 1/10 keeps its denominator, yet is 0.
    const RationalNumber null = RationalNumber(1, 10) - RationalNumber(1, 10);
    expectFraction(null, 0, 10);
    EXPECT_TRUE(null == RationalNumber(0));
    EXPECT_EQ(null.toString(2, 0), "0,00");
    expectFraction(-RationalNumber(3, 4), -3, 4);
    expectFraction(RationalNumber(-3, 4).abs(), 3, 4);
    expectFraction(RationalNumber(-3, 4).reciprocal(), -4, 3);
    EXPECT_TRUE(RationalNumber(0).reciprocal().isInvalid());
}

TEST(RationalNumberTest, ResultsBeyondSixtyFourBitsAreInvalid) {
    const RationalNumber big(kMax);
    // One step past either limit is enough: 2^63 has no int64_t form, nor has -2^63 - 1.
    EXPECT_TRUE((big + 1).isInvalid());
    EXPECT_TRUE((RationalNumber(kMin) - 1).isInvalid());
    EXPECT_TRUE((big * 2).isInvalid());
    // The first division already needs the denominator 3 * kMax, and the second passes the invalid
    // mark on.
    EXPECT_TRUE((RationalNumber(1, 3) / RationalNumber(kMax) / RationalNumber(kMax)).isInvalid());
    EXPECT_TRUE((-RationalNumber(kMin)).isInvalid());
    EXPECT_TRUE(RationalNumber(kMin).abs().isInvalid());
    // Cross-multiplication overflows 64 bits, the reduced result still fits.
    const RationalNumber a = RationalNumber(kMax) / RationalNumber(kMax - 1);
    // Equal denominators are subtracted directly, and the zero keeps kMax - 1 as its denominator.
    expectFraction(a - a, 0, kMax - 1);
    expectFraction(a * RationalNumber(kMax - 1) / RationalNumber(kMax), 1, 1);
    // Different large denominators: the exact sum does not fit.
    const RationalNumber b = RationalNumber(1) / RationalNumber(kMax);
    const RationalNumber c = RationalNumber(1) / RationalNumber(kMax - 1);
    // Neighbouring integers share no factor, so the common denominator is their full product of
    // about 2^126, and the numerator cannot reduce it.
    EXPECT_TRUE((b + c).isInvalid());
    // An invalid operand spreads and keeps the left numbers.
    RationalNumber links(3);
    links += RationalNumber(1, 0);
    EXPECT_TRUE(links.isInvalid());
    EXPECT_EQ(links.getZaehler(), 3);
}

TEST(RationalNumberTest, ComparesExactlyWhereCrossProductsOverflow) {
    const RationalNumber a = RationalNumber(kMax - 1) / RationalNumber(kMax);
    const RationalNumber b = RationalNumber(kMax - 2) / RationalNumber(kMax - 1);
    // The cross products differ by exactly 1: (kMax - 2) * kMax against (kMax - 1) squared.
    // Rounding to double would lose that difference.
    EXPECT_TRUE(b < a);
    EXPECT_FALSE(a < b);
    EXPECT_TRUE(a > b);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(RationalNumber(kMin) < RationalNumber(kMax));
    // The quotient is -(kMax + 1)/kMax, just below -1.
    EXPECT_TRUE(RationalNumber(kMin) / RationalNumber(kMax) < RationalNumber(-1));
}

TEST(RationalNumberTest, InvalidValueComparesFalseWithEverything) {
    const RationalNumber x = RationalNumber(5) / RationalNumber(0);
    EXPECT_TRUE(x.isInvalid());
    EXPECT_FALSE(x == x);
    EXPECT_FALSE(x == RationalNumber(5) / RationalNumber(0));
    // Even != is false, so a caller cannot detect an invalid value by comparing; isInvalid is the
    // way to ask.
    EXPECT_FALSE(x != RationalNumber(1));
    EXPECT_FALSE(x < RationalNumber(1));
    EXPECT_FALSE(x > RationalNumber(1));
    EXPECT_FALSE(x <= RationalNumber(1));
    EXPECT_FALSE(x >= RationalNumber(1));
    EXPECT_FALSE(RationalNumber(1) >= x);
    EXPECT_EQ(x.toString(2, 0), "Ungueltiger Wert");
    EXPECT_EQ(x.toBruchString(), "Ungueltiger Wert");
    // The mark spreads through arithmetic and abs() instead of being reset by a valid operand.
    EXPECT_TRUE((x + 1).isInvalid());
    EXPECT_TRUE(x.abs().isInvalid());
}

TEST(RationalNumberTest, OrdersValues) {
    const RationalNumber a(1, 3);
    EXPECT_FALSE(a < a);
    EXPECT_TRUE(a <= a);
    EXPECT_TRUE(a == RationalNumber(2, 6));
    EXPECT_TRUE(RationalNumber(-1, 2) < RationalNumber(1, 3));
    EXPECT_TRUE(RationalNumber(1, 2) >= RationalNumber(1, 3));
    EXPECT_FALSE(RationalNumber(1, 2) <= RationalNumber(1, 3));
}

TEST(RationalNumberTest, RoundsInThreeModes) {
    struct Case {
        const char* text;
        int32_t kommastellen;
        int32_t mode;
        const char* erwartet;
    };
    // The pairs around zero tell the modes apart: mode 1 takes -2.5 to -2, mode 2 takes -2.1 to
    // -3, and mode 0 moves both 2.345 and -2.345 away from zero. Mode 7 stands for any other
    // number and behaves like mode 0. Extra places leave "1,23" unchanged.
    const Case cases[] = {
        {"2.345", 2, 0, "2.35"}, {"-2.345", 2, 0, "-2.35"}, {"-2.5", 0, 1, "-2"},    {"2.1", 0, 1, "3"},
        {"-2.1", 0, 2, "-3"},    {"2.1", 0, 2, "2"},        {"0.005", 2, 0, "0.01"}, {"-0.005", 2, 0, "-0.01"},
        {"0", 0, 1, "0"},        {"0.004", 2, 0, "0"},      {"2.5", 0, 7, "3"},      {"1,23", 5, 0, "1,23"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.kommastellen) + " " + std::to_string(c.mode));
        EXPECT_TRUE(r(c.text).runde(c.kommastellen, c.mode) == r(c.erwartet));
    }
    // Many places: the scaled intermediate exceeds 64 bits, the reduced result does not.
    expectFraction(RationalNumber(1, 2).runde(25, 0), 1, 2);
    // 25 threes over 10^25 share no factor, so the parts stay too large for 64 bits.
    EXPECT_TRUE(RationalNumber(1, 3).runde(25, 0).isInvalid());
    // 10^1000 is refused by zehnHoch before any scaling takes place.
    EXPECT_TRUE(RationalNumber(1, 3).runde(1000, 0).isInvalid());
    // kMax * 100 fits into the 128-bit intermediate and reduces back to kMax.
    EXPECT_TRUE(RationalNumber(kMax).runde(2, 0) == RationalNumber(kMax));
    EXPECT_TRUE(RationalNumber(kMin).runde(2, 0) == RationalNumber(kMin));
    EXPECT_TRUE((RationalNumber(5) / RationalNumber(0)).runde(2, 0).isInvalid());
    EXPECT_THROW(RationalNumber(1).runde(-1, 0), std::runtime_error);
}

TEST(RationalNumberTest, PrintsFixedPoint) {
    struct Case {
        RationalNumber value;
        int32_t kommastellen;
        int32_t mode;
        const char* erwartet;
    };
    // -2/3 shows the modes on a negative value: modes 0 and 2 give 667 in the last places, mode 1
    // leaves 666. -1/1000 rounds to zero and must print without a minus. For kMin the magnitude
    // 2^63 has to survive printing.
    const Case cases[] = {
        {RationalNumber(30864, 25), 2, 0, "1234,56"},
        {RationalNumber(1, 2), 2, 0, "0,50"},
        {RationalNumber(-1, 3), 2, 0, "-0,33"},
        {RationalNumber(5, 2), 0, 0, "3"},
        {RationalNumber(-2, 3), 3, 0, "-0,667"},
        {RationalNumber(-2, 3), 3, 1, "-0,666"},
        {RationalNumber(-2, 3), 3, 2, "-0,667"},
        {RationalNumber(-1, 1000), 2, 0, "0,00"},
        {RationalNumber(kMin), 0, 0, "-9223372036854775808"},
        {RationalNumber(1, 2), 20, 0, "0,50000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.erwartet);
        EXPECT_EQ(c.value.toString(c.kommastellen, c.mode), c.erwartet);
    }
    EXPECT_EQ(r("1234,56").toString(2, 0), "1234,56");
    // Rounding fails first because the denominator 10^30 cannot be stored, so toString returns the
    // error text instead of digits.
    EXPECT_EQ(RationalNumber(1, 3).toString(30, 0), "Ungueltiger Wert");
    EXPECT_THROW(RationalNumber(1).toString(-1, 0), std::runtime_error);
    EXPECT_EQ(RationalNumber(-7, 2).toBruchString(), "-7/2");
    EXPECT_EQ(RationalNumber(4, 2).toBruchString(), "2");
}

TEST(RationalNumberTest, IntegerPartTruncatesOrThrows) {
    EXPECT_EQ(RationalNumber(7, 2).toInt64(), 3);
    // Truncation goes towards zero; rounding down would give -4.
    EXPECT_EQ(RationalNumber(-7, 2).toInt64(), -3);
    EXPECT_EQ(RationalNumber(kMin).toInt64(), kMin);
    try {
        RationalNumber(3, 0).toInt64();
        FAIL() << "no exception";
    } catch (const DivisionByZero& e) {
        // The message shows 0/0 rather than 3/0, since the constructor has already replaced the
        // parts.
        EXPECT_STREQ(e.what(), "In Class RationalNumber. [Zaehler=0, Nenner=0, Gekuerzt=1, WertUngueltig=1]");
    }
    RationalNumber markiert(5);
    // The parts stay at 5/1 here, so the flag alone must make toInt64 throw.
    markiert.markInvalid();
    EXPECT_THROW(markiert.toInt64(), DivisionByZero);
}

}  // namespace
}  // namespace tarvelrules_33_0
