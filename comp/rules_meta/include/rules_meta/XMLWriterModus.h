// XMLWriterModus: how a payload writer renders values. A plain record handed to
// IXMLWriter::write; the writer only reads it.
#pragma once

#include <cstdint>
#include <string>

namespace tarvelrules_33_0 {

class DarstellungsInformation;

struct XMLWriterModus {
    // Presentation settings, not owned, may be null. When set, each value passes the field's
    // conversion before it is written; when null, values are written as stored.
    const DarstellungsInformation* Darstellung = nullptr;
    // Handed unchanged to the field's conversion.
    int32_t Konvertierungsparameter = 0;
    // Must be empty.
    std::string Vorsatz;
    // Must be true: special characters are always escaped.
    bool ErsetzeXMLSonderzeichen = true;
};

}  // namespace tarvelrules_33_0
