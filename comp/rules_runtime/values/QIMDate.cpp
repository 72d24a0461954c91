/*
 * Defines the destructor out of line, leaving its behaviour the default.
 */
#include "QIMDate.h"

namespace tarvelrules_33_0 {

QIMDate::~QIMDate() = default;

} // namespace tarvelrules_33_0
