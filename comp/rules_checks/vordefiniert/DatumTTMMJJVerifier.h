// DatumTTMMJJVerifier: verifier of the predefined type "DATUM_TTMMJJ": a calendar date written TT.MM.JJ, 29 February
// only in years divisible by 4 (401 otherwise).
//
// A process-wide singleton of FeldtypVordefiniertFactory; stateless after construction and safe
// from any thread. Converts nothing.
#pragma once

#include "rules_checks/IFeldtypVordefiniert.h"

namespace tarvelrules_33_0 {

class DatumTTMMJJVerifier : public VerifierOhneKonvertierung {
public:
    DatumTTMMJJVerifier() = default;
    ~DatumTTMMJJVerifier() override = default;

    int32_t verifiziere(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace tarvelrules_33_0
