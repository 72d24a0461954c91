#include "rules_base/PatternCache.h"

#include <map>
#include <mutex>

namespace tarvelrules_33_0 {

const Pattern& getCachedPattern(const std::string& text, bool utf) {
    // Node-based map: references to stored patterns stay valid while others are inserted.
    static std::mutex mutex;
    static std::map<std::string, Pattern, std::less<>> cache;

    const std::lock_guard<std::mutex> lock(mutex);
    auto it = cache.find(text);
    if (it == cache.end()) {
        Pattern neu(text, utf, 0);  // throws for an invalid text before anything is stored
        it = cache.emplace(text, std::move(neu)).first;
    }
    return it->second;
}

}  // namespace tarvelrules_33_0
