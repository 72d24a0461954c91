// The answers of one XPath read, held flat: for every query node the matches it recorded, in
// document order, and the rows of its children's answers at those matches. A column (the answer
// of one node at one match of its parent) is a stretch of its node's matches and rows, so a
// match costs a few words and no allocation of its own, however many nodes and rows a read has.
//
// Written by the reader's handler while it reads, then shared (reference-counted, immutable)
// by the result set and every set derived from it. Ranges point into the input, which the
// store does not own. A store may also be built from hand-made rows (XmlResultColumn).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "util/xml/XmlResultColumn.h"

namespace quba::util::xml {

// A column: the matches a node recorded within one match of its parent, and their rows.
struct XmlStoredColumn {
    std::uint32_t node = 0;        // the node whose matches these are
    std::uint32_t matchStart = 0;  // of the first match among the node's matches
    std::uint32_t matchCount = 0;
    std::uint32_t rowStart = 0;  // of the first row among the node's rows
    std::uint32_t rowCount = 0;  // one per match, and one more for a match whose end never came
    bool opened = false;         // made for a match: only then it carries the node's XPath text
};

// The columns of one row: `width` columns from `firstColumn` of the node's columns.
struct XmlStoredRow {
    std::uint32_t firstColumn = 0;
    std::uint32_t width = 0;
};

// A list that grows in blocks: the first ones small, so that a short list costs little, later
// ones of kLargest entries. Entries never move, and a long list is never copied to grow.
template <class T>
class XmlStoredList {
public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](std::size_t i) const { return at(i); }
    T& operator[](std::size_t i) { return const_cast<T&>(at(i)); }
    T& back() { return (*this)[size_ - 1]; }
    void push_back(const T& entry) {
        const auto [block, offset] = locate(size_);
        if (block == blocks_.size()) blocks_.push_back(std::make_unique<T[]>(blockSize(block)));
        blocks_[block][offset] = entry;
        ++size_;
    }

private:
    static constexpr std::size_t kFirst = 8;
    static constexpr std::size_t kSmallBlocks = 7;  // of 8, 16, ... 512 entries
    static constexpr std::size_t kSmallTotal = kFirst * ((std::size_t{1} << kSmallBlocks) - 1);
    static constexpr std::size_t kLargest = 1024;

    static std::size_t blockSize(std::size_t block) { return block < kSmallBlocks ? kFirst << block : kLargest; }
    static std::pair<std::size_t, std::size_t> locate(std::size_t i) {
        if (i < kSmallTotal) {
            const std::size_t block = static_cast<std::size_t>(std::bit_width(i / kFirst + 1)) - 1;
            return {block, i - kFirst * ((std::size_t{1} << block) - 1)};
        }
        return {kSmallBlocks + (i - kSmallTotal) / kLargest, (i - kSmallTotal) % kLargest};
    }
    const T& at(std::size_t i) const {
        const auto [block, offset] = locate(i);
        return blocks_[block][offset];
    }

    std::vector<std::unique_ptr<T[]>> blocks_;
    std::size_t size_ = 0;
};

// Where an element match lies around its value: `before` bytes before the value's start and
// `after` bytes after its end.
struct XmlElementSpan {
    static constexpr std::uint32_t kAttribute = 0xFFFFFFFF;  // an attribute: length 0 at the input's start
    static constexpr std::uint32_t kElsewhere = 0xFFFFFFFE;  // kept in full among the other ranges

    std::uint32_t before = 0;
    std::uint32_t after = 0;
};

struct XmlStoredNode {
    std::shared_ptr<const std::string> xpath;                        // shared by the node's columns
    XmlStoredList<XmlRange> values;                                  // one per match
    XmlStoredList<XmlElementSpan> elements;                          // one per match
    std::vector<std::pair<std::uint32_t, XmlRange>> otherElements;   // by match, ascending
    std::vector<std::pair<std::uint32_t, NamespaceMap>> namespaces;  // the non-empty maps, by match
    XmlStoredList<XmlStoredRow> rows;
    XmlStoredList<XmlStoredColumn> columns;  // of the rows
};

class XmlResultStore {
public:
    // `nodes` nodes; node 0 is the root's, whose column `top` holds the result's row.
    XmlResultStore(std::size_t nodes, const char* input);
    // The rows as given, column by column, with their sub-results.
    static std::shared_ptr<const XmlResultStore> fromRow(const XmlResultRow& row);

    XmlStoredNode& node(std::size_t index) { return nodes_[index]; }
    const XmlStoredNode& node(std::size_t index) const { return nodes_[index]; }
    XmlStoredColumn& top() { return top_; }
    const XmlStoredColumn& top() const { return top_; }
    const XmlStoredColumn& columnAt(const XmlStoredNode& node, const XmlStoredRow& row, std::size_t i) const {
        return node.columns[row.firstColumn + i];
    }

    // Appends a match of `column`'s node. `element` is the whole element, or for an attribute
    // {input, 0}. Throws beyond 2^32 - 2 matches of one node (the reader then reports code 4).
    void addMatch(XmlStoredColumn& column, XmlRange value, XmlRange element, const NamespaceMap& namespaces);
    // Appends a row to `column`, one column for each of `childNodes`, in the rows of `column`'s
    // node. Throws as addMatch beyond 2^32 - 2 rows or columns of one node.
    void addRow(XmlStoredColumn& column, const std::vector<std::uint32_t>& childNodes);
    // The same with the row's columns given.
    void addRow(XmlStoredColumn& column, const std::vector<XmlStoredColumn>& columns);

    // The element range of match `match` (an index among the node's matches); false when the
    // match has none (only hand-made columns lack one).
    bool elementRange(const XmlStoredNode& node, std::size_t match, XmlRange& range) const;
    // The namespace map of that match (empty when none was recorded).
    const NamespaceMap& namespaces(const XmlStoredNode& node, std::size_t match) const;

private:
    template <class Make>
    void appendRow(XmlStoredColumn& column, std::size_t width, Make make);
    // The node of a hand-made column and its column in the parent's row.
    XmlStoredColumn addNode(const XmlResultColumn& column);

    std::vector<XmlStoredNode> nodes_;
    XmlStoredColumn top_;
    const char* input_;
};

}  // namespace quba::util::xml
