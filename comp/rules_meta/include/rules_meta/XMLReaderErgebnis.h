// XMLReaderErgebnis: where a payload reader puts what it reads. The reader fills what the
// pointers reach and owns none of it; the caller keeps every target alive for the read.
#pragma once

#include <map>
#include <string>

#include "rules_base/IDaten.h"
#include "rules_base/ISteuerungsInformation.h"

namespace tarvelrules_33_0 {

struct XMLReaderErgebnis {
    // Receives the payload's data kind and version. Required by the K-XML reader.
    ISteuerungsInformation* SteuerungsInformation = nullptr;
    // Receives one value per field instance. Required.
    IDaten* Daten = nullptr;
    // Receives the name and value pairs of the payload's Zusatzdaten; a name already present
    // keeps its first value. May be null, then such pairs are dropped.
    std::map<std::string, std::string>* Zusatzdaten = nullptr;
    // When set, receives each element's "alias" attribute under the element's identifier.
    IDaten* AliasDaten = nullptr;
};

}  // namespace tarvelrules_33_0
