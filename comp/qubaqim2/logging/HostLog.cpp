/*
 * Finds the host's logger factory once per process, keeping even a null result, but asks it for
 * the logger on every call; without a logger, logge drops the text.
 */
#include "qubaqim2/HostLog.h"

#include "qubaapi/FactoryLookup.h"

namespace quba::qim2 {

namespace iface = plugin2::iface;

iface::IHostLogger* getLogger() {
    static const iface::LoggerFactory factory = iface::factoryById<iface::LoggerFactory>(iface::kFactoryLogger);
    return factory == nullptr ? nullptr : factory();
}

void logge(int level, const std::string& text) {
    if (iface::IHostLogger* logger = getLogger()) logger->log(level, text);
}

}  // namespace quba::qim2
