/*
 * Renders one validation run as a single XML element and logs it, behind a head line, at debug
 * level. schreibe asks erstelleKopf and erstelleDokument for the two parts; the document is
 * assembled in a fixed order from the fields, conditions, settings, data and messages handed to
 * the constructor. Field names in it all come from identifierText. The meta data pointer doubles
 * as the mark of an unwritten record: schreibe clears it, and both parts throw from then on.
 */
#include "rules_runtime/TestfallProtokoll.h"

#include "rules_base/ErgebnisWrapper.h"
#include "rules_base/IDaten.h"
#include "rules_base/IDatenIterator.h"
#include "rules_base/IErgebnis.h"
#include "rules_base/IIdentifier.h"
#include "rules_base/ILogger.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/MetaDataValidierungUtil.h"
#include "rules_base/RtStringUtil.h"
#include "rules_checks/Tagesnummer.h"
#include "rules_meta/XmlText.h"
#include "rules_runtime/ValidierungsModus.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <stdexcept>

namespace tarvelrules_33_0 {

namespace {

// Writes elements without line breaks; every attribute value is escaped.
class Schreiber {
public:
    // Leaves the start tag open: attributes may follow until offen, leer or leerMitBlank closes
    // it. The writer does not track nesting, so callers must pair offen with the matching
    // schliesse.
    void beginne(const std::string& element) { text_ += "<" + element; }
    void attribut(const std::string& name, const std::string& wert) {
        text_ += " " + name + "=\"" + escapeXml(wert) + "\"";
    }
    void leer() { text_ += "/>"; }
    void leerMitBlank() { text_ += " />"; }
    void offen() { text_ += ">"; }
    // Does no escaping and is therefore meant for fixed markup; values go through attribut.
    void roh(const std::string& text) { text_ += text; }
    void schliesse(const std::string& element) { text_ += "</" + element + ">"; }
    void feld(const IIdentifier& identifier) {
        beginne("Feld");
        attribut("name", TestfallProtokoll::identifierText(identifier));
        leer();
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

std::string datumText(int32_t tagesnummer) {
    const Kalenderdatum datum = zerlegeTagesnummer(tagesnummer);
    char puffer[32];
    // Day and month are padded to two digits, so 5 March 2017 becomes "05.03.2017". The casts
    // match the int that %d demands, and snprintf cannot write past the buffer.
    std::snprintf(puffer, sizeof puffer, "%02d.%02d.%d", static_cast<int>(datum.tag), static_cast<int>(datum.monat),
                  static_cast<int>(datum.jahr));
    return puffer;
}

// -2 stands for no sub-area and gives empty brackets later; 0 is a real value and is printed.
std::string usbText(int32_t usb) { return usb == -2 ? std::string() : toString(usb); }

}  // namespace

TestfallProtokoll::TestfallProtokoll(const IDaten& daten, const ErgebnisWrapper& ergebnis,
                                     const IdentifierPtrSet& relevanteFelder,
                                     const std::map<std::string, IApplikationsBed*>& applikationsbedingungen,
                                     const ValidierungsModus& modus, ILogger& logger, const IMetaDataValidierung& meta,
                                     int32_t methode)
    : daten_(daten),
      ergebnis_(ergebnis),
      relevanteFelder_(relevanteFelder),
      applikationsbedingungen_(applikationsbedingungen),
      modus_(modus),
      logger_(logger),
      meta_(&meta),
      methode_(methode) {}

const IMetaDataValidierung& TestfallProtokoll::meta() const {
    if (meta_ == nullptr) throw std::logic_error("Das Testfallprotokoll wurde bereits geschrieben.");
    return *meta_;
}

// A failure while the text is built is caught, so the debug output does not break the validation
// run. The meta data view is dropped even with debug off, so each record serves one call. A second
// call with debug on would log just the failure sentence, without a head.
void TestfallProtokoll::schreibe() {
    if (logger_.isDebugEnabled()) {
        // Declared outside the try block so that the handler can still put the head in front when
        // the document fails. It stays empty if the head itself fails.
        std::string kopf;
        try {
            kopf = erstelleKopf();
            logger_.debug(kopf + erstelleDokument());
        } catch (...) {
            logger_.debug(kopf + "Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: ");
        }
    }
    meta_ = nullptr;
}

std::string TestfallProtokoll::erstelleKopf() const {
    const IMetaDataValidierung& m = meta();
    return "Validierungsergebnis (" + m.getAnwendung() + "_" + m.getDatenart() + "_" + getVersionsText(m) + " " +
           m.getVersion() + "): ";
}

std::string TestfallProtokoll::erstelleDokument() const {
    meta();  // a record already written has no meta data view any more
    Schreiber s;
    s.beginne("Testfall");
    s.attribut("aktiv", "ja");
    s.attribut("nr", "0");
    s.attribut("beschreibung", "");
    // Any value other than METHODE_CHECK_ALL is recorded as a check call and also brings in the
    // relevant fields below.
    s.attribut("methodName", methode_ == METHODE_CHECK_ALL ? "checkAll" : "check");
    s.offen();
    if (methode_ != METHODE_CHECK_ALL) {
        for (const IIdentifier* relevant : relevanteFelder_) s.feld(*relevant);
    }
    // The map yields the conditions sorted by name, whatever order they were added in. Just the
    // name is read, so the mapped pointer may be null.
    for (const auto& bedingung : applikationsbedingungen_) {
        s.beginne("ApplBed");
        s.attribut("appl", bedingung.first);
        s.leer();
    }
    const auto& darstellung = modus_.getDarstellungsInformation().getEintraege();
    // Without settings the element is left out entirely rather than written empty.
    if (!darstellung.empty()) {
        s.beginne("DarstellungsInfo");
        // One attribute per key: a second entry of a key (one for a single field) would repeat
        // the attribute and spoil the document, so only the first is written.
        std::set<std::string> geschrieben;
        for (const auto& [schluessel, wert] : darstellung) {
            // The warning is given for each entry bound to a single field, whether or not its
            // value is then written.
            if (!schluessel.second.empty() && logger_.isWarnEnabled()) {
                logger_.warn("Die DarstellungsInformation '" + schluessel.first + "' wurde fuer das Feld '" +
                             schluessel.second +
                             "' definiert. Es wird nicht erwartet, dass eine Darstellungsinformation fuer nur ein "
                             "Feld definiert ist.");
            }
            // insert reports true for the first entry of a key. If a key has nothing but a
            // single-field entry, that entry's value is the one written.
            if (geschrieben.insert(schluessel.first).second) s.attribut(schluessel.first, wert);
        }
        s.leerMitBlank();
    }
    s.beginne("Modus");
    s.attribut("pruefungsart", ValidierungsModus::pruefungsartName(modus_.getPruefungsart()));
    s.attribut("regelart", ValidierungsModus::regelartName(modus_.getRegelart()));
    s.attribut("aktuellesDatumFuerTest", datumText(modus_.getAktuellesDatumFuerTest()));
    s.leer();
    s.roh("<Daten>");
    // The identifier is read before next, so the iterator starts on the first entry and hasNext
    // tells whether there is a current one.
    for (auto it = daten_.iterator(); it->hasNext(); it->next()) s.feld(it->getIdentifier());
    s.roh("</Daten><Ergebnis>");
    for (const ErgebnisWrapperEintrag& eintrag : ergebnis_.getEintraege()) {
        s.beginne("Fehler");
        s.attribut("name", identifierText(eintrag.identifier));
        s.attribut("meldungsart", eintrag.istFehler ? "Fehler" : "Hinweis");
        s.attribut("id", eintrag.fehlerId);
        s.attribut("regel", eintrag.regel);
        // Two-way choice: any category other than WERT_FEHLER is written as AUSLASSUNGS_FEHLER.
        s.attribut("kategory", eintrag.kategorie == IErgebnis::WERT_FEHLER ? "WERT_FEHLER" : "AUSLASSUNGS_FEHLER");
        s.attribut("fehlerText", eintrag.meldung);
        s.leer();
    }
    s.roh("</Ergebnis>");
    s.schliesse("Testfall");
    return s.text();
}

// Gives "/[usb]" followed by one "/segment[index]" for each path segment. Indices are matched to
// segments by count, since an identifier may carry fewer indices than its path has segments.
std::string TestfallProtokoll::identifierText(const IIdentifier& identifier) {
    std::vector<std::string> teile;
    split(identifier.getName(), '/', teile);
    // The leading slash makes the first part empty, and it is dropped. A name without that slash
    // would lose its first real segment. split must give at least one part, even for an empty
    // name, because erasing from an empty vector is undefined.
    teile.erase(teile.begin());
    const std::vector<int32_t>& indices = identifier.getIndices();
    const std::size_t m = teile.size();
    const std::size_t n = indices.size();
    std::string text = "/[" + usbText(identifier.getUsb()) + "]";
    // Equal counts pair up by position. Two indices on a longer path belong to the first and last
    // segment and leave the middle ones blank: "/A/B/C" with {1, 5} gives "/[]/A[1]/B[]/C[5]".
    if (n >= 2 && m >= 2 && (n == m || n == 2)) {
        text += "/" + teile.front() + "[" + toString(indices.front()) + "]/";
        // Written as i + 1 < m to skip the last segment; with two segments the loop does not run.
        for (std::size_t i = 1; i + 1 < m; ++i) {
            text += teile[i] + "[" + (n == m ? toString(indices[i]) : std::string()) + "]/";
        }
        text += teile.back() + "[" + toString(n == m ? indices.back() : indices[1]) + "]";
        return text;
    }
    // Remaining cases pair by position and pad the shorter side with nothing: "/A/B" with {7}
    // gives "/[]/A[7]/B[]", and an empty name with {1, 2} gives "/[]/[1]/[2]".
    for (std::size_t i = 0; i < std::max(m, n); ++i) {
        text += '/';
        if (i < m) {
            text += teile[i];
        }
        text += '[';
        if (i < n) {
            text += toString(indices[i]);
        }
        text += ']';
    }
    return text;
}

}  // namespace tarvelrules_33_0
