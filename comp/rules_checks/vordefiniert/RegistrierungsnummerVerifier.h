// RegistrierungsnummerVerifier: verifier of the predefined type "Registrierungsnummer": eleven
// characters (1301), "EU" and nine digits (1302), a known three-digit country code (1303) and a
// weighted check digit (1304).
//
// A process-wide singleton of FeldtypVordefiniertFactory; its country-code set is filled by the
// constructor and only read afterwards, so it is safe from any thread. Converts nothing.
#pragma once

#include "rules_checks/IFeldtypVordefiniert.h"

#include <set>
#include <string>

namespace tarvelrules_33_0 {

class RegistrierungsnummerVerifier : public VerifierOhneKonvertierung {
public:
    RegistrierungsnummerVerifier();
    ~RegistrierungsnummerVerifier() override = default;

    int32_t verifiziere(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;

    // The accepted country codes as three-digit texts ("004", "008", ...).
    const std::set<std::string>& getLaendercodes() const { return laendercodes_; }

private:
    std::set<std::string> laendercodes_;
};

}  // namespace tarvelrules_33_0
