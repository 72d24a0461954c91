/*
 * Fills the export map for printing from the tax case data behind the format state. BaseFixation2
 * does the general work, while this code decides which sender paths, block numbers and case type
 * it receives. Control runs straight down fixate: data service, plug-in globals, data check,
 * senders, choice of case, then the exports built from that case. The chosen year, period, number
 * and code are shared by the last exports, so the choice must come before them.
 */
#include "qubaqim2_print/PemoxVorbereitung.h"

#include "qubaqim2/QIMIdentifier.h"
#include "qubaqim2_print/BaseFixation2.h"
#include "qubaqim2_print/DruckLog.h"
#include "qubaqim2_print/DruckSchluessel.h"

namespace quba::pemox {

const std::string DRUCK_PLUGIN_NAME = "Pemox2016";

namespace {

using print2::druckLog;

const std::string STEUERFALL = "/Anmeldungssteuern/Steuerfall/";

// Names are appended without a separator, so basis must end in a slash: ".../Berater/" gives
// ".../Berater/Name".
std::vector<std::string> absenderPfade(const std::string& basis) {
    std::vector<std::string> pfade;
    for (const char* name : {"Bezeichnung", "Vorname", "Name", "Str", "Hausnummer", "HNrZusatz", "PLZ", "Ort", "Land",
                             "AuslandsPLZ", "Postfach", "PostfachPLZ", "PostfachOrt", "GKPLZ", "Telefon", "Email"}) {
        pfade.push_back(basis + name);
    }
    return pfade;
}

// An empty result is what fixate takes as "not filled in" when it looks for the case to print.
std::string wert(plugin2::iface::IPrintDaten* daten, const std::string& pfad) {
    qim2::QIMIdentifier id(pfad, {1, 1, 1, 1});
    id.setUsb(-2);
    return daten->getWert(&id);
}

// A null map or an unset name gives an empty string, so the result can be passed on as a heading
// without a check.
std::string parameter(print2::SimplyTypedMap* parameters, const std::string& name) {
    std::string text;
    if (parameters != nullptr) parameters->getStringVariable(name, text);
    return text;
}

}  // namespace

void PemoxVorbereitung::fixate(print2::FormatState* state, std::vector<std::string> texts,
                               print2::SimplyTypedMap* parameters, print2::SimplyTypedMap* exports) {
    std::shared_ptr<print2::DataSetServiceQUBADataImpl> dienst;
    if (!getDataSetService(state, dienst)) return;
    // Set ahead of the data check, so plug-in name and version are there even if the run ends
    // below for lack of data.
    std::shared_ptr<print2::FormatStateVariables> globals;
    if (getVariables(state, 1, globals)) {
        globals->setStringVariable("quba.print.PluginName", DRUCK_PLUGIN_NAME);
        globals->setStringVariable("quba.print.PluginVersion", "29, 3, 2, 0");
    }
    plugin2::iface::IPrintDaten* daten = dienst->getPrintDaten();
    if (daten == nullptr) {
        druckLog(4, "Keine Steuerfalldaten vorhanden. Klasse nicht funktionsfaehig!");
        return;
    }
    print2::BaseIntrusivePtr<print2::businesslogic::BaseFixation2> basis(new print2::businesslogic::BaseFixation2);
    // texts is moved away here and must not be read afterwards.
    basis->fixate(state, std::move(texts), parameters, exports);
    basis->exportSteuernamen(dienst, parameters, exports);
    basis->exportFinanzamtname(daten, exports);
    const std::string lieferant = "/Anmeldungssteuern/DatenLieferant/";
    basis->exportAbsenderEinfach(state, parameters, exports, 1,
                                 parameter(parameters, "absender.datenlieferant.ueberschrift"),
                                 {lieferant + "Name", lieferant + "Strasse", lieferant + "PLZ", lieferant + "Ort",
                                  lieferant + "Telefon", lieferant + "Email"});
    // Block 1 is the data supplier. The result tells whether block 2 was taken by the trader: if
    // so the adviser becomes block 3, otherwise it moves up to 2, which keeps the numbering free
    // of gaps.
    const bool unternehmer =
        basis->exportAbsender(state, parameters, exports, 2, parameter(parameters, "absender.unternehmer.ueberschrift"),
                              absenderPfade(STEUERFALL + "Unternehmer/"));
    basis->exportAbsender(state, parameters, exports, unternehmer ? 3 : 2,
                          parameter(parameters, "absender.berater.ueberschrift"),
                          absenderPfade(STEUERFALL + "Berater/"));
    struct Variante {
        const char* fall;
        const char* code;
    };
    std::string jahr, zeitraum, steuernummer, code;
    // The first case with a year wins, so the order of this list is the precedence. With years for
    // both the second and third entry, the loop stops at the second and the third is not read.
    for (const Variante v : {Variante{"Pemoxbogen/", "58"}, Variante{"Dauerfristverlaengerung/", "57"},
                             Variante{"Umsatzsteuersondervorauszahlung/", "57"}}) {
        const std::string fall = STEUERFALL + v.fall;
        jahr = wert(daten, fall + "Jahr");
        if (jahr.empty()) continue;
        zeitraum = wert(daten, fall + "Zeitraum");
        steuernummer = wert(daten, fall + "Steuernummer");
        code = v.code;
        break;
    }
    // The year is still empty only if all three cases lacked one. The exports below run
    // nevertheless, with empty code, period and number.
    if (jahr.empty()) druckLog(4, "Weder Pemox, UStDfV noch UStSV");
    exports->setStringVariable(print2::KEY_UNTERFALLART, code);
    exports->setStringVariable(print2::KEY_ANMELDETYP, code);
    basis->exportZeitraum(exports, print2::KEY_ANMELDUNGSZEITRAUM, jahr, zeitraum);
    basis->exportSteuernummer(daten->getDefdaten(), steuernummer, parameters, exports, print2::KEY_STEUERNUMMER);
    basis->exportAusgabedateiname(daten->getControlData(), jahr, steuernummer, exports);
}

}  // namespace quba::pemox
