// Query compilation (CompiledXmlQuery.h).
#include "util/xml/CompiledXmlQuery.h"

#include <limits>

namespace quba::util::xml {
namespace {

// Turns a query tree into compiled nodes in which each node below the root holds its full step
// list: its parent's steps followed by those of its own XPath. The shared count numbers the nodes
// in preorder, so a root with children A and B, where A has one child, gets 0, A 1, A's child 2
// and B 3. A child is built completely before its number and attribute flag are taken over into
// the parent.
void build(const XmlQuery& query, const XPathSteps* parentSteps, CompiledXmlQuery& node, std::uint32_t& count) {
    node.storeNode = count++;
    // The root's own XPath names no steps: its children's XPaths are absolute.
    if (parentSteps != nullptr) {
        node.steps = *parentSteps;
        for (XPathStep& step : parseXPath(query.getXPath())) node.steps.push_back(std::move(step));
    }
    node.xpath = std::make_shared<const std::string>(query.getXPath());
    node.limit = static_cast<std::uint32_t>(query.getLimit());
    for (const XPathStep& step : node.steps) {
        if (step.kind == XPathStep::kAttribute) node.hasAttributeSteps = true;
    }
    bool descendant = false;
    for (const XPathStep& step : node.steps) descendant = descendant || step.kind == XPathStep::kDescendant;
    // Sized once before the loop, because deeper nodes keep pointers to these elements and a
    // growing vector would move them.
    node.children.resize(query.getChildren().size());
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        CompiledXmlQuery& child = node.children[i];
        build(query.getChildren()[i], &node.steps, child, count);
        node.childNodes.push_back(child.storeNode);
        child.parent = &node;
        child.position = i;
        child.matchedPrefix = descendant ? 0 : node.steps.size();
        node.hasAttributeSteps = node.hasAttributeSteps || child.hasAttributeSteps;
    }
}

}  // namespace

std::size_t compileQuery(const XmlQuery& root, CompiledXmlQuery& compiled) {
    std::uint32_t count = 0;
    build(root, nullptr, compiled, count);
    // The first-level children point back at `compiled`, so it must stay at its address.
    compiled.parent = nullptr;
    return count;
}

bool allNodesLimited(const CompiledXmlQuery& node) {
    for (const CompiledXmlQuery& child : node.children) {
        // The maximum value means no limit. A child without steps, such as one with the XPath "/",
        // does not count as unlimited.
        const bool unlimited = child.limit == std::numeric_limits<std::uint32_t>::max() && !child.steps.empty();
        if (unlimited || !allNodesLimited(child)) {
            return false;
        }
    }
    return true;
}

}  // namespace quba::util::xml
