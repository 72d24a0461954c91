/*
 * Decides whether a printout counts as not meant for the FA, and holds the two lookups that
 * conditions share: the data service and the variables of a scope. A failed lookup logs at level 4
 * and turns the answer into false. The decision then goes through operating mode, document type,
 * print mode and signature in that order, and the first of them that settles it ends the check.
 */
#include "qubaqim2_print/Bedingung_nichtFuerFABestimmt.h"

#include "qubaapi/print2/PrintNames.h"
#include "qubaqim2_print/DruckLog.h"
#include "qubaqim2_print/DruckSchluessel.h"

namespace quba::print2 {

bool Basic_Bedingung::findDataSetService(FormatState* state, std::shared_ptr<DataSetServiceQUBADataImpl>& out) {
    auto dienst =
        state == nullptr
            ? nullptr
            : std::dynamic_pointer_cast<DataSetServiceQUBADataImpl>(state->getService(DataSetServiceQUBADataImplName));
    if (!dienst) {
        druckLog(4, "Kann Service ", DataSetServiceQUBADataImplName,
                 " zum Zugriff auf QUBAData nicht auffinden - Bedingung wird ignoriert");
        return false;
    }
    // out is written on success alone; after false the caller's pointer is as it was.
    out = std::move(dienst);
    return true;
}

bool Basic_Bedingung::getVariablen(FormatState* state, int scope, std::shared_ptr<FormatStateVariables>& out) {
    auto variablen = state == nullptr ? nullptr : state->getVariables(scope);
    if (!variablen) {
        druckLog(4, "Kann auf den Variablenspeciher mit Gueltigkeitsbereich ", scope,
                 " nicht zugreifen - Bedingung wird ignoriert!");
        return false;
    }
    out = std::move(variablen);
    return true;
}

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState* state, void*) {
    std::shared_ptr<FormatStateVariables> globals;
    if (!getVariablen(state, 1, globals)) return false;
    std::shared_ptr<DataSetServiceQUBADataImpl> dienst;
    if (!findDataSetService(state, dienst)) return false;
    std::string modus;
    // A missing or unknown mode is logged but decides nothing: the later checks still run, so
    // print mode 3 still gives true.
    if (!globals->getStringVariable(KEY_BETRIEBSMODUS_EXPORT, modus) || modus == WERT_UNBEKANNT) {
        druckLog(4,
                 "Es liegt keine Information ueber den Betriebsmodus vor - wird ignoriert bzw. es wird davon "
                 "ausgegangen, dass fuer FA bestimmt ist");
    } else if (modus == WERT_SERVER) {
        return false;
    }
    std::string typ;
    if (globals->getStringVariable("export.dokument.typ", typ) && typ == "FZD") return false;
    int druckmodus = 0;
    // An unset print mode goes on to the signature just as mode 2 does. With the signature at
    // nein, mode 1 gives true and mode 2 gives false.
    if (globals->getIntVariable(QUBAPRINT2_CONTEXT_PRINT_MODE, druckmodus) && druckmodus != 2) return true;
    std::string signiert;
    if (!globals->getStringVariable(KEY_IST_SIGNIERT, signiert)) {
        druckLog(4,
                 "Es liegt keine Information vor, ob der Steuerfall signiert ist - wird ignoriert bzw. es wird davon "
                 "ausgegangen, dass fuer FA bestimmt ist");
        return false;
    }
    return signiert == WERT_JA;
}

}  // namespace quba::print2
