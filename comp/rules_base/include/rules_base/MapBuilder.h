// MapBuilder: collects the key templates of a rule-context operation, each with its member
// templates, in the order of the key type (for templates: RtIdentifierTemplate::operator<).
// A local object of one rule evaluation; not thread-safe.
#pragma once

#include <map>
#include <vector>

namespace tarvelrules_33_0 {

template <typename K, typename V>
class MapBuilder {
public:
    MapBuilder() = default;
    virtual ~MapBuilder() = default;

    // Enters (or replaces) the members of the key.
    MapBuilder& put(const K& key, const std::vector<V>& members) {
        items_[key] = members;
        return *this;
    }
    const std::map<K, std::vector<V>>& get() const { return items_; }

private:
    std::map<K, std::vector<V>> items_;
};

}  // namespace tarvelrules_33_0
