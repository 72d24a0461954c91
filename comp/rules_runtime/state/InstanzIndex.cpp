#include "rules_runtime/InstanzIndex.h"

#include "rules_base/IndexKonstante.h"

#include <algorithm>

namespace tarvelrules_33_0 {

void InstanzIndex::add(int32_t usb, const std::vector<int32_t>& indices) {
    // The entries are closed under prefixes and wildcard positions: once the whole instance is
    // present, so is everything it would add. Fields of one instance usually come in a row.
    if (!letzte_.empty() && letzte_[0] == usb && letzte_.size() == indices.size() + 1 &&
        std::equal(indices.begin(), indices.end(), letzte_.begin() + 1)) {
        return;
    }
    letzte_.assign(1, usb);
    letzte_.insert(letzte_.end(), indices.begin(), indices.end());
    if (ebenen_.size() < indices.size() + 1) ebenen_.resize(indices.size() + 1);
    if (ebenen_[indices.size()].count(letzte_) != 0) return;
    std::vector<std::vector<int32_t>> neu{{usb}};
    neu.reserve(indices.size() + 1);
    for (const int32_t index : indices) {
        neu.push_back(neu.back());
        neu.back().push_back(index);
    }
    // An instance stored after a wildcard position was built gets its wildcard entries at once.
    for (const std::size_t position : wildcardPositionen_) {
        const std::size_t anzahl = neu.size();
        for (std::size_t k = 0; k < anzahl; ++k) {
            if (neu[k].size() <= position) continue;
            neu.push_back(neu[k]);
            neu.back()[position] = IndexKonstante::REFERENZ;
        }
    }
    for (auto& prefix : neu) {
        const std::size_t ebene = prefix.size() - 1;
        ebenen_[ebene].insert(std::move(prefix));
    }
}

bool InstanzIndex::existsInstance(std::vector<int32_t> prefix, int32_t wildcardPosition) {
    if (prefix.empty()) return false;
    if (wildcardPosition >= 0) {
        const auto q = static_cast<std::size_t>(wildcardPosition) + 1;
        if (q + 1 < prefix.size()) prefix[q] = IndexKonstante::REFERENZ;
        if (wildcardPositionen_.insert(q).second) buildWildcards(q);
    }
    const std::size_t ebene = prefix.size() - 1;
    return ebene < ebenen_.size() && ebenen_[ebene].count(prefix) != 0;
}

void InstanzIndex::buildWildcards(std::size_t position) {
    for (std::size_t ebene = position; ebene < ebenen_.size(); ++ebene) {
        std::set<std::vector<int32_t>> kopien;
        for (const auto& eintrag : ebenen_[ebene]) {
            std::vector<int32_t> kopie = eintrag;
            kopie[position] = IndexKonstante::REFERENZ;
            kopien.insert(std::move(kopie));
        }
        ebenen_[ebene].merge(kopien);
    }
}

}  // namespace tarvelrules_33_0
