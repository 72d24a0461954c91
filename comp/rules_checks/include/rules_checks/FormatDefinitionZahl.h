// FormatDefinitionZahl: the format of number fields: plain numbers ("Zahl") and amounts with or
// without cents ("GeldBetragMitCent", "GeldBetragOhneCent"). The check runs a fixed sequence of
// tests on the value in display form and reports the first failure with a message that depends
// on the kind; values are ordered exactly as rational numbers.
//
// Created once from a generated descriptor; read-only afterwards and safe from several threads.
// Its patterns come from the process-wide pattern cache, looked up once per separator and
// encoding on the first check that needs them.
#pragma once

#include "rules_base/RationalNumber.h"
#include "rules_checks/FormatEigenschaften.h"
#include "rules_checks/IFormatDefinition.h"

#include <mutex>
#include <optional>
#include <string>

namespace tarvelrules_33_0 {

class Pattern;
struct FormatVorgabeZahl;

class FormatDefinitionZahl : public IFormatDefinition {
public:
    // Failure codes of the check.
    enum Fehlercode : int32_t {
        KEINE_ZAHL = 1,
        ZU_LANG = 2,
        VORZEICHEN_UNERLAUBT = 3,
        MIT_PLUS = 4,
        NULL_UNERLAUBT = 5,
        FUEHRENDE_NULLEN = 6,
        TRENNER_IN_GANZZAHL = 7,
        TRENNER_FEHLT = 8,
        ZU_VIELE_VORKOMMASTELLEN = 9,
        FALSCHE_NACHKOMMASTELLEN = 10,
        NULL_MIT_VORZEICHEN = 11,
        ZU_KURZ = 12,
        ZU_KLEIN = 13,
        ZU_GROSS = 14,
    };

    explicit FormatDefinitionZahl(const FormatVorgabeZahl& vorgabe);
    ~FormatDefinitionZahl() override = default;

    int32_t pruefe(const PruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getWert(const std::string& schluessel) const override;
    std::string getDefaultWert(const IMetaDataValidierung& meta,
                               const DarstellungsInformation& darstellung) const override;
    int32_t getTyp() const override { return FORMAT_ZAHL; }
    std::string konvertiere(const std::string& text, const KonvertierungsInformation& konv, bool zurDarstellung,
                            IDefdatenSteuernummer* defdaten) const override;
    int32_t vergleiche(const std::string& a, const std::string& b) const override;

    // The formal error id of a failure code for this kind of number.
    int32_t fehlerIdFuer(int32_t code) const;
    // The message of a failure code with every placeholder but the field name filled.
    std::string meldungstext(int32_t code, const KonvertierungsInformation& konv, bool dolvTexte,
                             bool encodingUTF8) const;
    const std::string& getArt() const { return art_; }

private:
    enum class Spalte { ZAHL, MIT_CENT, OHNE_CENT };

    int32_t formatFehlerIdZahl() const;
    int32_t melde(const PruefKontext& kontext, int32_t code) const;

    // The compiled patterns of one separator and encoding; null where the kind has none.
    struct Muster {
        const Pattern* plus = nullptr;
        const Pattern* zahl = nullptr;
        const Pattern* nachkomma = nullptr;
        const Pattern* vorkomma = nullptr;
    };
    const Muster& muster(int k, bool utf) const;

    bool vorzeichen_;
    bool nullErlaubt_;
    bool fuehrendeNullen_;
    int32_t vorkommastellen_;
    int32_t minLaengePruefung_;
    int32_t maxLaengePruefung_;
    bool istBetrag_;
    std::string minWertText_;
    std::string maxWertText_;
    std::optional<RationalNumber> minWert_;
    std::optional<RationalNumber> maxWert_;
    std::string art_;
    Spalte spalte_;
    int32_t n_;  // working number of decimals
    int32_t m_;  // working maximum of decimals
    std::string nullen_;
    // Patterns per separator: index 0 for '.', 1 for ','; empty when not built.
    std::string exakt_[2];
    std::string optional_[2];
    std::string bereich_[2];
    std::string vorkommaMuster_;
    mutable std::once_flag musterGeholt_[2][2];
    mutable Muster muster_[2][2];
    FormatEigenschaften eigenschaften_;
};

// Whether a value of the number form (an optional '-', digits, at most one separator, at most
// 15 digits) is zero: it is when no digit is 1 to 9.
bool istNullInZahlform(const std::string& wert);

}  // namespace tarvelrules_33_0
