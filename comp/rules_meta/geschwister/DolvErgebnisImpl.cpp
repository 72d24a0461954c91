/*
 * Filters reports on their way to an inner result sink by comparing the error id with one
 * constant. Hints and errors go through the same test, and whatever passes reaches the inner sink
 * with its arguments unchanged.
 */
#include "rules_meta/DolvErgebnisImpl.h"

#include <string>

namespace tarvelrules_33_0 {

namespace {

// The error id of a test identification number, which the sibling interface does not report.
const std::string TEST_ID_NUMMER = "testIDNummer";

}  // namespace

bool DolvErgebnisImpl::addHinweis(const std::string& regel, const std::string& fehlerId, const IIdentifier& identifier,
                                  const std::string& meldung, int32_t kategorie, const IdentifierPtrSet& refFelder,
                                  const IdentifierPtrSet& weitereFelder, const IdentifierPtrSet& offeneFelder) {
    // Returning before the inner call keeps the report out of getAnzahl too, since that count
    // comes from the inner sink.
    if (fehlerId == TEST_ID_NUMMER) {
        return false;
    }
    return inner_->addHinweis(regel, fehlerId, identifier, meldung, kategorie, refFelder, weitereFelder, offeneFelder);
}

bool DolvErgebnisImpl::addFehler(const std::string& regel, const std::string& fehlerId, const IIdentifier& identifier,
                                 const std::string& meldung, int32_t kategorie, const IdentifierPtrSet& refFelder,
                                 const IdentifierPtrSet& weitereFelder, const IdentifierPtrSet& offeneFelder) {
    if (fehlerId == TEST_ID_NUMMER) {
        return false;
    }
    // The caller gets the inner sink's own answer, so false can also come from there.
    return inner_->addFehler(regel, fehlerId, identifier, meldung, kategorie, refFelder, weitereFelder, offeneFelder);
}

}  // namespace tarvelrules_33_0
