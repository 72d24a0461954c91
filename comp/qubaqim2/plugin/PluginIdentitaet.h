// The plug-in's identity: its name, the names of the exported service getters, its versions,
// and the descriptor of the built-in page description. Constants initialised at load.
#pragma once

#include <string>

namespace quba::qim2 {

inline const std::string PLUGIN_NAME = "Pemox_2016";
inline const std::string GETTER_DATENVERARBEITUNG = "quba_plugin_get_dataprocessing_service_pemox";
inline const std::string GETTER_VERARBEITUNGSINFO = "quba_plugin_get_processinginformation_service_pemox";
inline const std::string GETTER_SCHEMA_RESOLVER = "quba_plugin_get_schema_resolver_service_pemox";
inline const std::string GETTER_AUSWAHLLISTEN = "quba_plugin_get_selectlistservice_pemox";
inline constexpr char PRODUKT_VERSION[] = "29, 3, 2, 0";
inline constexpr char DATEI_VERSION[] = "2019, 1, 27, 0";

// Return code of an operation the plug-in does not offer.
inline constexpr int RC_NICHT_UNTERSTUETZT = 610001018;

// The descriptor of a page description.
struct DruckvorlageInformation {
    std::string label;
    std::string datenart;
    std::string veranlagungszeitraum;
    std::string dateiname;
    int unkomprimierteGroesse;
};

// The built-in page description's descriptor.
const DruckvorlageInformation& eingebauteDruckvorlage();

// Template file name, "*" and label: "2016_Pemox.xml*3.1" for the built-in descriptor.
std::string getDruckvorlageInformation(const DruckvorlageInformation& information);

}  // namespace quba::qim2
