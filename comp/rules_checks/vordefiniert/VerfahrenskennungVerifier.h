// VerfahrenskennungVerifier: verifier of the predefined type "Verfahrenskennung": eleven digits (1201 for another
// length), the first not 0 (1202), the last an ISO 7064 MOD 11,10 check digit (1203).
//
// A process-wide singleton of FeldtypVordefiniertFactory; stateless after construction and safe
// from any thread. Converts nothing.
#pragma once

#include "rules_checks/IFeldtypVordefiniert.h"

namespace tarvelrules_33_0 {

class VerfahrenskennungVerifier : public VerifierOhneKonvertierung {
public:
    VerfahrenskennungVerifier() = default;
    ~VerfahrenskennungVerifier() override = default;

    int32_t verifiziere(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace tarvelrules_33_0
