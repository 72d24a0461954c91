// Out-of-line destructors of the runtime interfaces, so that each interface has one home for its
// vtable.
#include "rules_base/IDaten.h"
#include "rules_base/IIdentifier.h"
#include "rules_base/ILogger.h"

namespace tarvelrules_33_0 {

IIdentifier::~IIdentifier() = default;
ILogger::~ILogger() = default;
IDaten::~IDaten() = default;

void IDaten::setWert(const IIdentifier&, const std::string&) {}

}  // namespace tarvelrules_33_0
