// The questions of the condition base about the field being laid out.
#include "qubaapi/print2/PrintNames.h"
#include "qubaqim2_print/Bedingung_nichtFuerFABestimmt.h"
#include "qubaqim2_print/DruckLog.h"

namespace quba::print2 {

namespace {

const char* const KEINE_DATEN = "keine Daten vorhanden";

// Logs the debug line that says why the answer is no.
bool nein(const char* grund) {
    druckLog(1, grund);
    return false;
}

}  // namespace

// Only the presence of a number counts, not its value. A field without one gives false silently,
// while a missing field logs its reason.
bool Basic_Bedingung::hatKennzahl(BaseIntrusivePtr<DataField> feld) {
    if (!feld) return nein(KEINE_DATEN);
    if (!feld->hasKennzahl()) return false;
    druckLog(1, "eine kennzahl vorhanden ");
    return true;
}

bool Basic_Bedingung::istMziEins(BaseIntrusivePtr<DataField> feld) {
    if (!feld) return nein(KEINE_DATEN);
    if (!feld->hasMzi()) return nein("kein Mzi");
    // Any other value, 0 included, ends here without a log line.
    if (feld->getMzi() != 1) return false;
    druckLog(1, "Mzi ist 1");
    return true;
}

// The field is checked before the lookups, so a null field causes no level 4 line even when the
// state is missing too.
bool Basic_Bedingung::hatUSB(BaseIntrusivePtr<DataItemDataField> feld, FormatState* state) {
    if (!feld) return nein(KEINE_DATEN);
    std::shared_ptr<DataSetServiceQUBADataImpl> dienst;
    if (!findDataSetService(state, dienst)) return false;
    std::shared_ptr<FormatStateVariables> globals;
    if (!getVariablen(state, 1, globals)) return false;
    std::string typ;
    // The comparison is exact: FZD excludes, fzd does not. An unset type leaves the answer to the
    // field.
    if (globals->getStringVariable("export.dokument.typ", typ) && (typ == "FZD" || typ == "KEeU")) return false;
    const bool usb = feld->hasUntersachbereich();
    druckLog(1, usb ? "hat USB" : "hat kein USB");
    return usb;
}

// Stores nothing itself, so the answer stays the same until the stored value or the current field
// changes.
bool Basic_Bedingung::hatSachbereichGewechselt(FormatState* state) {
    std::shared_ptr<DataSetServiceQUBADataImpl> dienst;
    if (!findDataSetService(state, dienst)) return false;
    std::shared_ptr<FormatStateVariables> globals;
    if (!getVariablen(state, 1, globals)) return false;
    const BaseIntrusivePtr<DataField> feld = dienst->getCurrentDataField();
    if (!feld) return nein(KEINE_DATEN);
    if (!feld->hasSachbereich()) return nein("Kein aktueller Sachbereich");
    std::string letzter;
    // With nothing stored there is no predecessor, which counts as a change. A stored empty text
    // does not land here; it is compared like any other.
    if (!globals->getStringVariable(CONTEXT_KEY_LETZTER_SB, letzter)) {
        druckLog(1, "Kein vorangangener Sachbereich");
        return true;
    }
    druckLog(1, "Letzter Sachbereich ist=", letzter);
    if (feld->getSachbereich() == letzter) return false;
    druckLog(1, "Aktueller Sachbereich ist=", feld->getSachbereich());
    return true;
}

}  // namespace quba::print2
