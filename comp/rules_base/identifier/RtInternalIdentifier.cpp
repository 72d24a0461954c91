/*
 * Builds, compares and matches the identifiers used internally, each made of name, usb and indices
 * plus an optional text and reference. Iteration states are turned into identifiers by splitting
 * off the usb and binding the first group index to a reference. Name, usb and indices alone decide
 * equality, order and matching; text and reference are carried along. Matching is one-sided:
 * wildcards count in the object called, not in the argument.
 */
#include "rules_base/RtInternalIdentifier.h"

#include "identifier/IndexVector.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/IndexKonstante.h"
#include "rules_base/IterationState.h"

#include <stdexcept>
#include <utility>

namespace tarvelrules_33_0 {

RtInternalIdentifier::RtInternalIdentifier(std::string name, std::vector<int32_t> indices, int32_t usb)
    : usb_(usb), indices_(std::move(indices)), name_(std::move(name)) {}

RtInternalIdentifier::RtInternalIdentifier(std::string name, std::vector<int32_t> indices, int32_t usb,
                                           std::string text, RtIndexReference reference)
    : usb_(usb),
      indices_(std::move(indices)),
      name_(std::move(name)),
      reference_(std::move(reference)),
      text_(std::move(text)) {}

RtInternalIdentifier::RtInternalIdentifier(std::string name, const std::vector<int32_t>& kombiniert, std::string text,
                                           RtIndexReference reference)
    : usb_(0), name_(std::move(name)), reference_(std::move(reference)), text_(std::move(text)) {
    // Must come before front() and begin() + 1, which are undefined on an empty vector. The
    // message uses name_ because the parameter has already been moved from.
    if (kombiniert.empty()) {
        throw std::invalid_argument("Identifier " + name_ + " ohne Unterbereichsnummer");
    }
    usb_ = kombiniert.front();
    indices_.assign(kombiniert.begin() + 1, kombiniert.end());
}

RtInternalIdentifier RtInternalIdentifier::fromIterationState(const std::string& name,
                                                              const std::vector<int32_t>& stateIndices,
                                                              const std::string& groupKey, const std::string& text,
                                                              const RtIndexReference& reference) {
    if (stateIndices.empty()) {
        throw std::invalid_argument("Iterationszustand ohne Unterbereichsnummer fuer " + name);
    }
    std::vector<int32_t> indices;
    // Drops the usb at the front: {-2, -6, 2} leaves {-6, 2}. A state with nothing but the usb
    // leaves no indices.
    subVector(stateIndices, 1, static_cast<int32_t>(stateIndices.size()), indices);
    RtIndexReference prepared;
    const int32_t pos = indexOf(indices, IndexKonstante::GRUPPEN_ITERATION);
    if (pos >= 0) {
        // The example becomes {-4, 2} with the group key as reference. A later -6 stays unbound,
        // since an identifier has a single reference.
        indices[static_cast<std::size_t>(pos)] = IndexKonstante::REFERENZ;
        prepared = RtIndexReference(groupKey);
    }
    // A reference from the caller wins over the prepared one, but the index rewritten above
    // remains a reference index.
    return RtInternalIdentifier(name, std::move(indices), stateIndices.front(), text,
                                reference.isNone() ? std::move(prepared) : reference);
}

RtInternalIdentifier RtInternalIdentifier::fromIterationState(const std::string& name, const IterationState& state,
                                                              const std::string& text,
                                                              const RtIndexReference& reference) {
    return fromIterationState(name, state.getIndices(), state.getName(), text, reference);
}

RtInternalIdentifier RtInternalIdentifier::withIndex(std::size_t position, int32_t value) const {
    // Built without the reference, which the new index could contradict; the text is copied
    // separately. at() throws std::out_of_range for a position beyond the indices.
    RtInternalIdentifier copy(name_, indices_, usb_);
    copy.text_ = text_;
    copy.indices_.at(position) = value;
    return copy;
}

std::unique_ptr<RtInternalIdentifier> RtInternalIdentifier::clone() const {
    // The copy also clones the identifier held by the reference, and so on down the chain.
    return std::make_unique<RtInternalIdentifier>(*this);
}

bool RtInternalIdentifier::operator==(const RtInternalIdentifier& other) const {
    return usb_ == other.usb_ && name_ == other.name_ && indices_ == other.indices_;
}

bool RtInternalIdentifier::operator<(const RtInternalIdentifier& other) const {
    // The shorter name comes first, so "Kz9" precedes "Kz10"; bytes decide only between names of
    // equal length. Changing this changes the iteration order of sorted containers.
    if (name_.size() != other.name_.size()) {
        return name_.size() < other.name_.size();
    }
    if (int c = name_.compare(other.name_); c != 0) {
        return c < 0;
    }
    if (usb_ != other.usb_) {
        return usb_ < other.usb_;
    }
    return indices_ < other.indices_;
}

bool RtInternalIdentifier::matches(const RtInternalIdentifier& other) const {
    // A usb of BELIEBIG accepts any usb, but such a value in the argument is compared like any
    // other number.
    if (usb_ != IndexKonstante::BELIEBIG && usb_ != other.usb_) {
        return false;
    }
    // The equal count also keeps the loop below within the other vector.
    if (name_ != other.name_ || indices_.size() != other.indices_.size()) {
        return false;
    }
    for (std::size_t i = 0; i < indices_.size(); ++i) {
        if (indices_[i] != IndexKonstante::BELIEBIG && indices_[i] != other.indices_[i]) {
            return false;
        }
    }
    return true;
}

bool RtInternalIdentifier::matchesWithMaxIndices(const RtInternalIdentifier& other,
                                                 const IMetaDataValidierung& meta) const {
    if (name_ != other.name_ || indices_.size() != other.indices_.size()) {
        return false;
    }
    if (usb_ != IndexKonstante::BELIEBIG && usb_ != other.usb_) {
        return false;
    }
    // Looked up after the cheap checks, so the metadata is not asked about pairs that already
    // differ in name, usb or number of indices.
    const std::vector<int32_t>& maxIndices = meta.getMaxIndices(name_);
    for (std::size_t i = 0; i < indices_.size(); ++i) {
        const int32_t mine = indices_[i];
        const int32_t theirs = other.indices_[i];
        if (mine == IndexKonstante::BELIEBIG || mine == theirs) {
            continue;
        }
        // An index 1 in the pattern also accepts 0 where the field's maximum is 1. With maxima {1,
        // 5}, {1, 2} matches {0, 2}, but {1, 1} does not match {1, 0}.
        if (mine == 1 && theirs == 0) {
            // Checked only when the maximum is needed, so a list that is too short goes unnoticed
            // while the indices agree.
            if (i >= maxIndices.size()) {
                throw std::invalid_argument("Keine maximale Indexangabe an Position " + std::to_string(i) +
                                            " fuer Feld " + name_);
            }
            if (maxIndices[i] == 1) {
                continue;
            }
        }
        return false;
    }
    return true;
}

}  // namespace tarvelrules_33_0
