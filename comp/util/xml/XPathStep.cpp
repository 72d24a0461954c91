// Parsing, matching and writing of XPath step lists (XPathStep.h).
#include "util/xml/XPathStep.h"

#include <algorithm>
#include <array>

#include <boost/lexical_cast.hpp>

namespace quba::util::xml {
namespace {

// Turns XPath text into a list of steps, compares such a list with the path of a node and writes
// it back as text. parseXPath cuts the text at the slashes and stepOf classifies each piece.
// matchXPath compares patterns without descendant steps position by position and runs the others
// as a set of reachable positions. Both ways tell a full match from a path that lies below a
// matched one.
XPathStep stepOf(const std::string& piece) {
    if (piece.empty()) return XPathStep{std::string(), -1, XPathStep::kDescendant};
    if (piece[0] == '@') return XPathStep{piece.substr(1), -1, XPathStep::kAttribute};
    const std::size_t open = piece.find('[');
    if (open != std::string::npos) {
        const std::size_t close = piece.find(']', open + 1);
        if (close != std::string::npos) {
            // "b[2]" becomes the name b with index 2; a position that is no number, as in "b[x]"
            // or "b[]", throws boost::bad_lexical_cast.
            const auto index = boost::lexical_cast<std::int32_t>(piece.substr(open + 1, close - open - 1));
            return XPathStep{piece.substr(0, open), index, XPathStep::kElement};
        }
    }
    return XPathStep{piece, -1, XPathStep::kElement};
}

bool agrees(const XPathStep& pattern, const XPathStep& path) {
    if (pattern.kind != path.kind) return false;
    // An index of -1 on either side fits any position, so b agrees with b[3], but b[2] does not.
    if (pattern.index != -1 && path.index != -1 && pattern.index != path.index) return false;
    return pattern.name == path.name;
}

// Without descendant steps pattern and path go step by step together.
XPathMatch matchAligned(std::span<const XPathStep> pattern, std::span<const XPathStep> path) {
    if (pattern.size() > path.size()) return kNoMatch;
    const std::size_t common = pattern.size();
    for (std::size_t i = 0; i < common; ++i) {
        if (!agrees(pattern[i], path[i])) return kNoMatch;
    }
    // The pattern /a/b matches the path /a/b fully, and the path /a/b/c lies below it.
    return pattern.size() == path.size() ? kFullMatch : kBelowMatch;
}

bool hasDescendantStep(std::span<const XPathStep> pattern) {
    for (const XPathStep& step : pattern) {
        if (step.kind == XPathStep::kDescendant) return true;
    }
    return false;
}

}  // namespace

XPathSteps parseXPath(const std::string& xpath) {
    XPathSteps steps;
    if (xpath == "/") return steps;
    std::size_t pos = 0;
    bool first = true;
    const bool leadingSlash = !xpath.empty() && xpath[0] == '/';
    while (pos < xpath.size()) {
        const std::size_t slash = xpath.find('/', pos);
        const std::size_t end = slash == std::string::npos ? xpath.size() : slash;
        const std::string piece = xpath.substr(pos, end - pos);
        pos = slash == std::string::npos ? xpath.size() : slash + 1;
        // The empty piece before a leading slash is no step, so "/a/b" and "a/b" give the same
        // list. A later empty piece is a descendant step: "/a//b" gives a, descendant, b.
        if (first && leadingSlash) {
            first = false;
            continue;
        }
        first = false;
        steps.push_back(stepOf(piece));
    }
    return steps;
}

// Runs the pattern over the path as a set of pattern positions, one path step at a time,
// so that descendant steps cost no backtracking. A descendant step may be skipped only
// while path steps remain, which is why the closure is taken before each step and not at
// the end.
XPathMatch matchXPath(std::span<const XPathStep> pattern, std::span<const XPathStep> path) {
    if (!hasDescendantStep(pattern)) return matchAligned(pattern, path);
    const std::size_t m = pattern.size();
    // One buffer holds both position sets, each with m + 1 entries. Patterns of up to 63 steps fit
    // on the stack; longer ones use the vector.
    std::array<unsigned char, 2 * 64> small;
    std::vector<unsigned char> large;
    unsigned char* current = small.data();
    if (m + 1 > 64) {
        large.assign(2 * (m + 1), 0);
        current = large.data();
    }
    unsigned char* next = current + (m + 1 > 64 ? m + 1 : 64);
    std::fill(current, current + m + 1, 0);
    current[0] = 1;
    bool below = false;
    for (const XPathStep& step : path) {
        bool any = false;
        // Going upwards lets several descendant steps in a row be skipped in one pass.
        for (std::size_t i = 0; i < m; ++i) {
            if (current[i] && pattern[i].kind == XPathStep::kDescendant) current[i + 1] = 1;
        }
        // The whole pattern is used up while a path step is still to come: //a on /a/b is noted
        // here before b is read.
        if (current[m]) below = true;
        std::fill(next, next + m + 1, 0);
        for (std::size_t i = 0; i < m; ++i) {
            if (!current[i]) continue;
            if (pattern[i].kind == XPathStep::kDescendant) {
                // The descendant step takes this path step and either stays active for more or
                // hands over to the next pattern step. On /x/a, //a thus passes over x and then
                // matches a.
                next[i] = next[i + 1] = 1;
                any = true;
            } else if (agrees(pattern[i], step)) {
                next[i + 1] = 1;
                any = true;
            }
        }
        std::swap(current, next);
        // With no position left, later path steps cannot match any more; only an earlier match
        // above this path still counts.
        if (!any) return below ? kBelowMatch : kNoMatch;
    }
    // No closure is taken here, so a trailing descendant step needs at least one path step: "/a//"
    // matches /a/b but not /a.
    if (current[m]) return kFullMatch;
    return below ? kBelowMatch : kNoMatch;
}

std::string xpathToString(std::span<const XPathStep> steps) {
    std::string text;
    for (const XPathStep& step : steps) {
        switch (step.kind) {
            case XPathStep::kElement:
                text += '/';
                text += step.name;
                // Without a position the brackets are left out: b with index 2 is written /b[2],
                // with index -1 just /b.
                if (step.index != -1) text += '[' + std::to_string(step.index) + ']';
                break;
            case XPathStep::kAttribute:
                text += "/@";
                text += step.name;
                break;
            case XPathStep::kDescendant:
                text += "//";
                break;
            default:
                break;
        }
    }
    return text;
}

}  // namespace quba::util::xml
