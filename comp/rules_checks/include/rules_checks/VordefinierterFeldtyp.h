// VordefinierterFeldtyp: one predefined field type inside its format definition. It runs the
// type's verifier on a value (converting tax numbers first when the settings ask for it), marks
// identification numbers beginning with 0 as test numbers, converts values of the tax-number
// types, and knows the catalogue error key of the type.
//
// Owned by its FormatDefinitionVordefiniert; read-only after construction and safe from several
// threads. The verifier is taken from FeldtypVordefiniertFactory when needed.
#pragma once

#include "rules_checks/IFeldtypVordefiniert.h"
#include "rules_checks/VordefiniertPruefErgebnis.h"

#include <map>
#include <set>
#include <string>

namespace tarvelrules_33_0 {

class KonvertierungsInformation;
struct PruefKontext;

class VordefinierterFeldtyp {
public:
    explicit VordefinierterFeldtyp(std::string typName);
    VordefinierterFeldtyp(const VordefinierterFeldtyp&) = delete;
    VordefinierterFeldtyp& operator=(const VordefinierterFeldtyp&) = delete;

    const std::string& getTypName() const { return typName_; }

    // (value, message): an empty value is not converted; only the tax-number types convert, and
    // only with the setting "KonvertiereSteuernummer".
    KonvertierungsErgebnis konvertiere(const std::string& wert, const KonvertierungsInformation& konv, bool zurueck,
                                       IDefdatenSteuernummer* defdaten) const;

    // The catalogue key of the type's errors; throws std::runtime_error
    // "FeldtypName nicht unterstuetzt!" for a name without one.
    const std::string& getFehlerSchluessel() const;

    // Checks the context's value; reports what the check itself decides (conversion failures,
    // test identification numbers). Throws for an unknown type name.
    VordefiniertPruefErgebnis pruefe(const PruefKontext& kontext) const;

    // The verifier's answer for the context's value.
    VordefiniertPruefErgebnis verifiziere(const PruefKontext& kontext) const;

private:
    bool istSteuernummerTyp() const;

    std::string typName_;
    std::map<std::string, std::string> fehlerSchluessel_;
    std::set<std::string> finanzamtTypen_;
};

}  // namespace tarvelrules_33_0
