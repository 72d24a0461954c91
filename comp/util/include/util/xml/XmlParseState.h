// The parser and the document position of a read: the progressive SAX2 parser with its
// scan token, the sibling counters, the open elements, the current step list and the
// namespace declarations in force. A read makes one for itself, or uses the one of an
// XmlParseStateHolder to go on where an earlier read stopped.
//
// Private to the XPath reader. Owns the parser and
// the input source of the read that started the parse, but not that read's input bytes.
// Not thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax/Locator.hpp>

#include "util/xml/HardenedSaxReader.h"
#include "util/xml/SiblingCounters.h"
#include "util/xml/XPathStep.h"
#include "util/xml/XmlResultColumn.h"
#include "util/xml/XmlTranscoder.h"

namespace quba::util::xml {

struct XmlOpenElement {
    std::size_t valueStart;    // just after the start tag's ">"
    std::size_t elementStart;  // the start tag's "<"
    bool live;                 // some query node may match here or below
};

class XmlParseState {
public:
    XmlParseState();
    ~XmlParseState();
    XmlParseState(const XmlParseState&) = delete;
    XmlParseState& operator=(const XmlParseState&) = delete;

    // The current position as a step list.
    std::span<const XPathStep> position() const { return {steps_.data(), depth_}; }
    // Appends a step, reusing the storage of steps removed before.
    void pushStep(const std::string& name, std::int32_t index, std::int32_t kind);
    void popStep();
    std::size_t depth() const { return depth_; }

    TranscoderHandle transcoder;  // ISO-8859-15: names and messages
    std::unique_ptr<HardenedSaxReader> parser;
    xercesc::XMLPScanToken scanToken;
    std::unique_ptr<xercesc::MemBufInputSource> source;  // of the read that ran parseFirst
    const xercesc::Locator* locator = nullptr;           // the parser's, for line and column
    const char* input = nullptr;                         // bytes of the read that ran parseFirst
    std::size_t inputLength = 0;

    SiblingCounters siblings;
    std::vector<XmlOpenElement> openElements;
    std::vector<NamespaceMap> namespaceLevels;  // the document level at the bottom

    std::string declaredEncoding = "ISO-8859-15";
    bool moreToCome = true;      // result of the last parse step
    std::size_t tokenStart = 0;  // offset before the last parse step

    // Set while a read runs and kept when it fails: a failed parse cannot go on.
    std::int32_t failedCode = 0;
    std::string failedMessage;
    std::size_t failedOffset = 0;

private:
    std::vector<XPathStep> steps_;
    std::size_t depth_ = 0;
};

}  // namespace quba::util::xml
