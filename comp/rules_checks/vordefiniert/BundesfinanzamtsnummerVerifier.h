// BundesfinanzamtsnummerVerifier: verifier of the predefined type "Bundesfinanzamtsnummer": four digits (201) naming a
// tax office the host's definition data know (202); without definition data every value passes.
//
// A process-wide singleton of FeldtypVordefiniertFactory; stateless after construction and safe
// from any thread. Converts nothing.
#pragma once

#include "rules_checks/IFeldtypVordefiniert.h"

namespace tarvelrules_33_0 {

class BundesfinanzamtsnummerVerifier : public VerifierOhneKonvertierung {
public:
    BundesfinanzamtsnummerVerifier() = default;
    ~BundesfinanzamtsnummerVerifier() override = default;

    int32_t verifiziere(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace tarvelrules_33_0
