/*
 * Reads the payload blocks of a request's transfer document and hands them to the request as one
 * list. One query over the whole document finds the DatenTeil and the blocks; for each block the
 * header texts are taken from the query result, while the raw Nutzdaten bytes go through the rules
 * reader, which fills the block's value map. The list reaches the request only after the last
 * block was read, so a failure in one block delivers none. The DatenTeil is set earlier and stays
 * set after such a failure.
 */
#include "qubaqim2/NutzdatenLesen.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "logging/QimLoggerAdapter.h"
#include "qubaapi/FactoryLookup.h"
#include "qubaqim2/HostLog.h"
#include "qubaqim2/QIMKErklDaten.h"
#include "qubaqim2/QIMNutzdatenListe.h"
#include "qubaqim2/QimSteuerungsInformation.h"
#include "qubaqim2/TraceScope.h"
#include "rules_meta/XMLException.h"
#include "util/xml/XmlReader.h"

namespace quba::qim2 {

namespace iface = plugin2::iface;
using util::xml::XmlQuery;
using util::xml::XmlResultSet;

namespace {

// Columns of the query tree.
enum : std::size_t { SPALTE_BLOCK = 0, SPALTE_DATENTEIL = 1 };
// Columns within one block, numbered in the order in which abfrage adds the block's children; both
// must change together.
enum : std::size_t { SPALTE_HEADER = 0, SPALTE_NUTZDATEN = 1 };
// Columns within the header, in the order of the XPath list in abfrage: HEADER_EMPFAENGER_ID is 3
// and the fourth path is "Empfaenger[1]/@id". A path inserted in the list without its enumerator
// here would shift every later text into the wrong setter of setzeKopf.
enum : std::size_t {
    HEADER_VERSION,
    HEADER_TICKET,
    HEADER_EMPFAENGER,
    HEADER_EMPFAENGER_ID,
    HEADER_PRODUKT_NAME,
    HEADER_PRODUKT_VERSION,
    HEADER_DATEN_LIEFERANT
};

// Built on the first call and shared by all later ones; the initialisation of a local static is
// thread-safe, and the tree is constant afterwards. The header paths are relative to their block,
// the two children of the root start at the document element.
const XmlQuery& abfrage() {
    static const XmlQuery wurzel = [] {
        XmlQuery header("NutzdatenHeader", -1);
        for (const char* xpath :
             {"@version", "NutzdatenTicket[1]", "Empfaenger[1]", "Empfaenger[1]/@id", "Hersteller[1]/ProduktName[1]",
              "Hersteller[1]/ProduktVersion[1]", "DatenLieferant[1]"}) {
            header.addChild(XmlQuery(xpath, -1));
        }
        XmlQuery block("/Tarvel[1]/DatenTeil[1]/Nutzdatenblock", -1);
        block.addChild(header);
        block.addChild(XmlQuery("Nutzdaten", -1));
        XmlQuery root;
        root.addChild(block);
        // The whole DatenTeil is a column of its own because the request gets its raw text, not
        // only the blocks in it.
        root.addChild(XmlQuery("/Tarvel[1]/DatenTeil[1]", -1));
        return root;
    }();
    return wurzel;
}

// Put before the raw Nutzdaten bytes, which are cut out of the document and carry no declaration.
// Without one an XML parser assumes UTF-8 and would misread umlauts; the encoding must stay the
// one given to the query.
const std::string DEKLARATION = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>";

// Null when the host offers no progress factory, so callers test the reporter before each use.
std::unique_ptr<iface::IProgressReporter> erzeugeReporter(iface::IPluginContext* kontext) {
    const auto factory = iface::factoryById<iface::ProgressFactory>(iface::kFactoryProgress);
    return std::unique_ptr<iface::IProgressReporter>(factory == nullptr ? nullptr : factory(kontext));
}

// Sets the header texts; ParseException when a value cannot be decoded.
void setzeKopf(QIMDaten& daten, const XmlResultSet& kopf) {
    daten.setNutzdatenTicket(kopf.getValue(HEADER_TICKET));
    daten.setHeaderVersion(kopf.getValue(HEADER_VERSION));
    daten.setEmpfaenger(kopf.getValue(HEADER_EMPFAENGER));
    daten.setEmpfaengerId(kopf.getValue(HEADER_EMPFAENGER_ID));
    daten.setProduktName(kopf.getValue(HEADER_PRODUKT_NAME));
    daten.setProduktVersion(kopf.getValue(HEADER_PRODUKT_VERSION));
    daten.setDatenLieferant(kopf.getValue(HEADER_DATEN_LIEFERANT));
}

}  // namespace

// Returns the code of the first failure, else RC_OK. With erklaerung each block is a
// QIMKErklDaten, built without a block path and without the shared identifier pool.
int readNutzdaten(iface::IPluginContext* kontext, iface::IProcessingRequest* request,
                  tarvelrules_33_0::IXMLReader* reader, bool erklaerung) {
    const TraceScope trace(2, "quba::qim2::readNutzdaten");
    logge(2, "Lese DatenTeil...");
    const std::string& dokument = request->getTransferDocument();
    const XmlResultSet ergebnis = util::xml::readXml(dokument.data(), dokument.size(), abfrage(), "ISO-8859-15");
    if (ergebnis.hasError()) {
        logge(4, "Fehler beim Lesen der XML-Daten: " + ergebnis.getErrorMessage());
        return RC_LESEFEHLER;
    }

    const char* start = nullptr;
    std::size_t laenge = 0;
    if (!ergebnis.getRawValue(SPALTE_DATENTEIL, start, laenge)) {
        logge(4, "Keinen DatenTeil in den XML-Daten gefunden");
        return RC_KEIN_DATENTEIL;
    }
    // Must come before the block loop, which reuses start and laenge for each block's Nutzdaten.
    request->setDatenTeil(start, laenge);

    const std::vector<XmlResultSet> bloecke = ergebnis.getResultSets(SPALTE_BLOCK);
    if (bloecke.empty()) {
        logge(4, "Kein Nutzdatenblock in den XML-Daten gefunden");
        return RC_LESEFEHLER;
    }

    // A failed block releases the reporter without a final report and the list with its blocks.
    std::unique_ptr<iface::IProgressReporter> reporter = erzeugeReporter(kontext);
    auto liste = std::make_unique<QIMNutzdatenListe>();
    // The blocks name the same fields: they share one pool of identifiers.
    const auto identifiers = std::make_shared<QIMIdentifierPool>();
    // Each block is read into room for as many values as the largest block before it held,
    // taken before the block's reader makes its own allocations: growing or cutting the room
    // once the reader's memory is free again would put the block's values in between and leave
    // the heap in pieces, which slows every later allocation. A block that uses less than half
    // of its room gives the rest back, and the blocks after it start from its size again.
    std::size_t raumWerte = 0;
    std::size_t raumBytes = 0;
    const int anzahl = static_cast<int>(bloecke.size());
    for (int i = 0; i < anzahl; ++i) {
        const XmlResultSet& block = bloecke[static_cast<std::size_t>(i)];
        // Checked first, since the block's path and the reader deal with a single Nutzdaten
        // element.
        if (block.getValueCount(SPALTE_NUTZDATEN) > 1) {
            logge(4, logText("Mehrere Nutzdaten-Elemente innerhalb des ", i + 1, ". Nutzdatenblocks gefunden"));
            return RC_MEHRERE_NUTZDATEN;
        }
        const XmlResultSet kopf = block.getResultSet(SPALTE_HEADER);
        // Indices in the path count from 1 as in XPath: the third block, i = 2, gets
        // "/Tarvel[1]/DatenTeil[1]/Nutzdatenblock[3]/Nutzdaten[1]".
        boost::shared_ptr<QIMDaten> daten =
            erklaerung ? boost::shared_ptr<QIMDaten>(boost::make_shared<QIMKErklDaten>())
                       : boost::make_shared<QIMDaten>(
                             logText("/Tarvel[1]/DatenTeil[1]/Nutzdatenblock[", i + 1, "]/Nutzdaten[1]"), identifiers);
        try {
            setzeKopf(*daten, kopf);
        } catch (const XmlResultSet::ParseException& e) {
            logge(4, std::string("Fehler beim Einlesen des XML-Daten: ") + e.what() + e.getXPath());
            return RC_LESEFEHLER;
        }
        if (!block.getRawValue(SPALTE_NUTZDATEN, start, laenge)) {
            logge(4, logText("Kein Nutzdaten-Element innerhalb des ", i + 1, ". Nutzdatenblock gefunden"));
            return RC_LESEFEHLER;
        }
        // Reports the blocks finished so far: with four blocks 0 to 3 of 4 here, and 4 of 4 after
        // the list is handed over.
        if (reporter) reporter->report(10, i, anzahl);
        // Tested inside the loop, so faults in the structure of the first block are answered
        // before a missing reader.
        if (reader == nullptr) {
            logge(4, "Kein QIM-Reader vorhanden");
            return RC_KEIN_READER;
        }
        logge(2, "Lese mit QIM-XML Reader");
        daten->reserve(raumWerte, raumBytes);
        if (const int code = readXml(kontext, start, laenge, i + 1, reader, daten.get()); code != RC_OK) {
            return code;
        }
        const std::size_t werte = daten->getAnzahlWerte();
        const std::size_t bytes = daten->getWerte().bytes();
        // Either measure alone triggers the cut of both. With room for 100 values, a block of 40
        // gives the rest back (100 > 82) and the next starts from 40; a block of 49 keeps it (100
        // > 100 is false). The added 2 and 16 keep tiny blocks from causing a cut.
        if (raumWerte > 2 * werte + 2 || raumBytes > 2 * bytes + 16) {
            daten->shrinkToFit();
            raumWerte = werte;
            raumBytes = bytes;
        } else {
            raumWerte = std::max(raumWerte, werte);
            raumBytes = std::max(raumBytes, bytes);
        }
        liste->add(std::move(daten));
    }
    // Gives up ownership here; before this point an early return frees the list and its blocks.
    request->setNutzdaten(liste.release());
    if (reporter) reporter->report(10, anzahl, anzahl);
    return RC_OK;
}

// Fills one block from its raw Nutzdaten. On failure the block may already hold some values, so
// the caller must discard it.
int readXml(iface::IPluginContext* kontext, const char* nutzdaten, std::size_t laenge, int nutzdatenIdx,
            tarvelrules_33_0::IXMLReader* reader, QIMDaten* daten) {
    const TraceScope trace(1, "quba::qim2::readXml");
    logge(1, logText("nutzdatenIdx=", nutzdatenIdx));
    std::string text;
    text.reserve(DEKLARATION.size() + laenge);
    text.append(DEKLARATION).append(nutzdaten, laenge);

    QimSteuerungsInformation steuerung;
    QimLoggerAdapter logger(kontext);
    std::vector<tarvelrules_33_0::XMLReaderFehler> fehler;
    std::map<std::string, std::string> zusatzdaten;
    tarvelrules_33_0::XMLReaderErgebnis ziel;
    // The target only points at these locals and at the block, so it must not be used after this
    // call.
    ziel.SteuerungsInformation = &steuerung;
    ziel.Daten = daten;
    ziel.Zusatzdaten = &zusatzdaten;

    logge(1, "Beginne einlesen XML...");
    try {
        reader->read(text, ziel, &logger, &fehler);
    } catch (const tarvelrules_33_0::XMLException& e) {
        logge(4, std::string("XMLException aufgetreten, Nachricht: ") + e.what());
        return RC_LESEFEHLER;
    } catch (const std::runtime_error& e) {
        // Exceptions not derived from std::runtime_error pass on to the caller.
        logge(4, std::string("Laufzeitfehler aufgetreten, Nachricht: ") + e.what());
        return RC_LAUFZEITFEHLER;
    }
    logge(1, "Ende einlesen XML.");
    daten->setNutzdatenVersion(steuerung.getVersion());
    daten->setArt(steuerung.getArt());

    // The reader can return normally and still have collected errors; a single one fails the
    // block, after all of them are logged.
    if (!fehler.empty()) {
        logge(4, logText("Das Einlesen durch den QIM-Reader hat ", fehler.size(), " Fehler geliefert: "));
        for (const auto& f : fehler) {
            logge(4, "Einlesefehler: Code " + f.code + "; Text \"" + f.text + "\"");
        }
        return RC_LESEFEHLER;
    }
    return RC_OK;
}

}  // namespace quba::qim2
