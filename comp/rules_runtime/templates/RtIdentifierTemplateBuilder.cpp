/*
 * Collects the parts of an identifier template step by step and creates it in build(). The setters
 * return the builder, so calls can be chained, and there is one slot for the semantic index, where
 * the last call wins.
 */
#include "RtIdentifierTemplateBuilder.h"

#include "IndexKonstante.h"

#include <utility>

namespace tarvelrules_33_0 {

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::semanticText(const std::string& text) {
    semantic_.emplace(text);
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::semanticTemplate(const RtIdentifierTemplate& tmpl) {
    semantic_.emplace(tmpl);
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::semantic(const SemanticIndexTemplate& semantic) {
    // Kind KEINE empties the slot, which also removes a semantic index set earlier.
    if (semantic.getKind() == SemanticIndexTemplate::KEINE) {
        semantic_.reset();
    } else {
        semantic_.emplace(semantic);
    }
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::text(const std::string& text) {
    text_ = text;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::fromTemplate(const RtIdentifierTemplate& tmpl) {
    name_ = tmpl.getName();
    usb_ = tmpl.getUsb();
    indexRanges_ = tmpl.getIndexRanges();
    // Cleared first, so that nothing from an earlier use remains if the template has no semantic
    // index.
    semantic_.reset();
    if (tmpl.getSemantic() != nullptr && tmpl.getSemantic()->getKind() != SemanticIndexTemplate::KEINE) {
        semantic_.emplace(*tmpl.getSemantic());
    }
    text_ = tmpl.getText();
    isField_ = tmpl.isField() ? 1 : 0;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::resolveIterationIndex(int32_t value) {
    for (IndexRange& range : indexRanges_) {
        // Only the lower end is tested; a match replaces both ends by the value, and other ranges
        // stay.
        if (range.from == IndexKonstante::ITERATION) range = IndexRange(value, value);
    }
    return *this;
}

// Leaves the builder unchanged, so it can build again. An empty slot is passed as null, and any
// isField_ other than 0 gives a field.
RtIdentifierTemplate RtIdentifierTemplateBuilder::build() const& {
    return RtIdentifierTemplate(RtIdentifierTemplate::AusBuilder{}, name_, usb_, indexRanges_, semantic_ ? &*semantic_ : nullptr, text_,
                                isField_ != 0 ? RtIdentifierTemplate::FELD : RtIdentifierTemplate::CONTAINER);
}

}  // namespace tarvelrules_33_0
