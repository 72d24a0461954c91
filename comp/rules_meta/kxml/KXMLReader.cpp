#include "rules_meta/KXMLReader.h"

#include <stdexcept>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/XMLException.hpp>

#include "kxml/KXMLDebugAusgabe.h"
#include "kxml/KXMLNutzdatenHandler.h"
#include "rules_base/LoggerImpl.h"
#include "rules_meta/XMLException.h"
#include "rules_meta/XmlText.h"
#include "util/xml/HandlerInstallation.h"
#include "util/xml/HardenedSaxReader.h"

namespace tarvelrules_33_0 {

using quba::util::xml::HandlerInstallation;
using quba::util::xml::HardenedSaxReader;

KXMLReader::KXMLReader(bool mitWurzelelement, bool utf8, Parser parser)
    : mitWurzelelement_(mitWurzelelement), utf8_(utf8), behalten_(parser == Parser::Behalten) {}

KXMLReader::~KXMLReader() = default;

void KXMLReader::read(const std::string& xml, XMLReaderErgebnis& ergebnis, ILogger* logger,
                      std::vector<XMLReaderFehler>* fehler) {
    if (xml.empty()) {
        throw std::runtime_error("Die uebergebenen Nutzdaten duerfen nicht leer sein");
    }
    if (ergebnis.SteuerungsInformation == nullptr || ergebnis.Daten == nullptr) {
        throw std::invalid_argument("Der K-XML-Reader braucht eine Steuerungsinformation und ein Datenobjekt");
    }
    LoggerImpl stumm;
    ILogger& log = logger != nullptr ? *logger : stumm;

    // A kept parser once made serves every further read; otherwise the read makes its own, which
    // is destroyed last, after the handler is taken back from it.
    std::unique_ptr<HardenedSaxReader> eigener;
    HardenedSaxReader* parser = parser_.get();
    if (parser == nullptr) {
        eigener = std::make_unique<HardenedSaxReader>(HardenedSaxReader::Options{});
        parser = eigener.get();
        if (behalten_) parser_ = std::move(eigener);
    }
    KXMLNutzdatenHandler handler(ergebnis, log, fehler, mitWurzelelement_, utf8_);
    const HandlerInstallation installation(*parser, handler);

    bool fehlgeschlagen = true;
    std::string meldung;
    try {
        // Read in place; a NUL byte is refused, since the parser would stop at it.
        const auto quelle = parser->inPlaceSource(xml.data(), xml.size(),
                                                  hasEncodingDeclaration(xml) ? "" : (utf8_ ? "UTF-8" : "ISO-8859-15"));
        parser->parse(*quelle);
        fehlgeschlagen = false;
    } catch (const xercesc::XMLException& e) {
        meldung = handler.meldungsText(e.getMessage());
    } catch (const xercesc::SAXParseException& e) {
        meldung = handler.meldungsText(e.getMessage()) + " (Zeile " + std::to_string(e.getLineNumber()) + ", Spalte " +
                  std::to_string(e.getColumnNumber()) + ")";
    } catch (...) {
        meldung = "Unexpected Exception\n";
    }

    // A kept parser serves the next read only from a clean state: after a document read whole as
    // XML 1.0, since the parser keeps a declared version for the next document that declares
    // none, and after a failure nothing says how far it came. Otherwise it goes with this read,
    // after the handler is taken back.
    if (parser_ != nullptr &&
        (fehlgeschlagen || !(parser_->getDeclaredVersion().empty() || parser_->getDeclaredVersion() == u"1.0"))) {
        eigener = std::move(parser_);
    }
    if (fehlgeschlagen) {
        throw XMLException("", "", "", "Fehler beim Parsen des K-XMLs: " + meldung);
    }
    if (log.isDebugEnabled()) {
        try {
            log.debug(kxmlDebugAusgabe(*ergebnis.SteuerungsInformation, *ergebnis.Daten));
        } catch (const std::exception& e) {
            log.debug(std::string("Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ") + e.what());
        }
    }
}

}  // namespace tarvelrules_33_0
