// Raised by the XPath reader's handler when it cannot go on for a reason of its own (a
// position outside the input); the reader reports it as error code 4. Carries only its
// message.
#pragma once

#include <stdexcept>
#include <string>

namespace quba::util::xml {

class XmlReaderHandlerException : public std::runtime_error {
public:
    explicit XmlReaderHandlerException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace quba::util::xml
