/*
 * Passes finished log texts on to the host's logger.
 */
#include "qubaqim2_print/DruckLog.h"

#include "qubaapi/FactoryLookup.h"

namespace quba::print2 {

void druckLog(int level, const std::string& text) {
    namespace iface = plugin2::iface;
    // Looked up once, on the first call, and kept even when null; the logger itself is fetched
    // anew for each message.
    static const auto fabrik = iface::factoryById<iface::LoggerFactory>(iface::kFactoryLogger);
    if (iface::IHostLogger* logger = fabrik == nullptr ? nullptr : fabrik()) logger->log(level, text);
}

}  // namespace quba::print2
