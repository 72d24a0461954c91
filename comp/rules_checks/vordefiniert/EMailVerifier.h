// EMailVerifier: verifier of the predefined type "EMail": a local part, an at sign, a domain and a top-level part of 2
// to 13 letters (501 otherwise).
//
// A process-wide singleton of FeldtypVordefiniertFactory; stateless after construction and safe
// from any thread. Converts nothing.
#pragma once

#include "rules_checks/IFeldtypVordefiniert.h"

namespace tarvelrules_33_0 {

class EMailVerifier : public VerifierOhneKonvertierung {
public:
    EMailVerifier() = default;
    ~EMailVerifier() override = default;

    int32_t verifiziere(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace tarvelrules_33_0
