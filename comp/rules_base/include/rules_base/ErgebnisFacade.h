// ErgebnisFacade: in-memory IErgebnis that collects every report as an ErgebnisEintrag, in the
// order of arrival, for the code that created it.
//
// Ownership: owns its entries (copies of the reported texts and identifier); the field sets of
// a report are not kept. Not thread-safe.
#pragma once

#include "rules_base/IErgebnis.h"
#include "rules_base/RtInternalIdentifier.h"

#include <vector>

namespace tarvelrules_33_0 {

struct ErgebnisEintrag {
    static constexpr int32_t FEHLER = 0;
    static constexpr int32_t HINWEIS = 1;

    std::string fehlerId;
    int32_t art;  // FEHLER or HINWEIS
    std::string regel;
    std::string meldung;
    RtInternalIdentifier identifier;
    int32_t kategorie;
};

class ErgebnisFacade : public IErgebnis {
public:
    ErgebnisFacade() = default;
    ErgebnisFacade(const ErgebnisFacade&) = delete;
    ErgebnisFacade& operator=(const ErgebnisFacade&) = delete;
    ~ErgebnisFacade() override = default;

    bool addHinweis(const std::string& regel, const std::string& fehlerId, const IIdentifier& identifier,
                    const std::string& meldung, int32_t kategorie, const IdentifierPtrSet& refFelder,
                    const IdentifierPtrSet& weitereFelder, const IdentifierPtrSet& offeneFelder) override;
    bool addFehler(const std::string& regel, const std::string& fehlerId, const IIdentifier& identifier,
                   const std::string& meldung, int32_t kategorie, const IdentifierPtrSet& refFelder,
                   const IdentifierPtrSet& weitereFelder, const IdentifierPtrSet& offeneFelder) override;
    int32_t getAnzahl(int32_t kategorie) const override;
    // Number of entries, errors and hints alike, of the kategorie; the text is not consulted.
    virtual int32_t getAnzahl(const std::string& text, int32_t kategorie) const;

    const std::vector<ErgebnisEintrag>& getEintraege() const { return eintraege_; }

private:
    void add(int32_t art, const std::string& regel, const std::string& fehlerId, const IIdentifier& identifier,
             const std::string& meldung, int32_t kategorie);

    std::vector<ErgebnisEintrag> eintraege_;
};

}  // namespace tarvelrules_33_0
