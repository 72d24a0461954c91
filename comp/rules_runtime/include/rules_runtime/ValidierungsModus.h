// ValidierungsModus: how one validation run checks: the check kind (formal only, rules unless
// formal errors, everything), the rule kind (errors, hints, both), the presentation settings,
// the host's tax-number data and the date the run treats as today.
//
// A value type; copies share the tax-number data, which belong to the caller and must outlive
// every run that uses them (may be null). Not synchronised.
#pragma once

#include "rules_checks/DarstellungsInformation.h"

#include <cstdint>
#include <string>

namespace tarvelrules_33_0 {

class IDefdatenSteuernummer;

class ValidierungsModus {
public:
    // Check kinds.
    static constexpr int32_t NUR_FORMAL = 0;                    // formal phase only
    static constexpr int32_t ABBRUCH_BEI_FORMALEN_FEHLERN = 1;  // rules only without formal errors
    static constexpr int32_t GESAMT = 2;                        // formal phase, then rules
    // Rule kinds.
    static constexpr int32_t FEHLER = 0;   // error rules only
    static constexpr int32_t HINWEIS = 1;  // hint rules only
    static constexpr int32_t ALLE = 2;     // both

    // Check kind 2, rule kind 2, no tax-number data, no presentation settings and today's
    // local date.
    ValidierungsModus();
    ValidierungsModus(const ValidierungsModus&) = default;
    ValidierungsModus& operator=(const ValidierungsModus&) = default;
    virtual ~ValidierungsModus() = default;

    IDefdatenSteuernummer* getSteuernummerDaten() const { return steuernummerDaten_; }
    void setSteuernummerDaten(IDefdatenSteuernummer* daten) { steuernummerDaten_ = daten; }
    const DarstellungsInformation& getDarstellungsInformation() const { return darstellungsInformation_; }
    void setDarstellungsInformation(const DarstellungsInformation& info) { darstellungsInformation_ = info; }
    int32_t getPruefungsart() const { return pruefungsart_; }
    void setPruefungsart(int32_t art) { pruefungsart_ = art; }
    int32_t getRegelart() const { return regelart_; }
    void setRegelart(int32_t art) { regelart_ = art; }
    // Julian day number of the day the run treats as today.
    int32_t getAktuellesDatumFuerTest() const { return aktuellesDatumFuerTest_; }
    void setAktuellesDatumFuerTest(int32_t tag) { aktuellesDatumFuerTest_ = tag; }

    // "nurFormalOhnePflichtFeldPruefung", "gesamtPruefungMitAbbruchBeiFormalenFehlern",
    // "gesamtPruefung"; "" for any other number.
    static const std::string& pruefungsartName(int32_t art);
    // "FEHLER", "HINWEIS", "ALLE"; "" for any other number.
    static const std::string& regelartName(int32_t art);

private:
    IDefdatenSteuernummer* steuernummerDaten_ = nullptr;
    DarstellungsInformation darstellungsInformation_;
    int32_t pruefungsart_ = GESAMT;
    int32_t regelart_ = ALLE;
    int32_t aktuellesDatumFuerTest_;
};

}  // namespace tarvelrules_33_0
