// Keeps the parse state of the XPath reader between reads, so that a later read of the
// same input goes on where an earlier one stopped (by a stop XPath or because its query
// was satisfied). Pass the holder to readXml; every read with it must be given the same
// input bytes as the first, which the caller keeps alive while the holder is used.
//
// Owns the state and the parser in it; destroyed with the holder. A read with a
// different input is refused, and after a read that failed every further read fails with
// the same error. The XML parser's platform must be initialised before a holder is made
// and stay so until it is destroyed. Not thread-safe; not copyable.
#pragma once

#include <memory>

namespace quba::util::xml {

class XmlParseState;

class XmlParseStateHolder {
public:
    XmlParseStateHolder();
    ~XmlParseStateHolder();
    XmlParseStateHolder(const XmlParseStateHolder&) = delete;
    XmlParseStateHolder& operator=(const XmlParseStateHolder&) = delete;

    XmlParseState& getState() { return *state_; }

private:
    std::unique_ptr<XmlParseState> state_;
};

}  // namespace quba::util::xml
