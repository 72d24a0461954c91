// FormatDefinitionJaNein: the format of fields with a true and a false value. The display texts
// may come from the settings "WertWahr" and "WertFalsch"; the true value orders first.
//
// Created once from a generated descriptor; read-only afterwards and safe from several threads.
#pragma once

#include "rules_checks/FormatEigenschaften.h"
#include "rules_checks/IFormatDefinition.h"

#include <string>

namespace tarvelrules_33_0 {

struct FormatVorgabeJaNein;

class FormatDefinitionJaNein : public IFormatDefinition {
public:
    explicit FormatDefinitionJaNein(const FormatVorgabeJaNein& vorgabe);
    ~FormatDefinitionJaNein() override = default;

    int32_t pruefe(const PruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getWert(const std::string& schluessel) const override;
    std::string getDefaultWert(const IMetaDataValidierung& meta,
                               const DarstellungsInformation& darstellung) const override;
    int32_t getTyp() const override { return FORMAT_JA_NEIN; }
    std::string konvertiere(const std::string& text, const KonvertierungsInformation& konv, bool zurDarstellung,
                            IDefdatenSteuernummer* defdaten) const override;
    int32_t vergleiche(const std::string& a, const std::string& b) const override;

private:
    std::string wahrWert_;
    std::string falschWert_;
    FormatEigenschaften eigenschaften_;
};

}  // namespace tarvelrules_33_0
