// DeutscheUStIdNrVerifier: verifier of the predefined type "deutscheUStIdNr": the nine digits of a
// German VAT identification number without its prefix: nine characters (1101), digits not
// beginning with 0 (1102) and a right check digit (1103).
//
// A process-wide singleton of FeldtypVordefiniertFactory; stateless and safe from any thread.
// Uses no definition data; converts nothing.
#pragma once

#include "rules_checks/IFeldtypVordefiniert.h"

namespace tarvelrules_33_0 {

class DeutscheUStIdNrVerifier : public VerifierOhneKonvertierung {
public:
    DeutscheUStIdNrVerifier() = default;
    ~DeutscheUStIdNrVerifier() override = default;

    int32_t verifiziere(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace tarvelrules_33_0
