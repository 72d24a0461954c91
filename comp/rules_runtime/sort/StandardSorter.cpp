/*
 * Supplies the sort keys from the meta data, admits only data that pass the formal check, and
 * numbers sorted instances from 1. The factory creates such sorters for given meta data.
 */
#include "rules_runtime/StandardSorter.h"

#include "rules_base/IErgebnis.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_meta/DolvErgebnisImpl.h"
#include "rules_meta/DolvLoggerImpl.h"
#include "rules_runtime/CheckCommand.h"
#include "sort/ValidatorInternDummy.h"

namespace tarvelrules_33_0 {

const SortInfoMap& StandardSorter::getSortInfo() const { return meta_.getSortInfo(); }

// Without any sort keys the answer is false before a check runs, so sort() returns its input
// unchanged.
bool StandardSorter::isValid(const SortInfoMap& info, const IDaten& daten, IErgebnis& ergebnis, ILogger* logger) {
    if (info.empty()) {
        return false;
    }
    // The rule set is empty because only the formal phase is run here.
    ValidatorInternDummy regelwerk;
    DolvLoggerImpl dolvLogger(logger);
    CheckCommand lauf(regelwerk, meta_, dolvLogger, daten);
    DolvErgebnisImpl dolvErgebnis(ergebnis);
    lauf.formalePruefung(nullptr, dolvErgebnis);
    return dolvErgebnis.getAnzahl(IErgebnis::WERT_FEHLER) + dolvErgebnis.getAnzahl(IErgebnis::AUSLASSUNGS_FEHLER) < 1;
}

void StandardSorter::renumberGroups(std::vector<DataGroupNode>& gruppe) {
    // Gaps close: instances 6, 4, 7, 2 in sorted order become 1, 2, 3, 4.
    int32_t index = 1;
    for (DataGroupNode& knoten : gruppe) {
        knoten.index = index++;
    }
}

std::unique_ptr<ISorter> StandardSorterFabrik::erzeugeSorter(const IMetaDataValidierung& meta) const {
    return std::make_unique<StandardSorter>(meta);
}

const StandardSorterFabrik& StandardSorterFabrik::instanz() {
    // The static object lives until the program ends, so callers may keep its address.
    static const StandardSorterFabrik fabrik;
    return fabrik;
}

}  // namespace tarvelrules_33_0
