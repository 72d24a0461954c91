/*
 * Collects errors and hints in one list, in the order they arrive. Both add methods go through add
 * and differ only in the kind they store; they always return true. Counts are taken from the list
 * on request, so there is no counter to keep in step.
 */
#include "rules_base/ErgebnisFacade.h"

#include <algorithm>

namespace tarvelrules_33_0 {

void ErgebnisFacade::add(int32_t art, const std::string& regel, const std::string& fehlerId,
                         const IIdentifier& identifier, const std::string& meldung, int32_t kategorie) {
    // The identifier is rebuilt from its three parts, so the entry does not depend on the caller's
    // object.
    eintraege_.push_back(ErgebnisEintrag{
        fehlerId, art, regel, meldung,
        RtInternalIdentifier(identifier.getName(), identifier.getIndices(), identifier.getUsb()), kategorie});
}

// The three field sets are ignored here and in addFehler.
bool ErgebnisFacade::addHinweis(const std::string& regel, const std::string& fehlerId, const IIdentifier& identifier,
                                const std::string& meldung, int32_t kategorie, const IdentifierPtrSet&,
                                const IdentifierPtrSet&, const IdentifierPtrSet&) {
    add(ErgebnisEintrag::HINWEIS, regel, fehlerId, identifier, meldung, kategorie);
    return true;
}

bool ErgebnisFacade::addFehler(const std::string& regel, const std::string& fehlerId, const IIdentifier& identifier,
                               const std::string& meldung, int32_t kategorie, const IdentifierPtrSet&,
                               const IdentifierPtrSet&, const IdentifierPtrSet&) {
    add(ErgebnisEintrag::FEHLER, regel, fehlerId, identifier, meldung, kategorie);
    return true;
}

int32_t ErgebnisFacade::getAnzahl(int32_t kategorie) const { return getAnzahl(std::string(), kategorie); }

// The text is ignored, and hints count as well as errors.
int32_t ErgebnisFacade::getAnzahl(const std::string&, int32_t kategorie) const {
    return static_cast<int32_t>(
        std::count_if(eintraege_.begin(), eintraege_.end(),
                      [kategorie](const ErgebnisEintrag& e) { return e.kategorie == kategorie; }));
}

}  // namespace tarvelrules_33_0
