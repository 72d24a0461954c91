/*
 * Records log messages in memory, on a stream, both or neither.
 */
#include "quba_host/StreamLogger.h"

namespace quba::host {

void StreamLogger::log(int level, const std::string& text) {
    // Kept regardless of minLevel_, which filters only the stream.
    if (keep_) messages_.emplace_back(level, text);
    if (stream_ != nullptr && level >= minLevel_) *stream_ << '[' << level << "] " << text << '\n';
}

}  // namespace quba::host
