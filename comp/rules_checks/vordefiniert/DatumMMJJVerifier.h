// DatumMMJJVerifier: verifier of the predefined type "DATUM_MMJJ": month and two-digit year written MM.JJ (401
// otherwise).
//
// A process-wide singleton of FeldtypVordefiniertFactory; stateless after construction and safe
// from any thread. Converts nothing.
#pragma once

#include "rules_checks/IFeldtypVordefiniert.h"

namespace tarvelrules_33_0 {

class DatumMMJJVerifier : public VerifierOhneKonvertierung {
public:
    DatumMMJJVerifier() = default;
    ~DatumMMJJVerifier() override = default;

    int32_t verifiziere(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace tarvelrules_33_0
