/*
 * Pins down the edge cases of the text helpers, mostly through tables of input and expected
 * output: empty text, missing separators, values at the 32-bit limits and paths shorter than the
 * requested level. The tables print the input on failure, so the failing row can be told apart.
 */
#include "rules_base/RtStringUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace tarvelrules_33_0 {
namespace {

using S = std::vector<std::string>;

TEST(RtStringUtilTest, SplitAppendsPieces) {
    struct Case {
        std::string text;
        S expected;
    };
    // A separator at the start or end yields an empty piece, so "//" gives three, and empty text
    // still gives one.
    const Case cases[] = {
        {"/A/B", {"", "A", "B"}}, {"A/", {"A", ""}}, {"", {""}}, {"//", {"", "", ""}}, {"A", {"A"}},
    };
    for (const Case& c : cases) {
        S out;
        split(c.text, '/', out);
        EXPECT_EQ(out, c.expected) << c.text;
    }
    // The entry already in the vector must survive, because split() appends.
    S out{"x"};
    split("a;b", ';', out);
    EXPECT_EQ(out, (S{"x", "a", "b"}));
}

TEST(RtStringUtilTest, JoinAndReplace) {
    EXPECT_EQ(join(S{"a", "b", "c"}, ';'), "a;b;c");
    EXPECT_EQ(join(S{"a", "b"}, std::string(", ")), "a, b");
    EXPECT_EQ(join(S{}, ';'), "");
    // Matches do not overlap: four a's hold two pairs. An empty search text, two lines below,
    // returns the input unchanged.
    EXPECT_EQ(replaceAll("aaaa", "aa", "b"), "bb");
    EXPECT_EQ(replaceAll("1.234.5", ".", ""), "12345");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    // The replacement contains the search text, so this would never end if inserted text were
    // searched again.
    EXPECT_EQ(replaceAll("abab", "ab", "abab"), "abababab");
    EXPECT_EQ(replaceChar("1,5,0", ',', '.'), "1.5.0");
}

TEST(RtStringUtilTest, TrimAndBlankTests) {
    EXPECT_EQ(trim("  a b  ", " "), "a b");
    EXPECT_EQ(trim("   ", " "), "");
    EXPECT_EQ(trim("", " "), "");
    // Only the ends are trimmed; the zero between x and y stays.
    EXPECT_EQ(trim("x0y00", "0"), "x0y");

    EXPECT_TRUE(isBlank(""));
    EXPECT_TRUE(isBlank(" \t\n\r"));
    EXPECT_TRUE(isBlank("\r\n"));
    EXPECT_FALSE(isBlank("\t \t"));  // blanks are stripped before tabs, one kind at a time
    EXPECT_FALSE(isBlank(" a "));

    EXPECT_TRUE(startsWithBlank("\tx"));
    EXPECT_FALSE(startsWithBlank("x "));
    EXPECT_TRUE(endsWithBlank("x "));
    EXPECT_FALSE(endsWithBlank(""));
    EXPECT_TRUE(isNullOrEmpty("null"));
    EXPECT_TRUE(isNullOrEmpty(""));
    // The comparison with "null" is case-sensitive.
    EXPECT_FALSE(isNullOrEmpty("NULL"));
}

TEST(RtStringUtilTest, SmallTextOperations) {
    EXPECT_TRUE(startsWith("abc", "ab"));
    EXPECT_FALSE(startsWith("a", "ab"));
    EXPECT_TRUE(endsWith("abc", "bc"));
    EXPECT_FALSE(endsWith("c", "bc"));
    EXPECT_EQ(countChar("/A/B/C", '/'), 3u);
    EXPECT_EQ(stripFirstAndLast("[1,2]"), "1,2");
    // One character is too short to have both a first and a last one, so the result is empty.
    EXPECT_EQ(stripFirstAndLast("x"), "");
    EXPECT_EQ(toString(int32_t{-1234567}), "-1234567");
    // This value does not fit into 32 bits, so it exercises the 64-bit overload.
    EXPECT_EQ(toString(int64_t{9000000000}), "9000000000");
}

TEST(RtStringUtilTest, ToIntReadsLikeStrtolWithin32Bits) {
    struct Case {
        std::string text;
        int32_t expected;
    };
    // Leading white space and one sign are accepted, and reading ends at the first other
    // character, so "  -17abc" gives -17. Texts without leading digits give 0. The last rows lie
    // at or beyond the limits and must saturate, even with far more digits than 64 bits can hold.
    const Case cases[] = {
        {"42", 42},
        {"  -17abc", -17},
        {"+5", 5},
        {"x1", 0},
        {"", 0},
        {"-", 0},
        {"2147483647", 2147483647},
        {"2147483648", std::numeric_limits<int32_t>::max()},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"-99999999999999999999999", std::numeric_limits<int32_t>::min()},
        {"99999999999999999999999", std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toInt(c.text), c.expected) << c.text;
    }
}

TEST(RtStringUtilTest, PathOperations) {
    EXPECT_EQ(countSlashes("/A/B/C"), 3u);
    EXPECT_EQ(pathDepth("/A/B/C"), 2);
    // No slash at all gives 0 - 1.
    EXPECT_EQ(pathDepth(""), -1);
    EXPECT_EQ(prefixUpTo("/A/B/C", 0), "/A");
    EXPECT_EQ(prefixUpTo("/A/B/C", 1), "/A/B");
    // "/A/B/C" has no slash after C, so level 2 and anything higher return the whole path.
    EXPECT_EQ(prefixUpTo("/A/B/C", 2), "/A/B/C");
    EXPECT_EQ(prefixUpTo("/A/B/C", 9), "/A/B/C");
    EXPECT_EQ(prefixUpTo("", 0), "");
}

TEST(RtStringUtilTest, StripTrailingZeros) {
    struct Case {
        std::string text;
        std::size_t decimals;
        std::string expected;
    };
    // The number is the minimum of decimals to keep: "0,00" with 1 stops at "0,0". "100" has no
    // separator and keeps its zeros, and "5." loses its bare separator although there is no zero
    // to remove.
    const Case cases[] = {
        {"12,5000", 2, "12,50"}, {"7.000", 0, "7"},  {"100", 0, "100"}, {"3,7500", 0, "3,75"},
        {"1.0", 3, "1.0"},       {"0,00", 1, "0,0"}, {"5.", 0, "5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stripTrailingZeros(c.text, c.decimals), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace tarvelrules_33_0
