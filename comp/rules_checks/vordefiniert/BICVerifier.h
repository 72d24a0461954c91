// BICVerifier: verifier of the predefined type "BIC": a business identifier code of 8 or 11 characters (101) whose
// country code is one of the supported countries (102).
//
// A process-wide singleton of FeldtypVordefiniertFactory; stateless after construction and safe
// from any thread. Converts nothing.
#pragma once

#include "rules_checks/IFeldtypVordefiniert.h"

namespace tarvelrules_33_0 {

class BICVerifier : public VerifierOhneKonvertierung {
public:
    BICVerifier() = default;
    ~BICVerifier() override = default;

    int32_t verifiziere(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace tarvelrules_33_0
