#include "XmlText.h"

namespace tarvelrules_33_0 {

const std::map<char, std::string> XML_ESCAPE_TABELLE = {
    {'&', "&amp;"}, {'"', "&quot;"}, {'\'', "&apos;"}, {'<', "&lt;"}, {'>', "&gt;"}};

bool hasEncodingDeclaration(const std::string& text) {
    if (text.compare(0, 5, "<?xml") != 0) {
        return false;
    }
    const std::string::size_type ende = text.find("?>", 5);
    if (ende == std::string::npos) {
        return false;
    }
    return text.rfind("encoding", ende) != std::string::npos;
}

std::string escapeXml(const std::string& text) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (char c : text) {
        auto it = XML_ESCAPE_TABELLE.find(c);
        if (it == XML_ESCAPE_TABELLE.end()) {
            ergebnis.push_back(c);
        } else {
            ergebnis += it->second;
        }
    }
    return ergebnis;
}

}  // namespace tarvelrules_33_0
