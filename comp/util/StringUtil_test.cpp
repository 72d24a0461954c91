/*
 * Checks number-to-text conversion, formatted output, strict integer parsing, list and substring
 * helpers and the clean-up of number texts against literal results. The tests share no state and
 * can run in any order. Larger groups of cases run through tables or loops that print the failing
 * input. Many cases sit on an edge, such as empty input, the limits of an integer type or a value
 * that is already long enough, so they serve as the reference for what the helpers do there.
 */
#include "util/StringUtil.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace quba::util {
namespace {

using Pieces = std::vector<std::string>;

TEST(StringConvert, ToStringUsesPlainDecimalAndAlphaBool) {
    EXPECT_EQ(getApiVersion(), "28.0.0.0");
    EXPECT_EQ(toString(-5), "-5");
    EXPECT_EQ(toString(0), "0");
    EXPECT_EQ(toString(1234567), "1234567");
    EXPECT_EQ(toString(4294967295u), "4294967295");
    // Depending on the platform, this type is unsigned long or unsigned long long; an overload
    // exists for both.
    EXPECT_EQ(toString(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(toString(true), "true");
    EXPECT_EQ(toString(false), "false");
}

TEST(StringConvert, ToStringOfFurtherTypes) {
    EXPECT_EQ(toString(static_cast<short>(-32768)), "-32768");
    EXPECT_EQ(toString(static_cast<unsigned short>(65535)), "65535");
    EXPECT_EQ(toString(std::numeric_limits<long long>::min()), "-9223372036854775808");
    EXPECT_EQ(toString(3.14159f), "3,142");
    // Six digits before the point exceed the four significant ones, so the default notation
    // switches to an exponent.
    EXPECT_EQ(toString(123456.0f), "1,235e+05");
    EXPECT_EQ(toString(0.1), "0,1");
    // Ten significant digits fit into the thirteen allowed, so nothing is rounded away.
    EXPECT_EQ(toString(1234567.891), "1234567,891");
    EXPECT_EQ(toString(-2.5), "-2,5");
    int object = 0;
    const std::string address = toString(static_cast<const void*>(&object));
    EXPECT_EQ(address.rfind("0x", 0), 0u) << address;
    // Reads the address back in base 16, which accepts the 0x prefix, and so checks the value
    // without fixing its digits.
    EXPECT_EQ(std::stoull(address, nullptr, 16), reinterpret_cast<std::uintptr_t>(&object));
}

TEST(StringConvert, FormattedTexts) {
    EXPECT_EQ(formatDecimalComma(1234.5, 2), "1234,50");
    EXPECT_EQ(formatDecimalComma(1234.56, 0), "1235");
    EXPECT_EQ(formatDecimalComma(-0.125, 1), "-0,1");
    // The output has 9 characters against an estimate of 4, which forces the second formatting
    // pass.
    EXPECT_EQ(formatText(4, "%s-%05d", "abc", 42), "abc-00042");
    // The estimate only sizes the first attempt: a longer output is complete.
    EXPECT_EQ(formatText(0, "%s", std::string(1000, 'x').c_str()), std::string(1000, 'x'));
    // A negative estimate falls back to a one-byte buffer, too small even for one digit and its
    // terminator.
    EXPECT_EQ(formatText(-5, "%d", 7), "7");
    EXPECT_EQ(formatText(10, nullptr), "");
    EXPECT_EQ(formatText(10, "%s", ""), "");
}

// No accepted case has the value -1, so -1 in the table means refused. Both 32-bit limits appear
// along with the number one step beyond, and the 20-digit text must be refused before the 64-bit
// sum could overflow.
TEST(StringConvert, ToIntOrDefaultIsStrict) {
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"42", 42},  {"+42", 42}, {"-2147483648", -2147483648}, {"2147483647", 2147483647}, {"", -1},    {" 42", -1},
        {"42 ", -1}, {"4,2", -1}, {"2147483648", -1},           {"-2147483649", -1},        {"abc", -1}, {"+", -1},
        {"-", -1},   {"+-1", -1}, {"99999999999999999999", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(toIntOrDefault(c.text, -1), c.expected) << c.text;
}

TEST(StringOps, JoinList) {
    EXPECT_EQ(joinList({}), "{ leer! }");
    EXPECT_EQ(joinList({"a"}), "a");
    EXPECT_EQ(joinList({"a", "b"}), "a oder b");
    EXPECT_EQ(joinList({"a", "b", "c", "d"}), "a, b, c oder d");
    // Empty elements are joined like others, so this differs from the empty list.
    EXPECT_EQ(joinList({"", ""}), " oder ");
}

TEST(StringOps, SplitKeepsEmptyPieces) {
    EXPECT_EQ(split("a,b,", ","), (Pieces{"a", "b", ""}));
    // Even an empty text yields one piece, never an empty vector.
    EXPECT_EQ(split("", ","), (Pieces{""}));
    EXPECT_EQ(split("a;b,c", ";,"), (Pieces{"a", "b", "c"}));
    // Without delimiters nothing separates, and the text comes back whole.
    EXPECT_EQ(split("a,b", ""), (Pieces{"a,b"}));
    EXPECT_EQ(split("a,,b", ","), (Pieces{"a", "", "b"}));
    EXPECT_EQ(split(",", ","), (Pieces{"", ""}));
}

TEST(StringOps, ReplaceAll) {
    // The match at 0 uses up two letters; the single "a" left over is no match.
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    // The replacement begins with the same "?" as the search text, which must not set off another
    // match.
    EXPECT_EQ(replaceAll("a?>b?>", "?>", "?&gt;"), "a?&gt;b?&gt;");
    EXPECT_EQ(replaceAll("xax", "a", "aa"), "xaax");
}

TEST(StringOps, TrimAndSubstrings) {
    EXPECT_EQ(trim("\t a b \n", kBlanks), "a b");
    EXPECT_EQ(trim("   ", kBlanks), "");
    EXPECT_EQ(trim(" a ", ""), " a ");
    EXPECT_EQ(trimLeft("00100", "0"), "100");
    EXPECT_EQ(left("abc", 5), "abc");
    EXPECT_EQ(left("abc", 0), "");
    EXPECT_EQ(right("abc", 2), "bc");
    EXPECT_EQ(right("abc", 0), "");
    EXPECT_EQ(reverse("abc"), "cba");
    // The byte \304 lies above 127 and has to come through unchanged in the default C locale.
    EXPECT_EQ(toLower("ISO-8859-15 \304"), "iso-8859-15 \304");
    EXPECT_EQ(toUpper("abz"), "ABZ");
}

TEST(NumberText, IsInteger) {
    // Blanks may surround the sign and the number, as in "- 12", but may not split the digits.
    for (const char* yes : {"12", " +12 ", "- 12", "0"}) EXPECT_TRUE(isInteger(yes)) << yes;
    // An octal escape takes at most three digits, so the last text is "1", the byte \266 and "2".
    for (const char* no : {"", "+", "--1", "1.5", "1 2", "12a", "1\2662"}) EXPECT_FALSE(isInteger(no)) << no;
    // No character breaks the rule in an empty text, so isDigits accepts it although isInteger
    // does not.
    EXPECT_TRUE(isDigits(""));
    EXPECT_FALSE(isDigits("1\271"));  // superscript one is no digit
}

TEST(NumberText, StripLeadingZeros) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // A zero directly before the comma stays ("00,5" gives "0,5"), as does a sole zero. A plus
    // sign is dropped and a minus kept, even in "-0".
    const Case cases[] = {
        {"007", "7"}, {" -007,50", "-7,50"}, {"000", "0"},        {"00,5", "0,5"}, {"+12", "12"},
        {"", "0"},    {"-0", "-0"},          {"  -0042 ", "-42"}, {"0a", "a"},     {"12", "12"},
    };
    for (const Case& c : cases) EXPECT_EQ(stripLeadingZeros(c.text), c.expected) << c.text;
}

TEST(NumberText, PaddingAndDigits) {
    EXPECT_EQ(padNumber("5", 2), "05");
    // The width counts digits without the sign, so the result is three characters long.
    EXPECT_EQ(padNumber("-5", 2), "-05");
    EXPECT_EQ(padNumber("123", 2), "123");
    EXPECT_EQ(padNumber("", 2), "00");
    EXPECT_EQ(padNumber(" 7 ", 3), "007");
    // The width is a minimum; longer text is not cut.
    EXPECT_EQ(padLeft("1234", 3, '0'), "1234");
    EXPECT_EQ(padLeft("7", 3, ' '), "  7");
    EXPECT_EQ(unsignedPart(" - "), "0");
    // Only the first sign goes; the second stays with the number.
    EXPECT_EQ(stripSign(" + -1"), "-1");
    EXPECT_EQ(digitsOnly("DE 12-34"), "1234");
}

}  // namespace
}  // namespace quba::util
