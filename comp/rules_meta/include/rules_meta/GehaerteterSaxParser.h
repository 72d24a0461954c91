// GehaerteterSaxParser: a SAX2 reader set up for outside input. It loads no external DTD, resolves
// no entity (its resolver refuses every request), bounds entity expansion through a security
// manager, and refuses any document type declaration by throwing SaxAbbruch from its lexical
// handler. Namespaces are on, validation and schema processing off. Element depth is capped by
// the content handler, which throws SaxAbbruch as well (MAX_ELEMENTTIEFE).
//
// One object per parse: it owns the reader, the security manager and the handlers it installs,
// none of which is thread-safe. The caller registers its own content and error handler and must
// keep them alive while parsing. Needs the parser platform to be initialised.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/SecurityManager.hpp>

namespace tarvelrules_33_0 {

// A document the reader refuses for safety (a DOCTYPE, an entity request, too deep a nesting).
// Thrown from handler callbacks; it passes the parser unchanged and carries the message to report.
class SaxAbbruch : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GehaerteterSaxParser {
public:
    // Far beyond the nesting of any payload of this form.
    static constexpr int MAX_ELEMENTTIEFE = 256;

    GehaerteterSaxParser();
    ~GehaerteterSaxParser();

    GehaerteterSaxParser(const GehaerteterSaxParser&) = delete;
    GehaerteterSaxParser& operator=(const GehaerteterSaxParser&) = delete;

    xercesc::SAX2XMLReader& reader() { return *reader_; }

private:
    class Ablehnung;

    xercesc::SecurityManager sicherheit_;
    std::unique_ptr<Ablehnung> ablehnung_;
    std::unique_ptr<xercesc::SAX2XMLReader> reader_;
};

}  // namespace tarvelrules_33_0
