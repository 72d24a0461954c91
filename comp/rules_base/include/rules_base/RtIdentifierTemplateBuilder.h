// RtIdentifierTemplateBuilder: the fluent builder generated rules use to make templates:
//   RtIdentifierTemplateBuilder().name("Kz09_0").isField(1).usb(-2).index(1).index(1).build()
// Every setter returns the builder; the plain setters are inline, since generated rules build
// their templates on every call. A local object of one rule evaluation; not thread-safe.
#pragma once

#include "rules_base/IndexRange.h"
#include "rules_base/IndexRanges.h"
#include "rules_base/RtIdentifierTemplate.h"
#include "rules_base/SemanticIndexTemplate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tarvelrules_33_0 {

class RtIdentifierTemplateBuilder {
public:
    // User-provided on purpose: `RtIdentifierTemplateBuilder()` in a generated chain would
    // otherwise zero the whole object, the unused semantic-index storage included, first.
    RtIdentifierTemplateBuilder() {}

    // The setters of the generated chain come in two forms: on a named builder they return it,
    // on a temporary they return it as a temporary, so that build() at the end of the chain
    // moves the template out. The parts are written straight into the template being built.
    RtIdentifierTemplateBuilder& name(std::string_view name) & {
        t_.name_.setze(name);
        return *this;
    }
    RtIdentifierTemplateBuilder&& name(std::string_view name) && { return std::move(this->name(name)); }
    // Non-zero for a field name, 0 for a container path.
    RtIdentifierTemplateBuilder& isField(int32_t flag) & {
        isField_ = flag;
        return *this;
    }
    RtIdentifierTemplateBuilder&& isField(int32_t flag) && { return std::move(isField(flag)); }
    RtIdentifierTemplateBuilder& usb(int32_t usb) & { return usbRange(usb, usb); }
    RtIdentifierTemplateBuilder&& usb(int32_t usb) && { return std::move(usbRange(usb, usb)); }
    RtIdentifierTemplateBuilder& usbRange(int32_t from, int32_t to) {
        t_.usb_ = IndexRange(from, to);
        return *this;
    }
    RtIdentifierTemplateBuilder& index(int32_t index) & { return indexRange(index, index); }
    RtIdentifierTemplateBuilder&& index(int32_t index) && { return std::move(indexRange(index, index)); }
    RtIdentifierTemplateBuilder& indexRange(int32_t from, int32_t to) {
        t_.indexRanges_.emplace_back(from, to);
        return *this;
    }
    RtIdentifierTemplateBuilder& semanticText(const std::string& text);
    RtIdentifierTemplateBuilder& semanticTemplate(const RtIdentifierTemplate& tmpl);
    RtIdentifierTemplateBuilder& semantic(const SemanticIndexTemplate& semantic);
    RtIdentifierTemplateBuilder& text(const std::string& text);
    // Name, usb and index ranges, semantic index and text of the template; field flag from its kind.
    RtIdentifierTemplateBuilder& fromTemplate(const RtIdentifierTemplate& tmpl);
    // Every index range whose from is -1 becomes (value, value).
    RtIdentifierTemplateBuilder& resolveIterationIndex(int32_t value);

    // A new template that always carries a semantic index (kind 0 when none was set); kind
    // FELD when the field flag is non-zero, else CONTAINER.
    RtIdentifierTemplate build() const&;
    // The same, moving the template out of the builder, which is left valid but unspecified.
    RtIdentifierTemplate build() && {
        const int32_t kind = isField_ != 0 ? RtIdentifierTemplate::FELD : RtIdentifierTemplate::CONTAINER;
        if (!semantic_) {
            return RtIdentifierTemplate(RtIdentifierTemplate::AusBuilder{}, std::move(t_), kind);
        }
        t_.kind_ = kind;
        t_.setzeSemantic(&*semantic_);
        return std::move(t_);
    }

private:
    RtIdentifierTemplate t_;                         // name, usb, ranges and text; kind and semantic index set by build
    std::optional<SemanticIndexTemplate> semantic_;  // none stands for kind 0
    int32_t isField_ = 0;
};

}  // namespace tarvelrules_33_0
