// Parse state and its holder (XmlParseState.h, XmlParseStateHolder.h).
#include "util/xml/XmlParseState.h"

#include "util/xml/XmlParseStateHolder.h"

namespace quba::util::xml {

XmlParseState::XmlParseState() : transcoder(makeTranscoderHandle("ISO-8859-15")), namespaceLevels(1) {}

XmlParseState::~XmlParseState() {
    // A parse left unfinished is reset before the parser goes, so that it lets go of its
    // reader over the input.
    if (parser && moreToCome && failedCode == 0) {
        try {
            parser->parseReset(scanToken);
        } catch (...) {
        }
    }
}

void XmlParseState::pushStep(const std::string& name, std::int32_t index, std::int32_t kind) {
    if (depth_ == steps_.size()) steps_.emplace_back();
    XPathStep& step = steps_[depth_++];
    step.name.assign(name);
    step.index = index;
    step.kind = kind;
}

void XmlParseState::popStep() {
    if (depth_ > 0) --depth_;
}

XmlParseStateHolder::XmlParseStateHolder() : state_(std::make_unique<XmlParseState>()) {}

XmlParseStateHolder::~XmlParseStateHolder() = default;

}  // namespace quba::util::xml
