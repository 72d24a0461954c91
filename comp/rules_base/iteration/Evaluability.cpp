/*
 * Decides whether a field instance may be read in a validation run. An identifier without a
 * reference is judged by exclusion and relevance alone. One with a reference is bound step by
 * step: first the referenced identifier, then the key field of its group, then the identifier with
 * its index filled in. A failed test at one of these steps ends the decision with false, so the
 * cheaper tests come before the lookups in the run.
 */
#include "rules_base/Evaluability.h"

#include "rules_base/IValidationStateView.h"
#include "rules_base/IndexKonstante.h"
#include "rules_base/RtInternalIdentifier.h"

#include <algorithm>

namespace tarvelrules_33_0 {

namespace {

// The exact lookup comes first; only when it misses are the entries tried one by one as patterns.
// A name without an entry in the table is not relevant.
bool isRelevant(const IValidationStateView& run, const RtInternalIdentifier& identifier) {
    const auto& table = run.getRelevanzTabelle();
    const auto entry = table.find(identifier.getName());
    if (entry == table.end()) return false;
    if (entry->second.count(identifier) != 0) return true;
    return std::any_of(entry->second.begin(), entry->second.end(),
                       [&](const RtInternalIdentifier& pattern) { return pattern.matches(identifier); });
}

bool containsOpenIndex(const RtInternalIdentifier& identifier) {
    const auto& indices = identifier.getIndices();
    return std::find(indices.begin(), indices.end(), IndexKonstante::OFFEN) != indices.end();
}

}  // namespace

// Exclusion wins over relevance. Relevance is asked only in a partial validation; otherwise an
// identifier that is not excluded passes.
bool passesSimpleTest(const IValidationStateView& run, const RtInternalIdentifier& identifier) {
    if (run.isExcluded(identifier)) return false;
    return !run.isPartialValidation() || isRelevant(run, identifier);
}

bool isEvaluable(const IValidationStateView& run, const RtInternalIdentifier& identifier) {
    const RtIndexReference& reference = identifier.getReference();
    if (reference.isNone()) return passesSimpleTest(run, identifier);
    if (reference.isIdentifier() && reference.getIdentifier() && !passesSimpleTest(run, *reference.getIdentifier()))
        return false;
    // Only an index -4 is bound through the reference; without one the identifier stands alone.
    const auto& indices = identifier.getIndices();
    if (std::find(indices.begin(), indices.end(), IndexKonstante::REFERENZ) == indices.end())
        return passesSimpleTest(run, identifier);
    // The key field is tested before the identifier itself is resolved, because an excluded or
    // irrelevant key field already rules out the instance it would select.
    const RtInternalIdentifier keyField = run.resolveReference(run.groupIdentifier(identifier));
    if (!passesSimpleTest(run, keyField)) return false;
    const RtInternalIdentifier resolved = run.resolveReference(identifier);
    if (!containsOpenIndex(resolved)) return passesSimpleTest(run, resolved);
    // The group of the key was never recorded: the instance counts as empty unless its key
    // field was excluded or, in a partial validation, no instance of it is relevant.
    if (run.isGroupMarked(keyField)) return false;
    if (run.isPartialValidation()) {
        const auto& keyIndices = keyField.getIndices();
        // The second-last index is replaced, so at least two are needed; with fewer, size() - 2
        // would wrap around. For indices {4, 1} the pattern keeps the 1 and opens the 4.
        if (keyIndices.size() >= 2) {
            RtInternalIdentifier anyGroup = keyField.withIndex(keyIndices.size() - 2, IndexKonstante::BELIEBIG);
            anyGroup.setUsb(IndexKonstante::KEINE);
            if (!isRelevant(run, anyGroup)) return false;
        }
    }
    return true;
}

}  // namespace tarvelrules_33_0
