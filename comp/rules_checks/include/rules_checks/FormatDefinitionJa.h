// FormatDefinitionJa: the format of check boxes that are either set to their true value or
// absent. The display text of the true value may come from the setting "WertWahr".
//
// Created once from a generated descriptor; read-only afterwards and safe from several threads.
#pragma once

#include "rules_checks/FormatEigenschaften.h"
#include "rules_checks/IFormatDefinition.h"

#include <string>

namespace tarvelrules_33_0 {

struct FormatVorgabeJa;

class FormatDefinitionJa : public IFormatDefinition {
public:
    explicit FormatDefinitionJa(const FormatVorgabeJa& vorgabe);
    ~FormatDefinitionJa() override = default;

    int32_t pruefe(const PruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getWert(const std::string& schluessel) const override;
    std::string getDefaultWert(const IMetaDataValidierung& meta,
                               const DarstellungsInformation& darstellung) const override;
    int32_t getTyp() const override { return FORMAT_JA; }
    std::string konvertiere(const std::string& text, const KonvertierungsInformation& konv, bool zurDarstellung,
                            IDefdatenSteuernummer* defdaten) const override;
    int32_t vergleiche(const std::string& a, const std::string& b) const override;

    const std::string& getWahrWert() const { return wahrWert_; }

private:
    std::string wahrWert_;
    FormatEigenschaften eigenschaften_;
};

// The display text of a yes/no value: the setting's text unless it is "null", else the format's
// own value.
const std::string& darstellungsWert(const std::string& einstellung, const std::string& eigenerWert);

}  // namespace tarvelrules_33_0
