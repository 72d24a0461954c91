// SaxLeseHandler: the part the payload readers' SAX2 handlers share: the logger, the transcoder
// of the output encoding, the optional error list, and the parser's warnings and errors as log
// lines: the message in the reader's encoding (characters it cannot hold, and every non-ASCII
// character when the transcoder refuses the text, become '?'), at warning or error level, built
// only when that level is on.
// Lives for one parse; not thread-safe; the logger and the error list must outlive it.
#pragma once

#include <string>
#include <vector>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "rules_base/UniversalStringTranscoder.h"
#include "rules_meta/XMLReaderFehler.h"

namespace tarvelrules_33_0 {

class ILogger;

class SaxLeseHandler : public xercesc::DefaultHandler {
public:
    SaxLeseHandler(const SaxLeseHandler&) = delete;
    SaxLeseHandler& operator=(const SaxLeseHandler&) = delete;

    void warning(const xercesc::SAXParseException& exc) override;
    void error(const xercesc::SAXParseException& exc) override;
    // Logs the error and throws it on.
    void fatalError(const xercesc::SAXParseException& exc) override;

    // A parser message in the output encoding; characters it cannot represent become '?'.
    std::string meldungsText(const XMLCh* text) const;
    bool isUtf8() const { return transcoder_.isUtf8(); }

protected:
    // fehler may be null: errors are then dropped.
    SaxLeseHandler(ILogger& logger, std::vector<XMLReaderFehler>* fehler, bool utf8);

    // Adds an error to the list; the text is given in UTF-8 and stored in the output encoding.
    void meldeFehler(const std::string& schluessel, const std::string& textUtf8);

    ILogger& logger_;
    std::vector<XMLReaderFehler>* fehler_;
    UniversalStringTranscoder transcoder_;
};

}  // namespace tarvelrules_33_0
