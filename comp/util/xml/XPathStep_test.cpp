/*
 * Turns XPath strings into steps with parseXPath and checks them in two ways: written back by
 * xpathToString, and matched by matchXPath against hand-built positions. A position is the
 * concrete path of one node, with a counted index on its elements and -1 on an attribute. The
 * result tells whether the pattern hits that node, hits one of its ancestors (kBelowMatch) or
 * misses it.
 */
#include "util/xml/XPathStep.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

namespace quba::util::xml {
namespace {

XPathSteps path(std::initializer_list<XPathStep> steps) { return XPathSteps(steps); }

XPathStep el(const char* name, int index) { return XPathStep{name, index, XPathStep::kElement}; }
XPathStep at(const char* name) { return XPathStep{name, -1, XPathStep::kAttribute}; }

TEST(XPathStepTest, ParsesTheSubsetAndWritesItBack) {
    struct Case {
        const char* xpath;
        const char* text;  // xpathToString of the parsed steps
    } cases[] = {
        {"/", ""},           {"", ""},         {"/a/b", "/a/b"},
        {"a/b", "/a/b"},     {"a/b/", "/a/b"}, {"/a/b[2]/@c", "/a/b[2]/@c"},
        {"b//c", "/b///c"},  {"//b", "///b"},  {"a[2]x/b", "/a[2]/b"},
        {"a[2/b", "/a[2/b"}, {"b[-1]", "/b"},
    };
    // The text is a normal form, not a copy of the input. A descendant step stands on its own
    // before the next name, hence three slashes; text after a closing bracket is dropped, an
    // unclosed bracket stays in the name, and index -1 means any position and is not written.
    for (const Case& c : cases) {
        EXPECT_EQ(xpathToString(parseXPath(c.xpath)), c.text) << c.xpath;
    }
    const XPathSteps steps = parseXPath("/a//@id");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[1].kind, XPathStep::kDescendant);
    EXPECT_EQ(steps[2].kind, XPathStep::kAttribute);
    EXPECT_EQ(steps[2].name, "id");
}

// A letter, a leading blank and a number beyond the index range (99999999999 is more than
// 2147483647) throw out of parseXPath, unlike an unclosed bracket, which passes.
TEST(XPathStepTest, PositionMustBeAPlainInteger) {
    EXPECT_THROW(parseXPath("/a/b[x]"), boost::bad_lexical_cast);
    EXPECT_THROW(parseXPath("/a/b[ 1]"), boost::bad_lexical_cast);
    EXPECT_THROW(parseXPath("/a/b[99999999999]"), boost::bad_lexical_cast);
}

TEST(XPathStepTest, MatchesPatternsAgainstPositions) {
    const XPathSteps ab = path({el("a", 1), el("b", 2)});
    const XPathSteps abc = path({el("a", 1), el("b", 2), el("c", 1)});
    const XPathSteps aId = path({el("a", 1), at("id")});
    struct Case {
        const char* pattern;
        const XPathSteps* position;
        XPathMatch expected;
    } cases[] = {
        {"/a/b", &ab, kFullMatch},     {"/a/b[2]", &ab, kFullMatch}, {"/a/b[1]", &ab, kNoMatch},
        {"/a/b[0]", &ab, kNoMatch},    {"/a", &ab, kBelowMatch},     {"/a/b/c/d", &abc, kNoMatch},
        {"//b", &ab, kFullMatch},      {"//c", &abc, kFullMatch},    {"/a//c", &abc, kFullMatch},
        {"a//", &ab, kFullMatch},      {"a//", &abc, kFullMatch},    {"/a//b", &ab, kFullMatch},
        {"/x//", &ab, kNoMatch},       {"/a/@id", &aId, kFullMatch}, {"/a/id", &aId, kNoMatch},
        {"/a//@id", &aId, kFullMatch}, {"/", &ab, kBelowMatch},
    };
    // For the position /a[1]/b[2], "/a" is used up one level early and gives kBelowMatch, while
    // "/a//b" matches fully because an inner descendant step may cover no level at all.
    for (const Case& c : cases) {
        EXPECT_EQ(matchXPath(parseXPath(c.pattern), *c.position), c.expected) << c.pattern;
    }
    // A trailing descendant step needs one more level: a// does not match a itself.
    EXPECT_EQ(matchXPath(parseXPath("a//"), path({el("a", 1)})), kNoMatch);
}

// Many descendant steps against a deep position would take exponential time with plain
// backtracking; this finishes at once.
TEST(XPathStepTest, DescendantStepsDoNotBacktrack) {
    std::string pattern;
    for (int i = 0; i < 40; ++i) pattern += "//x";
    pattern += "//y";
    XPathSteps position;
    for (int i = 0; i < 200; ++i) position.push_back(el("x", 1));
    EXPECT_EQ(matchXPath(parseXPath(pattern), position), kNoMatch);
    position.push_back(el("y", 1));
    EXPECT_EQ(matchXPath(parseXPath(pattern), position), kFullMatch);
    // Without a descendant step, 100 steps fit the first 100 of the 201 levels, so the pattern
    // ends above the node.
    std::string longPattern;
    for (int i = 0; i < 100; ++i) longPattern += "/x";
    EXPECT_EQ(matchXPath(parseXPath(longPattern), position), kBelowMatch);
}

}  // namespace
}  // namespace quba::util::xml
