// KXMLIdentifierImpl: the identifier of a field instance read from K-XML: the element path and
// the occurrence index of every path step. It has no sub-area (getUsb answers -2).
// A plain value; clone hands a new copy to the caller.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules_base/IIdentifier.h"

namespace tarvelrules_33_0 {

class KXMLIdentifierImpl : public IIdentifier {
public:
    KXMLIdentifierImpl(std::string name, std::vector<int32_t> indices);
    KXMLIdentifierImpl(const KXMLIdentifierImpl&) = default;
    // Takes the name and the indices of any identifier; its sub-area is not kept.
    explicit KXMLIdentifierImpl(const IIdentifier& anderer);
    ~KXMLIdentifierImpl() override = default;

    const std::string& getName() const override { return name_; }
    const std::vector<int32_t>& getIndices() const override { return indices_; }
    int32_t getUsb() const override { return -2; }
    std::unique_ptr<IIdentifier> clone() const override;

    // Replaces name and indices, reusing the storage; lets a reader keep one identifier for all
    // values instead of allocating one per value.
    void setze(const std::string& name, const std::vector<int32_t>& indices);

private:
    std::string name_;
    std::vector<int32_t> indices_;
};

}  // namespace tarvelrules_33_0
