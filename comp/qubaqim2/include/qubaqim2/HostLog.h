// Logging of the plug-in layer to the host logger (host factory 8). The factory is looked up
// once per process; every message is built completely (classic locale: plain decimal numbers)
// and sent without asking for the level, filtering is the host's. Without a host logger the
// message is dropped. Levels: 0 trace, 1 debug, 2 information, 3 warning, 4 error.
//
// Safe from any thread as far as the host logger is.
#pragma once

#include <locale>
#include <sstream>
#include <string>

#include "qubaapi/IHostLogger.h"

namespace quba::qim2 {

// The host logger, or null when the host offers none. Not owned by the caller.
plugin2::iface::IHostLogger* getLogger();

// Sends one finished message at `level`.
void logge(int level, const std::string& text);

// The parts written one after the other in the classic locale.
template <typename... Teile>
std::string logText(const Teile&... teile) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    (out << ... << teile);
    return out.str();
}

}  // namespace quba::qim2
