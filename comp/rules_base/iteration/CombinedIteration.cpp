/*
 * Walks the instances of several member templates grouped by key: for each key of the key
 * template, the members' instances follow in member order before the next key starts. The
 * constructor takes the first key, and nextInstance then drives everything, building members and
 * cursors on demand and advancing the key once the last member is exhausted. A call to limit
 * narrows key and members alike and restarts the walk at the first remaining key.
 */
#include "rules_base/CombinedIteration.h"

#include "rules_base/IValidationStateView.h"
#include "rules_base/IndexKonstante.h"
#include "rules_base/IndexMask.h"
#include "rules_base/RtIdentifierTemplate.h"

#include <algorithm>

namespace tarvelrules_33_0 {

namespace {

// Pins the member's positions that the key state covers to the key's indices.
void pinne(TemplateIteration& member, const IterationState& keyState) {
    const auto& key = keyState.getIndices();
    // The sizes may differ: with a key of 3 positions and a member of 2, only positions 0 and 1
    // are pinned.
    const std::size_t covered = std::min(key.size(), member.size());
    for (std::size_t p = 0; p < covered; ++p) member.pin(p, key[p]);
}

}  // namespace

CombinedIteration::CombinedIteration(const RtIdentifierTemplate& keyTemplate,
                                     const std::vector<RtIdentifierTemplate>& members, const IterationState& state)
    : keyIteration_(IndexIteration::fromTemplate(keyTemplate, state)),
      keyIterator_(keyIteration_.iterator()),
      templates_(members),
      state_(state) {
    if (keyIterator_.hasNext()) {
        keyState_ = keyIterator_.next();
        bound_ = true;
    } else {
        active_ = false;
    }
    // A member that cannot be bound to the state fails now, as making its iteration would.
    for (const RtIdentifierTemplate& member : members) {
        const auto check = [&state](int32_t bound, std::size_t position) {
            // Called only for its exception; the index itself is not used.
            if (bound == IndexKonstante::ITERATION) state.getIndex(position);
        };
        check(member.getUsb().from, 0);
        check(member.getUsb().to, 0);
        const IndexRanges& ranges = member.getIndexRanges();
        for (std::size_t k = 0; k < ranges.size(); ++k) {
            check(ranges[k].from, k + 1);
            check(ranges[k].to, k + 1);
        }
    }
    // Cursors point into members_, so this capacity must cover every template: a reallocation in
    // nextInstance would leave earlier cursors dangling.
    members_.reserve(members.size());
    cursors_.reserve(members.size());
}

TemplateIteration CombinedIteration::makeMember(std::size_t index) const {
    TemplateIteration member(templates_[index], state_);
    if (bound_) pinne(member, keyState_);
    // Replays the limits set before this member existed; clamping starts behind the key's
    // positions, leaving the pinned ones alone.
    for (const Limit& l : limits_) {
        member.clampMasked(*l.run, l.mask, keyIteration_.size());
        member.installPrefixFilter(*l.run);
    }
    return member;
}

void CombinedIteration::bindMembers() {
    bound_ = true;
    // The old cursors belong to the previous key; the members themselves are kept and pinned anew.
    cursors_.clear();
    position_ = 0;
    for (TemplateIteration& member : members_) pinne(member, keyState_);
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
        // With two members, position 2 means both are exhausted and the next key is due; a smaller
        // position still needs its cursor.
        if (position_ == cursors_.size()) {
            // A member's cursor is made when the walk reaches it, after the member is pinned.
            if (position_ == templates_.size()) {
                nextKey();
            } else {
                if (position_ == members_.size()) members_.push_back(makeMember(position_));
                cursors_.push_back(members_[position_].cursor());
            }
        } else if (cursors_[position_].hasNext()) {
            return cursors_[position_].next();
        } else {
            ++position_;
        }
    }
    // The end marker: an empty name with sub-area number KEINE.
    return RtInternalIdentifier(std::string(), {}, IndexKonstante::KEINE);
}

bool CombinedIteration::anyUndecidable(const IValidationStateView& run) const {
    for (std::size_t i = 0; i < templates_.size(); ++i) {
        // Members not yet reached are built temporarily, so the walk's state stays unchanged.
        if (i < members_.size() ? members_[i].isUndecidable(run) : makeMember(i).isUndecidable(run)) return true;
    }
    return false;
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
    // Kept by address for members built later, so the run must outlive this object.
    limits_.push_back({&run, mask});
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
