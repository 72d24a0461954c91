#include "rules_base/CombinedIteration.h"

#include "rules_base/IValidationStateView.h"
#include "rules_base/IndexKonstante.h"
#include "rules_base/IndexMask.h"
#include "rules_base/RtIdentifierTemplate.h"

#include <algorithm>

namespace tarvelrules_33_0 {

CombinedIteration::CombinedIteration(const RtIdentifierTemplate& keyTemplate,
                                     const std::vector<RtIdentifierTemplate>& members, const IterationState& state)
    : keyIteration_(IndexIteration::fromTemplate(keyTemplate, state)), keyIterator_(keyIteration_.iterator()) {
    if (keyIterator_.hasNext())
        keyState_ = keyIterator_.next();
    else
        active_ = false;
    members_.reserve(members.size());
    cursors_.reserve(members.size());
    for (const RtIdentifierTemplate& member : members) members_.emplace_back(member, state);
    if (active_) bindMembers();
}

void CombinedIteration::bindMembers() {
    const auto& key = keyState_.getIndices();
    cursors_.clear();
    position_ = 0;
    for (TemplateIteration& member : members_) {
        const std::size_t covered = std::min(key.size(), member.size());
        for (std::size_t p = 0; p < covered; ++p) member.pin(p, key[p]);
    }
}

bool CombinedIteration::nextKey() {
    if (!keyIterator_.hasNext()) {
        active_ = false;
        return false;
    }
    keyState_ = keyIterator_.next();
    bindMembers();
    return true;
}

RtInternalIdentifier CombinedIteration::nextInstance() {
    while (active_) {
        if (position_ == cursors_.size()) {
            // A member's cursor is made when the walk reaches it, after every member is pinned.
            if (position_ == members_.size()) {
                nextKey();
            } else {
                cursors_.push_back(members_[position_].cursor());
            }
        } else if (cursors_[position_].hasNext()) {
            return cursors_[position_].next();
        } else {
            ++position_;
        }
    }
    return RtInternalIdentifier(std::string(), {}, IndexKonstante::KEINE);
}

bool CombinedIteration::anyUndecidable(const IValidationStateView& run) const {
    return std::any_of(members_.begin(), members_.end(),
                       [&](const TemplateIteration& member) { return member.isUndecidable(run); });
}

void CombinedIteration::limit(IValidationStateView& run, const IndexMask& mask) {
    for (std::size_t p = 0; p < keyIteration_.size(); ++p) {
        if (mask.test(p)) keyIteration_.clampUpper(p, run.maxIndex(static_cast<int32_t>(p)));
    }
    keyIteration_.installPrefixFilter(&run);
    for (TemplateIteration& member : members_) {
        member.clampMasked(run, mask, keyIteration_.size());
        member.installPrefixFilter(run);
    }
    keyIterator_ = keyIteration_.iterator();
    if (keyIterator_.hasNext()) {
        keyState_ = keyIterator_.next();
        active_ = true;
        bindMembers();
    } else {
        active_ = false;
        cursors_.clear();
        position_ = 0;
    }
}

}  // namespace tarvelrules_33_0
