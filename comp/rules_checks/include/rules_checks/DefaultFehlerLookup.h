// DefaultFehlerLookup: the catalogue of formal error messages (ids 0 to 85) and of
// the messages of the predefined field types (by error key and error number).
// The texts are UTF-8 and carry placeholders in angle brackets ("<fieldName>",
// "<maxLength>", ...) that the format checks fill.
//
// One instance lives for the whole process (instanz()); it holds no state and is
// safe to use from any thread. Unknown ids and combinations throw
// std::runtime_error: callers pass only ids of the catalogue, so such an error
// marks a defect of the caller.
#pragma once

#include "rules_checks/IFeldtypVordefiniertFehlerIds.h"
#include "rules_checks/IFormaleFehlerConstants.h"

#include <cstdint>
#include <string>

namespace tarvelrules_33_0 {

class DefaultFehlerLookup : public IFeldtypVordefiniertFehlerIds, public IFormaleFehlerConstants {
public:
    static constexpr int32_t MAX_FORMALE_FEHLER_ID = 85;

    DefaultFehlerLookup() = default;
    DefaultFehlerLookup(const DefaultFehlerLookup&) = delete;
    DefaultFehlerLookup& operator=(const DefaultFehlerLookup&) = delete;
    ~DefaultFehlerLookup() override = default;

    // The process-wide default catalogue.
    static const DefaultFehlerLookup& instanz();

    // Text of a predefined-type error: fehlerId 0 gives the empty text for every key.
    virtual std::string getVordefiniertenFehlertext(const std::string& errorKey, int32_t fehlerId) const;

    // Text of a formal error id; id 0 gives the empty text.
    virtual std::string getFormalenFehlertext(int32_t id) const;
};

}  // namespace tarvelrules_33_0
