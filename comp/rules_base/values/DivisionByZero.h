// DivisionByZero: thrown when the integer part of an invalid number is asked for.
// Carries only its message text; copyable like every standard exception.
#pragma once

#include <stdexcept>
#include <string>

namespace tarvelrules_33_0 {

class DivisionByZero : public std::runtime_error {
public:
    explicit DivisionByZero(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tarvelrules_33_0
