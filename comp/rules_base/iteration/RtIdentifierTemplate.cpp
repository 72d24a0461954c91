/*
 * Holds a named template with a usb range, index ranges, an optional semantic index and a text,
 * and orders such templates by value. A semantic index is itself built around a template, so it is
 * held by pointer. semantic_ is the pointer that is read, while eigene_ marks the object that
 * belongs to this template; templates without a semantic index can instead point to one shared
 * object.
 */
#include "rules_base/RtIdentifierTemplate.h"

#include "rules_base/RtInternalIdentifier.h"
#include "rules_base/SemanticIndexTemplate.h"

#include <utility>

namespace tarvelrules_33_0 {

const SemanticIndexTemplate* RtIdentifierTemplate::neuesKeinSemantic() {
    return new SemanticIndexTemplate(SemanticIndexTemplate::Geteilt{});
}

void RtIdentifierTemplate::LoescheSemantic::operator()(const SemanticIndexTemplate* semantic) const {
    delete semantic;
}

// Takes over the semantic index from the unique_ptr, and both pointers then name the same object.
// A null argument leaves both null, which differs from pointing to the shared object of kind
// KEINE.
RtIdentifierTemplate::RtIdentifierTemplate(std::string name, IndexRange usb, IndexRanges indexRanges,
                                           std::unique_ptr<SemanticIndexTemplate> semantic, std::string text,
                                           int32_t kind)
    : name_(name),
      usb_(usb),
      indexRanges_(std::move(indexRanges)),
      eigene_(semantic.release()),
      semantic_(eigene_),
      text_(neuerText(std::move(text))),
      kind_(kind) {}

// Null and kind KEINE both end at the shared object, so such templates return the same address.
// Other kinds are copied, and the argument need not outlive the call.
void RtIdentifierTemplate::setzeSemantic(const SemanticIndexTemplate* semantic) {
    if (semantic == nullptr || semantic->getKind() == SemanticIndexTemplate::KEINE) {
        semantic_ = &keinSemantic();
    } else {
        eigene_ = kopiere(*semantic);
        semantic_ = eigene_;
    }
}

SemanticIndexTemplate* RtIdentifierTemplate::kopiere(const SemanticIndexTemplate& semantic) {
    return new SemanticIndexTemplate(semantic);
}

void RtIdentifierTemplate::loesche(SemanticIndexTemplate* semantic) { delete semantic; }

// Each index i becomes the range i..i, so the template describes just this identifier. A leading
// slash in the name makes it a container; an empty name counts as a field.
RtIdentifierTemplate RtIdentifierTemplate::fromIdentifier(const RtInternalIdentifier& identifier) {
    IndexRanges ranges;
    for (int32_t i : identifier.getIndices()) ranges.emplace_back(i, i);
    const std::string& name = identifier.getName();
    const bool field = name.empty() || name[0] != '/';
    return RtIdentifierTemplate(name, IndexRange(identifier.getUsb(), identifier.getUsb()), std::move(ranges), nullptr,
                                identifier.getText(), field ? FELD : CONTAINER);
}

namespace {

// -1, 0 or 1 for an absent or present semantic index on either side.
int compareSemantic(const SemanticIndexTemplate* a, const SemanticIndexTemplate* b) {
    // Absent sorts before present, and a present index of kind KEINE is not absent. Two absent
    // ones are equal.
    if (!a || !b) return (a ? 1 : 0) - (b ? 1 : 0);
    if (*a < *b) return -1;
    if (*b < *a) return 1;
    return 0;
}

}  // namespace

// The first differing member decides. Equality below has to cover the same members, otherwise
// ordered containers and direct comparison would disagree.
bool RtIdentifierTemplate::operator<(const RtIdentifierTemplate& o) const {
    if (getName() != o.getName()) return getName() < o.getName();
    if (usb_ != o.usb_) return usb_ < o.usb_;
    if (indexRanges_ != o.indexRanges_) return indexRanges_ < o.indexRanges_;
    if (int c = compareSemantic(semantic_, o.semantic_); c != 0) return c < 0;
    if (getText() != o.getText()) return getText() < o.getText();
    return kind_ < o.kind_;
}

bool RtIdentifierTemplate::operator==(const RtIdentifierTemplate& o) const {
    return getName() == o.getName() && usb_ == o.usb_ && indexRanges_ == o.indexRanges_ &&
           compareSemantic(semantic_, o.semantic_) == 0 && getText() == o.getText() && kind_ == o.kind_;
}

}  // namespace tarvelrules_33_0
