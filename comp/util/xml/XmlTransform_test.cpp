/*
 * Runs documents through readXmlTransform and compares the error state, the output text and the
 * match ranges that the table collects during the pass. A range is an offset and a length in the
 * output, not in the input. The helper transform covers tables with a single text entry, while
 * RecordingFunction shows which content an entry is handed. Many cases run both with an empty
 * encoding and with a given one, and both ways must give the same output. The last test uses a
 * table alone, without a document.
 */
#include "util/xml/XmlTransform.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "test_support/XmlReaderTestSupport.h"

namespace quba::util::xml {
namespace {

using Ranges = TransformationTable::MatchRanges;

// Remembers every content it is given and answers with a fixed text.
class RecordingFunction : public ITransformationFunction {
public:
    explicit RecordingFunction(std::string text) : text_(std::move(text)) {}
    std::string transform(const std::string& content) override {
        contents.push_back(content);
        return text_;
    }
    // One item per call, in the order of the calls, so it shows both how often and with what the
    // function was asked.
    std::vector<std::string> contents;

private:
    std::string text_;
};

struct Transformed {
    XmlResultSet result;
    std::string output;
    Ranges ranges;
};

// Applies one text entry to the document. An empty encoding leaves the encoding to be found from
// the document, and an empty stop path means reading to the end.
Transformed transform(const std::string& doc, const std::string& xpath, const std::string& text,
                      const std::string& encoding, const std::string& stopXPath = std::string()) {
    TransformationTable table;
    table.addText(xpath, text);
    std::string output;
    XmlResultSet result =
        readXmlTransform(doc.data(), doc.size(), XmlQuery(), table, &output, stopXPath, nullptr, encoding);
    // The entry just added has index 0. Its ranges go into the returned struct because the table
    // ends with this function.
    return Transformed{std::move(result), output, table.getMatchRanges(0)};
}

TEST(XmlTransformTest, NewContentOfSelectedElements) {
    struct Case {
        std::string doc;
        std::string xpath;
        std::string text;
        std::string expected;
        Ranges ranges;
    };
    // The first case shows how ranges count: in the output the first X stands at 6, after
    // "<r><a>", and the second at 18, because "<a/>" was opened into a tag pair. An empty text
    // leaves "<a/>" closed and reports an empty range behind it, at 7, whereas "<a>1</a>" is
    // emptied and reports 6. New text goes in unescaped, so "<b>&amp;</b>" counts 12 bytes. A path
    // without a prefix also selects "p:a", and a path to an attribute changes nothing.
    const Case cases[] = {
        {"<r><a>1</a><b/><a/></r>", "/r/a", "X", "<r><a>X</a><b/><a>X</a></r>", {{6, 1}, {18, 1}}},
        {"<?xml version=\"1.0\"?>\n<!-- c -->\n<r><a>1</a></r>\n<!--e-->",
         "/r/z",
         "X",
         "<?xml version=\"1.0\"?>\n<!-- c -->\n<r><a>1</a></r>\n<!--e-->",
         {}},
        {"<a></a>", "/a", "X", "<a>X</a>", {{3, 1}}},
        {"<a><b>1</b>2</a>", "/a", "X", "<a>X</a>", {{3, 1}}},
        {"<r xmlns:p='u'><p:a k='1'/></r>", "/r/a", "XY", "<r xmlns:p='u'><p:a k='1'>XY</p:a></r>", {{26, 2}}},
        {"<r><a k='v' /></r>", "/r/a", "X", "<r><a k='v' >X</a></r>", {{13, 1}}},
        {"<r><a/><b/></r>", "/r/a", "", "<r><a/><b/></r>", {{7, 0}}},
        {"<r><a>1</a></r>", "/r/a", "", "<r><a></a></r>", {{6, 0}}},
        {"<a>1</a>", "/a", "<b>&amp;</b>", "<a><b>&amp;</b></a>", {{3, 12}}},
        {"<a x='1'>2</a>", "/a/@x", "X", "<a x='1'>2</a>", {}},
        {"<r>\n <!--x--> <a>1<!--y--><![CDATA[<]]></a>\n</r>", "/r/a", "X", "<r>\n <!--x--> <a>X</a>\n</r>", {{17, 1}}},
        {"<r><a>1</a><a>2</a></r>", "/r/a[2]", "X", "<r><a>1</a><a>X</a></r>", {{14, 1}}},
        {"<r><s><a>1</a></s><a/></r>", "//a", "X", "<r><s><a>X</a></s><a>X</a></r>", {{9, 1}, {21, 1}}},
    };
    for (const Case& c : cases) {
        // Read step by step (no expected encoding) and in one call.
        for (const std::string encoding : {"", "ISO-8859-15"}) {
            const Transformed t = transform(c.doc, c.xpath, c.text, encoding);
            EXPECT_FALSE(t.result.hasError()) << c.doc << ": " << t.result.getErrorMessage();
            EXPECT_EQ(t.output, c.expected) << c.doc << " with " << c.xpath << " '" << encoding << "'";
            EXPECT_EQ(t.ranges, c.ranges) << c.doc << " with " << c.xpath << " '" << encoding << "'";
        }
        // The short form must agree with the full call for the same document, path and text.
        EXPECT_EQ(transformXml(c.doc, c.xpath, c.text), c.expected);
    }
}

TEST(XmlTransformTest, FunctionGetsTheRawContent) {
    const std::string doc = "<r><a>&amp;&#65;<b>1</b></a><a/><a></a></r>";
    RecordingFunction function("X");
    TransformationTable table;
    table.addFunction("/r/a", &function);
    // The output is appended to, not cleared, and the ranges count from its beginning: the first X
    // is at 5 + 6 = 11.
    std::string output = "kept:";
    const XmlResultSet result = readXmlTransform(doc.data(), doc.size(), XmlQuery(), table, &output, "", nullptr, "");
    EXPECT_FALSE(result.hasError());
    // References and child tags arrive undecoded. An element without content gives an empty
    // string, whether written "<a/>" or "<a></a>".
    EXPECT_EQ(function.contents, (std::vector<std::string>{"&amp;&#65;<b>1</b>", "", ""}));
    EXPECT_EQ(output, "kept:<r><a>X</a><a>X</a><a>X</a></r>");
    EXPECT_EQ(table.getMatchRanges("/r/a"), (Ranges{{11, 1}, {19, 1}, {27, 1}}));
}

// Inside a selected element nothing else is selected: the outer function gets the inner
// selections as they stand in the input.
TEST(XmlTransformTest, NestedSelectionsLeaveTheInnerOnesToTheOuterFunction) {
    const std::string doc = "<r><a><a>1</a><b><a/></b></a><a>2</a></r>";
    RecordingFunction function("X");
    TransformationTable table;
    table.addFunction("//a", &function);
    table.addText("/r/a/b", "Y");
    std::string output;
    const XmlResultSet result = readXmlTransform(doc.data(), doc.size(), XmlQuery(), table, &output, "", nullptr, "");
    EXPECT_FALSE(result.hasError());
    // The function is called twice, not four times: the inner "<a>1</a>" and "<a/>" arrive only as
    // part of the outer content.
    EXPECT_EQ(function.contents, (std::vector<std::string>{"<a>1</a><b><a/></b>", "2"}));
    EXPECT_EQ(output, "<r><a>X</a><a>X</a></r>");
    // The b element lies inside the selected outer a, so its own entry never matches and Y is not
    // written.
    EXPECT_TRUE(table.getMatchRanges(1).empty());
}

// Every entry that selects an element writes its new content after the earlier entry's.
TEST(XmlTransformTest, SeveralEntriesForOneElement) {
    for (const std::string doc : {"<r><a>1</a></r>", "<r><a/></r>"}) {
        for (const std::string encoding : {"", "ISO-8859-15"}) {
            RecordingFunction second("Y");
            TransformationTable table;
            // The add functions return the index of the new entry, by which its ranges are asked
            // for below.
            EXPECT_EQ(table.addText("/r/a", "X"), 0);
            EXPECT_EQ(table.addFunction("/r/a", &second), 1);
            EXPECT_EQ(table.addText("/r/a", ""), 2);
            std::string output;
            const XmlResultSet result =
                readXmlTransform(doc.data(), doc.size(), XmlQuery(), table, &output, "", nullptr, encoding);
            EXPECT_FALSE(result.hasError());
            EXPECT_EQ(output, "<r><a>XY</a></r>") << doc;
            // Only the first entry gets the old content. The second is handed an empty string even
            // where the element held 1, and it does not see the X written before it.
            EXPECT_EQ(second.contents, std::vector<std::string>{""});
            // The ranges lie side by side: X at 6, Y at 7, and the empty third text at 8 with
            // length 0. An entry that writes nothing still records its match.
            EXPECT_EQ(table.getMatchRanges(0), (Ranges{{6, 1}}));
            EXPECT_EQ(table.getMatchRanges(1), (Ranges{{7, 1}}));
            EXPECT_EQ(table.getMatchRanges(2), (Ranges{{8, 0}}));
        }
    }
}

TEST(XmlTransformTest, EndTagOfAnEmptyElementTakesTheNameFromTheInput) {
    // The name of a, umlaut in UTF-8, and one outside ISO-8859-15; selected by the name the
    // reader knows it by, or by a descendant step.
    const std::string decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    // The path spells the name with the single byte 344 octal, while the document has two UTF-8
    // bytes for it. The new end tag must repeat the document's bytes, or the output would no
    // longer be well-formed.
    EXPECT_EQ(transformXml(decl + "<r><\xC3\xA4 k='1'/></r>", "/r/\344", "X"),
              decl + "<r><\xC3\xA4 k='1'>X</\xC3\xA4></r>");
    // The name's character U+0101 has no ISO-8859-15 byte, so a path in that encoding cannot spell
    // it. The end tag also has to carry the prefix.
    EXPECT_EQ(transformXml(decl + "<r><p:\xC4\x81 xmlns:p='u'/></r>", "/r//", "X"),
              decl + "<r><p:\xC4\x81 xmlns:p='u'>X</p:\xC4\x81></r>");
}

TEST(XmlTransformTest, QueryIsAnsweredInTheSamePass) {
    const std::string doc = "<r><a>1</a><b>2</b><a>3</a></r>";
    TransformationTable table;
    table.addText("/r/a", "X");
    XmlQuery root;
    root.addChild(XmlQuery("/r/a", -1));
    root.addChild(XmlQuery("/r/b", -1));
    std::string output;
    const XmlResultSet result =
        readXmlTransform(doc.data(), doc.size(), root, table, &output, "", nullptr, "ISO-8859-15");
    EXPECT_EQ(output, "<r><a>X</a><b>2</b><a>X</a></r>");
    // The query answers with the values of the input, 1 and 3, not with the X that replaces them
    // in the output.
    EXPECT_EQ(test::rawTexts(result, 0), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(test::rawTexts(result, 1), std::vector<std::string>{"2"});

    // Without an output text the table is not applied.
    const XmlResultSet plain = readXmlTransform(doc.data(), doc.size(), root, table, nullptr, "", nullptr, "");
    EXPECT_EQ(test::rawTexts(plain, 0), (std::vector<std::string>{"1", "3"}));
    // These are still the two ranges of the first pass; the read without an output added none.
    EXPECT_EQ(table.getMatchRanges(0).size(), 2u);
}

TEST(XmlTransformTest, StopCopiesTheRestUnchanged) {
    const std::string doc = "<r><a>1</a><s><a>2</a></s><a>3</a></r>";
    for (const std::string encoding : {"", "ISO-8859-15"}) {
        // The path "//a" would select all three elements, but the stop element s ends the
        // selecting: both the a inside it and the a after it keep their content.
        const Transformed t = transform(doc, "//a", "X", encoding, "/r/s");
        EXPECT_FALSE(t.result.hasError());
        EXPECT_EQ(t.output, "<r><a>X</a><s><a>2</a></s><a>3</a></r>") << encoding;
        EXPECT_EQ(t.ranges, (Ranges{{6, 1}}));
    }
}

TEST(XmlTransformTest, DocumentThatCannotBeReadIsAnError) {
    try {
        (void)transformXml("<r><a>1</a></b>", "/r/a", "X");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        // Searching backwards from position 0 can only match at the start, so this compares the
        // beginning of the message and leaves the column number open.
        EXPECT_EQ(std::string(e.what()).rfind("Fehler beim Transformieren der XML-Daten (XPath: /r/a): "
                                              "Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte ",
                                              0),
                  0u)
            << e.what();
    }
    // The output holds what was written up to the error.
    const Transformed t = transform("<r><a>1</a><a>2</b></r>", "/r/a", "X", "");
    EXPECT_EQ(t.result.getErrorCode(), 3);
    // The second start tag is already written, but its content is not: the new text follows only
    // when the element's end is reached, and the wrong end tag comes first.
    EXPECT_EQ(t.output, "<r><a>X</a><a>");

    std::string output;
    TransformationTable table;
    // The table takes the path unchecked. The index x, which is not a number, is noticed only when
    // the read starts, and then as an exception instead of an error in the result.
    table.addText("/r/a[x]", "X");
    const std::string doc = "<r/>";
    EXPECT_THROW(readXmlTransform(doc.data(), doc.size(), XmlQuery(), table, &output, "", nullptr, ""),
                 boost::bad_lexical_cast);
    // The path fails before the first byte is copied.
    EXPECT_EQ(output, "");
}

// Transform mode copies bytes around the byte "<": a document in which "<" is some other
// byte would be corrupted, so it is refused, judged by its first bytes and its encoding.
TEST(XmlTransformTest, RefusesDocumentsWhereLessThanIsAnotherByte) {
    const auto utf16le = [](const std::string& text) {
        std::string wide;
        // The braces build a string of exactly two bytes, the character and a zero byte, which
        // makes ASCII text into UTF-16.
        for (char c : text) wide += std::string{c, '\0'};
        return wide;
    };
    const auto utf16be = [](const std::string& text) {
        std::string wide;
        for (char c : text) wide += std::string{'\0', c};
        return wide;
    };
    struct Case {
        std::string doc;
        std::string encoding;
    };
    // The cases differ in what gives the encoding away: a byte order mark, the pattern of the
    // first bytes, the name in the XML declaration, or the encoding passed by the caller. The last
    // two documents are plain ASCII and are refused for the passed name alone. Literals with zero
    // bytes need their length of 16, since they would otherwise end at the first zero.
    const Case cases[] = {
        {"\xFF\xFE" + utf16le("<r><a>1</a></r>"), ""},
        {"\xFE\xFF" + utf16be("<r><a>1</a></r>"), ""},
        {utf16le("<?xml version='1.0' encoding='UTF-16'?><r><a>1</a></r>"), ""},
        {utf16be("<?xml version='1.0' encoding='UTF-16'?><r><a>1</a></r>"), ""},
        {std::string("\0\0\0<\0\0\0r\0\0\0/\0\0\0>", 16), ""},
        {std::string("<\0\0\0r\0\0\0/\0\0\0>\0\0\0", 16), ""},
        {"\x4C\x6F\xA7\x94\x93\x40\xA5\x85\x99\xA2\x89\x96\x95\x7E\x7D\xF1\x4B\xF0\x7D\x6F\x6E", ""},
        {"<?xml version='1.0' encoding='IBM037'?><r><a>1</a></r>", ""},
        {"<?xml version='1.0' encoding='ebcdic-cp-us'?><r><a>1</a></r>", ""},
        {"<?xml version='1.0' encoding='UTF-16'?><r><a>1</a></r>", ""},
        {"<?xml version='1.0' encoding='UTF-32'?><r><a>1</a></r>", ""},
        {"<r><a>1</a></r>", "UTF-16"},
        {"<r><a>1</a></r>", "IBM1047"},
    };
    for (const Case& c : cases) {
        const Transformed t = transform(c.doc, "/r/a", "X", c.encoding);
        // Code 1 marks the refusal, apart from the code 3 of a document that breaks off with a
        // wrong end tag.
        EXPECT_EQ(t.result.getErrorCode(), 1) << c.doc;
        EXPECT_EQ(t.result.getErrorMessage(), "Transformation nur fuer Dokumente, in denen '<' das Byte 0x3C ist")
            << c.doc;
        // The refusal comes before any output, so no half-copied document is left behind.
        EXPECT_EQ(t.output, "") << c.doc;
    }
    // 8-bit and UTF-8 documents pass, also behind a UTF-8 byte order mark.
    for (const std::string doc :
         {"<?xml version='1.0' encoding='UTF-8'?><r><a>1</a></r>",
          "<?xml version='1.0' encoding='windows-1252'?><r><a>1</a></r>", "\xEF\xBB\xBF<r><a>1</a></r>"}) {
        const Transformed t = transform(doc, "/r/a", "X", "");
        EXPECT_FALSE(t.result.hasError()) << doc << ": " << t.result.getErrorMessage();
        // Only the last 15 bytes, the length of "<r><a>X</a></r>", are compared, because the
        // declaration or byte order mark in front differs from case to case.
        EXPECT_EQ(t.output.substr(t.output.size() - 15), "<r><a>X</a></r>");
    }
}

TEST(TransformationTableTest, EntriesAndRanges) {
    TransformationTable table;
    RecordingFunction function("F");
    EXPECT_EQ(table.addText("/a", "X"), 0);
    EXPECT_EQ(table.addFunction("/b", &function), 1);
    EXPECT_EQ(table.addText("/a", "Y"), 2);
    // A null function is refused when it is added and takes no index, so the size stays at 3.
    EXPECT_THROW(table.addFunction("/c", nullptr), std::invalid_argument);
    EXPECT_EQ(table.size(), 3u);
    // A text entry is reached through the same function interface and gives its text whatever
    // content it is handed.
    EXPECT_EQ(table.getFunction(0).transform("any"), "X");
    table.addMatchRange(0, {1, 2});
    table.addMatchRange(2, {3, 4});
    EXPECT_EQ(table.getMatchRanges("/a"), (Ranges{{1, 2}}));  // the first entry with it
    EXPECT_EQ(table.getMatchRanges(2), (Ranges{{3, 4}}));
    // Asking for the ranges of an unknown index gives an empty list, whereas adding a range to one
    // throws, as the last check shows.
    EXPECT_TRUE(table.getMatchRanges(3).empty());
    // Entries are found by the path exactly as it was added; "/a/" is not taken for "/a".
    EXPECT_TRUE(table.getMatchRanges("/a/").empty());
    EXPECT_THROW(table.addMatchRange(3, {0, 0}), std::out_of_range);
}

}  // namespace
}  // namespace quba::util::xml
