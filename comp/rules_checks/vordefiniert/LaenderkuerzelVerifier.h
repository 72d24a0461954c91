// LaenderkuerzelVerifier: verifier of the predefined type "Laenderkuerzel": a country code the host's definition data
// know (801 otherwise); without definition data every value passes.
//
// A process-wide singleton of FeldtypVordefiniertFactory; stateless after construction and safe
// from any thread. Converts nothing.
#pragma once

#include "rules_checks/IFeldtypVordefiniert.h"

namespace tarvelrules_33_0 {

class LaenderkuerzelVerifier : public VerifierOhneKonvertierung {
public:
    LaenderkuerzelVerifier() = default;
    ~LaenderkuerzelVerifier() override = default;

    int32_t verifiziere(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace tarvelrules_33_0
