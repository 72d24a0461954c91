/*
 * Checks matching, group access, error reporting, the ownership of compiled code and the pattern
 * cache against real PCRE2. Most cases build a Pattern, put a Matcher on a named subject and look
 * at the groups or the exception. Since match data blocks are pooled per thread and cached
 * patterns stay for the whole process, some cases depend on what earlier matchers or requests left
 * behind.
 */
#include "rules_base/Matcher.h"
#include "rules_base/Pattern.h"
#include "rules_base/PatternCache.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tarvelrules_33_0 {
namespace {

bool matchesWhole(const char* pattern, const std::string& subject, bool utf = false) {
    const Pattern p(pattern, utf, 0);
    Matcher m(p, subject);
    return m.matches();
}

TEST(MatcherTest, MatchesWholeSubjectOnly) {
    struct Case {
        const char* pattern;
        const char* subject;
        bool erwartet;
    };
    // For "a|ab" on "ab" the first branch ends at offset 1, where the end anchor fails, so PCRE2
    // backtracks into the second branch and reaches offset 2.
    const Case cases[] = {
        {"[0-9]+", "123", true}, {"[0-9]+", "12a", false}, {"[0-9]+", "a12", false},
        {"", "", true},          {"", "x", false},         {"a|ab", "ab", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.subject);
        EXPECT_EQ(matchesWhole(c.pattern, c.subject), c.erwartet);
    }
}

TEST(MatcherTest, GivesGroupsAndEmptyTextForUnsetOnes) {
    const Pattern p("([0-9]+)(,([0-9]+))?", false, 0);
    const std::string subject = "12";
    Matcher m(p, subject);
    // Three pairs of parentheses plus the whole match.
    EXPECT_EQ(m.groupCount(), 4);
    EXPECT_EQ(m.group(0), "");  // nothing matched yet
    ASSERT_TRUE(m.matches());
    EXPECT_EQ(m.group(0), "12");
    EXPECT_EQ(m.group(1), "12");
    // Index 3 is valid but its group is unset, while 4 and -1 are out of range. All of them give
    // empty text.
    EXPECT_EQ(m.group(3), "");
    EXPECT_EQ(m.group(4), "");
    EXPECT_EQ(m.group(-1), "");
    const std::string mitKomma = "12,5";
    Matcher m2(p, mitKomma);
    ASSERT_TRUE(m2.matches());
    EXPECT_EQ(m2.group(3), "5");
}

TEST(MatcherTest, MatchersInTurnAndNestedKeepTheirPatternsGroups) {
    const Pattern zwei("(a+)(b+)", false, 0);
    const Pattern keine("x", false, 0);
    const std::string ab = "aabbb";
    const std::string x = "x";
    // The second round gets the blocks that the first one put into the pool, so stale offsets or a
    // wrong block size would show up there.
    for (int runde = 0; runde < 2; ++runde) {
        Matcher aussen(zwei, ab);
        ASSERT_TRUE(aussen.matches());
        {
            Matcher innen(keine, x);
            EXPECT_EQ(innen.groupCount(), 1);
            EXPECT_EQ(innen.group(0), "");  // a reused block holds no match of its own
            ASSERT_TRUE(innen.matches());
            EXPECT_EQ(innen.group(1), "");
        }
        // The inner matcher has come and gone, yet the outer one still owns its block with 3
        // pairs.
        EXPECT_EQ(aussen.groupCount(), 3);
        EXPECT_EQ(aussen.group(2), "bbb");
    }
}

TEST(MatcherTest, FindMovesOnAfterEmptyMatch) {
    const Pattern p("a*", false, 0);
    const std::string subject = "aa";
    Matcher m(p, subject);
    int treffer = 0;
    // The bound of 10 ends the loop if find() should ever stop advancing.
    while (m.find() && treffer < 10) {
        ++treffer;
    }
    EXPECT_EQ(treffer, 2);  // "aa", then the empty match at the end
    // The empty-match flag stays set at the end of the subject, so find() keeps returning false
    // until matches() resets the position.
    EXPECT_FALSE(m.find());
    EXPECT_TRUE(m.matches());
}

TEST(MatcherTest, ReportsMatchErrorsInsteadOfNoMatch) {
    // Catastrophic backtracking runs into the match limit.
    const Pattern p("(a+)+b", false, 0);
    // The subject contains the required b, so PCRE2 cannot reject it early. The final c breaks the
    // end anchor, and the many ways to split 40 a's are tried until the limit stops them.
    const std::string subject = std::string(40, 'a') + "bc";
    Matcher m(p, subject);
    try {
        m.matches();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("PCRE2 " + std::to_string(PCRE2_ERROR_MATCHLIMIT)), std::string::npos)
            << e.what();
    }

    // Invalid UTF-8 in the subject of a UTF pattern.
    const Pattern utf(".*", true, 0);
    const std::string kaputt = "ab\xFF";
    Matcher mu(utf, kaputt);
    EXPECT_THROW(mu.matches(), std::runtime_error);
    // The literal is split because a hex escape takes in every hex digit that follows, and "e" is
    // one.
    const std::string gut =
        "Stra\xC3\x9F"
        "e";
    Matcher mg(utf, gut);
    EXPECT_TRUE(mg.matches());
}

TEST(PatternTest, InvalidPatternThrowsWithItsText) {
    try {
        Pattern p("([0-9]", false, 0);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Pattern ([0-9] nicht valide");
    }
}

TEST(PatternTest, CopiesAndMovesCompiledCode) {
    const Pattern original("x[0-9]", false, 0);
    Pattern kopie(original);
    EXPECT_NE(kopie.code(), original.code());
    Pattern verschoben(std::move(kopie));
    // Reading the moved-from object is intended: the move leaves a null code, which the Matcher
    // constructor must reject.
    EXPECT_EQ(kopie.code(), nullptr);
    const std::string leer;
    EXPECT_THROW(Matcher(kopie, leer), std::invalid_argument);
    const std::string subject = "x7";
    Matcher m(verschoben, subject);
    EXPECT_TRUE(m.matches());
    // Assigning to the moved-from object makes it usable again.
    kopie = original;
    Matcher m2(kopie, subject);
    EXPECT_TRUE(m2.matches());
}

TEST(PatternCacheTest, FirstRequestDecidesUtfMode) {
    // The cache key is the text alone, so the second call returns the stored pattern and its utf
    // argument has no effect. The text must be used by no other test, as the cache outlives this
    // one.
    const Pattern& ohneUtf = getCachedPattern("Stra.e-cache-test", false);
    const Pattern& mitUtf = getCachedPattern("Stra.e-cache-test", true);
    EXPECT_EQ(&ohneUtf, &mitUtf);
    // Without UTF mode '.' is one byte, so the two-byte sharp s does not match.
    const std::string subject =
        "Stra\xC3\x9F"
        "e-cache-test";
    Matcher m(mitUtf, subject);
    EXPECT_FALSE(m.matches());
}

TEST(PatternCacheTest, InvalidPatternIsNotStored) {
    // The second request must fail as well, which shows that the first one left no entry behind.
    EXPECT_THROW(getCachedPattern("(cache-ungueltig", false), std::runtime_error);
    EXPECT_THROW(getCachedPattern("(cache-ungueltig", false), std::runtime_error);
}

}  // namespace
}  // namespace tarvelrules_33_0
