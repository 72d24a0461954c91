// RtIdentifierTemplateBuilder: the fluent builder generated rules use to make templates:
//   RtIdentifierTemplateBuilder().name("Kz09_0").isField(1).usb(-2).index(1).index(1).build()
// Every setter returns the builder; the plain setters are inline, since generated rules build
// their templates on every call. A local object of one rule evaluation; not thread-safe.
#ifndef TARVELRULES_RTIDENTIFIERTEMPLATEBUILDER_H
#define TARVELRULES_RTIDENTIFIERTEMPLATEBUILDER_H

#include "IndexRange.h"
#include "IndexRanges.h"
#include "RtIdentifierTemplate.h"
#include "SemanticIndexTemplate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace tarvelrules_33_0 {

class RtIdentifierTemplateBuilder {
public:
    RtIdentifierTemplateBuilder() = default;

    // The setters of the generated chain come in two forms: on a named builder they return it,
    // on a temporary they return it as a temporary, so that build() at the end of the chain
    // moves the parts out.
    RtIdentifierTemplateBuilder& name(const std::string& name) & {
        name_ = name;
        return *this;
    }
    RtIdentifierTemplateBuilder& name(std::string&& name) & {
        name_ = std::move(name);
        return *this;
    }
    RtIdentifierTemplateBuilder&& name(const std::string& name) && { return std::move(this->name(name)); }
    RtIdentifierTemplateBuilder&& name(std::string&& name) && { return std::move(this->name(std::move(name))); }
    // Non-zero for a field name, 0 for a container path.
    RtIdentifierTemplateBuilder& isField(int32_t flag) & {
        isField_ = flag;
        return *this;
    }
    RtIdentifierTemplateBuilder&& isField(int32_t flag) && { return std::move(isField(flag)); }
    RtIdentifierTemplateBuilder& usb(int32_t usb) & { return usbRange(usb, usb); }
    RtIdentifierTemplateBuilder&& usb(int32_t usb) && { return std::move(usbRange(usb, usb)); }
    RtIdentifierTemplateBuilder& usbRange(int32_t from, int32_t to) {
        usb_ = IndexRange(from, to);
        return *this;
    }
    RtIdentifierTemplateBuilder& index(int32_t index) & { return indexRange(index, index); }
    RtIdentifierTemplateBuilder&& index(int32_t index) && { return std::move(indexRange(index, index)); }
    RtIdentifierTemplateBuilder& indexRange(int32_t from, int32_t to) {
        indexRanges_.emplace_back(from, to);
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
    // The same, moving name, ranges and text out of the builder, which is left valid but
    // unspecified.
    RtIdentifierTemplate build() && {
        RtIdentifierTemplate t(RtIdentifierTemplate::AusBuilder{}, name_, usb_, std::move(indexRanges_), std::move(text_),
                               isField_ != 0 ? RtIdentifierTemplate::FELD : RtIdentifierTemplate::CONTAINER);
        if (!semantic_ || semantic_->getKind() == SemanticIndexTemplate::KEINE) {
            t.semantic_ = &RtIdentifierTemplate::keinSemantic();
        } else {
            t.setzeSemantic(&*semantic_);
        }
        return t;
    }

private:
    std::string name_;
    IndexRange usb_;
    IndexRanges indexRanges_;
    std::optional<SemanticIndexTemplate> semantic_;  // none stands for kind 0
    int32_t isField_ = 0;
    std::string text_;
};

}  // namespace tarvelrules_33_0

#endif
