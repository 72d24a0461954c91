// IPruefziffernverfahrenDefinition: a check-digit procedure for tax numbers from the host's
// definition data: its name, its twelve factors and, for some procedures, twelve summands.
//
// Owned by the definition data; valid at least until the next getPruefziffernverfahren call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {

class IPruefziffernverfahrenDefinition {
public:
    virtual ~IPruefziffernverfahrenDefinition() = default;

    virtual std::string getName() const = 0;
    virtual std::vector<int32_t> getFaktoren() const = 0;
    virtual std::vector<int32_t> getSummanden() const = 0;
};

}  // namespace tarvelrules_33_0
