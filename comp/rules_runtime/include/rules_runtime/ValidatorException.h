// ValidatorException: the exception of the validation run and of the rule context, a
// TarvelRulesException that carries the application, the assessment period and the data kind of
// the form (all three from the meta data view) beside its message. It adds no members.
//
// Copyable; thrown by value.
#pragma once

#include "rules_meta/TarvelRulesException.h"

#include <string>

namespace tarvelrules_33_0 {

class ValidatorException : public TarvelRulesException {
public:
    ValidatorException(const std::string& anwendung, const std::string& zeitraum, const std::string& datenart,
                       const std::string& meldung);
    ValidatorException(const ValidatorException&) = default;
    ValidatorException& operator=(const ValidatorException&) = default;
    ~ValidatorException() override;
};

}  // namespace tarvelrules_33_0
