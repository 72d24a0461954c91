// Steps of the reader's XPath subset and the operations on step lists: parsing an XPath
// text, matching a pattern against the current position in a document, and the text form.
//
// Plain values and free functions without state; safe to use from any thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quba::util::xml {

struct XPathStep {
    static constexpr std::int32_t kElement = 0;     // child element by name
    static constexpr std::int32_t kAttribute = 1;   // attribute by name
    static constexpr std::int32_t kDescendant = 2;  // "//": any number of levels, also none

    // Element or attribute name without namespace prefix; empty for a descendant step.
    std::string name;
    // In an XPath the required position among same-named siblings (from 1), -1 for any;
    // in a document position the element's position, -1 for an attribute.
    std::int32_t index = -1;
    std::int32_t kind = kElement;
};

using XPathSteps = std::vector<XPathStep>;

// The steps of `xpath`. "/" and "" give none; a leading and a trailing "/" are ignored;
// "name[n]" is an element step at position n (anything after the "]" is ignored);
// "@name" an attribute step; an empty piece between two slashes a descendant step.
// Throws boost::bad_lexical_cast when a position is not a plain 32-bit integer.
XPathSteps parseXPath(const std::string& xpath);

// Result of matchXPath.
enum XPathMatch : int {
    kNoMatch = 0,     // the path is not matched
    kBelowMatch = 1,  // the pattern is used up while the path goes on
    kFullMatch = 2,   // the path is matched exactly
};

// How `pattern` matches `path`; of several ways a descendant step allows, the best one
// counts (full before below before none). A descendant step needs at least one path step
// when it ends the pattern. Time is proportional to pattern length times path length.
XPathMatch matchXPath(std::span<const XPathStep> pattern, std::span<const XPathStep> path);

// The steps written one after the other: "/name[n]", "/name", "/@name", "//".
std::string xpathToString(std::span<const XPathStep> steps);

}  // namespace quba::util::xml
