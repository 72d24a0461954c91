#include "util/xml/XmlReader.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

#include "test_support/XmlReaderTestSupport.h"

namespace quba::util::xml {
namespace {

using test::matches;
using test::rawTexts;
using test::readOne;
using Texts = std::vector<std::string>;

TEST(XmlReaderTest, PositionsSelectSiblings) {
    const std::string doc = "<a><b>x</b><c/><b>y</b></a>";
    EXPECT_EQ(matches(doc, "/a/b"), (Texts{"x", "y"}));
    EXPECT_EQ(matches(doc, "/a/b[3]"), Texts{});
    const XmlResultSet set = readOne(doc, "/a/b[2]");
    ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
    const char* start = nullptr;
    std::size_t length = 0;
    ASSERT_TRUE(set.getRawValue(0, start, length));
    EXPECT_EQ(start - doc.data(), 18);
    EXPECT_EQ(length, 1u);
    EXPECT_EQ(set.getValue(0), "y");
    EXPECT_EQ(matches("<a><b/><c/><b>2</b></a>", "/a/b[2]"), (Texts{"2"}));
    // Elements outside every queried path are passed over, their siblings still counted.
    EXPECT_EQ(matches("<a><y><b>0</b></y><x><b>1</b></x><x><b>2</b></x></a>", "/a/x[2]/b"), (Texts{"2"}));
}

TEST(XmlReaderTest, XPathForms) {
    const std::string doc = "<a><b>1</b><x><b>2</b><c>3</c></x><c>4</c><p:c xmlns:p='u'>5</p:c></a>";
    struct Case {
        const char* xpath;
        Texts expected;
    } cases[] = {
        {"//b", {"1", "2"}}, {"/a//c", {"3", "4", "5"}}, {"a//", {"1", "2", "3", "<b>2</b><c>3</c>", "4", "5"}},
        {"a/b", {"1"}},      {"/a/b[-1]", {"1"}},        {"/a/b[0]", {}},
        {"/p:c", {}},        {"/a/c[2]", {"5"}},
    };
    for (const Case& c : cases) EXPECT_EQ(matches(doc, c.xpath), c.expected) << c.xpath;
    EXPECT_THROW(readOne(doc, "/a/b[x]"), boost::bad_lexical_cast);
    EXPECT_THROW(readOne(doc, "/a/b[ 1]"), boost::bad_lexical_cast);
}

TEST(XmlReaderTest, ValuesAreTheRawTextBetweenTheTags) {
    EXPECT_EQ(matches("<a>t<b/>u</a>", "/a"), (Texts{"t<b/>u"}));
    EXPECT_EQ(matches("<a/>", "/a"), (Texts{""}));
    EXPECT_EQ(matches("<a></a>", "/a"), (Texts{""}));
    EXPECT_EQ(matches("<r><a>x &amp; &#8364;<!-- c --></a></r>", "/r/a"), (Texts{"x &amp; &#8364;<!-- c -->"}));
    EXPECT_EQ(readOne("<r><a>x &amp; &#8364;</a></r>", "/r/a").getValue(0), "x & \244");
    // The range keeps a CDATA section's markup; the value is its text.
    const std::string cdata = "<r><a>x <![CDATA[M & S]]><!--c--></a></r>";
    EXPECT_EQ(matches(cdata, "/r/a"), (Texts{"x <![CDATA[M & S]]><!--c-->"}));
    EXPECT_EQ(readOne(cdata, "/r/a").getValue(0), "x M & S");
}

TEST(XmlReaderTest, AttributeValues) {
    const std::string doc = "<a id='7' n=\"x\"><b k='&amp;'/></a>";
    const XmlResultSet set = readOne(doc, "/a/@id");
    const char* start = nullptr;
    std::size_t length = 0;
    ASSERT_TRUE(set.getRawValue(0, start, length));
    EXPECT_EQ(start - doc.data(), 7);
    EXPECT_EQ(length, 1u);
    EXPECT_EQ(matches(doc, "/a/@n"), (Texts{"x"}));
    EXPECT_EQ(matches(doc, "/a/b/@k"), (Texts{"&amp;"}));
    EXPECT_EQ(readOne(doc, "/a/b/@k").getValue(0), "&");
    // Tabs, line breaks and blanks around "=" separate like spaces do.
    const std::string blanks = "<a\tid\n=\r\n'7'\tn = \"x y\"\n/>";
    EXPECT_EQ(matches(blanks, "/a/@id"), (Texts{"7"}));
    EXPECT_EQ(matches(blanks, "/a/@n"), (Texts{"x y"}));
    EXPECT_EQ(matches("<a\nq='\"' r=\"'\"/>", "/a/@r"), (Texts{"'"}));
}

TEST(XmlReaderTest, ChildQueriesAnswerPerMatch) {
    XmlQuery b("/a/b", -1);
    const int c = b.addChild(XmlQuery("c", -1));
    const int slashC = b.addChild(XmlQuery("/c", -1));
    XmlQuery root;
    const int bIndex = root.addChild(b);
    const int other = root.addChild(XmlQuery("/a/none", -1));
    const std::string doc = "<a><b><c>1</c><c>2</c></b><b/><b><c>3</c></b></a>";
    const XmlResultSet set = readXml(doc.data(), doc.size(), root, "ISO-8859-15");
    ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
    EXPECT_FALSE(set.hasValue(other));
    const std::vector<XmlResultSet> rows = set.getResultSets(bIndex);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rawTexts(rows[0], c), (Texts{"1", "2"}));
    EXPECT_EQ(rawTexts(rows[1], c), Texts{});
    EXPECT_EQ(rawTexts(rows[2], c), (Texts{"3"}));
    EXPECT_EQ(rawTexts(rows[2], slashC), (Texts{"3"}));
    EXPECT_EQ(rows[0].getValue("c"), "1");
    EXPECT_EQ(set.getResultSet(bIndex).getValueCount(c), 2u);
    EXPECT_EQ(set.getResultSet("/a/b").getValueCount("c"), 2u);
}

TEST(XmlReaderTest, LimitsBoundTheMatchesAndWhatLiesInside) {
    XmlQuery b("/a/b", 1);
    const int c = b.addChild(XmlQuery("c", -1));
    XmlQuery root;
    root.addChild(b);
    const std::string doc = "<a><b><c>1</c></b><b><c>2</c></b><b><c>3</c></b></a>";
    const XmlResultSet set = readXml(doc.data(), doc.size(), root, "");
    EXPECT_EQ(rawTexts(set, 0), (Texts{"<c>1</c>"}));
    const std::vector<XmlResultSet> rows = set.getResultSets(0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rawTexts(rows[0], c), (Texts{"1"}));

    XmlQuery limited;
    limited.addChild(XmlQuery::empty());
    EXPECT_FALSE(readXml(doc.data(), doc.size(), limited, "").hasValue(0));
}

TEST(XmlReaderTest, ErrorsOfTheDocument) {
    const std::string brokenDoc = "<a><b>x</b><b>y</a>";
    const XmlResultSet broken = readOne(brokenDoc, "/a/b");
    EXPECT_EQ(broken.getErrorCode(), 3);
    EXPECT_EQ(broken.getErrorMessage().rfind("Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte ", 0), 0u)
        << broken.getErrorMessage();
    EXPECT_EQ(rawTexts(broken, 0), (Texts{"x"})) << "values before the error stay";

    // The error's place: line and column in the message and the byte offset of the same
    // place beside them, whether the document is parsed in one call or step by step.
    const std::string mismatched = "<a>\n  <b>x</b>\n  <b>y</c>\n</a>";
    for (const char* encoding : {"", "ISO-8859-15"}) {
        const XmlResultSet set = readOne(mismatched, "/a/b", encoding);
        EXPECT_EQ(set.getErrorCode(), 3);
        EXPECT_EQ(set.getErrorMessage().rfind("Fehler beim Einlesen der XML-Daten in Zeile 3 Spalte 9.", 0), 0u)
            << set.getErrorMessage();
        EXPECT_EQ(set.getErrorOffset(), mismatched.find("</c>") + 2) << encoding;
    }
    EXPECT_EQ(readOne("<a/>", "/a").getErrorOffset(), 0u);

    const XmlResultSet utf8 = readOne("<?xml version='1.0' encoding='UTF-8'?><a/>", "/a", "ISO-8859-15");
    EXPECT_EQ(utf8.getErrorCode(), 1);
    EXPECT_EQ(utf8.getErrorMessage(),
              "Falsches Encoding der XML-Daten: \"UTF-8\". Erwartetes Encoding ist \"ISO-8859-15\"");
    EXPECT_TRUE(utf8.isEncodingDeclared());

    for (const std::string& doc : {std::string(), std::string("kein XML"), std::string("<a>")}) {
        const XmlResultSet set = readOne(doc, "/a");
        EXPECT_TRUE(set.hasError()) << doc;
        EXPECT_FALSE(set.hasValue(0));
    }
}

TEST(XmlReaderTest, DecodesTheInputInTheExpectedEncoding) {
    // Without a declaration the bytes are read as ISO-8859-15: \244 is the euro sign.
    const std::string doc = "<a n='\244'>\244</a>";
    const XmlResultSet set = readOne(doc, "/a", "ISO-8859-15");
    ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
    EXPECT_FALSE(set.isEncodingDeclared());
    EXPECT_EQ(set.getValue(0), "\244");
    EXPECT_EQ(readOne("<?xml version='1.0' encoding='iso-8859-15'?><a/>", "/a", "ISO-8859-15").getErrorCode(), 0);
}

}  // namespace
}  // namespace quba::util::xml
