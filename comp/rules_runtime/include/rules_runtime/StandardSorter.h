// StandardSorter: the sorter of the meta data's "SortedData": the sort information of the view,
// sorting only data that pass the formal phase without a report (errors go to the caller's sink
// through the sibling-interface wrapper), instances renumbered 1, 2, 3, ... in their new order.
// StandardSorterFabrik makes them for the meta data application.
//
// See AbstractSorter for ownership and failures. The factory is stateless and may be shared.
#pragma once

#include "rules_runtime/AbstractSorter.h"

namespace tarvelrules_33_0 {

class StandardSorter : public AbstractSorter {
public:
    explicit StandardSorter(const IMetaDataValidierung& meta) : AbstractSorter(meta) {}

protected:
    const SortInfoMap& getSortInfo() const override;
    // False without sort information; otherwise runs the formal phase over the data and answers
    // whether the sink then counts no report of either kategorie.
    bool isValid(const SortInfoMap& info, const IDaten& daten, IErgebnis& ergebnis, ILogger* logger) override;
    void renumberGroups(std::vector<DataGroupNode>& gruppe) override;
};

class StandardSorterFabrik : public ISorterFabrik {
public:
    std::unique_ptr<ISorter> erzeugeSorter(const IMetaDataValidierung& meta) const override;

    // The process-wide instance.
    static const StandardSorterFabrik& instanz();
};

}  // namespace tarvelrules_33_0
