/*
 * Represents the semantic index of a template in one of three forms: none, a fixed reference, or a
 * template still to be bound. resolve() turns each form into a reference for a given state.
 * Templates can carry semantic indexes of their own, so resolving and comparing may recurse
 * through several levels.
 */
#include "rules_base/SemanticIndexTemplate.h"

#include "rules_base/IterationState.h"
#include "rules_base/RtInternalIdentifier.h"
#include "rules_base/TemplateIteration.h"

namespace tarvelrules_33_0 {

SemanticIndexTemplate::SemanticIndexTemplate() : kind_(KEINE) {}

SemanticIndexTemplate::SemanticIndexTemplate(Geteilt)
    : kind_(KEINE), template_(RtIdentifierTemplate::FuerKeinSemantic{}) {}

SemanticIndexTemplate::SemanticIndexTemplate(const RtIdentifierTemplate& tmpl) : kind_(TEMPLATE), template_(tmpl) {}

SemanticIndexTemplate::SemanticIndexTemplate(const RtIndexReference& reference)
    : kind_(REFERENZ), reference_(reference) {}

SemanticIndexTemplate::SemanticIndexTemplate(const std::string& text)
    : kind_(REFERENZ), reference_(RtIndexReference(text)) {}

// Text stays a fixed reference, while an identifier becomes a template so that a -1 in it can
// still be bound by a state. Anything else, including an identifier reference without an
// identifier, gives kind KEINE.
SemanticIndexTemplate SemanticIndexTemplate::fromReferenceContent(const RtIndexReference& reference) {
    if (reference.isText()) return SemanticIndexTemplate(reference);
    if (reference.isIdentifier() && reference.getIdentifier())
        return SemanticIndexTemplate(RtIdentifierTemplate::fromIdentifier(*reference.getIdentifier()));
    return SemanticIndexTemplate();
}

RtIndexReference SemanticIndexTemplate::resolve(const IterationState& state) const {
    switch (kind_) {
        case REFERENZ:
            return reference_;
        case TEMPLATE:
            // Only the first instance is used, even when the template spans several. A template
            // without instances throws here.
            return RtIndexReference(TemplateIteration(template_, state).firstInstance());
        default:
            return RtIndexReference();
    }
}

// Kind decides first, then the reference, then the template.
bool SemanticIndexTemplate::operator<(const SemanticIndexTemplate& o) const {
    if (kind_ != o.kind_) return kind_ < o.kind_;
    if (reference_ < o.reference_) return true;
    if (o.reference_ < reference_) return false;
    return template_ < o.template_;
}

bool SemanticIndexTemplate::operator==(const SemanticIndexTemplate& o) const { return !(*this < o) && !(o < *this); }

}  // namespace tarvelrules_33_0
