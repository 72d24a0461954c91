// RtInternalIdentifier: the runtime's own identifier value (unique field name or container path,
// indices, sub-area number), with an optional index reference and a carried group-key text.
// It is the key of every ordered map and set of identifiers inside the runtime.
//
// The order (operator<) puts the shorter name first, then compares names byte-wise, then the
// sub-area number, then the indices (a prefix first); reference and text take no part, nor do
// they in equality. Copies copy the whole reference chain. A plain value; not thread-safe.
#pragma once

#include "rules_base/RtIndexReference.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

class IMetaDataValidierung;
class IterationState;

class RtInternalIdentifier {
public:
    RtInternalIdentifier(std::string name, std::vector<int32_t> indices, int32_t usb);
    RtInternalIdentifier(std::string name, std::vector<int32_t> indices, int32_t usb, std::string text,
                         RtIndexReference reference);
    // kombiniert holds the sub-area number first and the indices after it; it must not be empty
    // (std::invalid_argument otherwise).
    RtInternalIdentifier(std::string name, const std::vector<int32_t>& kombiniert, std::string text,
                         RtIndexReference reference);
    RtInternalIdentifier(const RtInternalIdentifier& other) = default;
    RtInternalIdentifier& operator=(const RtInternalIdentifier& other) = default;
    RtInternalIdentifier(RtInternalIdentifier&& other) noexcept = default;
    RtInternalIdentifier& operator=(RtInternalIdentifier&& other) noexcept = default;
    ~RtInternalIdentifier() = default;

    // Builds an identifier from an iteration state (sub-area number first, then the indices; the
    // state's name is its group key), as the overload below does.
    static RtInternalIdentifier fromIterationState(const std::string& name, const IterationState& state,
                                                   const std::string& text = std::string(),
                                                   const RtIndexReference& reference = RtIndexReference());
    // Builds an identifier from an iteration state's index vector (sub-area number first, then
    // the indices) and its group key. The first index -6 becomes -4, bound to a text reference
    // holding the group key, unless a reference is given (not none), which then takes its place.
    static RtInternalIdentifier fromIterationState(const std::string& name, const std::vector<int32_t>& stateIndices,
                                                   const std::string& groupKey, const std::string& text = std::string(),
                                                   const RtIndexReference& reference = RtIndexReference());

    // A copy whose index at position is value and whose reference is none. Throws
    // std::out_of_range when the position is not an index position.
    RtInternalIdentifier withIndex(std::size_t position, int32_t value) const;

    int32_t getUsb() const { return usb_; }
    const std::vector<int32_t>& getIndices() const { return indices_; }
    const std::string& getName() const { return name_; }
    const RtIndexReference& getReference() const { return reference_; }
    const std::string& getText() const { return text_; }
    void setUsb(int32_t usb) { usb_ = usb; }
    void setIndices(const std::vector<int32_t>& indices) { indices_ = indices; }
    // Replaces every part (the reference by none) in the storage the identifier already holds,
    // so that an identifier refilled for one lookup after the other stops allocating.
    void ueberschreibe(std::string_view name, int32_t usb, const int32_t* indices, std::size_t anzahl,
                       const std::string& text) {
        name_.assign(name.data(), name.size());
        usb_ = usb;
        indices_.assign(indices, indices + anzahl);
        text_ = text;
        if (!reference_.isNone()) reference_ = RtIndexReference();
    }

    // A new heap copy; the caller owns it.
    std::unique_ptr<RtInternalIdentifier> clone() const;

    bool operator==(const RtInternalIdentifier& other) const;
    bool operator!=(const RtInternalIdentifier& other) const { return !(*this == other); }
    bool operator<(const RtInternalIdentifier& other) const;

    // This identifier as a pattern: a sub-area number 0 and index 0 match anything.
    bool matches(const RtInternalIdentifier& other) const;
    // As matches, but an index 0 of other is also accepted for a pattern index 1 where the
    // field's maximum for that dimension is 1. Throws std::invalid_argument when the meta data
    // give no maximum for a dimension that has to be consulted.
    bool matchesWithMaxIndices(const RtInternalIdentifier& other, const IMetaDataValidierung& meta) const;

private:
    int32_t usb_;
    std::vector<int32_t> indices_;
    std::string name_;
    RtIndexReference reference_;
    std::string text_;
};

}  // namespace tarvelrules_33_0
