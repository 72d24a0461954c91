// ISO-8859-15 text as UTF-8: for cairo, which draws UTF-8, and for the host program's terminal.
#pragma once

#include <string>

namespace quba::host {

// ISO-8859-15 bytes as UTF-8.
std::string iso885915NachUtf8(const std::string& text);

}  // namespace quba::host
