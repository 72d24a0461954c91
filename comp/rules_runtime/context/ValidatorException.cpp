/*
 * Builds a validation exception by handing its four texts to the base class.
 */
#include "rules_runtime/ValidatorException.h"

namespace tarvelrules_33_0 {

// All four are strings, so swapped arguments would still compile.
ValidatorException::ValidatorException(const std::string& anwendung, const std::string& zeitraum,
                                       const std::string& datenart, const std::string& meldung)
    : TarvelRulesException(anwendung, zeitraum, datenart, meldung) {}

ValidatorException::~ValidatorException() = default;

}  // namespace tarvelrules_33_0
