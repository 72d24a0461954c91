// For the fuzz targets of the readers: whether a document holds a document type declaration in
// its prolog, judged on the bytes of an 8-bit or UTF-8 document or on the low bytes of a UTF-16
// document with a byte order mark. A reader must never read such a document as success.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quba::util::xml::fuzz {

inline bool holdsDoctype(std::string_view input) {
    std::string narrow;
    if (input.size() >= 2 && (input.substr(0, 2) == "\xFF\xFE" || input.substr(0, 2) == "\xFE\xFF")) {
        for (std::size_t i = input[0] == '\xFF' ? 2 : 3; i < input.size(); i += 2) narrow += input[i];
        input = narrow;
    } else if (input.substr(0, 3) == "\xEF\xBB\xBF") {
        input.remove_prefix(3);
    }
    std::size_t pos = 0;
    while (pos < input.size()) {
        const char c = input[pos];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++pos;
        } else if (input.substr(pos, 2) == "<?" || input.substr(pos, 4) == "<!--") {
            const bool instruction = input[pos + 1] == '?';
            const std::size_t end = input.find(instruction ? "?>" : "-->", pos + 2);
            if (end == std::string_view::npos) return false;
            pos = end + (instruction ? 2 : 3);
        } else {
            return input.substr(pos, 9) == "<!DOCTYPE";
        }
    }
    return false;
}

}  // namespace quba::util::xml::fuzz
