/*
 * Fills the variable scopes of a print run with the values and spacing of the fields and turns
 * coded legal-form and religion keys into text. Starting a block raises a flag, and the first
 * beginField after it uses the flag to set the spacing and then clears it, so the block call must
 * come first. beginField has handleField format the value and publishes the result in the field's
 * local scope. A missing scope or service is logged and the step that needs it is skipped, so
 * printing goes on.
 */
#include "qubaqim2_print/BasicIteratorAttendant.h"

#include "attendants/SchluesselTexte.h"
#include "qubaapi/print2/PrintNames.h"
#include "qubaqim2_print/DruckLog.h"
#include "qubaqim2_print/DruckSchluessel.h"
#include "qubaqim2_print/Formatter.h"
#include "util/StringUtil.h"

namespace quba::print2 {

namespace fmt = businesslogic::formatter;

namespace {

const std::string KEIN_LOKALER_BEREICH = "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch";
const std::string SCHLUESSEL_UNBEKANNT = "Schl\374ssel unbekannt";

}  // namespace

// Returns false for a null state, an absent service or one of another type, since the dynamic cast
// gives null for the last two alike. out is written only on success.
bool findDataSetService(FormatState* state, std::shared_ptr<DataSetServiceQUBADataImpl>& out) {
    auto dienst =
        state == nullptr
            ? nullptr
            : std::dynamic_pointer_cast<DataSetServiceQUBADataImpl>(state->getService(DataSetServiceQUBADataImplName));
    if (!dienst) {
        druckLog(4, "Kann Service ", DataSetServiceQUBADataImplName,
                 " zum Zugriff auf QUBAData nicht auffinden - wird ignoriert");
        return false;
    }
    out = std::move(dienst);
    return true;
}

// Asks for the local variables of the scope, not the shared ones from getVariables. On failure it
// logs the scope number and leaves out as it was.
bool getVariablen(FormatState* state, int scope, std::shared_ptr<FormatStateVariables>& out) {
    auto variablen = state == nullptr ? nullptr : state->getLocalVariables(scope);
    if (!variablen) {
        druckLog(4, "Kann auf den Variablenspeciher mit Gueltigkeitsbereich ", scope,
                 " nicht zugreifen - wird ignoriert!");
        return false;
    }
    out = std::move(variablen);
    return true;
}

void BasicIteratorAttendant::beginBlock(FormatState* state, Element*) {
    const auto lokal = state == nullptr ? nullptr : state->getLocalVariables(2);
    if (!lokal) {
        druckLog(4, KEIN_LOKALER_BEREICH);
        return;
    }
    // The flag goes into the local scope current at this moment. Later field scopes must inherit
    // from it, or beginField will not see the 1.
    lokal->setIntVariable("setzeAbstandVorErstemFeld", 1);
}

void BasicIteratorAttendant::beginMultiBlock(FormatState* state, Element*, int repetition) {
    std::shared_ptr<FormatStateVariables> lokal;
    if (!getVariablen(state, 2, lokal)) return;
    lokal->setStringVariable(KEY_MZI_AKTUELL, std::to_string(repetition));
    // Raised again for each repetition, so the first field of every repeated block gets its
    // spacing and not just that of the first one.
    lokal->setIntVariable("setzeAbstandVorErstemFeld", 1);
}

void BasicIteratorAttendant::beginSubArea(FormatState* state, Element*, int subArea) {
    std::shared_ptr<FormatStateVariables> lokal;
    if (getVariablen(state, 2, lokal)) lokal->setStringVariable(KEY_USB_AKTUELL, std::to_string(subArea));
}

void BasicIteratorAttendant::beginPrintout(FormatState* state, Element* element, unsigned formNumber) {
    std::shared_ptr<FormatStateVariables> lokal;
    if (!getVariablen(state, 2, lokal)) return;
    lokal->setStringVariable("vordrucknr", std::to_string(formNumber));
    // The form number is set even when there is no element; only the template name depends on it.
    if (element != nullptr) lokal->setStringVariable("vordruck.name", element->getTemplate().getName());
}

void BasicIteratorAttendant::beginField(FormatState* state, Element*, const BaseIntrusivePtr<DataField>& field) {
    const auto lokal = state == nullptr ? nullptr : state->getLocalVariables(2);
    if (!lokal) {
        druckLog(4, KEIN_LOKALER_BEREICH);
        return;
    }
    if (!field) return;
    druckLog(1, "Befuellung des Contexts mit Context-ID=", lokal->getContextId(),
             "mit Werten aus Feld mit Kennung = ", field->getIdentifier());
    static const std::string ABSTAND_ERSTES_FELD = "layout.pdf.zeilenabstand.erstesFeldImBlock";
    static const std::string PLATZ_DAVOR = "haru.platzDavor";
    int erstes = 0;
    // A missing flag counts like 0, so a field outside a started block gets no spacing variable.
    if (lokal->getIntVariable("setzeAbstandVorErstemFeld", erstes) && erstes == 1) {
        // The default survives only because a failed lookup leaves its argument unchanged.
        std::string abstand = "5";
        if (!lokal->getStringVariable(ABSTAND_ERSTES_FELD, abstand)) {
            druckLog(1, "Abstandswert nicht als Variable '", ABSTAND_ERSTES_FELD,
                     "' in der Seitenbeschreibung definiert - ignoriere und benutze Default: ", "5");
        }
        lokal->setStringVariable(PLATZ_DAVOR, abstand);
        // Without the block's scope the reset is skipped; the field's variables are still set.
        if (const auto block = state->getVariables(2)) {
            // The reset goes to the scope that the fields of the block share, so the next field
            // reads 0 even though it has a local scope of its own.
            block->setIntVariable("setzeAbstandVorErstemFeld", 0);
        } else {
            druckLog(4, "Kann auf den Variablenspeciher mit Gueltigkeitsbereich ", 2,
                     " nicht zugreifen - wird ignoriert!");
        }
    }
    lokal->setStringVariable(PRINT_OUTPUT_VAR_FIELD_SBKEY, "99");
    if (field->hasSachbereich()) {
        lokal->setStringVariable(PRINT_OUTPUT_VAR_FIELD_SB, field->getSachbereich());
        druckLog(1, "\t", PRINT_OUTPUT_VAR_FIELD_SB, "\t:\t", field->getSachbereich());
    } else {
        druckLog(1, "Kein Sachbereich fuer Feld mit ID=", field->getIdentifier(), " gesetzt");
    }
    std::string wert;
    std::string kzWert;
    // One formatter call yields both texts. The second is published only if the field has a
    // Kennzahl and is dropped otherwise.
    handleField(state, field, wert, kzWert);
    lokal->setStringVariable(PRINT_OUTPUT_VAR_FIELD_VALUE, wert);
    if (field->hasKennzahl()) {
        lokal->setStringVariable(PRINT_OUTPUT_VAR_FIELD_KZ, field->getKennzahl());
        druckLog(1, "\t", PRINT_OUTPUT_VAR_FIELD_KZ, "\t:\t", field->getKennzahl());
        lokal->setStringVariable(PRINT_OUTPUT_VAR_FIELD_KZVALUE, kzWert);
    } else {
        druckLog(1, "Keine Kennzahl fuer Feld mit ID=", field->getIdentifier(), " gesetzt");
    }
}

// Picks the formatter by the field's format name and hands it the field, state, period and print
// data. If the scope or service is missing, the period stays empty or the data pointer null and
// the value is still formatted.
void BasicIteratorAttendant::handleField(FormatState* state, const BaseIntrusivePtr<DataField>& field,
                                         std::string& wert, std::string& kzWert) {
    const fmt::Formatter& formatter = fmt::FormatterRegistry::instance().lookup(field->getFormatName());
    std::string zeitraum;
    std::shared_ptr<FormatStateVariables> lokal;
    if (getVariablen(state, 2, lokal)) lokal->getStringVariable(KEY_VERANLAGUNGSZEITRAUM, zeitraum);
    plugin2::iface::IPrintDaten* daten = nullptr;
    std::shared_ptr<DataSetServiceQUBADataImpl> dienst;
    if (findDataSetService(state, dienst)) {
        daten = dienst->getPrintDaten();
    } else {
        druckLog(4, "DataSetService nicht gefunden - wird ignoriert");
    }
    // The context is built from raw pointers, so field and dienst have to stay in scope until
    // format returns.
    const fmt::FieldContext kontext(field.get(), state, zeitraum, daten);
    wert = formatter.format(kontext, &kzWert);
}

std::string BasicIteratorAttendant::rechtsformText(const DataField& field) {
    const std::string& wert = field.getWert();
    if (!util::isInteger(wert)) return SCHLUESSEL_UNBEKANNT;
    const auto& texte = rechtsformTexte();
    // Blanks around the number and after its sign are allowed.
    const std::string ohneBlanks = util::trim(wert, " ");
    // The minus is put back after stripSign, so "-35" is looked up as -35 and stays unknown rather
    // than passing for 35. A failed conversion gives 0, which is not a key either.
    const bool minus = !ohneBlanks.empty() && ohneBlanks[0] == '-';
    const auto it = texte.find(util::toIntOrDefault((minus ? "-" : "") + util::stripSign(wert), 0));
    return it == texte.end() ? SCHLUESSEL_UNBEKANNT : it->second;
}

// Key "10" is answered from the paired free-text field or with a fixed word; other keys are
// searched in the table, where the year selects the text. Without the data service the result is
// empty for every key, even for those that need only the table.
std::string BasicIteratorAttendant::religionText(FormatState* state, const DataField& field, int jahr) {
    std::shared_ptr<DataSetServiceQUBADataImpl> dienst;
    if (!findDataSetService(state, dienst)) return "";
    const std::string& wert = field.getWert();
    const std::string& id = field.getIdentifier();
    const std::size_t strich = id.rfind('/');
    const std::string name = strich == std::string::npos ? id : id.substr(strich + 1);
    druckLog(1, "Veranlagerungszeitraum fuer Religion: ", jahr);
    std::string gepaart;
    if (name.size() == 7 && (name.compare(0, 5, "01004") == 0 || name.compare(0, 5, "01010") == 0)) {
        const int nr = util::toIntOrDefault(name.substr(5), -1);
        if (nr == 2 || (nr >= 10 && nr <= 21)) {
            // The sum lies between 22 and 41, so it always has two digits and needs no padding:
            // 0100402 becomes 0100422, and 0101010 becomes 0101030.
            gepaart = name.substr(0, 5) + std::to_string(nr + 20);
        }
    }
    druckLog(1, "Religionskey wird ersetzt");
    const bool ab2012 = jahr >= 2012;
    if (wert == "10") {
        druckLog(1, "freieReligionField gelesen.");
        BaseIntrusivePtr<DataField> frei;
        const std::string gepaarteId = strich == std::string::npos ? gepaart : id.substr(0, strich + 1) + gepaart;
        // The check for an empty name keeps the bare parent path from being looked up when the
        // field has no partner. A partner that is found wins even if its value is empty.
        if (!gepaart.empty() && dienst->getDataField(gepaarteId, frei) && frei) return frei->getWert();
        return ab2012 ? "Sonstige" : "sonstige";
    }
    for (const ReligionText& t : religionTexte()) {
        // Keys are compared as text, so "1" does not match "01".
        if (t.wert != wert) continue;
        if (ab2012) return t.ab2012;
        // The first year matters only before 2012: key "24" starts at 2006, so 2005 gives the
        // unknown text.
        return jahr >= t.vor2012Ab ? t.vor2012 : SCHLUESSEL_UNBEKANNT;
    }
    return SCHLUESSEL_UNBEKANNT;
}

}  // namespace quba::print2
