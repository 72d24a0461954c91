// IHostLogger: the host's logger, created by host factory 8 without argument. The host owns
// it; a plug-in never deletes it. Levels: 0 trace, 1 debug, 2 information, 3 warning, 4 error.
#pragma once

#include <string>

namespace quba::plugin2::iface {

class IHostLogger {
public:
    virtual ~IHostLogger() = default;

    virtual void log(int level, const std::string& text) = 0;
};

}  // namespace quba::plugin2::iface
