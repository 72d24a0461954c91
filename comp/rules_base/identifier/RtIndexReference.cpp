/*
 * Holds nothing, an identifier or a text as the reference of an index, and owns the identifier as
 * a deep copy. An identifier may carry a reference itself, so copying follows the whole chain.
 */
#include "rules_base/RtIndexReference.h"

#include "rules_base/RtInternalIdentifier.h"

#include <utility>

namespace tarvelrules_33_0 {

RtIndexReference::RtIndexReference(const RtInternalIdentifier& identifier)
    : kind_(IDENTIFIER), identifier_(identifier.clone().release()) {}

RtIndexReference::RtIndexReference(std::string text) : kind_(TEXT), text_(std::move(text)) {}

RtIndexReference::RtIndexReference(const RtIndexReference& other)
    : kind_(other.kind_),
      identifier_(other.identifier_ ? other.identifier_->clone().release() : nullptr),
      text_(other.text_) {}

// Deleting needs the complete identifier type, which is included here.
void RtIndexReference::Loescher::operator()(RtInternalIdentifier* identifier) const { delete identifier; }

bool RtIndexReference::operator<(const RtIndexReference& other) const {
    if (kind_ != other.kind_) {
        return kind_ < other.kind_;
    }
    // The identifier comparison ignores their own text and references, so chains differing only
    // further down count as equal.
    if (identifier_ && other.identifier_) {
        if (*identifier_ < *other.identifier_) {
            return true;
        }
        if (*other.identifier_ < *identifier_) {
            return false;
        }
    } else if (identifier_ || other.identifier_) {
        // A missing identifier sorts first.
        return !identifier_;
    }
    return text_ < other.text_;
}

}  // namespace tarvelrules_33_0
