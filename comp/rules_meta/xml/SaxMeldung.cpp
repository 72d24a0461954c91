#include "xml/SaxMeldung.h"

#include "rules_base/ILogger.h"
#include "rules_base/UniversalStringTranscoder.h"

namespace tarvelrules_33_0 {

std::string saxMeldungsText(const UniversalStringTranscoder& transcoder, const XMLCh* text) {
    try {
        return transcoder.fromXMLCh(text);
    } catch (...) {
        std::string ersatz;
        for (const XMLCh* p = text; p != nullptr && *p != 0; ++p) {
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

}  // namespace tarvelrules_33_0
