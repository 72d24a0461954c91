// DivisionByZero: thrown when the integer part of an invalid number is asked for.
// Carries only its message text; copyable like every standard exception.
#ifndef TARVELRULES_DIVISIONBYZERO_H
#define TARVELRULES_DIVISIONBYZERO_H

#include <stdexcept>
#include <string>

namespace tarvelrules_33_0 {

class DivisionByZero : public std::runtime_error {
public:
    explicit DivisionByZero(const std::string& message) : std::runtime_error(message) {}
};

} // namespace tarvelrules_33_0

#endif
