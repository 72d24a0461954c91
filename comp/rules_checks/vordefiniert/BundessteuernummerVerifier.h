// BundessteuernummerVerifier: verifier of the predefined type "Bundessteuernummer": a tax number
// of the federal tax office 9116 ("91160" and eight digits), checked with the host's definition
// data of Land 91 like any tax number (301 for every failure); without definition data every
// value passes.
//
// A process-wide singleton of FeldtypVordefiniertFactory; stateless and safe from any thread. It
// runs the shared check of the SteuernummerVerifier singleton. Converts nothing. Broken host data
// throw std::runtime_error as for "Steuernummer".
#pragma once

#include "rules_checks/IFeldtypVordefiniert.h"

namespace tarvelrules_33_0 {

class BundessteuernummerVerifier : public VerifierOhneKonvertierung {
public:
    BundessteuernummerVerifier() = default;
    ~BundessteuernummerVerifier() override = default;

    int32_t verifiziere(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace tarvelrules_33_0
