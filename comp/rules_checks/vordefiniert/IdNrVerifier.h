// IdNrVerifier: verifier of the predefined type "IDNr": eleven characters (703), all digits (701), exactly one digit of
// the first ten repeated two or three times (702), an ISO 7064 MOD 11,10 check digit (704).
//
// A process-wide singleton of FeldtypVordefiniertFactory; stateless after construction and safe
// from any thread. Converts nothing.
#pragma once

#include "rules_checks/IFeldtypVordefiniert.h"

namespace tarvelrules_33_0 {

class IdNrVerifier : public VerifierOhneKonvertierung {
public:
    IdNrVerifier() = default;
    ~IdNrVerifier() override = default;

    int32_t verifiziere(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace tarvelrules_33_0
