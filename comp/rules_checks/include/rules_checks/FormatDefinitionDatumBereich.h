// FormatDefinitionDatumBereich: the format of date-range fields: two dates of one date format
// joined by a one-character separator, the end not before the start, optionally the start not
// before 1900, and a mode for ranges that wrap around the turn of the year.
//
// Created once from a generated descriptor; read-only afterwards and safe from several threads.
#pragma once

#include "rules_checks/FormatDefinitionDatum.h"

#include <string>

namespace tarvelrules_33_0 {

struct FormatVorgabeDatumBereich;

class FormatDefinitionDatumBereich : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const FormatVorgabeDatumBereich& vorgabe);
    ~FormatDefinitionDatumBereich() override = default;

    int32_t pruefe(const PruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    int32_t getTyp() const override { return FORMAT_DATUM_BEREICH; }
    std::string konvertiere(const std::string& text, const KonvertierungsInformation& konv, bool zurDarstellung,
                            IDefdatenSteuernummer* defdaten) const override;
    int32_t vergleiche(const std::string& a, const std::string& b) const override;
    const std::string& getFormatPlatzhalter() const override;

    const std::string& getBereichTrenner() const { return bereichTrenner_; }
    int32_t getBereichsModus() const { return bereichsModus_; }

private:
    std::string bereichTrenner_;
    int32_t bereichsModus_;
};

}  // namespace tarvelrules_33_0
