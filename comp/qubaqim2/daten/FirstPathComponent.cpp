#include "qubaqim2/FirstPathComponent.h"

#include <memory>

namespace quba::qim2 {

std::string firstPathComponent(const tarvelrules_33_0::IIdentifier& identifier) {
    const std::string& name = identifier.getName();
    // The first character is skipped whatever it is: it is the leading "/" of a path.
    if (name.size() < 2) return std::string();
    const std::size_t strich = name.find('/', 1);
    if (strich == std::string::npos) return std::string();
    return name.substr(1, strich - 1);
}

bool containsFirstPathComponent(const tarvelrules_33_0::IDaten& block, const std::string& schritt) {
    const std::unique_ptr<tarvelrules_33_0::IDatenIterator> it = block.iterator();
    if (it == nullptr) return false;
    for (; it->hasNext(); it->next()) {
        if (firstPathComponent(it->getIdentifier()) == schritt) return true;
    }
    return false;
}

}  // namespace quba::qim2
