// InstanceNode: one element or attribute instance of the tree that the S-XML writer builds before
// it serialises: the schema node's id and qualified path, the repetition number and the value.
// Children are kept ordered by id, then by index, which is schema order.
//
// Owns its children. Not thread-safe. einfuegen throws std::invalid_argument for a null child.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

namespace tarvelrules_33_0 {

class InstanceNode {
public:
    // Orders children by id, then index. Throws std::invalid_argument for a null node.
    struct Ordnung {
        bool operator()(const std::unique_ptr<InstanceNode>& a, const std::unique_ptr<InstanceNode>& b) const;
    };
    using Kinder = std::set<std::unique_ptr<InstanceNode>, Ordnung>;

    // The id of a tree's root, below every schema node's id.
    static constexpr int32_t WURZEL_ID = INT32_MIN;

    InstanceNode(std::string name, int32_t id, int32_t index);
    InstanceNode(const InstanceNode&) = delete;
    InstanceNode& operator=(const InstanceNode&) = delete;
    virtual ~InstanceNode() = default;

    // Inserts the child and returns it; when a child with the same id and index exists, the new
    // one is destroyed and the existing one returned.
    InstanceNode* einfuegen(std::unique_ptr<InstanceNode> kind);

    int32_t id() const { return id_; }
    int32_t index() const { return index_; }
    const std::string& name() const { return name_; }
    const std::string& wert() const { return wert_; }
    const Kinder& kinder() const { return kinder_; }
    void setWert(const std::string& wert) { wert_ = wert; }

    // The last step of the name is an attribute ("{uri}:@name").
    bool istAttribut() const;
    // The text after the last ':' without a leading '@'; "" when the name has no ':'.
    std::string lokalerName() const;
    // The text between the last '{' and the last '}'; "" when either is missing.
    std::string namensraum() const;

private:
    int32_t id_;
    int32_t index_;
    std::string name_;
    std::string wert_;
    Kinder kinder_;
};

}  // namespace tarvelrules_33_0
