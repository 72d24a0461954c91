// The group tree the sorter builds from a payload block: per container path the list of its
// instances (DataGroupNode), each with its own fields (DataFieldNode, one per field and line) and
// its nested groups; DataGroupNodeComparator orders the instances of one container by its sort
// keys.
//
// Plain values owned by the tree for the time of one sort; not thread-safe.
#pragma once

#include "rules_base/SortOrderDef.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tarvelrules_33_0 {

class IMetaDataValidierung;
class DataGroupNode;

// Container path to the list of its instances.
using DataGroupMap = std::map<std::string, std::vector<DataGroupNode>>;

class DataFieldNode {
public:
    DataFieldNode(std::string name, int32_t zeile, std::string wert)
        : name(std::move(name)), zeile(zeile), wert(std::move(wert)) {}
    virtual ~DataFieldNode() = default;

    std::string name;  // the field's full name
    int32_t zeile;     // the line index the value came with
    std::string wert;
};

class DataGroupNode {
public:
    DataGroupNode(std::string name, int32_t index) : name(std::move(name)), index(index) {}
    virtual ~DataGroupNode() = default;

    // The value of the field in its first line, or null.
    const std::string* feldWert(const std::string& feldName) const;

    std::string name;  // the container path
    int32_t index;     // the instance number, renumbered after sorting
    std::string text;  // the container's own value, "" for none
    // (field name, line) to the field.
    std::map<std::pair<std::string, int32_t>, DataFieldNode> felder;
    DataGroupMap gruppen;
};

class DataGroupNodeComparator {
public:
    using SortSchluessel = std::vector<std::pair<std::string, SortOrder_def>>;

    // The keys and the view must outlive the comparator.
    DataGroupNodeComparator(std::string pfad, const SortSchluessel& schluessel, const IMetaDataValidierung& meta)
        : pfad_(std::move(pfad)), schluessel_(&schluessel), meta_(&meta) {}
    virtual ~DataGroupNodeComparator() = default;

    // a before b: by every key in order (an instance without the key's field after those with
    // it), compared by the field's format definition; then by the smaller index (arrival order).
    // Throws std::invalid_argument when a key names no field of the form.
    bool operator()(const DataGroupNode& a, const DataGroupNode& b) const;

private:
    std::string pfad_;
    const SortSchluessel* schluessel_;
    const IMetaDataValidierung* meta_;
};

}  // namespace tarvelrules_33_0
