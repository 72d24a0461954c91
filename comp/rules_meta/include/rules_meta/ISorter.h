// ISorter: rebuilds a payload block with the instances of every repeated container in the order
// the form's sort keys prescribe, renumbered 1, 2, 3, ... The meta data hands it out through the
// key "SortedData"; ISorterFabrik makes one over a meta data view.
//
// Ownership: sort takes the data object over. When it sorts, it deletes the given object and the
// caller owns the new one; when it does not (no sort information, formal errors), it hands the
// same object back. When it throws, the caller keeps the data it gave. The sink and the logger
// belong to the caller. One sort per call on the caller's thread.
#pragma once

#include <memory>

namespace tarvelrules_33_0 {

class IDaten;
class IErgebnis;
class ILogger;
class IMetaDataValidierung;

class ISorter {
public:
    virtual ~ISorter() = default;

    // logger may be null. Formal errors of the data are reported to the sink.
    virtual IDaten* sort(IDaten* daten, IErgebnis& ergebnis, ILogger* logger) = 0;
};

class ISorterFabrik {
public:
    virtual ~ISorterFabrik() = default;

    // A new sorter over the view, which must outlive it.
    virtual std::unique_ptr<ISorter> erzeugeSorter(const IMetaDataValidierung& meta) const = 0;
};

}  // namespace tarvelrules_33_0
