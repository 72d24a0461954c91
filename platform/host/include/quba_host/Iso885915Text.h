// Conversions between ISO-8859-15, the plug-in's 8-bit text, and UTF-8, the encoding of the
// file system's names, the terminal and cairo. Stateless; safe from any thread.
#pragma once

#include <optional>
#include <string>

namespace quba::host {

// ISO-8859-15 bytes as UTF-8; every byte has a character, so this never fails.
std::string iso885915NachUtf8(const std::string& text);

// UTF-8 text as ISO-8859-15 bytes; none when the text is not valid UTF-8 or holds a character
// that ISO-8859-15 lacks.
std::optional<std::string> utf8NachIso885915(const std::string& text);

}  // namespace quba::host
