#include "rules_base/QIMDate.h"

namespace tarvelrules_33_0 {

QIMDate::~QIMDate() = default;

}  // namespace tarvelrules_33_0
