// UngueltigeDarstellungsInformationException: a presentation setting was rejected
// while the date display settings or the conversion settings of a run were built.
// The message names the setting and the reason.
#pragma once

#include <stdexcept>
#include <string>

namespace tarvelrules_33_0 {

class UngueltigeDarstellungsInformationException : public std::runtime_error {
public:
    explicit UngueltigeDarstellungsInformationException(const std::string& meldung) : std::runtime_error(meldung) {}
};

}  // namespace tarvelrules_33_0
