// ITeilValidierungChecker: the dispatcher of a partial validation. Given an internal field
// number (the field's record index in the form's field table), it runs the rules that report on
// that field. The index vector is the requested field's pattern (0 stands for any index); rules
// evaluate every instance they address whatever it holds.
//
// Implemented by the generated checkers of a form. The rule set creates one checker per partial
// validation and deletes it afterwards; the rule context belongs to the run.
#pragma once

#include <cstdint>
#include <vector>

namespace tarvelrules_33_0 {

class MainValidatorController;

class ITeilValidierungChecker {
public:
    virtual ~ITeilValidierungChecker() = default;

    // A number without rules is not an error: nothing runs.
    virtual void checkField(MainValidatorController& kontext, int32_t interneFeldnummer,
                            const std::vector<int32_t>& indices) = 0;
};

}  // namespace tarvelrules_33_0
