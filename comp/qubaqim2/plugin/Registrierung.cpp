/*
 * Announces the plug-in's four services to the host's registry, each with the name of its exported
 * getter and a property map read from the form's front. The versions are set first, then the map
 * is built once and reused for the registrations.
 */
#include "Registrierung.h"

#include "PluginIdentitaet.h"
#include "qubaapi/PluginEntryPoints.h"
#include "util/StringUtil.h"

namespace quba::qim2 {

namespace iface = plugin2::iface;

namespace {

// Adds the property's text unless it is no text or empty; an existing key keeps its value.
void fuegeTextHinzu(Registrierungseigenschaften& eigenschaften, const std::string& schluessel, const boost::any& wert) {
    // The pointer form of any_cast gives null for another type instead of throwing, so an
    // unsuitable property is simply left out.
    const std::string* text = boost::any_cast<std::string>(&wert);
    if (text != nullptr && !text->empty()) eigenschaften.emplace(schluessel, *text);
}

}  // namespace

Registrierungseigenschaften registrierungseigenschaften(const IFormularFront& front) {
    Registrierungseigenschaften eigenschaften;
    fuegeTextHinzu(eigenschaften, "Label-Information", front.getProperty("Version"));
    fuegeTextHinzu(eigenschaften, "Branch-Information", front.getProperty("BranchUrsprung"));
    fuegeTextHinzu(eigenschaften, "Datenart", front.getProperty("Datenart"));
    const boost::any vzBasiert = front.getProperty("VZbasiert");
    // Either the assessment period or the application version is added, never both; if the flag is
    // not a bool, neither is. The pointer refers into the local vzBasiert, which must outlive it.
    if (const bool* basiert = boost::any_cast<bool>(&vzBasiert)) {
        if (*basiert) {
            fuegeTextHinzu(eigenschaften, "Veranlagungszeitraum", front.getProperty("VZ"));
        } else {
            fuegeTextHinzu(eigenschaften, "Version", front.getProperty("AppVersion"));
        }
    }
    eigenschaften.emplace("QIM Runtime-Version", "33_0");
    return eigenschaften;
}

void registriereDienste(iface::IPluginRegistry& registry, const IFormularFront& front) {
    registry.setPluginVersions(PRODUKT_VERSION, DATEI_VERSION, util::getApiVersion());
    Registrierungseigenschaften eigenschaften = registrierungseigenschaften(front);
    registry.registerService(iface::kServiceSelectList, GETTER_AUSWAHLLISTEN, PLUGIN_NAME, eigenschaften);
    registry.registerService(iface::kServiceProcessingInfo, GETTER_VERARBEITUNGSINFO, PLUGIN_NAME, eigenschaften);
    registry.registerService(iface::kServiceSchemaResolver, GETTER_SCHEMA_RESOLVER, PLUGIN_NAME, eigenschaften);
    // Added after the first three registrations, so only the data processing service is registered
    // with this entry; moving the line up would give it to the others too.
    eigenschaften["Druckvorlage-Information"] = getDruckvorlageInformation(eingebauteDruckvorlage());
    registry.registerService(iface::kServiceDataProcessing, GETTER_DATENVERARBEITUNG, PLUGIN_NAME, eigenschaften);
}

}  // namespace quba::qim2
