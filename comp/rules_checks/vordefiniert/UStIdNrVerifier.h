// UStIdNrVerifier: verifier of the predefined type "UStIdNr": a VAT identification number of an
// EU member state, a two-letter capital prefix followed by letters and digits (901). German
// numbers have nine characters after the prefix (902), all others 5 (903) to 12 (904); the
// national part must pass the rules of the state registered under the prefix (905).
//
// A process-wide singleton of FeldtypVordefiniertFactory; stateless and safe from any thread.
// Uses no definition data; converts nothing.
#pragma once

#include "rules_checks/IFeldtypVordefiniert.h"

namespace tarvelrules_33_0 {

class UStIdNrVerifier : public VerifierOhneKonvertierung {
public:
    UStIdNrVerifier() = default;
    ~UStIdNrVerifier() override = default;

    int32_t verifiziere(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace tarvelrules_33_0
