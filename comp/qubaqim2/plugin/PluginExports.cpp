// The eight exported entry points of the plug-in library.
#include <cstring>
#include <vector>

#include "IFormularFront.h"
#include "PemoxDataProcessingService.h"
#include "PluginIdentitaet.h"
#include "ProcessingInfoService.h"
#include "Registrierung.h"
#include "SchemaResolverService.h"
#include "SelectListService.h"
#include "druckvorlage/DruckvorlageDaten.h"
#include "qubaapi/PluginEntryPoints.h"
#include "util/StringUtil.h"

#define QUBA_EXPORT extern "C" __attribute__((visibility("default")))

namespace iface = quba::plugin2::iface;
using namespace quba::qim2;

namespace {

// Copies the text with its terminating zero; a null buffer gets nothing.
char* kopiereVersion(char* puffer, const char* version) {
    if (puffer == nullptr) return nullptr;
    std::memcpy(puffer, version, std::strlen(version) + 1);
    return puffer;
}

}  // namespace

QUBA_EXPORT bool quba_plugin2_initialize(iface::IPluginRegistry* registry) {
    registriereDienste(*registry, getValidator());
    return true;
}

QUBA_EXPORT iface::ITarvelDataProcessingService* quba_plugin_get_dataprocessing_service_pemox(
    iface::IPluginContext* kontext) {
    return new quba::pemox::PemoxDataProcessingService(&getValidator(), quba::pemox::DRUCKVORLAGE,
                                                       sizeof(quba::pemox::DRUCKVORLAGE), &eingebauteDruckvorlage(),
                                                       kontext);
}

QUBA_EXPORT iface::IProcessingInfoService* quba_plugin_get_processinginformation_service_pemox(
    iface::IPluginContext* kontext) {
    auto* dienst = new ProcessingInfoService(kontext);
    dienst->setProperty("verfahren", "TarvelAnmeldung");
    dienst->setProperty("datenArt", "Pemox");
    dienst->setProperty("allowNonAuthenticatedTransmission", quba::util::toString(false));
    dienst->setProperty("allowAuthenticatedTransmission", quba::util::toString(true));
    dienst->setProperty("allowPrinting", quba::util::toString(true));
    return dienst;
}

QUBA_EXPORT iface::ISchemaResolverService* quba_plugin_get_schema_resolver_service_pemox(
    iface::IPluginContext* kontext) {
    return new quba::pemox::az2016::SchemaResolverService(kontext);
}

QUBA_EXPORT iface::ISelectListService* quba_plugin_get_selectlistservice_pemox(iface::IPluginContext* kontext) {
    return new SelectListService(getValidator(), kontext);
}

QUBA_EXPORT void quba_plugin_get_types(std::vector<int>& typen) { typen.push_back(iface::kServiceDataProcessing); }

QUBA_EXPORT char* getQubaSharedLibFileversion(char* puffer) { return kopiereVersion(puffer, DATEI_VERSION); }

QUBA_EXPORT char* getQubaSharedLibProductversion(char* puffer) { return kopiereVersion(puffer, PRODUKT_VERSION); }
