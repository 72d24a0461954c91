// The eight exported entry points of the plug-in library. None lets an exception out: the
// initialisation then answers false, a service getter null, quba_plugin_get_types adds nothing.
// A getter takes the context in every case: the service owns it, or, when the getter answers
// null, the getter has deleted it.
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "AusnahmeGrenze.h"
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

// The service that erzeuge makes, or null when that throws. erzeuge is given the guard of the
// context, which deletes it until a service has taken it over: erzeuge moves it into the
// service's constructor, whose base owns it from then on.
template <typename Schnittstelle, typename Erzeuge>
Schnittstelle* neuerDienst(const char* getter, iface::IPluginContext* kontext, Erzeuge erzeuge) noexcept {
    std::unique_ptr<iface::IPluginContext> ohneDienst(kontext);
    return ohneAusnahme<Schnittstelle*>(getter, nullptr,
                                        [&]() -> Schnittstelle* { return erzeuge(ohneDienst).release(); });
}

// A new service over the guarded context, which it then owns.
template <typename Dienst, typename... Argumente>
std::unique_ptr<Dienst> ueberKontext(std::unique_ptr<iface::IPluginContext>& kontext, Argumente&&... argumente) {
    return std::make_unique<Dienst>(std::forward<Argumente>(argumente)..., std::move(kontext));
}

}  // namespace

QUBA_EXPORT bool quba_plugin2_initialize(iface::IPluginRegistry* registry) {
    if (registry == nullptr) return false;
    return ohneAusnahme("quba_plugin2_initialize", false, [&] {
        registriereDienste(*registry, getValidator());
        return true;
    });
}

QUBA_EXPORT iface::ITarvelDataProcessingService* quba_plugin_get_dataprocessing_service_pemox(
    iface::IPluginContext* kontext) {
    return neuerDienst<iface::ITarvelDataProcessingService>(
        "quba_plugin_get_dataprocessing_service_pemox", kontext, [](std::unique_ptr<iface::IPluginContext>& k) {
            const IFormularFront* front = &getValidator();
            return ueberKontext<quba::pemox::PemoxDataProcessingService>(
                k, front, quba::pemox::DRUCKVORLAGE, static_cast<int>(sizeof(quba::pemox::DRUCKVORLAGE)),
                &eingebauteDruckvorlage());
        });
}

QUBA_EXPORT iface::IProcessingInfoService* quba_plugin_get_processinginformation_service_pemox(
    iface::IPluginContext* kontext) {
    return neuerDienst<iface::IProcessingInfoService>(
        "quba_plugin_get_processinginformation_service_pemox", kontext,
        [](std::unique_ptr<iface::IPluginContext>& k) {
            auto dienst = ueberKontext<ProcessingInfoService>(k);
            dienst->setProperty("verfahren", "TarvelAnmeldung");
            dienst->setProperty("datenArt", "Pemox");
            dienst->setProperty("allowNonAuthenticatedTransmission", quba::util::toString(false));
            dienst->setProperty("allowAuthenticatedTransmission", quba::util::toString(true));
            dienst->setProperty("allowPrinting", quba::util::toString(true));
            return dienst;
        });
}

QUBA_EXPORT iface::ISchemaResolverService* quba_plugin_get_schema_resolver_service_pemox(
    iface::IPluginContext* kontext) {
    return neuerDienst<iface::ISchemaResolverService>(
        "quba_plugin_get_schema_resolver_service_pemox", kontext,
        [](std::unique_ptr<iface::IPluginContext>& k) { return ueberKontext<quba::pemox::az2016::SchemaResolverService>(k); });
}

QUBA_EXPORT iface::ISelectListService* quba_plugin_get_selectlistservice_pemox(iface::IPluginContext* kontext) {
    return neuerDienst<iface::ISelectListService>(
        "quba_plugin_get_selectlistservice_pemox", kontext, [](std::unique_ptr<iface::IPluginContext>& k) {
            const IFormularFront& front = getValidator();
            // Builds the meta data now, so that the service's constructor only reads it.
            front.getMeta();
            return ueberKontext<SelectListService>(k, front);
        });
}

QUBA_EXPORT void quba_plugin_get_types(std::vector<int>& typen) {
    ohneAusnahme("quba_plugin_get_types", [&] { typen.push_back(iface::kServiceDataProcessing); });
}

QUBA_EXPORT char* getQubaSharedLibFileversion(char* puffer) { return kopiereVersion(puffer, DATEI_VERSION); }

QUBA_EXPORT char* getQubaSharedLibProductversion(char* puffer) { return kopiereVersion(puffer, PRODUKT_VERSION); }
