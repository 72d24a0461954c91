// StreamLogger: a host logger that writes every message from a minimum level on as one line
// "[level] text" to a stream, and can keep the messages for tests.
//
// Not thread-safe. The stream must outlive the logger.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "qubaapi/IHostLogger.h"

namespace quba::host {

class StreamLogger : public plugin2::iface::IHostLogger {
public:
    // stream may be null: nothing is written.
    StreamLogger(std::ostream* stream, int minLevel) : stream_(stream), minLevel_(minLevel) {}

    void log(int level, const std::string& text) override;

    // Every message, written or not, when keeping is on.
    void setKeep(bool keep) { keep_ = keep; }
    const std::vector<std::pair<int, std::string>>& messages() const { return messages_; }
    void clear() { messages_.clear(); }

private:
    std::ostream* stream_;
    int minLevel_;
    bool keep_ = false;
    std::vector<std::pair<int, std::string>> messages_;
};

}  // namespace quba::host
