// TemplateIteration: the field or container instances that one template (or one identifier
// with -1 positions) covers under the state of an enclosing iteration. Its bounds can be
// narrowed to the extent of the run's data before its instances are walked with a cursor.
//
// A value type (copyable); it owns its IndexIteration. A TemplateCursor refers to the
// TemplateIteration it came from, which must outlive it and stay in place. Not thread-safe.
#pragma once

#include "rules_base/IndexIteration.h"
#include "rules_base/IterationState.h"
#include "rules_base/RtInternalIdentifier.h"
#include "rules_base/SemanticIndexTemplate.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tarvelrules_33_0 {

class IndexMask;
class RtIdentifierTemplate;
class TemplateCursor;
class IValidationStateView;

class TemplateIteration {
public:
    TemplateIteration(const RtIdentifierTemplate& tmpl, const IterationState& state);
    TemplateIteration(const RtInternalIdentifier& identifier, const IterationState& state);
    TemplateIteration(const TemplateIteration&) = default;
    TemplateIteration& operator=(const TemplateIteration&) = default;
    void swap(TemplateIteration& other) noexcept;

    // The first instance, its reference the semantic index resolved at the enclosing state.
    // Throws std::runtime_error "NoSuchElement" when the template covers no instance.
    RtInternalIdentifier firstInstance() const;
    // A cursor over the instances; this object must outlive it.
    TemplateCursor cursor() const;

    int64_t count() const { return iteration_.count(); }
    std::size_t size() const { return iteration_.size(); }
    bool isField() const { return isField_; }
    const std::string& getName() const { return name_; }
    const std::string& getText() const { return text_; }
    const SemanticIndexTemplate& getSemantic() const { return semantic_; }
    // The semantic index resolved at the enclosing state.
    RtIndexReference semanticReference() const { return semantic_.resolve(state_); }
    const IndexIteration& getIteration() const { return iteration_; }
    const IterationState& getState() const { return state_; }

    // Whether the position exists and its lower bound is below its upper bound.
    bool spansDimension(std::size_t position) const;
    bool spansUsb() const { return spansDimension(0); }

    bool clampUpper(std::size_t position, int32_t maximum) { return iteration_.clampUpper(position, maximum); }
    // Position 0 to the run's largest usb.
    bool clampFirst(const IValidationStateView& run);
    // The last position to the run's maximum field index.
    bool clampLast(const IValidationStateView& run);
    void pin(std::size_t position, int32_t value) { iteration_.pin(position, value); }
    void installPrefixFilter(IValidationStateView& run) { iteration_.installPrefixFilter(&run); }
    // Clamps the dimensions the mask leaves open, from firstPosition on, to the run's maxima;
    // answers whether any bound was lowered.
    bool clampMasked(const IValidationStateView& run, const IndexMask& mask, std::size_t firstPosition);
    // In a partial validation: whether the instances cannot be decided with the relevant fields.
    bool isUndecidable(const IValidationStateView& run) const;

private:
    std::string name_;
    IndexIteration iteration_;
    bool isField_;
    SemanticIndexTemplate semantic_;
    std::string text_;
    IterationState state_;
};

// The one instance a template names under the state, built without a TemplateIteration: when it
// has no semantic index (or one of kind 0) and every bound is fixed after binding to the state (no group
// iteration), it is the instance the template's cursor would give. Otherwise, or when a bound
// cannot be bound to the state, none; the caller then walks a TemplateIteration. The instance
// is written into ziel, whose storage is reused; the answer says whether there is one (ziel is
// unspecified when not).
bool singleInstance(const RtIdentifierTemplate& tmpl, const IterationState& state, RtInternalIdentifier& ziel);

}  // namespace tarvelrules_33_0
