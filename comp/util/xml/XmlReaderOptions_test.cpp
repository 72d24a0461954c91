// Single-value reads, the stop XPath, the kept parse state, early stops and what a match
// records besides its value.
#include "util/xml/XmlReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "test_support/XmlReaderTestSupport.h"

namespace quba::util::xml {
namespace {

using test::rawTexts;
using Texts = std::vector<std::string>;

std::string runtimeErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no exception";
}

TEST(XmlReaderOptionsTest, SingleValues) {
    const std::string doc = "<a><b>x &amp; y</b><b>z</b></a>";
    EXPECT_EQ(readXmlValue(doc, "/a/b"), "x & y");
    EXPECT_EQ(readXmlRawValue(doc, "/a/b"), "x &amp; y");
    EXPECT_EQ(readXmlValue(doc, "/a/c"), "");
    EXPECT_EQ(readXmlRawValue(doc.data(), doc.size(), "/a/c"), "");
    // Only the start tag of a is read: what follows does not matter.
    EXPECT_EQ(readXmlValue(std::string("<a n=\"1\"><<<"), "/a/@n"), "1");
    // Broken after the first match: the value is there; broken before: an error.
    EXPECT_EQ(readXmlValue(std::string("<a><b>x</b><b></c>"), "/a/b"), "x");
    const std::string broken = runtimeErrorOf([] { readXmlValue(std::string("<a><b>x</c>"), "/a/b"); });
    EXPECT_EQ(broken.rfind("Fehler beim Lesen der XML-Daten (XPath: /a/b): Fehler beim Einlesen der "
                           "XML-Daten in Zeile 1 Spalte ",
                           0),
              0u)
        << broken;
    EXPECT_EQ(runtimeErrorOf([] { readXmlValue(std::string("<a>&#8211;</a>"), "/a"); }),
              "Fehler beim Lesen der XML-Daten (XPath: /a): Fehler beim Aufloesen einer "
              "XML-Entitaet: Zeichen #8211 nicht zulaessig bei ");
}

// Both ways of parsing: step by step (no expected encoding) and in one call.
const char* const kEncodings[] = {"", "ISO-8859-15"};

TEST(XmlReaderOptionsTest, StopXPathEndsTheReadAtItsElement) {
    // Broken after the stop: the read never gets there.
    const std::string doc = "<a><b>1</b><c><b>2</b></c><b>3</b></x>";
    for (const char* encoding : kEncodings) {
        const XmlResultSet set = readXml(doc.data(), doc.size(), XmlQuery("/a/b"), "/a/c", nullptr, encoding);
        ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
        EXPECT_EQ(rawTexts(set, 0), (Texts{"1"})) << encoding;
    }
}

TEST(XmlReaderOptionsTest, HolderGoesOnWhereTheLastReadStopped) {
    const std::string doc = "<a><b>1</b><c><b>2</b></c><b>3</b></a>";
    XmlParseStateHolder holder;
    const XmlResultSet first = readXml(doc.data(), doc.size(), XmlQuery("/a/b"), "/a/c", &holder, "ISO-8859-15");
    EXPECT_EQ(rawTexts(first, 0), (Texts{"1"}));
    const XmlResultSet second = readXml(doc.data(), doc.size(), XmlQuery("/a/c/b"), "", &holder, "ISO-8859-15");
    ASSERT_FALSE(second.hasError()) << second.getErrorMessage();
    EXPECT_EQ(rawTexts(second, 0), (Texts{"2"}));
    EXPECT_FALSE(second.isEncodingDeclared());
    // The parse has ended: a further read finds nothing more.
    const XmlResultSet third = readXml(doc.data(), doc.size(), XmlQuery("//b"), "", &holder, "");
    EXPECT_FALSE(third.hasError());
    EXPECT_FALSE(third.hasValue(0));
}

TEST(XmlReaderOptionsTest, HolderRefusesAnotherInputAndStaysFailed) {
    const std::string doc = "<a><b>1</b><c/><b>2</b></a>";
    const std::string copy = doc;
    XmlParseStateHolder holder;
    readXml(doc.data(), doc.size(), XmlQuery("/a/b"), "/a/c", &holder, "");
    const XmlResultSet other = readXml(copy.data(), copy.size(), XmlQuery("/a/b"), "", &holder, "");
    EXPECT_EQ(other.getErrorCode(), 4);
    EXPECT_FALSE(other.hasValue(0));
    // The right input still goes on after the refusal.
    EXPECT_EQ(rawTexts(readXml(doc.data(), doc.size(), XmlQuery("/a/b"), "", &holder, ""), 0), (Texts{"2"}));

    const std::string broken = "<a><b>1</b><c/><b>2</c></a>";
    XmlParseStateHolder failing;
    readXml(broken.data(), broken.size(), XmlQuery("/a/b"), "/a/c", &failing, "");
    const XmlResultSet error = readXml(broken.data(), broken.size(), XmlQuery("/a/b"), "", &failing, "");
    EXPECT_EQ(error.getErrorCode(), 3);
    EXPECT_EQ(rawTexts(error, 0), Texts{}) << "the closing b is the error";
    const XmlResultSet again = readXml(broken.data(), broken.size(), XmlQuery("/a/b"), "", &failing, "");
    EXPECT_EQ(again.getErrorCode(), 3);
    EXPECT_EQ(again.getErrorMessage(), error.getErrorMessage());
}

TEST(XmlReaderOptionsTest, LimitedQueriesStopEarly) {
    // Broken at the end: a read that stops early never gets there.
    const std::string doc = "<a><b>1</b><b>2</b><c>3</c><b>4</b></x>";
    XmlQuery two;
    two.addChild(XmlQuery("/a/b", 2));
    XmlQuery mixed = two;
    mixed.addChild(XmlQuery("/a/c", -1));
    for (const char* encoding : kEncodings) {
        const XmlResultSet early = readXml(doc.data(), doc.size(), two, encoding);
        EXPECT_FALSE(early.hasError()) << early.getErrorMessage();
        EXPECT_EQ(rawTexts(early, 0), (Texts{"1", "2"}));

        const XmlResultSet full = readXml(doc.data(), doc.size(), mixed, encoding);
        EXPECT_EQ(full.getErrorCode(), 3) << "runs to the end";
        EXPECT_EQ(rawTexts(full, 0), (Texts{"1", "2"}));
        EXPECT_EQ(rawTexts(full, 1), (Texts{"3"}));
    }
    // The end of an empty-element tag belongs to the step of its start: it is still read.
    XmlQuery attributeAndElement;
    attributeAndElement.addChild(XmlQuery("/r/a/@n", 1));
    attributeAndElement.addChild(XmlQuery("/r/a", 1));
    const std::string tags = "<r><a n='1'/><b/></x>";
    for (const char* encoding : kEncodings) {
        const XmlResultSet set = readXml(tags.data(), tags.size(), attributeAndElement, encoding);
        EXPECT_FALSE(set.hasError()) << set.getErrorMessage();
        EXPECT_EQ(rawTexts(set, 0), (Texts{"1"}));
        EXPECT_EQ(rawTexts(set, 1), (Texts{""}));
    }
    // The parse step of the root's end tag reads on to the end of the input: what is broken
    // after the root is an error when the stop falls on the root's end, in both ways of reading.
    XmlQuery root;
    root.addChild(XmlQuery("/a", 1));
    const std::string trailing = "<a><b>-</b></a>b>junk";
    for (const char* encoding : kEncodings) {
        const XmlResultSet set = readXml(trailing.data(), trailing.size(), root, encoding);
        EXPECT_EQ(set.getErrorCode(), 3) << encoding;
        EXPECT_EQ(rawTexts(set, 0), (Texts{"<b>-</b>"}));
    }
}

TEST(XmlReaderOptionsTest, NamespaceMapsAndElementRanges) {
    const std::string doc = "<a xmlns:p='U' xmlns='D'><b/><p:c xmlns:q='V' q:k='1'>x</p:c></a>";
    XmlQuery root;
    root.addChild(XmlQuery("/a", -1));
    root.addChild(XmlQuery("/a/b", -1));
    root.addChild(XmlQuery("/a/c", -1));
    root.addChild(XmlQuery("/a/c/@k", -1));
    for (const char* encoding : kEncodings) {
        const XmlResultSet set = readXml(doc.data(), doc.size(), root, encoding);
        ASSERT_FALSE(set.hasError()) << set.getErrorMessage();
        EXPECT_EQ(set.getNamespaceMaps(0), (std::vector<NamespaceMap>{{{"", "D"}, {"p", "U"}}}));
        EXPECT_EQ(set.getNamespaceMaps(1), (std::vector<NamespaceMap>{{}}));
        EXPECT_EQ(set.getNamespaceMaps("/a/c"), (std::vector<NamespaceMap>{{{"q", "V"}}}));
        EXPECT_EQ(set.getNamespaceMaps(3), (std::vector<NamespaceMap>{{{"q", "V"}}}));

        const char* start = nullptr;
        std::size_t length = 0;
        ASSERT_TRUE(set.getElementRange(2, 0, start, length));
        EXPECT_EQ(std::string(start, length), "<p:c xmlns:q='V' q:k='1'>x</p:c>");
        ASSERT_TRUE(set.getElementRange(1, 0, start, length));
        EXPECT_EQ(std::string(start, length), "<b/>");
        ASSERT_TRUE(set.getElementRange(0, 0, start, length));
        EXPECT_EQ(std::string(start, length), doc);
        ASSERT_TRUE(set.getElementRange(3, 0, start, length));
        EXPECT_EQ(start, doc.data());
        EXPECT_EQ(length, 0u);
        EXPECT_FALSE(set.getElementRange(2, 1, start, length));
    }

    const char* start = nullptr;
    std::size_t length = 0;
    const std::string simple = "<a><b>x</b></a>";
    const XmlResultSet b = test::readOne(simple, "/a/b");
    ASSERT_TRUE(b.getElementRange(0, 0, start, length));
    EXPECT_EQ(start - simple.data(), 3);
    EXPECT_EQ(length, 8u);
    const std::string prolog = "<?xml version='1.0'?>\n<!-- c -->\n<a>x</a>\n";
    for (const char* encoding : kEncodings) {
        const XmlResultSet a = test::readOne(prolog, "/a", encoding);
        ASSERT_TRUE(a.getElementRange(0, 0, start, length)) << encoding;
        EXPECT_EQ(std::string(start, length), "<a>x</a>") << encoding;
    }
}

TEST(XmlReaderOptionsTest, EncodingDeclaredFlagReachesDerivedSets) {
    XmlQuery a("/a", -1);
    a.addChild(XmlQuery("b", -1));
    const XmlQuery root = XmlQuery::rootOf(a);
    struct Case {
        std::string doc;
        bool declared;
    } cases[] = {
        {"<?xml version='1.0' encoding='ISO-8859-15'?><a><b/></a>", true},
        {"<?xml version='1.0'?><a><b/></a>", false},
        {"<a><b/></a>", false},
    };
    for (const Case& c : cases) {
        const XmlResultSet set = readXml(c.doc.data(), c.doc.size(), root, "");
        EXPECT_EQ(set.isEncodingDeclared(), c.declared) << c.doc;
        EXPECT_EQ(set.getResultSet(0).isEncodingDeclared(), c.declared) << c.doc;
        EXPECT_EQ(set.getResultSet(5).isEncodingDeclared(), c.declared) << c.doc;
    }
}

}  // namespace
}  // namespace quba::util::xml
