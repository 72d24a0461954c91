// createFormatDefinition: builds the format definition of a generated descriptor by format code:
// 0 number, 1 string, 2 date, 3 date range, 4 yes, 5 yes/no, 6 predefined type, 7 closed and 8
// open enumeration. The descriptor must have the layout of its code (FormatVorgaben.h).
//
// The caller owns the new definition. Stateless; safe from any thread.
#pragma once

#include "rules_checks/IFormatDefinition.h"

#include <cstdint>
#include <memory>

namespace tarvelrules_33_0 {

// Null for any other code or a null descriptor.
std::unique_ptr<IFormatDefinition> createFormatDefinition(int32_t formatTyp, const void* vorgabe);

}  // namespace tarvelrules_33_0
