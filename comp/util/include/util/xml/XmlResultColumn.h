// The answer for one query node written out: a byte range of the input per recorded match,
// and per match the answers of the node's children (a row of columns). The reader keeps its
// answers flat in an XmlResultStore; this form builds a result set by hand
// (XmlResultSet::readResult, XmlResultSet::derived), which takes it into a store of its own.
//
// Ranges point into the caller's input, which a column never owns: the input must stay
// alive and unchanged while any column referring to it is used. A column is a plain value
// and belongs to one thread.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quba::util::xml {

// A stretch of the input: `length` bytes from `start`.
struct XmlRange {
    const char* start = nullptr;
    std::size_t length = 0;
};

// Namespace declarations of one element: prefix to URI, "" for the default namespace.
using NamespaceMap = std::map<std::string, std::string>;

struct XmlResultColumn;
// One column per child of a query node, in the order of the children.
using XmlResultRow = std::vector<XmlResultColumn>;

struct XmlResultColumn {
    // The node's XPath text as the query holds it; shared by all columns of the node.
    std::shared_ptr<const std::string> xpath;
    // One range per recorded match, in document order: the text between the start tag and
    // the end tag of an element, the text between the quotes of an attribute.
    std::vector<XmlRange> values;
    // One row per match of a node with children: the children's answers at that match.
    std::vector<std::shared_ptr<XmlResultRow>> subResults;
    // Per recorded match: the declarations made on the matched element itself.
    std::vector<NamespaceMap> namespaceMaps;
    // Per recorded match: the whole element from "<" to ">"; length 0 at the start of the
    // input for an attribute.
    std::vector<XmlRange> elementRanges;
};

}  // namespace quba::util::xml
