// libFuzzer entry point for the XML stream writer: the input gives the layout, element names
// (mapped onto name characters), attribute values and texts, CDATA sections, comments and
// processing instructions. What must hold: the document written is read back by the XPath
// reader without an error, and every attribute value and text comes back as written, with the
// control bytes XML cannot carry as "?".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>
#include <xercesc/util/PlatformUtils.hpp>

#include "util/xml/XmlReader.h"
#include "util/xml/XmlStreamWriter.h"

using namespace quba::util::xml;

namespace {

// A name of 1 to 12 characters from the bytes: letters first, then letters, digits, ".-_",
// and the ISO-8859-15 letter "\344".
std::string name(FuzzedDataProvider& in) {
    static const std::string first = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_\344";
    static const std::string rest = first + "0123456789.-";
    const std::string bytes = in.ConsumeRandomLengthString(12);
    std::string n(1, first[bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % first.size()]);
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        n += rest[static_cast<unsigned char>(bytes[i]) % rest.size()];
    }
    return n;
}

// The text as it must come back.
std::string written(std::string text) {
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') c = '?';
    }
    return text;
}

struct Expected {
    std::string xpath;
    std::string value;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool initialised = (xercesc::XMLPlatformUtils::Initialize(), true);
    (void)initialised;
    FuzzedDataProvider in(data, size);
    std::string out;
    XmlStreamWriter writer(out, "ISO-8859-15", in.ConsumeBool());
    writer.writeStartDocument();
    if (in.ConsumeBool()) writer.setDefaultNamespace("urn:" + name(in));
    writer.writeStartElement("r");
    if (in.ConsumeBool()) writer.writeProcessingInstruction(name(in), in.ConsumeRandomLengthString(20));

    std::vector<Expected> expected;
    std::map<std::string, int> seen;  // occurrences of each child name
    const int children = in.ConsumeIntegralInRange(0, 8);
    for (int i = 0; i < children; ++i) {
        const std::string n = name(in);
        const std::string path = "/r/" + n + "[" + std::to_string(++seen[n]) + "]";
        const std::string attribute = in.ConsumeRandomLengthString(20);
        const std::string text = in.ConsumeRandomLengthString(40);
        switch (in.ConsumeIntegralInRange(0, 4)) {
            case 0:
                writer.writeStartElement(n);
                writer.writeAttribute("a", attribute);
                writer.writeCharacters(text);
                writer.writeEndElement();
                expected.push_back({path + "/@a", written(attribute)});
                expected.push_back({path, written(text)});
                break;
            case 1:
                writer.writeTextElement(n, text);
                expected.push_back({path, written(text)});
                break;
            case 2:
                writer.writeEmptyElement(n);
                writer.writeAttribute("a", attribute);
                expected.push_back({path + "/@a", written(attribute)});
                expected.push_back({path, ""});
                break;
            case 3:
                // Only to be well-formed: the reader gives such content raw.
                writer.writeStartElement(n);
                writer.writeCData(text);
                writer.writeComment(attribute);
                writer.writeProcessingInstruction(name(in));
                writer.writeEndElement();
                break;
            default:
                writer.writeStartElement(n);
                writer.writeTextElement("t", text);
                writer.writeNonEmptyTextElement("u", attribute);
                writer.writeEndElement();
                expected.push_back({path + "/t[1]", written(text)});
                if (!attribute.empty()) expected.push_back({path + "/u[1]", written(attribute)});
                break;
        }
    }
    writer.writeEndDocument();

    XmlQuery root;
    for (const Expected& e : expected) root.addChild(XmlQuery(e.xpath, 1));
    const XmlResultSet set = readXml(out.data(), out.size(), root, "ISO-8859-15");
    if (set.hasError()) std::abort();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (!set.hasValue(i) || set.getValue(i) != expected[i].value) std::abort();
    }
    return 0;
}
