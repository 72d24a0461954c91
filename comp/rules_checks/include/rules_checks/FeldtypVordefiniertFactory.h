// FeldtypVordefiniertFactory: maps the name of a predefined field type to its verifier. Each
// verifier exists once in the process, created on first request under thread-safe one-time
// initialisation and destroyed at unload; the factory itself keeps no state.
//
// The tax-number and VAT-id types ("Steuernummer", "Bundessteuernummer", "UStIdNr",
// "deutscheUStIdNr") have no verifier in this build: asking for them throws, so that no value of
// such a field passes unchecked.
#pragma once

#include "rules_checks/IFeldtypVordefiniert.h"

#include <string>

namespace tarvelrules_33_0 {

class FeldtypVordefiniertFactory {
public:
    // The verifier of the type; the reference stays valid until unload. Throws std::runtime_error
    // "Ungueltiger Vordefinierter Typ" for an unknown name and a runtime error naming the type for
    // a type without verifier in this build.
    static const IFeldtypVordefiniert& getFeldtyp(const std::string& typName);
};

}  // namespace tarvelrules_33_0
