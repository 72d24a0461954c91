/*
 * Implements an identifier as a value of name, usb and indices, copied from any IIdentifier or
 * cloned behind that interface. Equality and order use the same three parts, so sorted containers
 * and == agree on duplicates.
 */
#include "rules_base/RtExternalIdentifier.h"

#include <utility>

namespace tarvelrules_33_0 {

RtExternalIdentifier::RtExternalIdentifier(std::string name, std::vector<int32_t> indices, int32_t usb)
    : usb_(usb), indices_(std::move(indices)), name_(std::move(name)) {}

RtExternalIdentifier::RtExternalIdentifier(const IIdentifier& other)
    : usb_(other.getUsb()), indices_(other.getIndices()), name_(other.getName()) {}

RtExternalIdentifier::RtExternalIdentifier(std::string name, int32_t i, int32_t j, int32_t usb)
    : usb_(usb), indices_{i, j}, name_(std::move(name)) {}

std::unique_ptr<IIdentifier> RtExternalIdentifier::clone() const {
    return std::make_unique<RtExternalIdentifier>(*this);
}

bool RtExternalIdentifier::operator==(const RtExternalIdentifier& other) const {
    return usb_ == other.usb_ && name_ == other.name_ && indices_ == other.indices_;
}

bool RtExternalIdentifier::operator<(const RtExternalIdentifier& other) const {
    // Names compare byte by byte, so "Kz10" comes before "Kz9"; RtInternalIdentifier puts the
    // shorter name first instead.
    if (int c = name_.compare(other.name_); c != 0) {
        return c < 0;
    }
    if (usb_ != other.usb_) {
        return usb_ < other.usb_;
    }
    // Lexicographic: {1} comes before {1, 0}.
    return indices_ < other.indices_;
}

}  // namespace tarvelrules_33_0
