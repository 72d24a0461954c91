// DolvFehlerLookup: the formal error catalogue in the wording of the sibling
// interface. It answers its own texts for a few formal ids and for the error key
// "ungueltigeBundessteuernummer" and falls back to DefaultFehlerLookup otherwise.
//
// One instance lives for the whole process (instanz()); stateless and safe to use
// from any thread.
#pragma once

#include "rules_checks/DefaultFehlerLookup.h"

namespace tarvelrules_33_0 {

class DolvFehlerLookup : public DefaultFehlerLookup {
public:
    DolvFehlerLookup() = default;
    ~DolvFehlerLookup() override = default;

    // The process-wide catalogue of the sibling interface.
    static const DolvFehlerLookup& instanz();

    std::string getVordefiniertenFehlertext(const std::string& errorKey, int32_t fehlerId) const override;
    std::string getFormalenFehlertext(int32_t id) const override;
};

}  // namespace tarvelrules_33_0
