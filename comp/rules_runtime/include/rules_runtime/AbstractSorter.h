// AbstractSorter: the frame of a data-group sorter over a meta data view. sort takes the sort
// information, asks isValid whether to sort, builds the group tree from the data, sorts every
// list of instances whose container has sort keys (renumbering it), and writes the tree into a
// new DatenImpl with sub-area number -2 everywhere.
//
// Ownership and failures as ISorter says: the given data object is deleted only once the sorted
// one is complete, so whatever throws leaves the caller its data. Every entry must carry at
// least two indices and name a field or container of the form; otherwise sort throws
// std::runtime_error naming the entry. The view must outlive the sorter. One sort per call on
// the caller's thread.
#pragma once

#include "rules_base/SortOrderDef.h"
#include "rules_meta/ISorter.h"
#include "rules_runtime/DataGroupNode.h"

#include <memory>

namespace tarvelrules_33_0 {

class DatenImpl;

class AbstractSorter : public ISorter {
public:
    explicit AbstractSorter(const IMetaDataValidierung& meta) : meta_(meta) {}
    AbstractSorter(const AbstractSorter&) = delete;
    AbstractSorter& operator=(const AbstractSorter&) = delete;
    ~AbstractSorter() override = default;

    IDaten* sort(IDaten* daten, IErgebnis& ergebnis, ILogger* logger) override;

protected:
    virtual const SortInfoMap& getSortInfo() const = 0;
    // Whether the data may be sorted; reports what keeps them from it to the sink.
    virtual bool isValid(const SortInfoMap& info, const IDaten& daten, IErgebnis& ergebnis, ILogger* logger) = 0;
    virtual void afterBuild(DataGroupMap&) {}
    virtual void renumberGroups(std::vector<DataGroupNode>& gruppe) = 0;

    const IMetaDataValidierung& meta_;

private:
    DataGroupMap baueBaum(const IDaten& daten) const;
    void sortiere(DataGroupMap& gruppen, const SortInfoMap& info);
    static void schreibe(const DataGroupMap& gruppen, const std::vector<int32_t>& praefix, DatenImpl& ziel);
};

}  // namespace tarvelrules_33_0
