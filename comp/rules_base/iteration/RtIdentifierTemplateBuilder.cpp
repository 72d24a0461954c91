/*
 * Collects the parts of an identifier template and puts them together on build(). Name, ranges and
 * text gather in the template t_, while the semantic index and the field flag are kept beside it
 * and applied only to the finished copy. The setters return the builder so that calls can be
 * chained, and a later call replaces what an earlier one set.
 */
#include "rules_base/RtIdentifierTemplateBuilder.h"

#include "rules_base/IndexKonstante.h"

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

// Kind KEINE is stored as no value, so build() has just one form of absence to handle.
RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::semantic(const SemanticIndexTemplate& semantic) {
    if (semantic.getKind() == SemanticIndexTemplate::KEINE) {
        semantic_.reset();
    } else {
        semantic_.emplace(semantic);
    }
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::text(const std::string& text) {
    delete t_.text_;
    t_.text_ = RtIdentifierTemplate::neuerText(text);
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::fromTemplate(const RtIdentifierTemplate& tmpl) {
    t_.name_.setze(tmpl.getName());
    t_.usb_ = tmpl.getUsb();
    t_.indexRanges_ = tmpl.getIndexRanges();
    // Clears a semantic index left from earlier calls, which would otherwise survive when the
    // given template has none.
    semantic_.reset();
    if (tmpl.getSemantic() != nullptr && tmpl.getSemantic()->getKind() != SemanticIndexTemplate::KEINE) {
        semantic_.emplace(*tmpl.getSemantic());
    }
    text(tmpl.getText());
    isField_ = tmpl.isField() ? 1 : 0;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::resolveIterationIndex(int32_t value) {
    for (IndexRange& range : t_.indexRanges_) {
        // Only the lower bound is examined, but both are replaced: with a value of 4, a range
        // -1..-1 becomes 4..4. The usb is not touched.
        if (range.from == IndexKonstante::ITERATION) range = IndexRange(value, value);
    }
    return *this;
}

// Works on a copy, so the builder can be changed and built again. Without a semantic index, null
// is passed on and the result points to the shared object.
RtIdentifierTemplate RtIdentifierTemplateBuilder::build() const& {
    RtIdentifierTemplate t(t_);
    t.kind_ = isField_ != 0 ? RtIdentifierTemplate::FELD : RtIdentifierTemplate::CONTAINER;
    t.setzeSemantic(semantic_ ? &*semantic_ : nullptr);
    return t;
}

}  // namespace tarvelrules_33_0
