/*
 * Parses one S-XML text with a hardened SAX parser and lets a handler built for that call pass the
 * values on to the caller's result targets. The same handler serves as content handler and as
 * error handler. A failure inside the parse ends in one XMLException that names the application,
 * the period and the kind of data.
 */
#include "rules_meta/SXMLReader.h"

#include <stdexcept>

#include <boost/any.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/util/XMLException.hpp>

#include "rules_base/LoggerImpl.h"
#include "rules_meta/IMetaDatenartVZApp.h"
#include "rules_meta/XMLException.h"
#include "rules_meta/XmlText.h"
#include "sxml/SXMLNutzdatenHandler.h"
#include "util/xml/HardenedSaxReader.h"

namespace tarvelrules_33_0 {

namespace {

// The pointer form of any_cast gives null for a value of another type, so a missing entry ends as
// an empty text and not as a second exception while the parse error is being built.
std::string text(const IMetaEntity& meta, const std::string& schluessel) {
    const boost::any& wert = meta.getWert(schluessel);
    const std::string* t = boost::any_cast<std::string>(&wert);
    return t != nullptr ? *t : std::string();
}

}  // namespace

// Only the addresses are kept: the meta data and the nodes must outlive the reader.
SXMLReader::SXMLReader(const IMetaDatenartVZApp& meta, const std::vector<XmlSchemaKnoten>& knoten)
    : meta_(&meta), knoten_(&knoten) {}

void SXMLReader::read(const std::string& xml, XMLReaderErgebnis& ergebnis, ILogger* logger,
                      std::vector<XMLReaderFehler>* fehler) {
    if (ergebnis.Daten == nullptr) {
        throw std::invalid_argument("Uebergebene XMLReaderErgebnis#Daten darf nicht NULL sein");
    }
    LoggerImpl stumm;
    ILogger& log = logger != nullptr ? *logger : stumm;
    if (log.isDebugEnabled()) {
        log.debug("Nutzdaten: " + xml);
    }

    SXMLNutzdatenHandler handler(*meta_, *knoten_, ergebnis, log, fehler);

    bool fehlgeschlagen = true;
    std::string meldung;
    try {
        quba::util::xml::HardenedSaxReader parser({});
        parser.setContentHandler(&handler);
        parser.setErrorHandler(&handler);
        // Read in place; a NUL byte is refused, since the parser would stop at it.
        const auto quelle = parser.inPlaceSource(
            xml.data(), xml.size(), hasEncodingDeclaration(xml) ? "" : (handler.isUtf8() ? "UTF-8" : "ISO-8859-15"));
        // The handler stores values while the parser runs, so those read before a failure stay in
        // the targets.
        parser.parse(*quelle);
        fehlgeschlagen = false;
    } catch (const xercesc::XMLException& e) {
        meldung = handler.meldungsText(e.getMessage());
    } catch (const xercesc::SAXException& e) {
        meldung = handler.meldungsText(e.getMessage());
    } catch (...) {
        meldung = "Unexpected Exception\n";
    }
    if (fehlgeschlagen) {
        // VZ takes precedence; AppVersion stands in only when VZ yields no text.
        const std::string vz = text(*meta_, "VZ");
        throw XMLException(text(*meta_, "Anwendung"), vz.empty() ? text(*meta_, "AppVersion") : vz,
                           text(*meta_, "Datenart"), "Fehler beim Parsen des S-XMLs: " + meldung);
    }
}

}  // namespace tarvelrules_33_0
