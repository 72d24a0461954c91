/*
 * Searches a borrowed table for a schema by name and, separately, reads the schema version from
 * the host's settings. The two do not meet here: getSchema never asks for the version.
 */
#include "BaseResolverService.h"

#include <utility>

#include "qubaapi/FactoryLookup.h"

namespace quba::qim2 {

namespace iface = plugin2::iface;

namespace {
// The settings key of the schema version, stored scrambled and handed to the host as it is.
const std::string SCHEMA_VERSION_SCHLUESSEL = "ZOUFUDZRURUOUZUFUWZUUZIEIRUPUHUGTGIE";
constexpr int STANDARD_SCHEMA_VERSION = 8;
}  // namespace

BaseResolverService::BaseResolverService(std::unique_ptr<iface::IPluginContext> kontext, const SchemaTableEntry* tabelle,
                                         std::size_t anzahl)
    : BasePluginService(std::move(kontext)), tabelle_(tabelle), anzahl_(anzahl) {}

bool BaseResolverService::getSchema(std::string name, const unsigned char*& data, int& uncompressedSize,
                                    int& compressedSize) const {
    // Set before the search, so a miss reports size 0; data and compressedSize keep the caller's
    // values then and must not be used.
    uncompressedSize = 0;
    for (std::size_t i = 0; i < anzahl_; ++i) {
        if (name == tabelle_[i].name) {
            data = tabelle_[i].daten(uncompressedSize, compressedSize);
            return true;
        }
    }
    return false;
}

int getSchemaVersion(iface::IPluginContext* kontext) {
    const auto factory = iface::factoryById<iface::SettingsFactory>(iface::kFactorySettings);
    iface::ISettings* settings = factory == nullptr ? nullptr : factory(kontext);
    int version = 0;
    // Only a missing settings object or a non-zero return code leads to the default. A stored 0 is
    // returned as 0, not replaced by 8.
    if (settings == nullptr || settings->getInt(SCHEMA_VERSION_SCHLUESSEL, version) != 0) {
        return STANDARD_SCHEMA_VERSION;
    }
    return version;
}

}  // namespace quba::qim2
