// The reader's working copy of a query tree, built once per read: each node with its
// absolute step list and the column where its matches are recorded at the moment.
//
// Private to the XPath reader. A compiled tree owns its nodes; the current columns are
// positions in the read's XmlResultStore. The tree must not be moved once
// compileQuery has returned it into place (parents are linked by address), so it is
// built in place by the reader's handler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "util/xml/XPathStep.h"
#include "util/xml/XmlQuery.h"
#include "util/xml/XmlResultColumn.h"

namespace quba::util::xml {

struct CompiledXmlQuery {
    static constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);

    XPathSteps steps;                          // parent's steps, then the node's own
    std::shared_ptr<const std::string> xpath;  // the node's XPath text, shared by its columns
    std::uint32_t limit = 0;                   // most matches recorded; -1 became "no limit"
    std::vector<CompiledXmlQuery> children;    // in the order of the query's children
    // Where matches go now: the column's index among the columns of the parent's store node;
    // kNoColumn for none. The root's column is the store's top column, always there.
    std::size_t current = kNoColumn;
    std::uint32_t storeNode = 0;               // the node's index in the store, from 0 for the root
    std::vector<std::uint32_t> childNodes;     // the children's store nodes, in order
    CompiledXmlQuery* parent = nullptr;        // null for the root
    std::size_t position = 0;                  // index among the parent's children
    bool hasAttributeSteps = false;            // some node of this subtree has an "@" step
    // Leading steps known to match whenever this node is examined: the parent's steps when
    // they hold no descendant step (the parent matched with the path going on, step by step).
    std::size_t matchedPrefix = 0;
};

// Builds `compiled` from `root` in place, numbering the nodes from 0 in preorder; returns the
// number of nodes. Throws boost::bad_lexical_cast for a position that is not a plain 32-bit
// integer.
std::size_t compileQuery(const XmlQuery& root, CompiledXmlQuery& compiled);

// True when every node with steps has a limit other than "no limit"; only such a
// query can end a read early once all its nodes are full.
bool allNodesLimited(const CompiledXmlQuery& root);

}  // namespace quba::util::xml
