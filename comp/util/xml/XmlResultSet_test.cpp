#include "util/xml/XmlResultSet.h"

#include <gtest/gtest.h>

#include <optional>

#include "util/xml/XmlQuery.h"

namespace quba::util::xml {
namespace {

// A result set with one column "/v" whose matches are the given texts.
class Values {
public:
    explicit Values(std::initializer_list<std::string> texts) : texts_(texts) {
        XmlResultRow row(1);
        row[0].xpath = std::make_shared<const std::string>("/v");
        for (const std::string& t : texts_) row[0].values.push_back(XmlRange{t.data(), t.size()});
        set_.emplace(XmlResultSet::derived(std::make_shared<const XmlResultRow>(std::move(row)), nullptr, false));
    }
    const XmlResultSet& set() const { return *set_; }

private:
    std::vector<std::string> texts_;
    std::optional<XmlResultSet> set_;
};

std::string decoded(const std::string& raw) { return Values({raw}).set().getValue(0); }

TEST(XmlResultSetTest, DecodesReferences) {
    struct Case {
        const char* raw;
        std::string expected;
    } cases[] = {
        {"", ""},
        {"x &amp; y", "x & y"},
        {"&AMP;&Quot;&apos;&gt;&lt;", "&\"'><"},
        {"&#65;&#x41;", "AA"},
        {"&#x4a;&#x4A;", "JJ"},
        {"&#8364;", "\244"},
        {"&#352;&#353;&#381;&#382;&#338;&#339;&#376;", "\246\250\264\270\274\275\276"},
        {"a&#10;b", "a\nb"},
        {"&#0;", std::string(1, '\0')},
        {"&#255;", "\377"},
    };
    for (const Case& c : cases) EXPECT_EQ(decoded(c.raw), c.expected) << c.raw;
}

// A value is decoded as XML content: a CDATA section gives its text as it stands, a comment or
// a processing instruction gives nothing, a child element's tags stay.
TEST(XmlResultSetTest, DecodesMarkupInsideAValue) {
    struct Case {
        const char* raw;
        const char* expected;
    } cases[] = {
        {"<![CDATA[M\374ller & S\366hne GmbH]]>", "M\374ller & S\366hne GmbH"},
        {"<![CDATA[Text]]>", "Text"},
        {"<![CDATA[]]>", ""},
        {"a &amp; <![CDATA[&amp; <b> &#8211;]]> c&#65;", "a & &amp; <b> &#8211; cA"},
        {"<![CDATA[a]]]]><![CDATA[>b]]>", "a]]>b"},
        {"x<!-- &foo; <b> -->y", "xy"},
        {"x<?pi &foo;?>y", "xy"},
        {"a]]b", "a]]b"},
        {"a]]&gt;b", "a]]>b"},
        {"t<b/>u", "t<b/>u"},
        {"t<b k='&amp;'>&lt;<![CDATA[&]]></b><!---->", "t<b k='&'><&</b>"},
        // A section cut off by the end of the range runs to that end.
        {"x<![CDATA[a&b", "xa&b"},
        {"x<!-- a", "x"},
        {"x<?pi", "x"},
    };
    for (const Case& c : cases) EXPECT_EQ(decoded(c.raw), c.expected) << c.raw;
}

TEST(XmlResultSetTest, RefusesReferencesItCannotDecode) {
    struct Case {
        const char* raw;
        const char* message;
    } cases[] = {
        {"&#164;", "Fehler beim Aufloesen einer XML-Entitaet: Codepoint #164 nicht zulaessig bei "},
        {"&#256;", "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #256 nicht zulaessig bei "},
        {"&#8211;", "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #8211 nicht zulaessig bei "},
        {"&#;", "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei "},
        // Beyond 32 bits the number is named as written instead of wrapping to "A".
        {"&#4294967361;", "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #4294967361 nicht zulaessig bei "},
        // References that do not resolve at all.
        {"a&foo;b", "Fehler beim Aufloesen einer XML-Entitaet: Referenz &foo; nicht zulaessig bei "},
        {"a&amp", "Fehler beim Aufloesen einer XML-Entitaet: Referenz &amp nicht zulaessig bei "},
        {"a&", "Fehler beim Aufloesen einer XML-Entitaet: Referenz & nicht zulaessig bei "},
        {"&#X41;", "Fehler beim Aufloesen einer XML-Entitaet: Referenz &#X41; nicht zulaessig bei "},
        {"&#6a5;", "Fehler beim Aufloesen einer XML-Entitaet: Referenz &#6a5; nicht zulaessig bei "},
    };
    for (const Case& c : cases) {
        try {
            decoded(c.raw);
            ADD_FAILURE() << c.raw << " decoded";
        } catch (const XmlResultSet::ParseException& e) {
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.getXPath(), "/v") << "getValue names its column";
        }
    }
}

TEST(XmlResultSetTest, ValueAccessorsByIndexAndXPath) {
    const Values v({"x", "y&amp;", "z"});
    const XmlResultSet& set = v.set();
    EXPECT_TRUE(set.hasValue(0));
    EXPECT_TRUE(set.hasValue("/v"));
    EXPECT_EQ(set.getValueCount("/v"), 3u);
    EXPECT_EQ(set.getValues("/v"), (std::vector<std::string>{"x", "y&", "z"}));
    ASSERT_EQ(set.getRawValues(0).size(), 3u);
    EXPECT_EQ(std::string(set.getRawValues(0)[1].start, set.getRawValues(0)[1].length), "y&amp;");
    EXPECT_EQ(set.getValue("/v"), "x");

    // Out of range and unknown XPaths give empty answers.
    const char* start = nullptr;
    std::size_t length = 7;
    EXPECT_FALSE(set.getRawValue(1, start, length));
    EXPECT_EQ(length, 7u);
    EXPECT_FALSE(set.hasValue(1));
    EXPECT_FALSE(set.hasValue("/w"));
    EXPECT_EQ(set.getValueCount(5), 0u);
    EXPECT_EQ(set.getValueCount("/w"), 0u);
    EXPECT_EQ(set.getValue(9), "");
    EXPECT_EQ(set.getValue("v"), "");
    EXPECT_TRUE(set.getValues(3).empty());
    EXPECT_FALSE(set.getElementRange(0, 0, start, length));
    EXPECT_TRUE(set.getNamespaceMaps("/w").empty());
}

TEST(XmlResultSetTest, GetValuesPassesTheParseExceptionWithoutXPath) {
    const Values v({"x", "&#8211;"});
    try {
        v.set().getValues(0);
        ADD_FAILURE() << "no exception";
    } catch (const XmlResultSet::ParseException& e) {
        EXPECT_EQ(e.getXPath(), "");
        EXPECT_NE(std::string(e.what()).find("Zeichen #8211"), std::string::npos);
    }
    try {
        v.set().getValue("/v");
    } catch (const XmlResultSet::ParseException&) {
        ADD_FAILURE() << "the first value decodes";
    }
}

TEST(XmlResultSetTest, ColumnsWithoutSubResultsGiveNoResults) {
    const Values v({"x"});
    for (const XmlResultSet& sub : {v.set().getResultSet(0), v.set().getResultSet("/w")}) {
        EXPECT_TRUE(sub.hasError());
        EXPECT_EQ(sub.getErrorCode(), 5);
        EXPECT_EQ(sub.getErrorMessage(), "No results");
    }
    EXPECT_TRUE(v.set().getResultSets(0).empty());
    EXPECT_TRUE(v.set().getResultSets("/w").empty());
}

TEST(XmlResultSetTest, ConstructionForms) {
    const XmlResultSet ok = XmlResultSet::readResult(XmlResultRow(2), "ISO-8859-15", true);
    EXPECT_FALSE(ok.hasError());
    EXPECT_TRUE(ok.isEncodingDeclared());
    EXPECT_EQ(ok.getColumnCount(), 2u);
    const XmlResultSet noTranscoder = XmlResultSet::readResult(XmlResultRow(), "no-such", false);
    EXPECT_EQ(noTranscoder.getErrorCode(), 1);
    EXPECT_EQ(noTranscoder.getErrorMessage(), "Konnte Transcoder fuer \"no-such\" nicht initialisieren");
    const XmlResultSet failed = XmlResultSet::errorOnly(3, "kaputt", true);
    const XmlResultSet copy = failed;
    EXPECT_EQ(copy.getErrorCode(), 3);
    EXPECT_EQ(copy.getErrorMessage(), "kaputt");
    EXPECT_TRUE(copy.isEncodingDeclared());
    EXPECT_EQ(copy.getColumnCount(), 0u);
}

TEST(XmlQueryTest, ChildrenAreCopiedWithTheirIndex) {
    XmlQuery root;
    EXPECT_EQ(root.getXPath(), "/");
    EXPECT_EQ(root.getLimit(), -1);
    XmlQuery child("/a", 3);
    EXPECT_EQ(root.addChild(child), 0);
    EXPECT_EQ(root.add(child), 1);
    child.addChild(XmlQuery("b", -1));
    EXPECT_EQ(root.addChild(XmlQuery("/c", -1)), 2);
    EXPECT_TRUE(root.getChildren()[0].getChildren().empty()) << "added before it changed";
    EXPECT_EQ(root.getChildren()[1].getLimit(), 3);

    const XmlQuery empty = XmlQuery::empty();
    EXPECT_EQ(empty.getXPath(), "");
    EXPECT_EQ(empty.getLimit(), 0);
    const XmlQuery one("/a/b");
    ASSERT_EQ(one.getChildren().size(), 1u);
    EXPECT_EQ(one.getChildren()[0].getXPath(), "/a/b");
    EXPECT_EQ(one.getChildren()[0].getLimit(), -1);
    const XmlQuery wrapped = XmlQuery::rootOf(child);
    EXPECT_EQ(wrapped.getXPath(), "/");
    ASSERT_EQ(wrapped.getChildren().size(), 1u);
    EXPECT_EQ(wrapped.getChildren()[0].getChildren().size(), 1u);
}

}  // namespace
}  // namespace quba::util::xml
