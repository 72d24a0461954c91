#include "util/xml/XmlStreamWriter.h"

#include <string>

#include <gtest/gtest.h>

namespace quba::util::xml {
namespace {

class XmlStreamWriterTest : public ::testing::Test {
protected:
    std::string out;
    XmlStreamWriter writer{out, "ISO-8859-15", true};
};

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

TEST_F(XmlStreamWriterTest, EscapesTextAndAttributeValues) {
    writer.writeStartElement("a");
    writer.writeAttribute("v", "<&>\"'");
    writer.writeCharacters("<&>\"'\374\244");
    writer.writeEndElement();
    EXPECT_EQ(out, "<a v=\"&lt;&amp;&gt;&quot;'\">&lt;&amp;&gt;\"'\374\244</a>");
}

TEST_F(XmlStreamWriterTest, ControlBytesBecomeQuestionMarks) {
    writer.writeStartElement(std::string("n\001"));
    writer.writeAttribute("v", std::string("a\0b\037", 4));
    writer.writeCharacters("x\by\tz\r\n");
    writer.writeEndElement();
    EXPECT_EQ(out, "<n? v=\"a?b?\">x?y\tz\r\n</n?>");
}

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

TEST_F(XmlStreamWriterTest, ProcessingInstructionDataCannotEndIt) {
    writer.writeProcessingInstruction("t", "a?>b");
    EXPECT_EQ(out, "<?t a?&gt;b?>");
}

TEST_F(XmlStreamWriterTest, ControlByteBeforeGreaterThanCannotEndAnInstruction) {
    writer.writeProcessingInstruction("t", "a\x01>b\x02");
    EXPECT_EQ(out,
              "<?t a?&gt;b?"
              "?>");
}

TEST_F(XmlStreamWriterTest, MisuseThrows) {
    try {
        writer.writeAttribute("k", "v");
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
    EXPECT_EQ(out, "<e/>");
    writer.writeEndDocument();  // nothing open: no effect
    EXPECT_EQ(out, "<e/>");
}

}  // namespace
}  // namespace quba::util::xml
