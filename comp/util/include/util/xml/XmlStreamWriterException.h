// Misuse of an XmlStreamWriter (an attribute with no open tag, an end tag with no open
// element). Thrown by value, caught by reference; carries only its message.
#pragma once

#include <stdexcept>
#include <string>

namespace quba::util::xml {

class XmlStreamWriterException : public std::runtime_error {
public:
    explicit XmlStreamWriterException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace quba::util::xml
