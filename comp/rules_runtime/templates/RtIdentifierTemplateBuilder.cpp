#include "RtIdentifierTemplateBuilder.h"

#include "IndexKonstante.h"

namespace tarvelrules_33_0 {

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::name(const std::string& name) {
    name_ = name;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::isField(int32_t flag) {
    isField_ = flag;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::usb(int32_t usb) { return usbRange(usb, usb); }

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::usbRange(int32_t from, int32_t to) {
    usb_ = IndexRange(from, to);
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::index(int32_t index) { return indexRange(index, index); }

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::indexRange(int32_t from, int32_t to) {
    indexRanges_.emplace_back(from, to);
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::semanticText(const std::string& text) {
    semantic_ = SemanticIndexTemplate(text);
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::semanticTemplate(const RtIdentifierTemplate& tmpl) {
    semantic_ = SemanticIndexTemplate(tmpl);
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::semantic(const SemanticIndexTemplate& semantic) {
    semantic_ = semantic;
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
    semantic_ = tmpl.getSemantic() ? *tmpl.getSemantic() : SemanticIndexTemplate();
    text_ = tmpl.getText();
    isField_ = tmpl.isField() ? 1 : 0;
    return *this;
}

RtIdentifierTemplateBuilder& RtIdentifierTemplateBuilder::resolveIterationIndex(int32_t value) {
    for (IndexRange& range : indexRanges_) {
        if (range.from == IndexKonstante::ITERATION) range = IndexRange(value, value);
    }
    return *this;
}

RtIdentifierTemplate RtIdentifierTemplateBuilder::build() const {
    return RtIdentifierTemplate(name_, usb_, indexRanges_, semantic_, text_,
                                isField_ != 0 ? RtIdentifierTemplate::FELD : RtIdentifierTemplate::CONTAINER);
}

}  // namespace tarvelrules_33_0
