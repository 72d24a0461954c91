/*
 * Keeps its own record of each finding and passes the finding on, with all field sets, to the
 * wrapped sink, whose answer it returns. The wrapped sink is held by reference and must outlive
 * this object.
 */
#include "rules_base/ErgebnisWrapper.h"

namespace tarvelrules_33_0 {

ErgebnisWrapper::ErgebnisWrapper(IErgebnis& ergebnis) : ergebnis_(ergebnis) {}

bool ErgebnisWrapper::addHinweis(const std::string& regel, const std::string& fehlerId, const IIdentifier& identifier,
                                 const std::string& meldung, int32_t kategorie, const IdentifierPtrSet& refFelder,
                                 const IdentifierPtrSet& weitereFelder, const IdentifierPtrSet& offeneFelder) {
    // Recorded before forwarding, so the entry stays even if the wrapped sink answers false. The
    // final flag marks errors; hints store false.
    eintraege_.push_back({regel, fehlerId, RtExternalIdentifier(identifier), meldung, kategorie, false});
    return ergebnis_.addHinweis(regel, fehlerId, identifier, meldung, kategorie, refFelder, weitereFelder,
                                offeneFelder);
}

bool ErgebnisWrapper::addFehler(const std::string& regel, const std::string& fehlerId, const IIdentifier& identifier,
                                const std::string& meldung, int32_t kategorie, const IdentifierPtrSet& refFelder,
                                const IdentifierPtrSet& weitereFelder, const IdentifierPtrSet& offeneFelder) {
    eintraege_.push_back({regel, fehlerId, RtExternalIdentifier(identifier), meldung, kategorie, true});
    return ergebnis_.addFehler(regel, fehlerId, identifier, meldung, kategorie, refFelder, weitereFelder, offeneFelder);
}

// Asks the wrapped sink, so findings that reached it by another way count too.
int32_t ErgebnisWrapper::getAnzahl(int32_t kategorie) const { return ergebnis_.getAnzahl(kategorie); }

}  // namespace tarvelrules_33_0
