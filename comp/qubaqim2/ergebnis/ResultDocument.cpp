/*
 * Reads an earlier result document into a result set and writes a result set as such a document.
 * Both directions share one table of element names and one list of entry members, joined by index.
 * Writing first fixes how many errors and hints go out, from the requested lists, the limits and
 * the entries kept, then reserves the string, writes errors before hints, and puts a success
 * element where neither was written. Reading logs what went wrong and gives the caller one general
 * XmlError.
 */
#include "qubaqim2/ResultDocument.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "qubaapi/FactoryLookup.h"
#include "qubaqim2/HostLog.h"
#include "util/xml/XmlReader.h"
#include "util/xml/XmlStreamWriter.h"

namespace quba::qim2 {

namespace iface = plugin2::iface;
using util::xml::XmlQuery;
using util::xml::XmlResultSet;

// QimFehlerLimit and QimHinweisLimit.
const std::string FEHLER_LIMIT_SCHLUESSEL = "ZWUPUFTUUZUOUDUZIETDUPUFUPIT";
const std::string HINWEIS_LIMIT_SCHLUESSEL = "ZWUPUFTOUPUGIIUZUPIRTDUPUFUPIT";

namespace {

constexpr int STANDARD_LIMIT = 20;
const std::string LESEFEHLER = "Fehler beim Einlesen des Ergebnis-XML-Dokuments";
const std::string XML_FEHLER = "Fehler beim Einlesen des XML-Dokuments";
const std::string NAMENSRAUM = "http://www.example.invalid/QubaXML/1.0/QubaBearbeiteVorgang";

// The nine texts of an entry, with the element names of an error; a hint names its id
// "FachlicheHinweisId".
constexpr std::size_t ID_SPALTE = 7;
// Index i here and in felder() must mean the same text; a change of order in only one of them
// would read and write texts under the wrong element names.
constexpr std::array<const char*, 9> ELEMENTE = {"Nutzdatenticket", "Feldidentifikator", "Mehrfachzeilenindex",
                                                 "LfdNrVordruck",   "Untersachbereich",  "PrivateKennnummer",
                                                 "RegelName",       "FachlicheFehlerId", "Text"};

std::array<std::string ResultEntry::*, 9> felder() {
    return {&ResultEntry::nutzdatenticket,
            &ResultEntry::feldidentifikator,
            &ResultEntry::mehrfachzeilenindex,
            &ResultEntry::lfdNrVordruck,
            &ResultEntry::untersachbereich,
            &ResultEntry::privateKennnummer,
            &ResultEntry::regelName,
            &ResultEntry::id,
            &ResultEntry::text};
}

const char* elementName(std::size_t i, bool hinweis) {
    return hinweis && i == ID_SPALTE ? "FachlicheHinweisId" : ELEMENTE[i];
}

// The children follow the order of ELEMENTE, because eintrag() fetches each value by that index.
XmlQuery eintragAbfrage(const std::string& xpath, bool hinweis) {
    XmlQuery knoten(xpath, -1);
    for (std::size_t i = 0; i < ELEMENTE.size(); ++i) knoten.addChild(XmlQuery(elementName(i, hinweis), -1));
    return knoten;
}

// Built once, at the first call. The order of the two children counts: result set 0 holds the
// errors and 1 the hints, as readResultDocument() expects.
const XmlQuery& abfrage() {
    static const XmlQuery wurzel = [] {
        XmlQuery root;
        root.addChild(eintragAbfrage("/QubaBearbeiteVorgang[1]/FehlerRegelpruefung", false));
        root.addChild(eintragAbfrage("/QubaBearbeiteVorgang[1]/Hinweis", true));
        return root;
    }();
    return wurzel;
}

ResultEntry eintrag(const XmlResultSet& treffer) {
    ResultEntry entry;
    const auto f = felder();
    for (std::size_t i = 0; i < f.size(); ++i) entry.*f[i] = treffer.getValue(i);
    return entry;
}

// The setting when the host gives one that is 0 or more, else the default limit.
int limit(iface::ISettings* settings, const std::string& schluessel) {
    int wert = 0;
    // getInt() answers 0 on success. A setting of 0 is valid and suppresses the entries, while -5
    // gives 20.
    if (settings != nullptr && settings->getInt(schluessel, wert) == 0 && wert >= 0) return wert;
    return STANDARD_LIMIT;
}

void schreibeEintrag(util::xml::XmlStreamWriter& writer, const ResultEntry& entry, bool hinweis) {
    writer.writeStartElement(hinweis ? "Hinweis" : "FehlerRegelpruefung");
    const auto f = felder();
    for (std::size_t i = 0; i < f.size(); ++i) {
        const std::string& text = entry.*f[i];
        // An error always gets its ticket element, with "-" for an empty ticket, which reads back
        // as "-"; other empty texts are left out.
        if (i == 0 && !hinweis) {
            writer.writeTextElement(ELEMENTE[0], text.empty() ? std::string("-") : text);
        } else {
            writer.writeNonEmptyTextElement(elementName(i, hinweis), text);
        }
    }
    writer.writeEndElement();
}

// A little more than the document will take: every written text with its start and end tag, its
// indentation and line end, plus room for escapes. Reserved up front, the text is not copied while
// it grows, so a long result list costs about its own size once instead of up to three times.
std::size_t geschaetzteLaenge(const ProcessingResult& ergebnis, std::size_t fehler, std::size_t hinweise) {
    constexpr std::size_t KOPF = 512;
    constexpr std::size_t ZEILE = 8;  // indentation and CR LF
    std::size_t laenge = KOPF;
    const auto f = felder();
    const auto zaehle = [&](const ResultEntry& entry, bool hinweis) {
        // The 5 stands for the brackets and slash of a start and an end tag, each on its own line
        // here.
        laenge += 2 * std::char_traits<char>::length(hinweis ? "Hinweis" : "FehlerRegelpruefung") + 5 + 2 * ZEILE;
        for (std::size_t i = 0; i < f.size(); ++i) {
            const std::size_t text = (entry.*f[i]).size();
            if (text == 0 && (hinweis || i != 0)) continue;
            // For the text "t" in the element Text: 2 * 4 + 5 + 8 + 1 + 0 + 1 = 23, where 18
            // characters are written. The last 1 also covers the "-" of an empty ticket.
            laenge += 2 * std::char_traits<char>::length(elementName(i, hinweis)) + 5 + ZEILE + text + text / 8 + 1;
        }
    };
    for (std::size_t i = 0; i < fehler; ++i) zaehle(ergebnis.errorAt(i), false);
    for (std::size_t i = 0; i < hinweise; ++i) zaehle(ergebnis.hintAt(i), true);
    return laenge;
}

}  // namespace

ProcessingResult readResultDocument(const std::string& dokument) {
    return readResultDocument(dokument, ResultLimits());
}

ProcessingResult readResultDocument(const std::string& dokument, ResultLimits kept) {
    ProcessingResult ergebnis(kept);
    // No earlier document is no failure: it gives an empty result set.
    if (dokument.empty()) return ergebnis;
    const XmlResultSet gelesen = util::xml::readXml(dokument.data(), dokument.size(), abfrage(), "ISO-8859-15");
    if (gelesen.hasError()) {
        logge(4, LESEFEHLER);
        throw XmlError(XML_FEHLER);
    }
    try {
        // Fetching a value can throw too; the partly filled result set is then dropped, so the
        // caller never gets half a document.
        for (const XmlResultSet& treffer : gelesen.getResultSets(0)) ergebnis.addErrorEntry(eintrag(treffer));
        for (const XmlResultSet& treffer : gelesen.getResultSets(1)) ergebnis.addHintEntry(eintrag(treffer));
    } catch (const XmlResultSet::ParseException& e) {
        logge(4, LESEFEHLER + e.what() + e.getXPath());
        throw XmlError(XML_FEHLER);
    }
    return ergebnis;
}

ResultLimits readResultLimits(iface::IPluginContext* kontext) {
    iface::ISettings* settings = nullptr;
    // Without a settings factory the pointer stays null and both limits take their default.
    if (const auto fabrik = iface::factoryById<iface::SettingsFactory>(iface::kFactorySettings))
        settings = fabrik(kontext);
    ResultLimits limits;
    limits.errors = static_cast<std::size_t>(limit(settings, FEHLER_LIMIT_SCHLUESSEL));
    limits.hints = static_cast<std::size_t>(limit(settings, HINWEIS_LIMIT_SCHLUESSEL));
    return limits;
}

// An unrequested list gets the limit 0, so its entries are counted but not stored.
ResultLimits keptEntries(const ResultLimits& limits, const iface::IControlData& steuerung) {
    ResultLimits kept;
    kept.errors = steuerung.isErrorListRequested() ? limits.errors : 0;
    kept.hints = steuerung.isHintListRequested() ? limits.hints : 0;
    return kept;
}

std::string& writeResultDocument(std::string& out, iface::IPluginContext* kontext, const iface::IControlData& steuerung,
                                 const ProcessingResult& ergebnis) {
    return writeResultDocument(out, steuerung, ergebnis, readResultLimits(kontext));
}

std::string& writeResultDocument(std::string& out, const iface::IControlData& steuerung,
                                 const ProcessingResult& ergebnis, const ResultLimits& limits) {
    // Bounded by the kept entries, as errorAt() throws beyond them: 25 kept errors with a limit of
    // 20 give 20.
    const std::size_t fehler =
        steuerung.isErrorListRequested() ? std::min(ergebnis.keptErrorCount(), limits.errors) : 0;
    const std::size_t hinweise = steuerung.isHintListRequested() ? std::min(ergebnis.keptHintCount(), limits.hints) : 0;

    out.clear();
    out.reserve(geschaetzteLaenge(ergebnis, fehler, hinweise));
    util::xml::XmlStreamWriter writer(out, "ISO-8859-15", true);
    writer.setDefaultNamespace(NAMENSRAUM);
    writer.writeStartDocument("1.0");
    writer.writeStartElement("QubaBearbeiteVorgang");
    for (std::size_t i = 0; i < fehler; ++i) schreibeEintrag(writer, ergebnis.errorAt(i), false);
    for (std::size_t i = 0; i < hinweise; ++i) schreibeEintrag(writer, ergebnis.hintAt(i), true);
    // Depends on what was written, not on what was found: errors held back by a limit of 0 or an
    // unrequested list also lead here.
    if (fehler + hinweise == 0) {
        // Either flag releases both texts; without a flag, or with both texts empty, the element
        // stays empty.
        const bool mitTexten = steuerung.isErfolgTextFlagA() || steuerung.isErfolgTextFlagB();
        const std::string telenummer = mitTexten ? ergebnis.getTelenummer() : std::string();
        const std::string ordnungsbegriff = mitTexten ? ergebnis.getOrdnungsbegriff() : std::string();
        if (telenummer.empty() && ordnungsbegriff.empty()) {
            writer.writeEmptyElement("Erfolg");
        } else {
            writer.writeStartElement("Erfolg");
            writer.writeNonEmptyTextElement("Telenummer", telenummer);
            writer.writeNonEmptyTextElement("Ordnungsbegriff", ordnungsbegriff);
            writer.writeEndElement();
        }
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return out;
}

}  // namespace quba::qim2
