// A run state for tests: every answer is a public field, and the prefix and group-key
// questions are recorded so tests can see when the iteration asked them.
#pragma once

#include "rules_base/IValidationStateView.h"
#include "rules_base/IndexKonstante.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarvelrules_33_0 {

class FakeValidationState : public IValidationStateView {
public:
    int32_t maxUsb = 0;
    std::vector<int32_t> maxIndices;  // per index position; 1 beyond the end
    int32_t maxLine = 0;
    std::set<std::vector<int32_t>> prefixes;  // existing prefixes (usb first), -4 at wildcards
    std::vector<std::pair<std::vector<int32_t>, int32_t>> prefixQuestions;
    std::vector<std::string> keys;
    mutable int groupKeyQuestions = 0;
    bool partial = false;
    std::set<RtInternalIdentifier> excluded;
    std::set<RtInternalIdentifier> marked;
    std::map<std::string, std::set<RtInternalIdentifier>> relevanz;
    std::map<std::string, int32_t> groupOfKey;  // group index per key text; -5 when absent
    std::string keyField = "Key";               // unique name of the key field of every group

    int32_t maxIndex(int32_t level) const override {
        if (level == 0) return maxUsb;
        const auto k = static_cast<std::size_t>(level - 1);
        return k < maxIndices.size() ? maxIndices[k] : 1;
    }
    int32_t hoechsteZeile() const override { return maxLine; }
    bool existsInstance(const std::vector<int32_t>& prefix, int32_t wildcard) override {
        prefixQuestions.emplace_back(prefix, wildcard);
        return prefixes.count(prefix) != 0;
    }
    std::vector<std::string> groupKeys(const std::vector<std::string>&, const std::vector<int32_t>&) const override {
        ++groupKeyQuestions;
        return keys;
    }
    bool isPartialValidation() const override { return partial; }
    bool isExcluded(const RtInternalIdentifier& id) const override { return excluded.count(id) != 0; }
    bool isGroupMarked(const RtInternalIdentifier& id) const override { return marked.count(id) != 0; }
    const std::map<std::string, std::set<RtInternalIdentifier>>& getRelevanzTabelle() const override {
        return relevanz;
    }
    // The key field of the group: first p + 2 indices, the last of them 1.
    RtInternalIdentifier groupIdentifier(const RtInternalIdentifier& id) const override {
        const auto& indices = id.getIndices();
        std::size_t p = 0;
        while (p < indices.size() && indices[p] != IndexKonstante::REFERENZ) ++p;
        std::vector<int32_t> key(indices.begin(),
                                 indices.begin() + static_cast<std::ptrdiff_t>(std::min(p + 2, indices.size())));
        key.back() = 1;
        return RtInternalIdentifier(keyField, key, IndexKonstante::KEINE, std::string(), id.getReference());
    }
    RtInternalIdentifier resolveReference(const RtInternalIdentifier& id) const override {
        const RtIndexReference& ref = id.getReference();
        if (ref.isNone()) return id;
        const auto found = groupOfKey.find(ref.isText() ? ref.getText() : std::string());
        std::vector<int32_t> indices = id.getIndices();
        for (int32_t& i : indices) {
            if (i == IndexKonstante::REFERENZ) {
                i = found == groupOfKey.end() ? IndexKonstante::OFFEN : found->second;
                break;
            }
        }
        return RtInternalIdentifier(id.getName(), indices, id.getUsb());
    }
};

}  // namespace tarvelrules_33_0
