/*
 * Keeps the properties in a map, with the beta key handled apart from it in both directions, and
 * runs each access inside the exception guard.
 */
#include "ProcessingInfoService.h"

#include <utility>

#include "AusnahmeGrenze.h"

namespace quba::qim2 {

namespace {

const std::string BETA = "isBetaVersion";

}  // namespace

ProcessingInfoService::ProcessingInfoService(std::unique_ptr<plugin2::iface::IPluginContext> kontext)
    : BasePluginService(std::move(kontext)) {}

bool ProcessingInfoService::getProperty(const std::string& key, std::string& value) const {
    return ohneAusnahme("ProcessingInfoService::getProperty()", false, [&] {
        if (key == BETA) {
            value = "false";
            return true;
        }
        const auto it = eigenschaften_.find(key);
        // An unknown key leaves `value` untouched, so callers must look at the result.
        if (it == eigenschaften_.end()) return false;
        value = it->second;
        return true;
    });
}

void ProcessingInfoService::setProperty(const std::string& key, const std::string& value) {
    ohneAusnahme("ProcessingInfoService::setProperty()", [&] {
        // emplace does not overwrite: setting "a" to "1" and then to "2" leaves "1".
        if (key != BETA) eigenschaften_.emplace(key, value);
    });
}

}  // namespace quba::qim2
