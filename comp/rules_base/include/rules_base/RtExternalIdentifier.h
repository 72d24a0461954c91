// RtExternalIdentifier: the runtime's own implementation of IIdentifier, a plain value (path or
// unique name, indices, sub-area number) that can be copied and ordered.
//
// The order (operator<) compares the names byte-wise as strings (a proper prefix first), then
// the sub-area number, then the indices element by element (a prefix first). Not thread-safe.
#pragma once

#include "rules_base/IIdentifier.h"

namespace tarvelrules_33_0 {

class RtExternalIdentifier : public IIdentifier {
public:
    RtExternalIdentifier(std::string name, std::vector<int32_t> indices, int32_t usb);
    // Copies name, indices and sub-area number of any identifier.
    explicit RtExternalIdentifier(const IIdentifier& other);
    RtExternalIdentifier(const RtExternalIdentifier& other) = default;
    RtExternalIdentifier& operator=(const RtExternalIdentifier& other) = default;
    // Two-dimensional names: indices (i, j).
    RtExternalIdentifier(std::string name, int32_t i, int32_t j, int32_t usb);
    ~RtExternalIdentifier() override = default;

    const std::string& getName() const override { return name_; }
    const std::vector<int32_t>& getIndices() const override { return indices_; }
    int32_t getUsb() const override { return usb_; }
    std::unique_ptr<IIdentifier> clone() const override;

    void setIndices(const std::vector<int32_t>& indices) { indices_ = indices; }
    void setUsb(int32_t usb) { usb_ = usb; }

    bool operator==(const RtExternalIdentifier& other) const;
    bool operator<(const RtExternalIdentifier& other) const;

private:
    int32_t usb_;
    std::vector<int32_t> indices_;
    std::string name_;
};

}  // namespace tarvelrules_33_0
