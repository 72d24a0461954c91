/*
 * Runs the stream writer through short call sequences and compares the whole output string, so a
 * stray line break, tab or escape fails a test. One fixture has layout switched on, the other has
 * it off and maps a default namespace and a prefix. Tests for misuse check the exception and also
 * what had been written before it, since some calls close the pending tag before they throw. One
 * test reads generated comments and CDATA sections back with readXml to see that they are
 * well-formed.
 */
#include "util/xml/XmlStreamWriter.h"

#include <string>

#include <gtest/gtest.h>

#include "util/xml/XmlReader.h"

namespace quba::util::xml {
namespace {

// Layout is on here, so the expected strings contain "\r\n" and one tab per open element.
class XmlStreamWriterTest : public ::testing::Test {
protected:
    // Declared before the writer, which is given this string when it is constructed.
    std::string out;
    XmlStreamWriter writer{out, "ISO-8859-15", true};
};

// Without an argument the version is 1.0. The declaration counts as output, so the root element
// starts on a new line, while the end of the document gets no line break.
TEST_F(XmlStreamWriterTest, TypicalDocumentLayout) {
    writer.setDefaultNamespace("http://example.org/ns");
    writer.writeStartDocument();
    writer.writeStartElement("R");
    writer.writeTextElement("E", "T");
    writer.writeEmptyElement("F");
    writer.writeEndDocument();
    EXPECT_EQ(out,
              "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n"
              "<R xmlns=\"http://example.org/ns\">\r\n"
              "\t<E>T</E>\r\n"
              "\t<F/>\r\n"
              "</R>");
}

// The end tags of a and b stand on their own lines because each had a child; d had none and c only
// text, so theirs follow directly.
TEST_F(XmlStreamWriterTest, ThreeLevelsIndentAndEndTagsLineUp) {
    writer.writeStartElement("a");
    writer.writeStartElement("b");
    writer.writeTextElement("c", "x");
    writer.writeEndElement();
    writer.writeStartElement("d");
    writer.writeEndElement();
    writer.writeEndElement();
    EXPECT_EQ(out, "<a>\r\n\t<b>\r\n\t\t<c>x</c>\r\n\t</b>\r\n\t<d></d>\r\n</a>");
}

// Same calls, no line breaks or tabs. An empty text gives "<b/>", not "<b></b>".
TEST(XmlStreamWriter, LayoutOffWritesOneLine) {
    std::string out;
    XmlStreamWriter writer(out, "ISO-8859-15", false);
    writer.writeStartDocument("1.1");
    writer.writeStartElement("a");
    writer.writeAttribute("k", "v");
    writer.writeTextElement("b", "");
    writer.writeTextElement("c", "t");
    writer.writeEndDocument();
    EXPECT_EQ(out, "<?xml version=\"1.1\" encoding=\"ISO-8859-15\"?><a k=\"v\"><b/><c>t</c></a>");
}

// A double quote is escaped in the attribute but not in the text. Apostrophes and bytes above 0x7F
// pass through unchanged in both.
TEST_F(XmlStreamWriterTest, EscapesTextAndAttributeValues) {
    writer.writeStartElement("a");
    writer.writeAttribute("v", "<&>\"'");
    writer.writeCharacters("<&>\"'\374\244");
    writer.writeEndElement();
    EXPECT_EQ(out, "<a v=\"&lt;&amp;&gt;&quot;'\">&lt;&amp;&gt;\"'\374\244</a>");
}

// The name goes on the stack as given and is cleaned each time it is written, so start and end tag
// agree.
TEST_F(XmlStreamWriterTest, ControlBytesBecomeQuestionMarks) {
    writer.writeStartElement(std::string("n\001"));
    // The length 4 is needed because the literal has a zero byte inside; the value is a, 0x00, b,
    // 0x1F and comes out as "a?b?".
    writer.writeAttribute("v", std::string("a\0b\037", 4));
    // Backspace is replaced, but tab, CR and LF are allowed in XML. The line break before the end
    // tag comes from this text, not from the layout.
    writer.writeCharacters("x\by\tz\r\n");
    writer.writeEndElement();
    EXPECT_EQ(out, "<n? v=\"a?b?\">x?y\tz\r\n</n?>");
}

// The second writer shows that the first element settles the matter: a namespace set after it is
// not declared on b.
TEST_F(XmlStreamWriterTest, DefaultNamespaceOnlyOnTheFirstElement) {
    writer.setDefaultNamespace("u");
    writer.writeStartElement("a");
    writer.writeEmptyElement("b");
    writer.writeEndDocument();
    EXPECT_EQ(out, "<a xmlns=\"u\">\r\n\t<b/>\r\n</a>");

    std::string late;
    XmlStreamWriter lateWriter(late, "ISO-8859-15", false);
    lateWriter.writeStartElement("a");
    lateWriter.setDefaultNamespace("u");
    lateWriter.writeEmptyElement("b");
    lateWriter.writeEndDocument();
    EXPECT_EQ(late, "<a><b/></a>");
}

// If b were on the stack, the single writeEndElement would close b and leave a open.
TEST_F(XmlStreamWriterTest, EmptyElementIsNotOnTheStack) {
    writer.writeStartElement("a");
    writer.writeEmptyElement("b");
    writer.writeEndElement();
    EXPECT_EQ(out, "<a>\r\n\t<b/>\r\n</a>");
}

TEST_F(XmlStreamWriterTest, NonEmptyTextElementSkipsEmptyText) {
    writer.writeStartElement("a");
    writer.writeNonEmptyTextElement("b", "");
    writer.writeAttribute("k", "v");  // the start tag is still open
    writer.writeNonEmptyTextElement("c", "t");
    writer.writeEndDocument();
    EXPECT_EQ(out, "<a k=\"v\">\r\n\t<c>t</c>\r\n</a>");
}

// The "?>" within the data is defused to "?&gt;", so the only real end is the one the writer adds.
TEST_F(XmlStreamWriterTest, ProcessingInstructionDataCannotEndIt) {
    writer.writeProcessingInstruction("t", "a?>b");
    EXPECT_EQ(out, "<?t a?&gt;b?>");
}

// Replacing 0x01 gives "a?>b?", and only then is "?>" searched for; in the other order the end
// mark would slip through.
TEST_F(XmlStreamWriterTest, ControlByteBeforeGreaterThanCannotEndAnInstruction) {
    writer.writeProcessingInstruction("t", "a\x01>b\x02");
    EXPECT_EQ(out,
              "<?t a?&gt;b?"
              "?>");
}

// Checks the messages, and after each exception what the output holds.
TEST_F(XmlStreamWriterTest, MisuseThrows) {
    try {
        writer.writeAttribute("k", "v");
        // Reached only if nothing was thrown; FAIL() leaves the test function at once.
        FAIL() << "no exception";
    } catch (const XmlStreamWriterException& e) {
        EXPECT_STREQ(e.what(), "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
    }
    EXPECT_EQ(out, "");

    writer.writeEmptyElement("e");
    try {
        writer.writeEndElement();
        FAIL() << "no exception";
    } catch (const XmlStreamWriterException& e) {
        EXPECT_STREQ(e.what(), "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    }
    // The failing call had already completed the pending tag with "/>" before it found the stack
    // empty.
    EXPECT_EQ(out, "<e/>");
    writer.writeEndDocument();  // nothing open: no effect
    EXPECT_EQ(out, "<e/>");
}

// Default namespace U, prefix p for V: names and attributes addressed by URI.
class PrefixedWriterTest : public ::testing::Test {
protected:
    // Both members are initialised before this body runs, although they are declared below it.
    PrefixedWriterTest() {
        writer.setDefaultNamespace("U");
        writer.setPrefix("p", "V");
    }
    std::string out;
    XmlStreamWriter writer{out, "ISO-8859-15", false};
};

// Names in V get the prefix and names in U none, attributes included. The declaration comes before
// the attributes because the start tag writes it itself, and w is missing because its text is
// empty.
TEST_F(PrefixedWriterTest, ElementsAndAttributesByUri) {
    writer.writeStartElement("V", "e");
    writer.writeAttribute("V", "k", "1");
    writer.writeAttribute("U", "n", "<");
    writer.writeStartElement("U", "f");
    writer.writeTextElement("V", "t", "x&");
    writer.writeTextElement("V", "u", "");
    writer.writeNonEmptyTextElement("V", "w", "");
    writer.writeEmptyElement("U", "g");
    writer.writeEndDocument();
    EXPECT_EQ(out, "<p:e xmlns=\"U\" p:k=\"1\" n=\"&lt;\"><f><p:t>x&amp;</p:t><p:u/><g/></f></p:e>");
}

// These overloads do no lookup: q is not mapped and is written all the same.
TEST_F(PrefixedWriterTest, ElementsAndAttributesWithPrefix) {
    // Keeps xmlns="U" out of the expected string.
    writer.setDefaultNamespaceWritten(true);
    writer.writeStartElement("q", "e", "ignored");
    writer.writeAttribute("q", "ignored", "k", "v");
    writer.writeStartElement("", "f", "");  // the colon of an empty prefix stays
    writer.writeAttribute("", "", "k", "v");
    writer.writeEmptyElement("q", "ignored", "g");
    // The empty element drops the colon of an empty prefix, unlike the start element and the
    // attribute above.
    writer.writeEmptyElement("", "ignored", "h");
    writer.writeEndDocument();
    EXPECT_EQ(out, "<q:e q:k=\"v\"><:f :k=\"v\"><q:g/><h/></:f></q:e>");
}

TEST_F(PrefixedWriterTest, UnknownNamespaceThrows) {
    // Takes the call as a lambda. FAIL() returns from this helper only, so the checks after it
    // still run.
    const auto expectUnknown = [](const auto& write) {
        try {
            write();
            FAIL() << "no exception";
        } catch (const XmlStreamWriterException& e) {
            EXPECT_STREQ(e.what(), "Namensraum nicht gefunden");
        }
    };
    expectUnknown([&] { (void)writer.getPrefix("W"); });
    expectUnknown([&] { writer.writeStartElement("W", "e"); });
    // The URI is looked up before the start tag is begun, so nothing was written.
    EXPECT_EQ(out, "");
    writer.writeStartElement("a");
    expectUnknown([&] { writer.writeAttribute("W", "k", "v"); });
    // A refused attribute leaves the tag open and otherwise unchanged.
    EXPECT_EQ(out, "<a xmlns=\"U\"");
    expectUnknown([&] { writer.writeEmptyElement("W", "e"); });
    EXPECT_EQ(out, "<a xmlns=\"U\">");  // the open tag was closed first
    writer.setPrefix("", "W");          // an empty prefix counts as none
    expectUnknown([&] { writer.writeTextElement("W", "e", "x"); });
    EXPECT_EQ(out, "<a xmlns=\"U\">");
}

// Declaring a prefix in the output and mapping it for lookups are separate steps; a caller who
// addresses names by URI needs both.
TEST_F(PrefixedWriterTest, NamespaceDeclarationDoesNotMapThePrefix) {
    writer.writeStartElement("a");
    writer.writeNamespace("r", "R");
    // The throw leaves the tag of a open, so its ">" is written by the later, successful start
    // element.
    EXPECT_THROW(writer.writeStartElement("R", "e"), XmlStreamWriterException);
    writer.setPrefix("r", "R");
    writer.writeStartElement("R", "e");
    writer.writeEndDocument();
    EXPECT_EQ(out, "<a xmlns=\"U\" xmlns:r=\"R\"><r:e></r:e></a>");

    std::string none;
    XmlStreamWriter closed(none, "ISO-8859-15", false);
    EXPECT_THROW(closed.writeNamespace("r", "R"), XmlStreamWriterException);
    // Four arguments select the overload that takes a prefix, so the exception is about the
    // missing open tag, not an unknown namespace.
    EXPECT_THROW(closed.writeAttribute("r", "R", "k", "v"), XmlStreamWriterException);
    EXPECT_EQ(none, "");
}

// After the reset b repeats the declaration, which sets the flag again, so c has none. The second
// writer uses the same flag to leave the declaration out altogether.
TEST_F(XmlStreamWriterTest, DefaultNamespaceWrittenAgainOnRequest) {
    writer.setDefaultNamespace("u");
    writer.writeStartElement("a");
    writer.setDefaultNamespaceWritten(false);
    writer.writeStartElement("b");
    writer.writeEmptyElement("c");
    writer.writeEndDocument();
    EXPECT_EQ(out, "<a xmlns=\"u\">\r\n\t<b xmlns=\"u\">\r\n\t\t<c/>\r\n\t</b>\r\n</a>");

    std::string none;
    XmlStreamWriter suppressed(none, "ISO-8859-15", false);
    suppressed.setDefaultNamespace("u");
    suppressed.setDefaultNamespaceWritten(true);
    suppressed.writeEmptyElement("a");
    suppressed.writeEndDocument();
    EXPECT_EQ(none, "<a/>");
}

// CDATA, comments, DOCTYPE and raw text, each written after an open start tag, which they
// close first; none of them breaks the line.
TEST(XmlStreamWriter, OtherMarkup) {
    using Write = void (*)(XmlStreamWriter&);
    // A lambda without captures converts to the function pointer, so the cases fit in a plain
    // array.
    struct Case {
        const char* what;
        Write write;
        // A std::string rather than a C string, because the raw case contains a zero byte.
        std::string expected;
    };
    // In the double split "]]>]]>" is cut into "]]", ">]]" and ">", each in a section of its own.
    // Controls become "?" in all forms except raw output.
    const Case cases[] = {
        {"cdata", [](XmlStreamWriter& w) { w.writeCData("a<&b"); }, "<![CDATA[a<&b]]>"},
        {"cdata split", [](XmlStreamWriter& w) { w.writeCData("a]]>b"); }, "<![CDATA[a]]]]><![CDATA[>b]]>"},
        {"cdata split twice", [](XmlStreamWriter& w) { w.writeCData("]]>]]>"); },
         "<![CDATA[]]]]><![CDATA[>]]]]><![CDATA[>]]>"},
        {"cdata control", [](XmlStreamWriter& w) { w.writeCData("a\001b"); }, "<![CDATA[a?b]]>"},
        {"comment", [](XmlStreamWriter& w) { w.writeComment(" a-b <&> "); }, "<!-- a-b <&> -->"},
        {"comment end", [](XmlStreamWriter& w) { w.writeComment("x-->y"); }, "<!--x- -&gt;y-->"},
        {"comment hyphens", [](XmlStreamWriter& w) { w.writeComment("--a---"); }, "<!--- -a- - - -->"},
        {"comment final hyphen", [](XmlStreamWriter& w) { w.writeComment("a-"); }, "<!--a- -->"},
        {"comment control", [](XmlStreamWriter& w) { w.writeComment("a\002b"); }, "<!--a?b-->"},
        {"doctype", [](XmlStreamWriter& w) { w.writeDTD("r SYSTEM \"r.dtd\""); }, "<!DOCTYPE r SYSTEM \"r.dtd\">"},
        {"doctype control", [](XmlStreamWriter& w) { w.writeDTD("r\003"); }, "<!DOCTYPE r?>"},
        {"raw", [](XmlStreamWriter& w) { w.writeRaw("<x a='&'/>"); }, "<x a='&'/>"},
        {"raw bytes", [](XmlStreamWriter& w) { w.writeRaw("\001<\0>", 4); }, std::string("\001<\0>", 4)},
    };
    for (const Case& c : cases) {
        std::string out;
        // Layout is on so that a line break before any of these forms would show up as a
        // difference.
        XmlStreamWriter writer(out, "ISO-8859-15", true);
        writer.writeStartElement("a");
        c.write(writer);
        // The ">" of the start tag is part of the expectation: the call under test has to write
        // it.
        EXPECT_EQ(out, "<a>" + c.expected) << c.what;
    }
}

// What a comment or CDATA section is given never breaks the document.
TEST(XmlStreamWriter, CommentsAndCDataStayWellFormed) {
    // The texts hold the end marks of both forms, whole or in part, and hyphens at either edge,
    // where escaping is easiest to get wrong.
    for (const std::string text : {"x-->y", "--a---", "a-", "-", "]]>]]>", "a]]", "<!-- -->"}) {
        std::string out;
        XmlStreamWriter writer(out, "ISO-8859-15", false);
        writer.writeStartElement("r");
        writer.writeComment(text);
        writer.writeCData(text);
        writer.writeEndDocument();
        // Only well-formedness is checked; the content read back is not compared.
        const XmlResultSet set = readXml(out.data(), out.size(), XmlQuery("/r"), "ISO-8859-15");
        EXPECT_FALSE(set.hasError()) << out << ": " << set.getErrorMessage();
    }
    // Two hyphens inside a comment are not allowed, so the reader must report an error here;
    // otherwise the loop above would prove nothing.
    std::string broken = "<r><!--a--b--></r>";  // the check above can fail
    EXPECT_TRUE(readXml(broken.data(), broken.size(), XmlQuery("/r"), "ISO-8859-15").hasError());
}

// The instruction starts a new line at the depth of a child but does not count as one for the end
// tag, so "</a>" follows directly.
TEST_F(XmlStreamWriterTest, TargetOnALineOfItsOwn) {
    writer.writeStartElement("a");
    writer.writeProcessingInstruction("t\004");
    writer.writeEndElement();
    EXPECT_EQ(out,
              "<a>\r\n\t<?t?"
              "?></a>");

    std::string first;
    XmlStreamWriter fresh(first, "ISO-8859-15", true);
    fresh.writeRaw("");  // counts as output written
    fresh.writeProcessingInstruction("t");
    // The line break comes without a tab because no element is open.
    EXPECT_EQ(first, "\r\n<?t?>");
}

}  // namespace
}  // namespace quba::util::xml
