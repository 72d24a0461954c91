/*
 * Checks comparing, searching, cutting, removing and padding text, mostly where a search finds
 * nothing, a count exceeds the text or an argument is empty. The cutting tests look at both the
 * returned part and what remains in the variable, since these helpers change their argument. Some
 * tests reuse variables from one call to the next, so their lines depend on order, while the tests
 * themselves are independent.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "util/StringUtil.h"

namespace quba::util {
namespace {

TEST(TextSearch, PrefixesSuffixesAndComparison) {
    // An empty part belongs to every text, as prefix and as suffix.
    EXPECT_TRUE(startsWith("abc", ""));
    EXPECT_TRUE(startsWith("abc", "ab"));
    EXPECT_FALSE(startsWith("ab", "abc"));
    EXPECT_TRUE(endsWith("", ""));
    EXPECT_TRUE(endsWith("abc", "bc"));
    EXPECT_FALSE(endsWith("c", "bc"));
    EXPECT_EQ(ensureSuffix("abc", "/"), "abc/");
    // A suffix already present is not added twice.
    EXPECT_EQ(ensureSuffix("abc/", "/"), "abc/");
    EXPECT_EQ(ensurePrefix("abc", "/"), "/abc");
    EXPECT_EQ(ensurePrefix("/abc", "/"), "/abc");
    EXPECT_TRUE(equalsText("abc", "abc"));
    EXPECT_FALSE(equalsText("abc", "abd"));
    // The explicit length 3 keeps the zero byte in the string; built from the literal alone it
    // would end before it.
    EXPECT_FALSE(equalsText(std::string("ab\0", 3), "ab"));
    EXPECT_FALSE(equalsText("", nullptr));
    EXPECT_EQ(compareIgnoreCase("ABC", "abc"), 0);
    // Compared by raw bytes the lowercase text would come out greater, so this shows that both
    // sides are lowered.
    EXPECT_LT(compareIgnoreCase("abc", "ABD"), 0);
    EXPECT_GT(compareIgnoreCase("b", "A"), 0);
    EXPECT_EQ(toLower(static_cast<const char*>(nullptr)), "");
    EXPECT_EQ(toLower("AbC"), "abc");
}

TEST(TextSearch, Positions) {
    EXPECT_EQ(lastIndexOf("abcabc", "bc"), 4);
    EXPECT_EQ(lastIndexOf("abcabc", "x"), -1);
    EXPECT_EQ(lastIndexOf("abc", ""), 3);
    struct Case {
        std::string text;
        const char* part;
        std::uint32_t count;
        std::int32_t expected;
    };
    // The first two rows differ only in the bound: "ca" ends at 4, so 3 is too short and 4 just
    // enough. The empty part is found even with a count of 0, while "a" is not.
    const Case cases[] = {
        {"abcabc", "ca", 3, -1},
        {"abcabc", "ca", 4, 2},
        {"abcabc", "abc", 3, 0},
        {"abcabc", "", 0, 0},
        {"abcabc", "a", 0, -1},
        {"abc", "c", 100, 2},  // a bound beyond the text ends at the text
        {"abc", "abcd", 100, -1},
        {std::string("ab\0cd", 5), "cd", 5, -1},  // the scan stops at a zero byte
        {std::string("ab\0cd", 5), "b", 5, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findBounded(c.text, c.part, c.count), c.expected) << c.part << " " << c.count;
    }
    std::int32_t position = 0;
    EXPECT_EQ(nextByte(position, "\351"), 233);
    EXPECT_EQ(position, 1);
    // The first read moved the position to 1, the size of the text, so this call reports the end.
    EXPECT_EQ(nextByte(position, "\351"), 65535);
    EXPECT_EQ(position, -1);
    EXPECT_EQ(nextByte(position, "\351"), 65535);  // a negative position reads nothing
    EXPECT_EQ(position, -1);
    // Other negative positions are brought to -1 as well, although the text has bytes to read.
    position = -7;
    EXPECT_EQ(nextByte(position, "abc"), 65535);
    EXPECT_EQ(position, -1);
    TextCursor cursor{5, 2};
    advanceCursor(cursor);
    EXPECT_EQ(cursor.position, 6);
    EXPECT_EQ(cursor.remaining, 1);
    // The last remaining step returns the position to 0 instead of moving it to 7.
    advanceCursor(cursor);
    EXPECT_EQ(cursor.position, 0);
    EXPECT_EQ(cursor.remaining, 0);
}

TEST(TextSearch, Substrings) {
    struct Case {
        const char* part;
        const char* before;
        const char* from;
        const char* after;
        const char* beforeLastOf;
    };
    // Every row is applied to "a=b=c". When the part is missing, all four functions return the
    // whole text. The empty part is found at the start by beforeFirst, which leaves nothing before
    // it, and at the end by beforeLast, which keeps everything.
    const Case cases[] = {
        {"=", "a", "=b=c", "b=c", "a=b"},
        {"x", "a=b=c", "a=b=c", "a=b=c", "a=b=c"},
        {"", "", "a=b=c", "a=b=c", "a=b=c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(beforeFirst("a=b=c", c.part), c.before) << c.part;
        EXPECT_EQ(fromFirst("a=b=c", c.part), c.from) << c.part;
        EXPECT_EQ(afterFirst("a=b=c", c.part), c.after) << c.part;
        EXPECT_EQ(beforeLast("a=b=c", c.part), c.beforeLastOf) << c.part;
    }
    EXPECT_EQ(dropLeft("abc", 1), "bc");
    EXPECT_EQ(dropLeft("abc", 3), "");
    EXPECT_EQ(dropRight("abc", 1), "ab");
    EXPECT_EQ(dropRight("abc", 9), "");
    std::string head, tail;
    splitAtFirst(" ", "01.02.2016 10:11:12", head, tail);
    EXPECT_EQ(head, "01.02.2016");
    EXPECT_EQ(tail, "10:11:12");
    // `tail` still holds the time from the call above, so the empty result shows that it is
    // cleared.
    splitAtFirst(" ", "01.02.2016", head, tail);
    EXPECT_EQ(head, "01.02.2016");
    EXPECT_EQ(tail, "");
    // An empty separator is found at position 0, which puts the whole text into the tail.
    splitAtFirst("", "abc", head, tail);
    EXPECT_EQ(head, "");
    EXPECT_EQ(tail, "abc");
    std::string same = "a b";
    // Writing the head straight into `same` would destroy the source before the tail is taken from
    // it.
    splitAtFirst(" ", same, same, tail);  // the head may be the text itself
    EXPECT_EQ(same, "a");
    EXPECT_EQ(tail, "b");
}

TEST(TextSearch, CuttingInPlace) {
    std::string text = "key=value";
    EXPECT_EQ(cutAtFirst(text, '='), "key");
    EXPECT_EQ(text, "value");
    text = "key";
    // Without the separator the whole text moves into the result; nothing stays behind.
    EXPECT_EQ(cutAtFirst(text, '='), "key");
    EXPECT_EQ(text, "");
    text = "a.b.c";
    EXPECT_EQ(cutAfterLast(text, '.'), "c");
    EXPECT_EQ(text, "a.b");
    text = "abc";
    // Same rule when searching from the right: the missing separator makes everything the tail.
    EXPECT_EQ(cutAfterLast(text, '.'), "abc");
    EXPECT_EQ(text, "");
    text = "abab";
    EXPECT_EQ(cutLeft(text, 2), "ab");
    EXPECT_EQ(text, "ab");  // what is left stays, even when it equals the cut part
    text = "abcd";
    EXPECT_EQ(cutRight(text, 1), "d");
    EXPECT_EQ(text, "abc");
    // Three characters are left and five are asked for, so all three are taken.
    EXPECT_EQ(cutRight(text, 5), "abc");
    EXPECT_EQ(text, "");
}

TEST(TextSearch, RemovalAndPadding) {
    // Removing the inner "ab" brings the outer letters together into another match, which has to
    // go too.
    EXPECT_EQ(removeAll("aabb", "ab"), "");
    EXPECT_EQ(removeAll("xabyab", "ab"), "xy");
    EXPECT_EQ(removeAll("abc", ""), "abc");
    EXPECT_EQ(removeChar("a-b-c", '-'), "abc");
    // The second argument lists single characters; the text "- " as such does not occur in the
    // input.
    EXPECT_EQ(removeChars("a-b c", "- "), "abc");
    EXPECT_EQ(removeChars("abc", ""), "abc");
    EXPECT_EQ(trimRight("abc  \n", kBlanks), "abc");
    EXPECT_EQ(trimRight("  ", kBlanks), "");
    // Blanks at the front are not touched by trimming on the right.
    EXPECT_EQ(trimRight(" a", kBlanks), " a");
    EXPECT_EQ(padRight("ab", 4, '.'), "ab..");
    // Text longer than the width is returned uncut.
    EXPECT_EQ(padRight("abcde", 4, '.'), "abcde");
}

}  // namespace
}  // namespace quba::util
