// FormalUngueltigException: a value that the field's format rejects when it is converted.
// Carries only its message; copyable, thrown by value.
#pragma once

#include <stdexcept>
#include <string>

namespace tarvelrules_33_0 {

class FormalUngueltigException : public std::runtime_error {
public:
    explicit FormalUngueltigException(const std::string& meldung) : std::runtime_error(meldung) {}
};

}  // namespace tarvelrules_33_0
