// One text into every selected element (XmlTransform.h).
#include "util/xml/XmlTransform.h"

#include <stdexcept>

namespace quba::util::xml {

// The empty query asks for no values, so the pass only rewrites. A reading error comes back in the
// result and is thrown here with the XPath; the partly written output is then dropped.
std::string transformXml(const char* input, std::size_t length, const std::string& xpath, const std::string& text) {
    TransformationTable table;
    table.addText(xpath, text);
    std::string output;
    const XmlResultSet result =
        readXmlTransform(input, length, XmlQuery(), table, &output, std::string(), nullptr, std::string());
    if (result.hasError()) {
        throw std::runtime_error("Fehler beim Transformieren der XML-Daten (XPath: " + xpath +
                                 "): " + result.getErrorMessage());
    }
    return output;
}

std::string transformXml(const std::string& input, const std::string& xpath, const std::string& text) {
    // Passing the size keeps zero bytes inside the input from cutting it short.
    return transformXml(input.data(), input.size(), xpath, text);
}

}  // namespace quba::util::xml
