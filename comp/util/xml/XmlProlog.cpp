// Prolog scan (XmlProlog.h).
#include "xml/XmlProlog.h"

#include <cstring>
#include <string_view>

namespace quba::util::xml {

// Each turn skips one blank, processing instruction or comment. With a 21-byte XML declaration
// directly followed by the DOCTYPE, the first turn moves pos to 21 and the second returns 21.
std::size_t findDoctype(const char* input, std::size_t length) {
  const std::string_view text(input, length);
  std::size_t pos = 0;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;  // UTF-8 byte order mark
  while (pos < text.size()) {
    const char c = text[pos];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++pos;
    } else if (text.substr(pos, 2) == "<?") {
      // The search starts behind the opening characters, so they cannot serve as part of the end.
      const std::size_t end = text.find("?>", pos + 2);
      if (end == std::string_view::npos) return length;
      pos = end + 2;
    } else if (text.substr(pos, 4) == "<!--") {
      const std::size_t end = text.find("-->", pos + 4);
      if (end == std::string_view::npos) return length;
      pos = end + 3;
    } else if (text.substr(pos, 9) == "<!DOCTYPE") {
      return pos;
    } else {
      // The root element, or anything else unexpected, ends the prolog.
      return length;
    }
  }
  return length;
}

}  // namespace quba::util::xml
