// A transformation of the XPath reader's transform mode: makes the new content of a selected
// element from its current content.
//
// The content handed in is the raw text between the element's start tag and its end tag as
// the input holds it (child markup, entity and character references included; empty for an
// element without content). The text returned is written to the output unchanged, without
// escaping, so it may hold markup. Called on the reading thread; an exception it throws
// passes out of the read.
#pragma once

#include <string>

namespace quba::util::xml {

class ITransformationFunction {
public:
    virtual ~ITransformationFunction() = default;

    virtual std::string transform(const std::string& content) = 0;
};

}  // namespace quba::util::xml
