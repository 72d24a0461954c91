// One node of the query tree handed to the XPath reader: an XPath, a match limit and the
// nodes asked below it. A child's position among its parent's children is its column
// index in the answers.
//
// A plain value: adding a child copies it with its whole subtree, so a caller builds a
// subtree completely before adding it. Not shared between threads while being changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quba::util::xml {

class XmlQuery {
public:
    // The root: XPath "/", no limit, no children.
    XmlQuery();
    // A node without children. `limit` is the most matches recorded for it; -1 means no
    // limit (the reader compares it as unsigned).
    XmlQuery(std::string xpath, std::int32_t limit);
    // A root with one child: `xpath` without limit, at index 0.
    explicit XmlQuery(const std::string& xpath);

    // A node with an empty XPath and limit 0, which never records a match. (A named
    // function because the constructor without arguments makes the root.)
    static XmlQuery empty();
    // A root whose only child is a copy of `node` with its subtree, at index 0.
    static XmlQuery rootOf(const XmlQuery& node);

    // Appends a copy of `node`; returns its index (the number of children before).
    int addChild(const XmlQuery& node);
    int add(const XmlQuery& node) { return addChild(node); }

    const std::string& getXPath() const { return xpath_; }
    std::int32_t getLimit() const { return limit_; }
    const std::vector<XmlQuery>& getChildren() const { return children_; }

private:
    std::string xpath_;
    std::int32_t limit_;
    std::vector<XmlQuery> children_;
};

}  // namespace quba::util::xml
