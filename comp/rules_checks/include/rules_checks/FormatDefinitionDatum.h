// FormatDefinitionDatum: the format of date fields: a date format (letters 'd', 'M', 'y'), an
// optional lower bound of the year 1900 and the kind of partial knowledge (parts written as
// zeros). Values are checked and converted in the display form of the run's presentation
// settings; year-less formats take the assessment year of the meta data.
//
// Created once from a generated descriptor; read-only afterwards and safe from several threads.
#pragma once

#include "rules_checks/FormatEigenschaften.h"
#include "rules_checks/IFormatDefinition.h"

#include <string>

namespace tarvelrules_33_0 {

struct FormatVorgabeDatum;

class FormatDefinitionDatum : public IFormatDefinition {
public:
    explicit FormatDefinitionDatum(const FormatVorgabeDatum& vorgabe);
    ~FormatDefinitionDatum() override = default;

    int32_t pruefe(const PruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getWert(const std::string& schluessel) const override;
    std::string getDefaultWert(const IMetaDataValidierung& meta,
                               const DarstellungsInformation& darstellung) const override;
    int32_t getTyp() const override { return FORMAT_DATUM; }
    std::string konvertiere(const std::string& text, const KonvertierungsInformation& konv, bool zurDarstellung,
                            IDefdatenSteuernummer* defdaten) const override;
    int32_t vergleiche(const std::string& a, const std::string& b) const override;

    // The internal date format of one date.
    virtual const std::string& getDatumsformat() const { return format_; }
    // The placeholder of the message texts that takes the readable format.
    virtual const std::string& getFormatPlatzhalter() const;

    int32_t getTeilBekanntArt() const { return teilBekanntArt_; }
    bool isAb1900() const { return ab1900_; }

    // The format as users read it: 'dd.MM.yyyy' and 'd.M.yyyy' read 'TT.MM.JJJJ'.
    static std::string lesbaresFormat(const std::string& format);

protected:
    FormatDefinitionDatum(const char* datumsformat, bool ab1900, int32_t teilBekanntArt);

    // Reports the catalogue text of id with the readable format in the placeholder.
    int32_t meldeMitFormat(const PruefKontext& kontext, const std::string& lesbar, int32_t id,
                           const std::string& errorId) const;

    std::string format_;
    bool ab1900_;
    int32_t teilBekanntArt_;
    FormatEigenschaften eigenschaften_;
};

}  // namespace tarvelrules_33_0
