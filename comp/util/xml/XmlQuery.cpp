// Query tree nodes (XmlQuery.h).
#include "util/xml/XmlQuery.h"

#include <utility>

namespace quba::util::xml {

XmlQuery::XmlQuery() : xpath_("/"), limit_(-1) {}

XmlQuery::XmlQuery(std::string xpath, std::int32_t limit) : xpath_(std::move(xpath)), limit_(limit) {}

// Builds a root with the path as its single child, so the path's results are found at index 0.
XmlQuery::XmlQuery(const std::string& xpath) : XmlQuery() { addChild(XmlQuery(xpath, -1)); }

XmlQuery XmlQuery::empty() { return XmlQuery(std::string(), 0); }

XmlQuery XmlQuery::rootOf(const XmlQuery& node) {
    XmlQuery root;
    root.addChild(node);
    return root;
}

// Stores a copy, so later changes to the node have no effect here. The returned index addresses
// the child's values in the result.
int XmlQuery::addChild(const XmlQuery& node) {
    children_.push_back(node);
    return static_cast<int>(children_.size() - 1);
}

}  // namespace quba::util::xml
