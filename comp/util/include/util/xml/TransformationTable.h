// The transformations of one transforming read: an ordered list of entries (an absolute
// XPath of the reader's subset and the function for the elements it selects) and, per
// entry, the ranges of the output where the read wrote the new contents.
//
// The table owns the functions made by addText; a function given to addFunction stays the
// caller's and must outlive every read with the table. Filled before the read, read for its
// ranges afterwards; not copyable, not thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "util/xml/ITransformationFunction.h"

namespace quba::util::xml {

class TransformationTable {
public:
    // Start (byte offset into the output text) and length of one new content.
    using MatchRange = std::pair<std::int32_t, std::int32_t>;
    using MatchRanges = std::vector<MatchRange>;

    TransformationTable();
    ~TransformationTable();
    TransformationTable(const TransformationTable&) = delete;
    TransformationTable& operator=(const TransformationTable&) = delete;
    TransformationTable(TransformationTable&&) noexcept;
    TransformationTable& operator=(TransformationTable&&) noexcept;

    // An entry that puts `text` into every element `xpath` selects; returns its index (the
    // number of entries before).
    int addText(const std::string& xpath, const std::string& text);
    // An entry with the caller's function; returns its index. Throws std::invalid_argument
    // for a null function.
    int addFunction(const std::string& xpath, ITransformationFunction* function);

    // The ranges of the first entry whose XPath equals `xpath` byte for byte; none when no
    // entry has it.
    MatchRanges getMatchRanges(const std::string& xpath) const;
    // The ranges of the entry at `index`; none for an index beyond the entries.
    MatchRanges getMatchRanges(std::size_t index) const;
    // Appends a range to the entry at `index` (the reader does so in the order of the
    // element ends). Throws std::out_of_range for an index beyond the entries.
    void addMatchRange(std::size_t index, MatchRange range);

    std::size_t size() const { return entries_.size(); }
    const std::string& getXPath(std::size_t index) const { return entries_.at(index).xpath; }
    ITransformationFunction& getFunction(std::size_t index) const { return *entries_.at(index).function; }

private:
    struct Entry {
        std::string xpath;
        ITransformationFunction* function;
        MatchRanges ranges;
    };

    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<ITransformationFunction>> owned_;
};

}  // namespace quba::util::xml
