// IApplikationsBed: a named application condition that generated rules ask for.
//
// evaluate gets the run's data, the field instance the rule asks for, the relevant identifiers of
// a partial run (empty when the run is not restricted), the identifiers the run excludes from rule
// evaluation and the run's logger; none of them is owned by the condition. True means the
// condition holds. Conditions belong to the caller of the run; not thread-safe.
#pragma once

#include "rules_base/IDaten.h"
#include "rules_base/IIdentifier.h"
#include "rules_base/ILogger.h"
#include "rules_base/RtInternalIdentifier.h"

#include <set>

namespace tarvelrules_33_0 {

class IApplikationsBed {
public:
    virtual bool evaluate(const IDaten& daten, const RtInternalIdentifier& identifier,
                          const std::set<RtInternalIdentifier>& relevanteFelder,
                          const IdentifierPtrSet& ausgeschlosseneFelder, ILogger& logger) = 0;
    virtual ~IApplikationsBed() = default;
};

}  // namespace tarvelrules_33_0
