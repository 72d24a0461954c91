/*
 * Turns the parser's SAX callbacks into log lines and entries of an optional error list. The
 * callbacks pass their exception to a helper that asks the logger for its level before converting
 * the message; fatalError then also throws. meldungsText uses the same conversion, while
 * meldeFehler works the other way round, from UTF-8 text to the output encoding.
 */
#include "xml/SaxMeldung.h"

#include "rules_base/ILogger.h"
#include "rules_base/UniversalStringTranscoder.h"

namespace tarvelrules_33_0 {

namespace {

std::string saxMeldungsText(const UniversalStringTranscoder& transcoder, const XMLCh* text) {
    try {
        return transcoder.fromXMLCh(text);
    } catch (...) {
        // Starts again from the first character, so nothing of a half-finished conversion is kept.
        // A null text that gets here gives an empty string.
        std::string ersatz;
        for (const XMLCh* p = text; p != nullptr && *p != 0; ++p) {
            // Works on single UTF-16 units: an umlaut becomes one '?', a character stored as a
            // surrogate pair becomes two.
            ersatz.push_back(*p < 0x80 ? char(*p) : '?');
        }
        return ersatz;
    }
}

void protokolliereSaxWarnung(ILogger& logger, const UniversalStringTranscoder& transcoder,
                             const xercesc::SAXParseException& exc) {
    if (logger.isWarnEnabled()) {
        logger.warn(saxMeldungsText(transcoder, exc.getMessage()));
    }
}

void protokolliereSaxFehler(ILogger& logger, const UniversalStringTranscoder& transcoder,
                            const xercesc::SAXParseException& exc) {
    if (logger.isErrorEnabled()) {
        logger.error(saxMeldungsText(transcoder, exc.getMessage()));
    }
}

}  // namespace

SaxLeseHandler::SaxLeseHandler(ILogger& logger, std::vector<XMLReaderFehler>* fehler, bool utf8)
    : logger_(logger), fehler_(fehler), transcoder_(utf8) {}

void SaxLeseHandler::warning(const xercesc::SAXParseException& exc) {
    protokolliereSaxWarnung(logger_, transcoder_, exc);
}

void SaxLeseHandler::error(const xercesc::SAXParseException& exc) { protokolliereSaxFehler(logger_, transcoder_, exc); }

void SaxLeseHandler::fatalError(const xercesc::SAXParseException& exc) {
    protokolliereSaxFehler(logger_, transcoder_, exc);
    // Logged first, because the throw leaves the handler; whoever started the parse has to catch
    // this type.
    throw xercesc::SAXParseException(exc);
}

std::string SaxLeseHandler::meldungsText(const XMLCh* text) const { return saxMeldungsText(transcoder_, text); }

void SaxLeseHandler::meldeFehler(const std::string& schluessel, const std::string& textUtf8) {
    if (fehler_ == nullptr) {
        return;
    }
    fehler_->push_back(XMLReaderFehler{schluessel, transcoder_.isUtf8() ? textUtf8 : transcoder_.umkodieren(textUtf8)});
}

}  // namespace tarvelrules_33_0
