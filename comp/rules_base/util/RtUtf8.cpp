#include "rules_base/RtUtf8.h"

namespace tarvelrules_33_0 {

uint16_t utf8Decode(std::size_t& position, const std::string& text) {
    if (position >= text.size()) {
        position = UTF8_KEINE_POSITION;
        return UTF8_UNGUELTIG;
    }
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80) {
        ++position;
        return lead;
    }
    std::size_t folgeBytes;
    uint32_t codePoint;
    if (lead >= 0xC0 && lead <= 0xDF) {
        folgeBytes = 1;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        folgeBytes = 2;
        codePoint = lead & 0x0Fu;
    } else {
        return UTF8_UNGUELTIG;
    }
    if (position + folgeBytes >= text.size()) {
        return UTF8_UNGUELTIG;
    }
    for (std::size_t i = 1; i <= folgeBytes; ++i) {
        const auto folge = static_cast<unsigned char>(text[position + i]);
        if (folge < 0x80 || folge > 0xBF) {
            return UTF8_UNGUELTIG;
        }
        codePoint = (codePoint << 6) | (folge & 0x3Fu);
    }
    position += folgeBytes + 1;
    return static_cast<uint16_t>(codePoint);
}

std::size_t utf8Length(const std::string& text) {
    std::size_t count = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t before = position;
        if (utf8Decode(position, text) == UTF8_UNGUELTIG && position == before) {
            return text.size();
        }
        ++count;
    }
    return count;
}

std::string utf8Substring(const std::string& text, std::size_t start, std::size_t count) {
    if (utf8Length(text) == text.size()) {
        // Plain ASCII, or a text with an invalid sequence: one byte is one character.
        return start >= text.size() ? std::string() : text.substr(start, count);
    }
    const std::size_t ende = count > UTF8_KEINE_POSITION - start ? UTF8_KEINE_POSITION : start + count;
    std::string result;
    std::size_t position = 0;
    for (std::size_t nummer = 0; position < text.size() && nummer < ende; ++nummer) {
        const uint16_t codePoint = utf8Decode(position, text);
        if (nummer >= start) {
            utf8Append(result, codePoint);
        }
    }
    return result;
}

void utf8Append(std::string& out, uint16_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

void utf8Append(std::ostream& out, uint16_t codePoint) {
    std::string bytes;
    utf8Append(bytes, codePoint);
    out << bytes;
}

}  // namespace tarvelrules_33_0
