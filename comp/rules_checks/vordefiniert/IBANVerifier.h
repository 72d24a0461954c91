// IBANVerifier: verifier of the predefined type "IBAN": the general form (601), a supported country (602), the
// country's structure (603) and the MOD 97-10 check digits (604).
//
// A process-wide singleton of FeldtypVordefiniertFactory; stateless after construction and safe
// from any thread. Converts nothing.
#pragma once

#include "rules_checks/IFeldtypVordefiniert.h"

namespace tarvelrules_33_0 {

class IBANVerifier : public VerifierOhneKonvertierung {
public:
    IBANVerifier() = default;
    ~IBANVerifier() override = default;

    int32_t verifiziere(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace tarvelrules_33_0
