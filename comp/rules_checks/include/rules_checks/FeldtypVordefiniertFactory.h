// FeldtypVordefiniertFactory: maps the name of a predefined field type to its verifier. Each
// verifier exists once in the process, created on first request under thread-safe one-time
// initialisation and destroyed at unload; the factory itself keeps no state.
#pragma once

#include "rules_checks/IFeldtypVordefiniert.h"

#include <string>

namespace tarvelrules_33_0 {

class FeldtypVordefiniertFactory {
public:
    // The verifier of the type; the reference stays valid until unload. Throws std::runtime_error
    // "Ungueltiger Vordefinierter Typ" for an unknown name.
    static const IFeldtypVordefiniert& getFeldtyp(const std::string& typName);
};

}  // namespace tarvelrules_33_0
