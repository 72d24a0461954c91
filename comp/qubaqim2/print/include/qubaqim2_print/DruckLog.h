// Logging of the print classes to the host logger (host factory 8), as the rest of the plug-in
// layer logs: each message built completely in the classic locale, dropped without a host
// logger. Levels: 0 trace, 1 debug, 2 information, 3 warning, 4 error.
#pragma once

#include <locale>
#include <sstream>
#include <string>

namespace quba::print2 {

void druckLog(int level, const std::string& text);

template <typename... Teile>
void druckLog(int level, const Teile&... teile) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    (out << ... << teile);
    druckLog(level, out.str());
}

}  // namespace quba::print2
