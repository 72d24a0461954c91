// QimSteuerungsInformation: the art and version texts that a payload reader reports while it
// reads one block; both empty at creation. A plain value owned by the reading.
#pragma once

#include <string>

#include "rules_base/ISteuerungsInformation.h"

namespace quba::qim2 {

class QimSteuerungsInformation : public tarvelrules_33_0::ISteuerungsInformation {
public:
    std::string getArt() const override { return art_; }
    std::string getVersion() const override { return version_; }
    void setArt(const std::string& art) override { art_ = art; }
    void setVersion(const std::string& version) override { version_ = version; }

private:
    std::string art_;
    std::string version_;
};

}  // namespace quba::qim2
