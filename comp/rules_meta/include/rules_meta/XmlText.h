// Small text helpers of the payload XML: whether a text declares its encoding, and escaping of the
// five XML special characters. Stateless; safe from any thread.
#pragma once

#include <map>
#include <string>

namespace tarvelrules_33_0 {

// The five special characters and their entities; built at load, read-only afterwards.
extern const std::map<char, std::string> XML_ESCAPE_TABELLE;

// True when the text starts with "<?xml" and its declaration (up to the first "?>" at or after
// position 5) contains the word "encoding".
bool hasEncodingDeclaration(const std::string& text);

// The text with every special character replaced by its entity ('&' always becomes "&amp;"), ready
// for an attribute value: TAB, LF and CR become character references, every other byte below 0x20
// (which XML 1.0 cannot carry) becomes '?'.
std::string escapeXml(const std::string& text);

}  // namespace tarvelrules_33_0
