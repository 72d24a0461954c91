/*
 * Fills in the recipient of a request, draws short identifiers and maps the host's schema version
 * to a namespace. With no version set, the default 8 leads to "Nicht unterstuetzt".
 */
#include "DatenartUndSchema.h"

#include <utility>

#include "BaseResolverService.h"
#include "schema/SchemaDaten.h"
#include "qubaqim2/ReturnCodes.h"
#include "util/Random.h"
#include "util/StringUtil.h"

namespace quba::qim2 {

namespace iface = plugin2::iface;

int setzeEmpfaenger(iface::IProcessingRequest* request, std::string empfaenger, std::string empfaengerId,
                    iface::IDefdaten* defdaten) {
    iface::IControlData* steuerung = request == nullptr ? nullptr : request->getControlData();
    if (steuerung == nullptr) return RC_INTERN;
    if (empfaengerId == "F") {
        // A text of fewer than two characters is taken whole.
        const int land = util::toIntOrDefault(empfaenger.substr(0, 2), 0);
        std::string name;
        if (defdaten != nullptr) defdaten->getBundeslandName(name, land);
        // Returns before either setter runs, so a failure changes nothing. This also holds for
        // "LStBDueYOT", although its recipient would not use the name.
        if (name.empty()) return RC_LAND_NAME_LEER;
        empfaenger = std::move(name);
    }
    steuerung->setEmpfaenger(steuerung->getDatenart() == "LStBDueYOT" ? std::string("OP") : empfaenger);
    steuerung->setEmpfaengerTyp("L");
    return 0;
}

std::string createRandomId(const std::set<std::string>& excluded) {
    // Built anew on each call, so no generator is shared between threads.
    util::Random zufall;
    return zufall.nextString(3, excluded);
}

const char* schemaNamespaceForVersion(int version) {
    return version == 11 ? pemox::az2016::SCHEMA_NAMESPACE : "Nicht unterstuetzt";
}

const char* getSchemaNamespace(iface::IPluginContext* kontext) {
    return schemaNamespaceForVersion(getSchemaVersion(kontext));
}

}  // namespace quba::qim2
