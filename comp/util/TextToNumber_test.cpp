/*
 * Pins down what the text-to-number helpers of StringUtil.h accept and return, mostly through
 * tables of texts and expected results. The strict conversions throw boost::bad_lexical_cast on
 * text they cannot read, and their OrDefault forms give the caller's default instead. The tolerant
 * parsers answer such text with 0, and numbers out of range with a clamped value, 0 or an
 * infinity. One test swaps the process-wide locale while it runs.
 */
#include <boost/lexical_cast.hpp>
#include <cmath>
#include <limits>
#include <locale>

#include <gtest/gtest.h>

#include "util/StringUtil.h"

namespace quba::util {
namespace {

// A global locale whose decimal point is ',' (and not the classic one) for one test.
class CommaLocale {
public:
    // The locale owns the new facet by reference count, so nothing deletes it here.
    // std::locale::global returns the locale it replaces, which is kept for the destructor.
    CommaLocale() : previous_(std::locale::global(std::locale(std::locale::classic(), new Comma))) {}
    ~CommaLocale() { std::locale::global(previous_); }

private:
    struct Comma : std::numpunct<char> {
        // Grouping stays at the std::numpunct default, which has no thousands separator, so the
        // decimal point is the one difference from the classic locale.
        char do_decimal_point() const override { return ','; }
    };
    std::locale previous_;
};

TEST(TextToNumber, BoolWords) {
    for (const char* yes : {"JA", "Ok", "1", "true", "Yes"}) EXPECT_TRUE(toBool(yes)) << yes;
    for (const char* no : {"Nein", "0", "FALSE", "no"}) EXPECT_FALSE(toBool(no)) << no;
    // The leading space shows that the text is not trimmed. Trying both defaults proves that the
    // result is the caller's value and not a fixed one.
    for (const char* bad : {" true", "2", "", "nope"}) {
        EXPECT_THROW(toBool(bad), boost::bad_lexical_cast) << bad;
        EXPECT_TRUE(toBoolOrDefault(bad, true)) << bad;
        EXPECT_FALSE(toBoolOrDefault(bad, false)) << bad;
    }
    EXPECT_TRUE(isTrue("ja"));
    EXPECT_FALSE(isTrue("nein"));
    // An unknown word is false here, where toBool would throw.
    EXPECT_FALSE(isTrue("x"));
}

TEST(TextToNumber, Floating) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case good[] = {{"1,5", 1.5},  {" 1.5 ", 1.5}, {"+1,5", 1.5}, {",5", 0.5},
                         {"-,5", -0.5}, {"- 2", -2},    {"1e3", 1000}};
    for (const Case& c : good) {
        EXPECT_DOUBLE_EQ(toDouble(c.text), c.expected) << c.text;
        EXPECT_FLOAT_EQ(toFloat(c.text), static_cast<float>(c.expected)) << c.text;
    }
    // "inf" must fail although a plain boost::lexical_cast to double accepts it.
    for (const char* bad : {"1,5x", "1,2,3", "", "1e", "1,5-", "abc", "inf"}) {
        EXPECT_THROW(toDouble(bad), boost::bad_lexical_cast) << bad;
        EXPECT_THROW(toFloat(bad), std::bad_cast) << bad;
        EXPECT_EQ(toDoubleOrDefault(bad, -7.0), -7.0) << bad;
        EXPECT_EQ(toFloatOrDefault(bad, -7.0f), -7.0f) << bad;
    }
}

TEST(TextToNumber, FloatingUnderAnotherGlobalLocale) {
    // The object needs a name: an unnamed temporary would restore the old locale at the end of
    // this statement.
    const CommaLocale comma;
    EXPECT_EQ(localeDecimalPoint(), ",");
    EXPECT_DOUBLE_EQ(toDouble(" 1,5 "), 1.5);
    EXPECT_DOUBLE_EQ(toDouble("-,25"), -0.25);
    for (const char* bad : {"1,5x", "1,2,3", "", "1 5"}) {
        EXPECT_THROW(toDouble(bad), boost::bad_lexical_cast) << bad;
    }
    EXPECT_DOUBLE_EQ(parseDecimal("12,75"), 12.75);
}

TEST(TextToNumber, StrictIntegers) {
    EXPECT_EQ(toUnsigned("4294967295"), 4294967295u);
    EXPECT_EQ(toUnsignedLong("+17"), 17u);
    // A plain lexical_cast to an unsigned type accepts a minus sign and wraps, so "-1" would
    // become 4294967295; the sign must be refused, even in "-0". 4294967296 is one above the
    // 32-bit range, which binds toUnsignedLong as well.
    for (const char* bad : {"-1", " -1", "4294967296", "1 ", "", "-0"}) {
        EXPECT_THROW(toUnsigned(bad), boost::bad_lexical_cast) << bad;
        EXPECT_EQ(toUnsignedOrDefault(bad, 9u), 9u) << bad;
        EXPECT_EQ(toUnsignedLongOrDefault(bad, 9u), 9u) << bad;
    }
    EXPECT_EQ(toInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_THROW(toInt64("1 "), boost::bad_lexical_cast);
    EXPECT_THROW(toInt64("9223372036854775808"), boost::bad_lexical_cast);
    EXPECT_EQ(toInt64OrDefault("x", 3), 3);
    // The lowest value is written as a subtraction because 2147483648 alone does not fit a 32-bit
    // int. toLong keeps to 32 bits even where long is wider.
    EXPECT_EQ(toLong("-2147483648"), -2147483647 - 1);
    EXPECT_THROW(toLong("2147483648"), boost::bad_lexical_cast);
    EXPECT_EQ(toLongOrDefault(" 42", -1), -1);
    EXPECT_EQ(toLongOrDefault("+42", -1), 42);
}

TEST(TextToNumber, TolerantNumbers) {
    struct Case {
        const char* text;
        double decimal;
        std::int64_t integer;
    };
    // The integer is the decimal cut toward zero, so "12,99" gives 12 and "-,5" gives 0. A dot is
    // not a decimal point here: "1.5" counts as unreadable and gives 0, not 1.
    const Case cases[] = {
        {"12,75", 12.75, 12},
        {" 12,75 ", 12.75, 12},
        {"abc", 0, 0},
        {"1.5", 0, 0},
        {"+", 0, 0},
        {"12,99", 12.99, 12},
        {" -7 ", -7, -7},
        {"x", 0, 0},
        {",5", 0.5, 0},
        {"-,5", -0.5, 0},
        {"- 3,5", -3.5, -3},
        {"", 0, 0},
        // Beyond 64 bits: strtoll clamps.
        {"99999999999999999999", 1e20, std::numeric_limits<std::int64_t>::max()},
        {"-99999999999999999999,1", -1e20, std::numeric_limits<std::int64_t>::min()},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(parseDecimal(c.text), c.decimal) << c.text;
        EXPECT_EQ(parseInteger64(c.text), c.integer) << c.text;
    }
    // A number the stream cannot hold fails its read: 0, not the largest double.
    EXPECT_EQ(parseDecimal("1" + std::string(400, '0')), 0);
    // 1e50 fits a double but not a float, so the narrowing ends in an infinity with the sign of
    // the text.
    const float infinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(parseDecimalFloat("1" + std::string(50, '0')), infinity);
    EXPECT_EQ(parseDecimalFloat("-1" + std::string(50, '0')), -infinity);
    EXPECT_FLOAT_EQ(parseDecimalFloat("2,5"), 2.5f);
}

TEST(TextToNumber, LooseIntegersClampTo32Bits) {
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    // Reading stops at the first character that is no digit, so "42abc" gives 42. Values beyond 32
    // bits stick to the nearest limit: 2147483648 becomes 2147483647.
    const Case cases[] = {
        {"42abc", 42},
        {"  -17", -17},
        {"+5", 5},
        {"abc", 0},
        {"", 0},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"-2147483649", -2147483647 - 1},
        {"99999999999999999999999", 2147483647},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseIntLoose(c.text), c.expected) << c.text;
        EXPECT_EQ(parseLongLoose(c.text), c.expected) << c.text;
    }
}

TEST(NumberText, DecimalCommaChecks) {
    // A lone "+" or "," passes, so a true result does not promise that the text holds a digit.
    for (const char* yes : {"1,5", " -1,50 ", "+", ",", "12", "- 3,"}) EXPECT_TRUE(isDecimalCommaNumber(yes)) << yes;
    for (const char* no : {"", "  ", "1,2,3", "1.5", "1a", "--1"}) EXPECT_FALSE(isDecimalCommaNumber(no)) << no;
    for (const char* yes : {"1,50", "-1,50", " 0,00 ", ",00"}) {
        EXPECT_TRUE(hasTwoDecimals(yes)) << yes;
    }
    for (const char* no : {"1,5", "1,500", "150", "a,bc"}) EXPECT_FALSE(hasTwoDecimals(no)) << no;
    struct Case {
        const char* text;
        const char* decimal;
        const char* signedPart;
    };
    // normaliseDecimal puts a 0 before a missing integer part and normaliseSigned does not: " -,5"
    // gives "-0,5" and "-,5". Neither checks the characters, as "abc" shows, and they differ on
    // empty text.
    const Case cases[] = {
        {" -,5", "-0,5", "-,5"}, {"+1,5", "1,5", "1,5"}, {"", "", "0"},
        {"- 7", "-7", "-7"},     {"+", "0", "0"},        {"abc", "0abc", "abc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(normaliseDecimal(c.text), c.decimal) << c.text;
        EXPECT_EQ(normaliseSigned(c.text), c.signedPart) << c.text;
    }
    EXPECT_EQ(digitSum("DE 12-34"), 10);
}

}  // namespace
}  // namespace quba::util
