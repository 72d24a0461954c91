// IUstIdNrValidator: the check rules of one member state for the national part of a VAT
// identification number (the text after the two-letter country prefix).
//
// Validators are owned by UstIdNrValidatorRegistry, exist once in the process and are read-only:
// safe from any thread. isValid never throws; a value that cannot be read is simply invalid.
#pragma once

#include <string>

namespace tarvelrules_33_0 {

class IUstIdNrValidator {
public:
    virtual ~IUstIdNrValidator() = default;

    // True when the national part is well formed and its check characters are right.
    virtual bool isValid(const std::string& nationalerTeil) const = 0;
    // The registry key of the state, e.g. "AT" or "EL".
    virtual std::string getLaenderkennung() const = 0;
};

}  // namespace tarvelrules_33_0
