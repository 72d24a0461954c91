// The SAX2 parser's warnings and errors as log lines of the payload readers: the message in the
// reader's encoding (characters it cannot hold, and every non-ASCII character when the
// transcoder refuses the text, become '?'), at warning or error level, built only when that
// level is on. Nothing is retained.
#pragma once

#include <string>

#include <xercesc/sax/SAXParseException.hpp>

namespace tarvelrules_33_0 {

class ILogger;
class UniversalStringTranscoder;

std::string saxMeldungsText(const UniversalStringTranscoder& transcoder, const XMLCh* text);

void protokolliereSaxWarnung(ILogger& logger, const UniversalStringTranscoder& transcoder,
                             const xercesc::SAXParseException& exc);
// For an error and for a fatal error, which the caller then throws on.
void protokolliereSaxFehler(ILogger& logger, const UniversalStringTranscoder& transcoder,
                            const xercesc::SAXParseException& exc);

}  // namespace tarvelrules_33_0
