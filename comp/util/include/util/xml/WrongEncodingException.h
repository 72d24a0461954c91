// Raised by XmlEncodingHandler when a document declares an encoding other than the
// expected one; carries only its message. Thrown by value, caught by reference.
#pragma once

#include <stdexcept>
#include <string>

namespace quba::util::xml {

class WrongEncodingException : public std::runtime_error {
public:
    explicit WrongEncodingException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace quba::util::xml
