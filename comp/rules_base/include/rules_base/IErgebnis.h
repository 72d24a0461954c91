// IErgebnis: the sink for the errors and hints of a validation run.
//
// Arguments of addHinweis/addFehler: the path of the reporting rule, the numbered error id, the
// field instance the finding belongs to, the expanded message, the kategorie (WERT_FEHLER or
// AUSLASSUNGS_FEHLER), then three sets: the fields the rule references, a further (empty) set and
// the referenced fields whose indices hold the open marker -5. Implementations may ignore the
// sets. Nothing passed in is owned by the sink; it must copy what it keeps. Not thread-safe.
#pragma once

#include "rules_base/IIdentifier.h"

#include <cstdint>
#include <string>

namespace tarvelrules_33_0 {

class IErgebnis {
public:
    static constexpr int32_t AUSLASSUNGS_FEHLER = 0;  // an omission
    static constexpr int32_t WERT_FEHLER = 1;         // a wrong value

    virtual ~IErgebnis() = default;

    // The answers of addHinweis and addFehler tell whether the report was taken; the runtime does
    // not read them.
    virtual bool addHinweis(const std::string& regel, const std::string& fehlerId, const IIdentifier& identifier,
                            const std::string& meldung, int32_t kategorie, const IdentifierPtrSet& refFelder,
                            const IdentifierPtrSet& weitereFelder, const IdentifierPtrSet& offeneFelder) = 0;
    virtual bool addFehler(const std::string& regel, const std::string& fehlerId, const IIdentifier& identifier,
                           const std::string& meldung, int32_t kategorie, const IdentifierPtrSet& refFelder,
                           const IdentifierPtrSet& weitereFelder, const IdentifierPtrSet& offeneFelder) = 0;
    // Number of reports of the kategorie.
    virtual int32_t getAnzahl(int32_t kategorie) const = 0;
};

}  // namespace tarvelrules_33_0
