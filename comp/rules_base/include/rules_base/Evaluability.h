// The evaluability test of a field instance: whether rules may read the instance in this run
// (it is not excluded and, in a partial validation, it is relevant, and so are the key field
// and the referenced field that its index group depends on). Stateless free functions over
// the run state's questions; not thread-safe beyond what the run state allows.
#pragma once

namespace tarvelrules_33_0 {

class RtInternalIdentifier;
class IValidationStateView;

// Not excluded and, in a partial validation, relevant (held by or matched by a pattern of the
// relevance table entry of its name).
bool passesSimpleTest(const IValidationStateView& run, const RtInternalIdentifier& identifier);

// The whole test, including the identifier's reference and its index group's key field.
bool isEvaluable(const IValidationStateView& run, const RtInternalIdentifier& identifier);

}  // namespace tarvelrules_33_0
