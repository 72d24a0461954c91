/*
 * Ranks two instances of the same group by comparing their key fields in the configured order
 * until one differs. The comparator reads the key values through feldWert() and leaves their
 * comparison to the field's format where there is one.
 */
#include "rules_runtime/DataGroupNode.h"

#include "rules_base/IMetaDataValidierung.h"
#include "rules_checks/IFormatDefinition.h"

#include <limits>

namespace tarvelrules_33_0 {

const std::string* DataGroupNode::feldWert(const std::string& feldName) const {
    // The fields are ordered by name and then line, so searching with the smallest int finds the
    // lowest line present.
    const auto it = felder.lower_bound({feldName, std::numeric_limits<int32_t>::min()});
    return it == felder.end() || it->first.first != feldName ? nullptr : &it->second.wert;
}

bool DataGroupNodeComparator::operator()(const DataGroupNode& a, const DataGroupNode& b) const {
    for (const auto& [feld, ordnung] : *schluessel_) {
        const std::string pfad = pfad_ + "/" + feld;
        const std::string* wa = a.feldWert(pfad);
        const std::string* wb = b.feldWert(pfad);
        // An instance lacking the key value goes last, in descending order too.
        if (wa == nullptr || wb == nullptr) {
            if (wa != wb) {
                return wa != nullptr;
            }
            continue;
        }
        const IFormatDefinition* format = meta_->getFormatDefinition(meta_->getEindeutigerName(pfad));
        int32_t vergleich = 0;
        if (format != nullptr) {
            vergleich = ordnung == SORT_DESCENDING ? format->vergleiche(*wb, *wa) : format->vergleiche(*wa, *wb);
        } else {
            vergleich = ordnung == SORT_DESCENDING ? wb->compare(*wa) : wa->compare(*wb);
        }
        if (vergleich != 0) {
            return vergleich < 0;
        }
    }
    // Numbers are unique within a list, so ties keep their previous number order although
    // std::sort is not stable.
    return a.index < b.index;
}

}  // namespace tarvelrules_33_0
