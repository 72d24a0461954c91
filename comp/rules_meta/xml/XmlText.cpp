#include "rules_meta/XmlText.h"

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
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20) {
            // XML 1.0 cannot carry the other control bytes at all; TAB, LF and CR are written as
            // references so that an attribute value keeps them instead of turning them into blanks.
            if (c == '\t') {
                ergebnis += "&#9;";
            } else if (c == '\n') {
                ergebnis += "&#10;";
            } else if (c == '\r') {
                ergebnis += "&#13;";
            } else {
                ergebnis.push_back('?');
            }
            continue;
        }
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
