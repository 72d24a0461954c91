/*
 * Value type for a pattern of identifiers: a name, ranges for sub-area and indices, an optional
 * semantic index, a text and a kind. The semantic index is read through a raw pointer that leads
 * to an object the template owns, to one shared object of kind 0, or to nothing. Copying, moving
 * and assigning therefore have to keep the owning and the raw pointer in step. Comparison covers
 * all these parts, so templates can serve as ordered keys.
 */
#include "RtIdentifierTemplate.h"

#include "RtInternalIdentifier.h"
#include "SemanticIndexTemplate.h"

#include <utility>

namespace tarvelrules_33_0 {

namespace {

// The semantic index of kind 0 that every built template without one shares. Never destroyed,
// so that templates in static storage may still read it at exit.
const SemanticIndexTemplate& keinSemantic() {
    // Created at the first call; the language makes this initialisation safe when several threads
    // arrive at once.
    static const SemanticIndexTemplate* const keine = new SemanticIndexTemplate();
    return *keine;
}

}  // namespace

RtIdentifierTemplate::RtIdentifierTemplate() : kind_(LEER) {}

// Takes over the semantic index. A null pointer stays null and is not replaced by the shared
// object. The raw pointer is taken from eigene_, so eigene_ has to be initialised before it.
RtIdentifierTemplate::RtIdentifierTemplate(std::string name, IndexRange usb, IndexRanges indexRanges,
                                           std::unique_ptr<SemanticIndexTemplate> semantic, std::string text,
                                           int32_t kind)
    : name_(std::move(name)),
      usb_(usb),
      indexRanges_(std::move(indexRanges)),
      eigene_(std::move(semantic)),
      semantic_(eigene_.get()),
      text_(std::move(text)),
      kind_(kind) {}

RtIdentifierTemplate::RtIdentifierTemplate(std::string name, IndexRange usb, IndexRanges indexRanges,
                                           const SemanticIndexTemplate& semantic, std::string text, int32_t kind)
    : name_(std::move(name)),
      usb_(usb),
      indexRanges_(std::move(indexRanges)),
      text_(std::move(text)),
      kind_(kind) {
    // Kind 0 needs no copy of its own: the shared object is used and eigene_ stays empty.
    if (semantic.getKind() == SemanticIndexTemplate::KEINE) {
        semantic_ = &keinSemantic();
    } else {
        eigene_ = std::make_unique<SemanticIndexTemplate>(semantic);
        semantic_ = eigene_.get();
    }
}

// An owned semantic index is cloned and the raw pointer set to the clone; taking over the other's
// pointer would dangle once the other is destroyed. If nothing is owned, the pointer is null or
// shared and may be copied.
RtIdentifierTemplate::RtIdentifierTemplate(const RtIdentifierTemplate& other)
    : name_(other.name_),
      usb_(other.usb_),
      indexRanges_(other.indexRanges_),
      eigene_(other.eigene_ ? std::make_unique<SemanticIndexTemplate>(*other.eigene_) : nullptr),
      semantic_(other.eigene_ ? eigene_.get() : other.semantic_),
      text_(other.text_),
      kind_(other.kind_) {}

RtIdentifierTemplate& RtIdentifierTemplate::operator=(const RtIdentifierTemplate& other) {
    if (this != &other) {
        // The copy is finished before this object is touched, so an exception while copying leaves
        // it unchanged.
        RtIdentifierTemplate copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// The semantic index stays at its address on the heap when its owner moves, so the raw pointer
// remains valid for the new template.
RtIdentifierTemplate::RtIdentifierTemplate(RtIdentifierTemplate&& other) noexcept
    : name_(std::move(other.name_)),
      usb_(other.usb_),
      indexRanges_(std::move(other.indexRanges_)),
      eigene_(std::move(other.eigene_)),
      semantic_(other.semantic_),
      text_(std::move(other.text_)),
      kind_(other.kind_) {
    // Otherwise the emptied source would still point to an object that now belongs to another
    // template.
    other.semantic_ = nullptr;
}

RtIdentifierTemplate& RtIdentifierTemplate::operator=(RtIdentifierTemplate&& other) noexcept {
    // Moving onto itself would end with semantic_ set to null.
    if (this != &other) {
        name_ = std::move(other.name_);
        usb_ = other.usb_;
        indexRanges_ = std::move(other.indexRanges_);
        eigene_ = std::move(other.eigene_);
        semantic_ = other.semantic_;
        other.semantic_ = nullptr;
        text_ = std::move(other.text_);
        kind_ = other.kind_;
    }
    return *this;
}

RtIdentifierTemplate::~RtIdentifierTemplate() = default;

// Each index i becomes the range from i to i, so the template fits exactly these indices.
RtIdentifierTemplate RtIdentifierTemplate::fromIdentifier(const RtInternalIdentifier& identifier) {
    IndexRanges ranges;
    for (int32_t i : identifier.getIndices()) ranges.emplace_back(i, i);
    const std::string& name = identifier.getName();
    // Names that begin with a slash are container paths, as "/A/G"; others, including the empty
    // name, count as fields.
    const bool field = name.empty() || name[0] != '/';
    return RtIdentifierTemplate(name, IndexRange(identifier.getUsb(), identifier.getUsb()), std::move(ranges),
                                nullptr, identifier.getText(), field ? FELD : CONTAINER);
}

namespace {

// -1, 0 or 1 for an absent or present semantic index on either side.
int compareSemantic(const SemanticIndexTemplate* a, const SemanticIndexTemplate* b) {
    // An absent semantic index sorts before a present one, and two absent ones are equal. A null
    // pointer and the shared object of kind 0 thus count as different.
    if (!a || !b) return (a ? 1 : 0) - (b ? 1 : 0);
    if (*a < *b) return -1;
    if (*b < *a) return 1;
    return 0;
}

}  // namespace

// Uses the same parts as operator==, so two templates of which neither is less are also equal. A
// part added to one must be added to the other.
bool RtIdentifierTemplate::operator<(const RtIdentifierTemplate& o) const {
    if (name_ != o.name_) return name_ < o.name_;
    if (usb_ != o.usb_) return usb_ < o.usb_;
    if (indexRanges_ != o.indexRanges_) return indexRanges_ < o.indexRanges_;
    if (int c = compareSemantic(semantic_, o.semantic_); c != 0) return c < 0;
    if (text_ != o.text_) return text_ < o.text_;
    return kind_ < o.kind_;
}

bool RtIdentifierTemplate::operator==(const RtIdentifierTemplate& o) const {
    return name_ == o.name_ && usb_ == o.usb_ && indexRanges_ == o.indexRanges_ &&
           compareSemantic(semantic_, o.semantic_) == 0 && text_ == o.text_ && kind_ == o.kind_;
}

}  // namespace tarvelrules_33_0
