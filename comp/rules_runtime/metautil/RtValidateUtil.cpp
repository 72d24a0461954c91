/*
 * Checks values against the meta data one at a time, in the order field lookup, index count,
 * format, so the first step that fails decides the exception. The map variant puts a blank check
 * before each entry and stops at the first bad one, leaving later entries unchecked.
 */
#include "metautil/RtValidateUtil.h"

#include "rules_base/RtIdentifierListUtil.h"
#include "rules_base/RtStringUtil.h"
#include "rules_meta/IMetaDatenartVZApp.h"
#include "rules_meta/IMetaFeld.h"
#include "rules_meta/RtMetaFeldUtil.h"

#include <boost/any.hpp>

#include <stdexcept>
#include <vector>

namespace tarvelrules_33_0 {

void validateValue(const IIdentifier& identifier, const IMetaDatenartVZApp& app, const std::string& wert) {
    const IMetaFeld* feld = getMetaFeld(identifier.getName(), app);
    if (feld == nullptr) throw std::runtime_error("Feld " + identifier.getName() + " unbekannt.");
    // The flag must be held as a bool, otherwise any_cast throws boost::bad_any_cast.
    checkIndexCount(identifier, boost::any_cast<bool>(app.getWert("Feldnamen_Eindeutig")));
    feld->getWertParams("Validierung", {boost::any(wert)});
}

void validateValues(const IdentifierWerte& werte, const IMetaDatenartVZApp& app) {
    for (const auto& [identifier, wert] : werte) {
        if (isBlank(wert)) {
            throw std::runtime_error("Fuer das Feld " + identifier->getName() +
                                     " wurde ein ungueltiger Wert uebergeben. "
                                     "Der Leerstring und nur aus Leerzeichen bestehende Werte sind nicht erlaubt.");
        }
        validateValue(*identifier, app, wert);
    }
}

}  // namespace tarvelrules_33_0
