// The entry of the common fixation and the print-state variables.
#include "qubaqim2_print/BaseFixation2.h"

#include "qubaapi/print2/PrintException.h"
#include "qubaapi/print2/PrintNames.h"
#include "qubaqim2_print/DruckLog.h"
#include "qubaqim2_print/DruckSchluessel.h"
#include "util/QubaDate.h"
#include "util/StringUtil.h"

namespace quba::print2::businesslogic {

namespace {

const char* const EINHEIT = "comp/qubaqim2/print/fixations/BaseFixation2";

// The line comes in as an argument because __LINE__ in here would name this function and not the
// place that gave up.
[[noreturn]] void wirf(const std::string& text, int zeile) { throw PrintException(text, EINHEIT, zeile); }

// Starts from 0, so missing variables give mode 0, which exportDruckmodus reports as UNKNOWN.
int druckmodus(const std::shared_ptr<FormatStateVariables>& globals) {
    int modus = 0;
    if (globals) globals->getIntVariable(QUBAPRINT2_CONTEXT_PRINT_MODE, modus);
    return modus;
}

// Gives an empty text for an absent variable, so callers cannot tell absent from empty. The
// pointer must not be null.
std::string lies(const std::shared_ptr<FormatStateVariables>& variablen, const std::string& name) {
    std::string wert;
    variablen->getStringVariable(name, wert);
    return wert;
}

}  // namespace

BaseFixation2::BaseFixation2() {
    // The umlaut is written as an octal escape so that it is one byte whatever the encoding of
    // this source; the name has four bytes in all.
    const char* namen[] = {"Januar", "Februar", "M\344rz",   "April",   "Mai",      "Juni",
                           "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    // The array counts from 0 and the map from 1, so the map's keys are the month numbers 1 to 12.
    for (int i = 0; i < 12; ++i) monatsnamen_[i + 1] = namen[i];
}

BaseFixation2::~BaseFixation2() = default;

// Requires the service, its print data and the global variables, and throws PrintException if one
// is missing, before anything is exported. Signature and operating mode go into the globals, where
// conditions read them; the rest goes into exports, which must not be null. parameters may be null
// here: the field variables are then skipped.
void BaseFixation2::fixate(FormatState* state, std::vector<std::string>, SimplyTypedMap* parameters,
                           SimplyTypedMap* exports) {
    Dienst dienst;
    if (!getDataSetService(state, dienst))
        wirf("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", __LINE__);
    Iface* daten = dienst->getPrintDaten();
    if (daten == nullptr) {
        wirf(
            "Keine Steuerfalldaten vorhanden. Besteht eine QUBAData Anbindung? Klasse nicht funktionsfaehig - "
            "BaseFixation wird abgebrochen",
            __LINE__);
    }
    Globals globals;
    if (!getVariables(state, 1, globals))
        wirf("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", __LINE__);
    // Also acts as the check for control data: it throws when there is none, so the steps below
    // run only with control data present.
    exportIstSigniert(globals, daten);
    exportTestmerker(dienst, exports);
    exportOperatingMode(state, globals);
    exportFusstext(daten, globals, parameters, exports);
    plugin2::iface::IControlData* control = daten->getControlData();
    exportHashcode(control ? control->getHashcode() : "", exports);
    exportUebermittlungszeitpunkt(daten, exports);
    exportFeldvariablen(state, parameters, exports, "feldvariablen.feldids", false);
    // The same export for a second list of ids, this time passed on as optional.
    exportFeldvariablen(state, parameters, exports, "feldvariablen.feldids.optional", true);
    exportDebugVariablen(state, exports, KEY_DEBUG_VARIABLE);
    exportDruckmodus(druckmodus(globals), exports);
    exports->setStringVariable(KEY_IST_ERSTE_SEITE_DRUCK, control && control->isPartialCheckRequested() ? "1" : "0");
    exports->setStringVariable("export.meta.copyright", "");
}

// Throws instead of answering false, so that missing control data is never taken for an unsigned
// case.
bool BaseFixation2::isSteuerfallSigniert(Iface* daten) {
    if (daten == nullptr || daten->getControlData() == nullptr) {
        druckLog(4, "Kein Steuerfall \374bergeben!");
        wirf("Kein Steuerfall \374bergeben! - Abbruch.", __LINE__);
    }
    druckLog(1, "Steuerfall Versandart: ", daten->getControlData()->getVersandart());
    return daten->getControlData()->isSigniert();
}

void BaseFixation2::exportIstSigniert(Globals& globals, Iface* daten) {
    // Asked before the stored value is looked at, so missing control data throws even if the
    // signature is already settled.
    const bool signiert = BaseFixation2::isSteuerfallSigniert(daten);
    std::string vorhanden;
    // An existing entry wins over the control data. That lets a caller fix the signature
    // beforehand and keeps a repeated fixation from changing it.
    if (globals->getStringVariable(KEY_IST_SIGNIERT, vorhanden)) {
        druckLog(1, "Ausdruck gilt bereits als signiert: ", vorhanden);
        return;
    }
    druckLog(1, "Steuerfall Versandart: ", daten->getControlData()->getVersandart());
    globals->setStringVariable(KEY_IST_SIGNIERT, signiert ? WERT_JA : WERT_NEIN);
    druckLog(1, signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

// Missing service, print data or control data all end as an empty marker, which exports nein as
// the test case flag.
void BaseFixation2::exportTestmerker(Dienst dienst, SimplyTypedMap* exports) {
    Iface* daten = dienst ? dienst->getPrintDaten() : nullptr;
    plugin2::iface::IControlData* control = daten ? daten->getControlData() : nullptr;
    const std::string merker = control ? control->getTestmerker() : "";
    const std::string hersteller = control ? control->getHersteller() : "";
    exports->setStringVariable(KEY_TESTMERKER, merker);
    druckLog(1, "Testmerker: ", merker);
    druckLog(1, "Hersteller: ", hersteller);
    // Three exact texts mean no test case: empty, a single zero and nine zeros. Any other text
    // counts as one, even ten characters made of nine zeros and a 1.
    const bool test = !merker.empty() && merker != "0" && merker != "000000000";
    druckLog(1, test ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
    exports->setStringVariable(KEY_IST_TESTFALL, test ? WERT_JA : WERT_NEIN);
}

// Turns the mode number from the globals into the word that conditions compare with. The service
// is only a precondition here; without it the call throws.
void BaseFixation2::exportOperatingMode(FormatState* state, Globals& globals) {
    Dienst dienst;
    if (!getDataSetService(state, dienst))
        wirf("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen", __LINE__);
    // A word that is already stored stays, and the client or server step is not run again.
    if (globals->hasVariable(KEY_BETRIEBSMODUS_EXPORT)) return;
    std::string text;
    if (globals->getStringVariable(KEY_BETRIEBSMODUS, text)) {
        // Text that is no number becomes 0 and so reaches the last branch: abc is stored as
        // unbekannt and logged with the number 0.
        const int modus = util::toIntOrDefault(text, 0);
        std::string wort = WERT_UNBEKANNT;
        if (modus == 1) {
            wort = WERT_SERVER;
            // Stored before the mode's own step is called, so that step can already read it.
            globals->setStringVariable(KEY_BETRIEBSMODUS_EXPORT, wort);
            exportServerBetrieb(globals);
        } else if (modus == 2) {
            wort = WERT_CLIENT;
            globals->setStringVariable(KEY_BETRIEBSMODUS_EXPORT, wort);
            exportClientBetrieb(globals);
        } else {
            globals->setStringVariable(KEY_BETRIEBSMODUS_EXPORT, wort);
            druckLog(4, "Unbekannter Betriebsmodus von qubaprint: ", modus);
        }
        druckLog(1, "QUBAPrint Betriebsmodus: ", wort);
        return;
    }
    druckLog(3, "Betriebsmodus per Variable ", KEY_BETRIEBSMODUS, " NICHT angegeben - Annahme: Client - Betrieb");
    // No mode given at all means client, unlike a mode that is given but not recognised, which
    // becomes unbekannt.
    globals->setStringVariable(KEY_BETRIEBSMODUS_EXPORT, WERT_CLIENT);
    exportClientBetrieb(globals);
}

void BaseFixation2::exportClientBetrieb(Globals&) {}
void BaseFixation2::exportServerBetrieb(Globals&) {}

// An empty footer text is not exported, so the entry stays as it was. The program version is
// always written, even from absent parts: with none of the three variables set it reads "gedruckt
// mit QUBA-Print / ".
void BaseFixation2::exportFusstext(Iface* daten, Globals& globals, SimplyTypedMap*, SimplyTypedMap* exports) {
    plugin2::iface::IControlData* control = daten ? daten->getControlData() : nullptr;
    const std::string fusstext = control ? control->getFusstext() : "";
    if (!fusstext.empty()) exports->setStringVariable(KEY_FUSSTEXT, fusstext);
    const std::string druck = lies(globals, "quba.print.qubaPrintVersion");
    const std::string name = lies(globals, "quba.print.PluginName");
    const std::string version = lies(globals, "quba.print.PluginVersion");
    exports->setStringVariable(KEY_PROGRAMMVERSION, "gedruckt mit QUBA-Print " + formatVersion(druck) + "/" +
                                                        stripCheckPrefix(name) + " " + formatVersion(version));
}

// Drops the last part of a comma-separated version, turns the remaining commas into dots and
// removes blanks: "5, 2, 1, 0" is cut to "5, 2, 1" and becomes "5.2.1".
std::string BaseFixation2::formatVersion(const std::string& version) {
    const std::size_t komma = version.rfind(',');
    // Without a comma there is no last part to drop, so "7" stays "7" and an empty text stays
    // empty.
    std::string text = komma == std::string::npos ? version : version.substr(0, komma);
    std::string ergebnis;
    for (const char c : text) {
        if (c == ',')
            ergebnis += '.';
        else if (c != ' ')
            ergebnis += c;
    }
    return ergebnis;
}

std::string BaseFixation2::stripCheckPrefix(const std::string& text) {
    // Texts shorter than five characters simply compare as different, so no length check is
    // needed; checkX becomes X.
    return text.compare(0, 5, "check") == 0 ? text.substr(5) : text;
}

void BaseFixation2::exportHashcode(const std::string& hashcode, SimplyTypedMap* exports) {
    if (!hashcode.empty()) exports->setStringVariable(KEY_HASHCODE, hashcode);
}

// Exports date and time as two separate texts. Missing control data, an empty stamp or an
// unreadable one leave both entries untouched; 20160310143005 gives 10.03.2016 and 14:30:05.
void BaseFixation2::exportUebermittlungszeitpunkt(Iface* daten, SimplyTypedMap* exports) {
    if (daten == nullptr || daten->getControlData() == nullptr) {
        druckLog(4, "Steuerfall ist nicht gesetzt!");
        return;
    }
    const std::string stempel = daten->getControlData()->getUebermittlungszeitpunkt();
    if (stempel.empty()) {
        druckLog(1, "Uebermittlungszeitpunkt nicht gesetzt!");
        return;
    }
    util::QubaDate zeitpunkt;
    // A stamp that cannot be read gives no date: printing the present moment would be wrong.
    if (!util::parseQubaDate(stempel, zeitpunkt)) return;
    const std::string datum = zeitpunkt.format("%d.%m.%Y");
    if (!datum.empty()) exports->setStringVariable(KEY_UEBERMITTLUNG_DATUM, datum);
    const std::string zeit = zeitpunkt.format("%H:%M:%S");
    if (!zeit.empty()) exports->setStringVariable(KEY_UEBERMITTLUNG_ZEIT, zeit);
}

// Reads a comma-separated id list from the given parameter and exports each field under the prefix
// plus its id. With ids a,b and prefix "export.feld." the names are export.feld.a and
// export.feld.b. Without the list nothing happens; without a prefix the bare ids are the names.
void BaseFixation2::exportFeldvariablen(FormatState* state, SimplyTypedMap* parameters, SimplyTypedMap* exports,
                                        const std::string& parameter, bool optional) {
    std::string ids;
    if (parameters == nullptr || !parameters->getStringVariable(parameter, ids)) return;
    std::string prefix;
    parameters->getStringVariable("prefix.feldvariablen", prefix);
    std::vector<std::string> teile;
    PrintUtil_splitStringX(ids, ",", teile);
    for (const std::string& id : teile) exportDataField(state, id, exports, prefix + id, optional, "");
}

// The given text is used twice: followed by a dot and a number it is the field id, and on its own
// it is the property whose value names the exported variable.
void BaseFixation2::exportDebugVariablen(FormatState* state, SimplyTypedMap* exports, const std::string& prefix) {
    Dienst dienst;
    if (!getDataSetService(state, dienst)) return;
    if (dienst->getPrintDaten() == nullptr) {
        druckLog(4, "Keine Steuerfalldaten vorhanden. Besteht eine QUBAData Anbindung? Klasse nicht funktionsfaehig!");
        return;
    }
    Globals globals;
    if (!getVariables(state, 1, globals)) return;
    // Checked before any field is fetched, so in the other print modes debug fields cannot reach
    // the exports.
    if (druckmodus(globals) != 3) {
        druckLog(
            1,
            "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< moeglich ist!");
        return;
    }
    // The fields are numbered from 1 without a known end, so the first number that yields no field
    // ends the loop. With 1, 2 and 4 present, 4 is never reached.
    for (int i = 1;; ++i) {
        BaseIntrusivePtr<DataField> feld;
        if (!dienst->getDataField(prefix + "." + std::to_string(i), feld) || !feld) return;
        const auto* item = dynamic_cast<const DataItemDataField*>(feld.get());
        if (item == nullptr || item->getDataItem() == nullptr) {
            druckLog(
                4,
                "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen Data "
                "API benutzt werden!");
            // An unsuitable field is passed over, not taken for the end; the numbers after it are
            // still read.
            continue;
        }
        std::string name;
        if (item->getDataItem()->getProperty(prefix, name)) {
            exports->setStringVariable(name, item->getDataItem()->getWert());
        } else {
            druckLog(4, "Bei Feld mit ID >", prefix, "< ist die Eigenschaft >",
                     item->getDataItem()->getIdentification(),
                     "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
        }
    }
}

// The order of the table is the meaning of the mode numbers 0 to 3, so a new row belongs at the
// end and the range checks must grow with it.
void BaseFixation2::exportDruckmodus(int modus, SimplyTypedMap* exports) {
    struct Modus {
        const char* name;
        const char* hinweis;
    };
    static const Modus modi[] = {{"UNKNOWN", "Unbekannter Druckmodus"},
                                 {"PREVIEW", "*** Entwurf ***"},
                                 {"LIVE", " "},
                                 {"DEBUG", "*** Debugversion ***"}};
    // The range is tested before the table is indexed; a number outside, such as 7, gets the
    // UNGUELTIG texts.
    const Modus m = modus >= 0 && modus <= 3 ? modi[modus] : Modus{"UNGUELTIG", "Ungueltiger Druckmodus"};
    exports->setStringVariable("export.druckmodus", m.name);
    exports->setStringVariable(KEY_DRUCKMODUS_HINWEIS, m.hinweis);
    if (modus == 0) druckLog(4, "Unbekannter Druckmodus");
    if (modus < 0 || modus > 3) druckLog(4, "Ungueltiger Druckmodus");
}

}  // namespace quba::print2::businesslogic
