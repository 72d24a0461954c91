/*
 * Joins a template or identifier with an enclosing state and produces the concrete identifiers it
 * stands for. The index space does the counting; this class adds name, text and semantic reference
 * to each tuple. Callers can clamp the space to the maxima of a run, ask whether the result can be
 * decided in a partial validation, and then walk it with a cursor. singleInstance is a shortcut
 * for templates that stand for one plain identifier and need no iteration.
 */
#include "rules_base/TemplateIteration.h"

#include "rules_base/Evaluability.h"
#include "rules_base/IValidationStateView.h"
#include "rules_base/IndexIterator.h"
#include "rules_base/IndexKonstante.h"
#include "rules_base/IndexMask.h"
#include "rules_base/RtIdentifierTemplate.h"
#include "rules_base/TemplateCursor.h"

#include <utility>

namespace tarvelrules_33_0 {

TemplateIteration::TemplateIteration(const RtIdentifierTemplate& tmpl, const IterationState& state)
    : name_(tmpl.getName()),
      iteration_(IndexIteration::fromTemplate(tmpl, state)),
      isField_(tmpl.isField()),
      semantic_(tmpl.getSemantic() ? *tmpl.getSemantic() : SemanticIndexTemplate()),
      text_(tmpl.getText()),
      state_(state) {}

TemplateIteration::TemplateIteration(const RtInternalIdentifier& identifier, const IterationState& state)
    : name_(identifier.getName()),
      iteration_(IndexIteration::fromIdentifier(identifier, state)),
      isField_(name_.empty() || name_[0] != '/'),
      semantic_(SemanticIndexTemplate::fromReferenceContent(identifier.getReference())),
      text_(identifier.getText()),
      state_(state) {}

// A cursor keeps a pointer to its iteration, so one created before the swap would go on with the
// exchanged name and text.
void TemplateIteration::swap(TemplateIteration& other) noexcept {
    std::swap(name_, other.name_);
    std::swap(iteration_, other.iteration_);
    std::swap(isField_, other.isField_);
    std::swap(semantic_, other.semantic_);
    std::swap(text_, other.text_);
    std::swap(state_, other.state_);
}

// Throws NoSuchElement when the space is empty, so callers that cannot rule this out check
// hasNext() first.
RtInternalIdentifier TemplateIteration::firstInstance() const {
    const RtIndexReference reference = semanticReference();
    const IterationState first = iteration_.iterator().next();
    return RtInternalIdentifier::fromIterationState(name_, first.getIndices(), first.getName(), text_, reference);
}

// The cursor points back to this object, which must outlive it.
TemplateCursor TemplateIteration::cursor() const { return TemplateCursor(*this); }

// A group dimension has equal bounds of -6 and does not count as spanning, even if it runs over
// several keys. Positions outside the space give false.
bool TemplateIteration::spansDimension(std::size_t position) const {
    return position < size() && iteration_.getLower()[position] < iteration_.getUpper()[position];
}

bool TemplateIteration::clampFirst(const IValidationStateView& run) {
    return size() > 0 && clampUpper(0, run.maxIndex(0));
}

bool TemplateIteration::clampLast(const IValidationStateView& run) {
    return size() > 0 && clampUpper(size() - 1, run.hoechsteZeile());
}

// Clamps only the dimensions the mask selects, from firstPosition on, and reports whether a bound
// changed. For a field with three positions and firstPosition 1, the loop handles position 1
// alone, and position 2 is bounded by hoechsteZeile().
bool TemplateIteration::clampMasked(const IValidationStateView& run, const IndexMask& mask, std::size_t firstPosition) {
    bool lowered = false;
    std::size_t end = size();
    if (isField_ && end > 0) {
        --end;  // the last dimension of a field is its line, bounded by the maximum field index
        if (mask.lastIsSet()) lowered = clampLast(run);
    }
    for (std::size_t p = firstPosition; p < end; ++p) {
        // The clamp stands before the flag is set, so it runs for later positions even after one
        // has been lowered.
        if (mask.test(p) && clampUpper(p, run.maxIndex(static_cast<int32_t>(p)))) lowered = true;
    }
    return lowered;
}

// A name without relevance entries is undecidable at once. Otherwise an entry with a fixed index
// speaks for one value only: if the template runs over 1..5 and the entry names 3, the other four
// stay open. Entries with 0 at a position raise no such doubt.
bool TemplateIteration::isUndecidable(const IValidationStateView& run) const {
    const auto& table = run.getRelevanzTabelle();
    const auto entry = table.find(name_);
    if (entry == table.end()) return true;
    for (const RtInternalIdentifier& relevant : entry->second) {
        const auto& indices = relevant.getIndices();
        if (spansDimension(0) && relevant.getUsb() != 0) return true;
        for (std::size_t k = 0; k < indices.size(); ++k) {
            if (indices[k] != 0 && spansDimension(k + 1)) return true;
        }
    }
    // A template without instances reads nothing, so only its semantic index can make it
    // undecidable.
    if (iteration_.iterator().hasNext() && !isEvaluable(run, firstInstance())) return true;
    // The semantic index is read through a template of its own, so it is judged by the same rules
    // with the same state.
    if (semantic_.getKind() == SemanticIndexTemplate::TEMPLATE)
        return TemplateIteration(semantic_.getTemplate(), state_).isUndecidable(run);
    return false;
}

bool singleInstance(const RtIdentifierTemplate& tmpl, const IterationState& state, RtInternalIdentifier& ziel) {
    // A semantic index of kind 0 resolves to no reference, as no semantic index does.
    const SemanticIndexTemplate* semantic = tmpl.getSemantic();
    if (semantic != nullptr && semantic->getKind() != SemanticIndexTemplate::KEINE) return false;
    const std::vector<int32_t>& outer = state.getIndices();
    bool fixed = true;
    // The bound itself, or the state's value at the position for -1; fixed stays true only
    // while both bounds of every position agree on a plain index.
    auto bind = [&](const IndexRange& range, std::size_t position) {
        int32_t from = range.from;
        int32_t to = range.to;
        if (from == IndexKonstante::ITERATION || to == IndexKonstante::ITERATION) {
            // A state too short for the position ends the shortcut quietly, where the general
            // route through fromTemplate would throw.
            if (position >= outer.size()) {
                fixed = false;
                return 0;
            }
            if (from == IndexKonstante::ITERATION) from = outer[position];
            if (to == IndexKonstante::ITERATION) to = outer[position];
        }
        // Tested after the replacement, because the state itself may supply -6. A group dimension
        // can yield several keys and so is not a single instance.
        if (from != to || from == IndexKonstante::GRUPPEN_ITERATION) fixed = false;
        return from;
    };
    const int32_t usb = bind(tmpl.getUsb(), 0);
    const IndexRanges& ranges = tmpl.getIndexRanges();
    // Templates rarely have more dimensions than fit here; more take a heap buffer.
    constexpr std::size_t KURZ = 16;
    int32_t kurz[KURZ];
    std::vector<int32_t> lang;
    int32_t* indices = kurz;
    // The array holds 16 indices; from 17 on the vector is sized and used instead. Both are filled
    // only as far as ranges.size().
    if (ranges.size() > KURZ) {
        lang.resize(ranges.size());
        indices = lang.data();
    }
    // Stops at the first range that is not fixed, and the check below returns before unfilled
    // entries could be read.
    for (std::size_t k = 0; k < ranges.size() && fixed; ++k) indices[k] = bind(ranges[k], k + 1);
    if (!fixed) return false;
    ziel.ueberschreibe(tmpl.getName(), usb, indices, ranges.size(), tmpl.getText());
    return true;
}

}  // namespace tarvelrules_33_0
