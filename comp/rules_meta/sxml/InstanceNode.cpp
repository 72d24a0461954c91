/*
 * Orders the nodes of the instance tree, inserts children and splits a qualified name such as
 * "/{u}:a/{v}:@b" by searching from its end, so that only the last step counts.
 */
#include "sxml/InstanceNode.h"

#include <stdexcept>
#include <utility>

namespace tarvelrules_33_0 {

bool InstanceNode::Ordnung::operator()(const std::unique_ptr<InstanceNode>& a,
                                       const std::unique_ptr<InstanceNode>& b) const {
    if (a == nullptr || b == nullptr) {
        throw std::invalid_argument("A passed pointer to InstanceNode is NULL.");
    }
    if (a->id_ != b->id_) {
        return a->id_ < b->id_;
    }
    return a->index_ < b->index_;
}

InstanceNode::InstanceNode(std::string name, int32_t id, int32_t index)
    : id_(id), index_(index), name_(std::move(name)) {}

InstanceNode* InstanceNode::einfuegen(std::unique_ptr<InstanceNode> kind) {
    // The set's insert returns the position of the equal element if there is one, so the caller
    // gets a usable node in both cases.
    return kinder_.insert(std::move(kind)).first->get();
}

bool InstanceNode::istAttribut() const {
    const std::size_t pos = name_.rfind(':');
    return pos != std::string::npos && pos + 1 < name_.size() && name_[pos + 1] == '@';
}

std::string InstanceNode::lokalerName() const {
    const std::size_t pos = name_.rfind(':');
    if (pos == std::string::npos) {
        return std::string();
    }
    // For "{v}:@b" the name starts two characters after the colon, for "{v}:b" one; a name ending
    // in ':' gives "".
    const std::size_t anfang = pos + 1 < name_.size() && name_[pos + 1] == '@' ? pos + 2 : pos + 1;
    return name_.substr(anfang);
}

std::string InstanceNode::namensraum() const {
    const std::size_t auf = name_.rfind('{');
    const std::size_t zu = name_.rfind('}');
    if (auf == std::string::npos || zu == std::string::npos || zu < auf) {
        return std::string();
    }
    return name_.substr(auf + 1, zu - auf - 1);
}

}  // namespace tarvelrules_33_0
