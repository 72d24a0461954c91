// FormatDefinitionVordefiniert: the format of fields of a predefined type (tax numbers, IBAN,
// BIC, e-mail addresses, ...). Verification and conversion lie in its VordefinierterFeldtyp; an
// e-mail address is also checked for its length.
//
// Created once from a generated descriptor; owns its VordefinierterFeldtyp; read-only afterwards
// and safe from several threads.
#pragma once

#include "rules_checks/FormatEigenschaften.h"
#include "rules_checks/IFormatDefinition.h"
#include "rules_checks/VordefinierterFeldtyp.h"

#include <string>

namespace tarvelrules_33_0 {

struct FormatVorgabeVordefiniert;

class FormatDefinitionVordefiniert : public IFormatDefinition {
public:
    explicit FormatDefinitionVordefiniert(const FormatVorgabeVordefiniert& vorgabe);
    ~FormatDefinitionVordefiniert() override = default;

    int32_t pruefe(const PruefKontext& kontext, const IMetaDataValidierung& meta) const override;
    const boost::any& getWert(const std::string& schluessel) const override;
    std::string getDefaultWert(const IMetaDataValidierung& meta,
                               const DarstellungsInformation& darstellung) const override;
    int32_t getTyp() const override { return FORMAT_VORDEFINIERT; }
    std::string konvertiere(const std::string& text, const KonvertierungsInformation& konv, bool zurDarstellung,
                            IDefdatenSteuernummer* defdaten) const override;
    int32_t vergleiche(const std::string& a, const std::string& b) const override;

    const VordefinierterFeldtyp& getFeldtyp() const { return feldtyp_; }

private:
    int32_t minLaengePruefung_;
    int32_t maxLaengePruefung_;
    VordefinierterFeldtyp feldtyp_;
    FormatEigenschaften eigenschaften_;
};

}  // namespace tarvelrules_33_0
