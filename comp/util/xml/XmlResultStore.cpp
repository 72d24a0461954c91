// The flat answers of a read (XmlResultStore.h).
#include "util/xml/XmlResultStore.h"

#include <algorithm>

#include "xml/XmlReaderHandlerException.h"

namespace quba::util::xml {
namespace {

// An index is handed out only below this bound, so the highest is 0xFFFFFFFD and the count after
// adding that entry still fits 32 bits.
constexpr std::size_t kMaxEntries = 0xFFFFFFFE;

// Lets namespaces() return a reference for a match without an entry of its own; a local map would
// be gone on return.
const NamespaceMap kNoNamespaces;

// Gives the index the next entry will get, which is the current size, and throws before a size
// could be cut down to 32 bits. Call it before appending.
std::uint32_t nextIndex(std::size_t size) {
    if (size >= kMaxEntries) throw XmlReaderHandlerException("Zu viele Treffer einer XPath-Abfrage");
    return static_cast<std::uint32_t>(size);
}

}  // namespace

XmlResultStore::XmlResultStore(std::size_t nodes, const char* input) : nodes_(nodes), input_(input) {}

// Appends one value and one span per match, so both lists share the same index. What rarely occurs
// goes into side lists keyed by that index: element ranges the span cannot express, and non-empty
// namespace maps. Indexes are added in rising order, which the binary searches in elementRange and
// namespaces depend on.
void XmlResultStore::addMatch(XmlStoredColumn& column, XmlRange value, XmlRange element,
                              const NamespaceMap& namespaces) {
    XmlStoredNode& n = nodes_[column.node];
    const std::uint32_t index = nextIndex(n.values.size());
    XmlElementSpan span{XmlElementSpan::kElsewhere, 0};
    // A zero-length element at the very start of the input marks an attribute match. Otherwise the
    // element must enclose the value and both distances must fit 32 bits, with kElsewhere itself
    // kept free as a marker; if not, the span stays kElsewhere.
    if (element.length == 0 && element.start == input_) {
        span.before = XmlElementSpan::kAttribute;
    } else if (element.start <= value.start && value.start - element.start < XmlElementSpan::kElsewhere &&
               element.start + element.length >= value.start + value.length &&
               element.start + element.length - (value.start + value.length) <= 0xFFFFFFFF) {
        // For "<a>xy</a>" at offset 10 with the value "xy" at 13, before is 3 and after is 19 - 15
        // = 4.
        span.before = static_cast<std::uint32_t>(value.start - element.start);
        span.after = static_cast<std::uint32_t>(element.start + element.length - (value.start + value.length));
    }
    if (span.before == XmlElementSpan::kElsewhere) n.otherElements.emplace_back(index, element);
    if (!namespaces.empty()) n.namespaces.emplace_back(index, namespaces);
    n.values.push_back(value);
    n.elements.push_back(span);
    // A column keeps just a start and a count, so its matches must lie next to each other in the
    // node.
    if (column.matchCount == 0) column.matchStart = index;
    ++column.matchCount;
}

// Appends a row of `width` columns, made by `make(i)`, to the rows of `column`'s node.
template <class Make>
void XmlResultStore::appendRow(XmlStoredColumn& column, std::size_t width, Make make) {
    XmlStoredNode& n = nodes_[column.node];
    const std::uint32_t row = nextIndex(n.rows.size());
    const std::uint32_t first = nextIndex(n.columns.size());
    // Called for its check alone: the whole row must fit before the first push, so that a throw
    // leaves no half-written row.
    nextIndex(n.columns.size() + width);
    n.rows.push_back(XmlStoredRow{first, static_cast<std::uint32_t>(width)});
    for (std::size_t i = 0; i < width; ++i) n.columns.push_back(make(i));
    if (column.rowCount == 0) column.rowStart = row;
    ++column.rowCount;
}

// Each cell names a child node; its other fields keep their defaults.
void XmlResultStore::addRow(XmlStoredColumn& column, const std::vector<std::uint32_t>& childNodes) {
    appendRow(column, childNodes.size(),
              [&childNodes](std::size_t i) { return XmlStoredColumn{.node = childNodes[i]}; });
}

// Copies the columns as they are now, so their match and row counts must be final before this
// call.
void XmlResultStore::addRow(XmlStoredColumn& column, const std::vector<XmlStoredColumn>& columns) {
    appendRow(column, columns.size(), [&columns](std::size_t i) { return columns[i]; });
}

// Rebuilds the element range that addMatch split up. The match counts from the start of the node,
// not of the column, and must be below the number of its values. Returns false, with range
// untouched, if no element range was stored for it.
bool XmlResultStore::elementRange(const XmlStoredNode& node, std::size_t match, XmlRange& range) const {
    const XmlElementSpan span = node.elements[match];
    if (span.before == XmlElementSpan::kAttribute) {
        range = XmlRange{input_, 0};
    } else if (span.before == XmlElementSpan::kElsewhere) {
        const auto it = std::lower_bound(node.otherElements.begin(), node.otherElements.end(), match,
                                         [](const auto& entry, std::size_t m) { return entry.first < m; });
        // The search stops at the first index not below match, which may belong to a later match.
        if (it == node.otherElements.end() || it->first != match) return false;
        range = it->second;
    } else {
        const XmlRange& value = node.values[match];
        // Reverses the split: value start 13, before 3, length 2 and after 4 give start 10 and
        // length 9.
        range = XmlRange{value.start - span.before, span.before + value.length + span.after};
    }
    return true;
}

const NamespaceMap& XmlResultStore::namespaces(const XmlStoredNode& node, std::size_t match) const {
    const auto it = std::lower_bound(node.namespaces.begin(), node.namespaces.end(), match,
                                     [](const auto& entry, std::size_t m) { return entry.first < m; });
    return it != node.namespaces.end() && it->first == match ? it->second : kNoNamespaces;
}

// Hand-made rows: one node for every column, which holds its matches and its rows. A column
// keeps as many element ranges and namespace maps as it has values.
std::shared_ptr<const XmlResultStore> XmlResultStore::fromRow(const XmlResultRow& row) {
    // The store begins with one node, so the nodes of the columns get indexes from 1 on.
    auto store = std::make_shared<XmlResultStore>(1, nullptr);
    std::vector<XmlStoredColumn> columns;
    columns.reserve(row.size());
    for (const XmlResultColumn& column : row) columns.push_back(store->addNode(column));
    store->addRow(store->top_, columns);
    return store;
}

// Stores a column and, by recursion, all rows below it, and returns the finished column for the
// caller to put into a row.
XmlStoredColumn XmlResultStore::addNode(const XmlResultColumn& column) {
    const std::uint32_t index = nextIndex(nodes_.size());
    nodes_.emplace_back();
    {
        // This reference ends with the block because the recursive calls below append to nodes_
        // and could leave it dangling.
        XmlStoredNode& n = nodes_[index];
        n.xpath = column.xpath;
        for (const XmlRange& value : column.values) n.values.push_back(value);
        for (std::size_t m = 0; m < column.values.size(); ++m) {
            // Hand-made ranges are never measured against the value; kElsewhere sends elementRange
            // to the side list.
            n.elements.push_back(XmlElementSpan{XmlElementSpan::kElsewhere, 0});
        }
        // Ranges and maps beyond the last value are dropped, and a value without a range gets no
        // entry, so elementRange returns false for it.
        for (std::uint32_t m = 0; m < n.values.size(); ++m) {
            if (m < column.elementRanges.size()) n.otherElements.emplace_back(m, column.elementRanges[m]);
            if (m < column.namespaceMaps.size() && !column.namespaceMaps[m].empty()) {
                n.namespaces.emplace_back(m, column.namespaceMaps[m]);
            }
        }
    }
    XmlStoredColumn self{.node = index,
                         .matchStart = 0,
                         .matchCount = static_cast<std::uint32_t>(column.values.size()),
                         .opened = column.xpath != nullptr};
    for (const std::shared_ptr<XmlResultRow>& sub : column.subResults) {
        std::vector<XmlStoredColumn> children;
        // A null row becomes a row of width 0, which keeps later rows at their positions in
        // subResults.
        if (sub) {
            for (const XmlResultColumn& c : *sub) children.push_back(addNode(c));
        }
        addRow(self, children);
    }
    return self;
}

}  // namespace quba::util::xml
