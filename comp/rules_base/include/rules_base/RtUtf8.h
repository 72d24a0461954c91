// UTF-8 helpers for forms whose texts are UTF-8: code points of 16 bits in sequences of one to
// three bytes. Stateless; safe to call from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace tarvelrules_33_0 {

constexpr uint16_t UTF8_UNGUELTIG = 0xFFFF;
constexpr std::size_t UTF8_KEINE_POSITION = std::numeric_limits<std::size_t>::max();

// Decodes the code point at position and moves position past it. At or beyond the end, position
// becomes UTF8_KEINE_POSITION and the answer is UTF8_UNGUELTIG; at an invalid or truncated
// sequence the answer is UTF8_UNGUELTIG and position stays where it was, so loops must stop or
// skip the byte themselves.
uint16_t utf8Decode(std::size_t& position, const std::string& text);

// Number of code points; the byte length when the text holds an invalid sequence.
std::size_t utf8Length(const std::string& text);

// The code points start to start + count - 1 (counted from 0), re-encoded; a count reaching past
// the end means up to the end. A text that holds an invalid sequence is cut by bytes instead,
// matching utf8Length, so no byte is altered.
std::string utf8Substring(const std::string& text, std::size_t start,
                          std::size_t count = std::numeric_limits<std::size_t>::max());

// Writes the code point in one, two or three bytes.
void utf8Append(std::ostream& out, uint16_t codePoint);
void utf8Append(std::string& out, uint16_t codePoint);

}  // namespace tarvelrules_33_0
