// IValidatorIntern: a form's rule set as the validation run sees it. The run calls prepare and
// checkAll after the formal phase of a full run, or check with the patterns of the relevant
// fields after the formal phase of a partial run. Every call works through the rule context it is
// given, which lives for that call only.
//
// Implemented by the generated rule set of a form. Implementations are not owned by the run and
// must outlive it; a rule set keeps no state between calls that the run relies on.
#pragma once

#include "rules_base/RtInternalIdentifier.h"

#include <map>
#include <string>

namespace tarvelrules_33_0 {

class MainValidatorController;
class ValidierungsModus;

class IValidatorIntern {
public:
    // Field name to one pattern identifier; an index or sub-area number 0 stands for any.
    using RelevanteMuster = std::map<std::string, RtInternalIdentifier>;

    virtual ~IValidatorIntern() = default;

    // Called before checkAll of a full run.
    virtual void prepare(MainValidatorController& kontext) = 0;
    // Runs every rule of the mode's rule kind.
    virtual void checkAll(MainValidatorController& kontext, const ValidierungsModus& modus) = 0;
    // Runs the rules that report on the fields of the patterns.
    virtual void check(MainValidatorController& kontext, const ValidierungsModus& modus,
                       const RelevanteMuster& muster) = 0;
};

}  // namespace tarvelrules_33_0
