#include "rules_meta/KXMLReader.h"

#include <stdexcept>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/XMLException.hpp>

#include "rules_meta/GehaerteterSaxParser.h"
#include "kxml/KXMLDebugAusgabe.h"
#include "kxml/KXMLNutzdatenHandler.h"
#include "rules_base/LoggerImpl.h"
#include "rules_meta/XMLException.h"
#include "rules_meta/XmlText.h"

namespace tarvelrules_33_0 {

KXMLReader::KXMLReader(bool mitWurzelelement, bool utf8)
    : mitWurzelelement_(mitWurzelelement), utf8_(utf8) {}

void KXMLReader::read(const std::string& xml, XMLReaderErgebnis& ergebnis, ILogger* logger,
                      std::vector<XMLReaderFehler>* fehler) {
    if (xml.empty()) {
        throw std::runtime_error("Die uebergebenen Nutzdaten duerfen nicht leer sein");
    }
    if (ergebnis.SteuerungsInformation == nullptr || ergebnis.Daten == nullptr) {
        throw std::invalid_argument(
            "Der K-XML-Reader braucht eine Steuerungsinformation und ein Datenobjekt");
    }
    LoggerImpl stumm;
    ILogger& log = logger != nullptr ? *logger : stumm;

    GehaerteterSaxParser parser;
    KXMLNutzdatenHandler handler(ergebnis, log, fehler, mitWurzelelement_, utf8_);
    parser.reader().setContentHandler(&handler);
    parser.reader().setErrorHandler(&handler);

    xercesc::MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(),
                                      pufferId_.c_str(), false);
    if (!hasEncodingDeclaration(xml)) {
        quelle.setEncoding(utf8_ ? u"UTF-8" : u"ISO-8859-15");
    }

    bool fehlgeschlagen = true;
    std::string meldung;
    try {
        parser.reader().parse(quelle);
        fehlgeschlagen = false;
    } catch (const xercesc::XMLException& e) {
        meldung = handler.meldungsText(e.getMessage());
    } catch (const xercesc::SAXParseException& e) {
        meldung = handler.meldungsText(e.getMessage());
    } catch (const SaxAbbruch& e) {
        meldung = e.what();
    } catch (...) {
        meldung = "Unexpected Exception\n";
    }

    if (fehlgeschlagen) {
        throw XMLException("", "", "", "Fehler beim Parsen des K-XMLs: " + meldung);
    }
    if (log.isDebugEnabled()) {
        try {
            log.debug(kxmlDebugAusgabe(*ergebnis.SteuerungsInformation, *ergebnis.Daten));
        } catch (const std::exception& e) {
            log.debug(std::string("Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ") +
                      e.what());
        }
    }
}

}  // namespace tarvelrules_33_0
