// FremdIdentifier: an identifier of another implementation than QIMIdentifier, with whatever
// name, indices and usb a test gives it (also fewer than two indices).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules_base/IIdentifier.h"

namespace quba::qim2::test {

class FremdIdentifier : public tarvelrules_33_0::IIdentifier {
public:
    FremdIdentifier(std::string name, std::vector<std::int32_t> indices, std::int32_t usb = -2)
        : name_(std::move(name)), indices_(std::move(indices)), usb_(usb) {}

    const std::string& getName() const override { return name_; }
    const std::vector<std::int32_t>& getIndices() const override { return indices_; }
    std::int32_t getUsb() const override { return usb_; }
    std::unique_ptr<IIdentifier> clone() const override { return std::make_unique<FremdIdentifier>(*this); }

private:
    std::string name_;
    std::vector<std::int32_t> indices_;
    std::int32_t usb_;
};

}  // namespace quba::qim2::test
