/*
 * Adds application, period and data kind to a runtime error. Only the message goes to the base
 * class, so toString and what give the same text without that context.
 */
#include "rules_meta/TarvelRulesException.h"

namespace tarvelrules_33_0 {

TarvelRulesException::TarvelRulesException(const std::string& anwendung, const std::string& zeitraum,
                                           const std::string& datenart, const std::string& meldung)
    : std::runtime_error(meldung), anwendung_(anwendung), zeitraum_(zeitraum), datenart_(datenart) {}

TarvelRulesException::~TarvelRulesException() = default;

std::string TarvelRulesException::toString() const { return what(); }

}  // namespace tarvelrules_33_0
