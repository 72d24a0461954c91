// ValidatorInternDummy: a rule set without rules, for validation runs that are needed for their
// formal phase only. Stateless; safe to share.
#pragma once

#include "rules_runtime/IValidatorIntern.h"

namespace tarvelrules_33_0 {

class ValidatorInternDummy : public IValidatorIntern {
public:
    void prepare(MainValidatorController&) override {}
    void checkAll(MainValidatorController&, const ValidierungsModus&) override {}
    void check(MainValidatorController&, const ValidierungsModus&, const RelevanteMuster&) override {}
};

}  // namespace tarvelrules_33_0
