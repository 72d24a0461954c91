// ErgebnisWrapper: an IErgebnis that records every finding in order of arrival and passes it on
// unchanged to the wrapped sink. The test-case record of a run reads the recorded findings.
//
// Ownership: the wrapped sink belongs to the caller and must outlive this object; the records
// are copies. Not thread-safe.
#pragma once

#include "rules_base/IErgebnis.h"
#include "rules_base/RtExternalIdentifier.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {

struct ErgebnisWrapperEintrag {
    std::string regel;
    std::string fehlerId;
    RtExternalIdentifier identifier;
    std::string meldung;
    int32_t kategorie;
    bool istFehler;  // true for addFehler, false for addHinweis
};

class ErgebnisWrapper : public IErgebnis {
public:
    explicit ErgebnisWrapper(IErgebnis& ergebnis);
    ErgebnisWrapper(const ErgebnisWrapper&) = delete;
    ErgebnisWrapper& operator=(const ErgebnisWrapper&) = delete;
    ~ErgebnisWrapper() override = default;

    bool addHinweis(const std::string& regel, const std::string& fehlerId, const IIdentifier& identifier,
                    const std::string& meldung, int32_t kategorie, const IdentifierPtrSet& refFelder,
                    const IdentifierPtrSet& weitereFelder, const IdentifierPtrSet& offeneFelder) override;
    bool addFehler(const std::string& regel, const std::string& fehlerId, const IIdentifier& identifier,
                   const std::string& meldung, int32_t kategorie, const IdentifierPtrSet& refFelder,
                   const IdentifierPtrSet& weitereFelder, const IdentifierPtrSet& offeneFelder) override;
    int32_t getAnzahl(int32_t kategorie) const override;

    const std::vector<ErgebnisWrapperEintrag>& getEintraege() const { return eintraege_; }

private:
    IErgebnis& ergebnis_;
    std::vector<ErgebnisWrapperEintrag> eintraege_;
};

}  // namespace tarvelrules_33_0
