// The offsets of the hardened reader: taken from the parser's line and column in an encoding of
// one byte a character, they are the offsets the parser counts itself in another such encoding.
#include "util/xml/HardenedSaxReader.h"

#include <gtest/gtest.h>

#include <xercesc/sax2/DefaultHandler.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace quba::util::xml {
namespace {

// Records the reader's offset at every content event and at the error, if any.
class OffsetRecorder : public xercesc::DefaultHandler {
public:
    explicit OffsetRecorder(const HardenedSaxReader& reader) : reader_(reader) {}
    void startElement(const XMLCh* const, const XMLCh* const, const XMLCh* const, const xercesc::Attributes&) override {
        offsets.push_back(reader_.currentOffset());
    }
    void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) override {
        offsets.push_back(reader_.currentOffset());
    }
    void processingInstruction(const XMLCh* const, const XMLCh* const) override {
        offsets.push_back(reader_.currentOffset());
    }
    void fatalError(const xercesc::SAXParseException& e) override { throw e; }

    std::vector<std::size_t> offsets;

private:
    const HardenedSaxReader& reader_;
};

// The offsets of a parse of `xml` read in `encoding`; the last one is the error's, when the
// document has an error.
std::vector<std::size_t> offsets(const std::string& xml, const std::string& encoding) {
    HardenedSaxReader reader({.sourceOffsets = true});
    OffsetRecorder recorder(reader);
    reader.setContentHandler(&recorder);
    reader.setErrorHandler(&recorder);
    try {
        reader.parse(*reader.inPlaceSource(xml.data(), xml.size(), encoding));
    } catch (const XmlDocumentError& e) {
        recorder.offsets.push_back(e.getOffset());
    } catch (const xercesc::SAXParseException&) {
        recorder.offsets.push_back(static_cast<std::size_t>(-2));
    }
    return recorder.offsets;
}

TEST(HardenedSaxReaderTest, OffsetsFromLinesAreTheParsersOwn) {
    const std::string decl = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>";
    std::vector<std::string> documents = {
        decl + "<a><b>x</b><c/></a>",
        decl +
            "\n<a x=\"1\">\r\n\t<b>t\344xt \244</b>\r<c/>\n<!-- c\nc -->\n<d\n y='2'\r\n>&amp;&#10;"
            "<![CDATA[\n\r\n]]></d><?pi da\nta?></a>\n",
        decl + "\r\n\r\n<a>\r\r\n\n<b\r\n/>" + std::string(5000, ' ') + "<c>\n" + std::string(20000, 'y') +
            "</c></a>\r\n",
        "<a>\n<b>\r\n</a>",
        "<a>\n  &unbekannt;</a>",
        decl + "\n<a>\n</a>\n<!DOCTYPE a>",
        "<r>" + std::string(70000, '\n') + "<s/></r>",
    };
    // Line ends of every kind, also across the blocks the reader counts them in.
    std::string gemischt = "<r>";
    for (int i = 0; i < 300; ++i)
        gemischt += std::string(i % 5, ' ') + "<e>\r</e>\r\n<f\r/>\n\r" + std::string(i % 3, '\r');
    documents.push_back(gemischt + "</r>");
    for (const std::string& xml : documents) {
        const std::vector<std::size_t> ausZeilen = offsets(xml, "ISO-8859-15");
        // windows-1252 reads each byte as one character too, but the parser counts the bytes.
        EXPECT_EQ(ausZeilen, offsets(xml, "windows-1252")) << xml.substr(0, 200);
        EXPECT_FALSE(ausZeilen.empty());
    }
}

}  // namespace
}  // namespace quba::util::xml
