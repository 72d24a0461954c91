// DolvErgebnisImpl: the result sink of the checks the meta data runs for the sibling interface.
// It passes every report on to an inner sink, except those with the error id "testIDNummer"
// (compared exactly, letter case included), which it drops.
//
// Lives on the stack of one call; does not own the inner sink, which must outlive it. Not
// thread-safe; throws nothing of its own.
#pragma once

#include "rules_base/IErgebnis.h"

namespace tarvelrules_33_0 {

class DolvErgebnisImpl : public IErgebnis {
public:
    explicit DolvErgebnisImpl(IErgebnis& inner) : inner_(&inner) {}
    DolvErgebnisImpl(const DolvErgebnisImpl&) = delete;
    DolvErgebnisImpl& operator=(const DolvErgebnisImpl&) = delete;
    ~DolvErgebnisImpl() override { inner_ = nullptr; }

    bool addHinweis(const std::string& regel, const std::string& fehlerId, const IIdentifier& identifier,
                    const std::string& meldung, int32_t kategorie, const IdentifierPtrSet& refFelder,
                    const IdentifierPtrSet& weitereFelder, const IdentifierPtrSet& offeneFelder) override;
    bool addFehler(const std::string& regel, const std::string& fehlerId, const IIdentifier& identifier,
                   const std::string& meldung, int32_t kategorie, const IdentifierPtrSet& refFelder,
                   const IdentifierPtrSet& weitereFelder, const IdentifierPtrSet& offeneFelder) override;
    // The inner sink's count.
    int32_t getAnzahl(int32_t kategorie) const override { return inner_->getAnzahl(kategorie); }

private:
    IErgebnis* inner_;
};

}  // namespace tarvelrules_33_0
