/*
 * Lookups that turn a missing definition, a property of another type or an absent table entry into
 * an empty result, so callers need no checks of their own. Only zurDarstellung takes the format by
 * reference and therefore needs an existing one.
 */
#include "state/RtFormatZugriff.h"

#include "rules_checks/FormatDefinitionString.h"
#include "rules_checks/IFormatDefinition.h"

#include <boost/any.hpp>

namespace tarvelrules_33_0 {

std::string feldtypVon(const IFormatDefinition* format) {
    if (format == nullptr) return std::string();
    // The pointer form of any_cast returns null on a type mismatch instead of throwing.
    const auto* typ = boost::any_cast<std::string>(&format->getWert("Feldtyp"));
    return typ == nullptr ? std::string() : *typ;
}

std::vector<std::string> enumerationWerteVon(const IFormatDefinition* format) {
    if (format == nullptr) return {};
    const auto* werte = boost::any_cast<std::vector<std::string>>(&format->getWert("EnumerationWerte"));
    return werte == nullptr ? std::vector<std::string>() : *werte;
}

std::string attributWert(const IFormatDefinition* format, const std::string& wert, const std::string& attribut) {
    // A dynamic_cast of a null pointer gives null, so this one test covers both no format and a
    // format of another kind.
    const auto* string = dynamic_cast<const FormatDefinitionString*>(format);
    if (string == nullptr) return std::string();
    const auto& kategorien = string->getKategorieWerte(wert);
    const auto gefunden = kategorien.find(attribut);
    return gefunden == kategorien.end() ? std::string() : gefunden->second;
}

std::string zurDarstellung(const IFormatDefinition& format, const std::string& wert,
                           const KonvertierungsInformation& konvInfo, IDefdatenSteuernummer* defdaten) {
    return format.konvertiere(wert, konvInfo, true, defdaten);
}

}  // namespace tarvelrules_33_0
