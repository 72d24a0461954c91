/*
 * Publishes the properties of a data item as variables in the field's local scope. beginIteration
 * reads the export mode from the attendant's own variables, and beginField then sends each
 * property name through mapPropertyName, which passes it on unchanged or translates it. The mode
 * is kept in modus_ between calls, so beginIteration or setModus has to run before the fields if
 * names are to be translated.
 */
#include "qubaqim2_print/PropertyPublisherAttendant.h"

#include <map>

#include "qubaapi/print2/PrintNames.h"
#include "qubaqim2_print/DruckLog.h"
#include "qubaqim2_print/DruckSchluessel.h"
#include "util/StringUtil.h"

namespace quba::print2 {

namespace {

namespace p = DataItemSetQUBAData2;

// Built on the first call, not during static initialisation, because it copies string constants
// that may be defined in other translation units. The index entry is only a prefix and ends in a
// dot, to which mapPropertyName adds the rest of the name.
const std::map<std::string, std::string>& abbildung() {
    static const std::map<std::string, std::string> tabelle = {
        {p::PROPERTY_FELDKENNUNG, PREFIX_FELD + "kennung"},
        {p::PROPERTY_KENNZAHL, PREFIX_FELD + "kennzahl"},
        {p::PROPERTY_KENNZAHL_IGNORIERT, PREFIX_FELD + "kennzahlIgnoriert"},
        {p::PROPERTY_LFDNR_VORDRUCK, PREFIX_FELD + "lfdnrvordruck"},
        {p::PROPERTY_MZI, PREFIX_FELD + "mzi"},
        {p::PROPERTY_SACHBEREICH, PREFIX_FELD + "sachbereich"},
        {p::PROPERTY_SONDERDRUCK, PREFIX_FELD + "sonderdruck"},
        {p::PROPERTY_UNTERSACHBEREICH, PREFIX_FELD + "untersachbereich"},
        {p::PROPERTY_WERT, PREFIX_FELD + "wert"},
        {p::PROPERTY_WERTLAENGE, PREFIX_FELD + "wert.laenge"},
        {p::PROPERTY_FORMAT, PREFIX_FELD + "format"},
        {p::PROPERTY_ANZAHLNACHKOMMASTELLEN, PREFIX_FELD + "anzahlNachkommastellen"},
        {p::PROPERTY_INDEX, PREFIX_FELD + "index."},
        {p::PROPERTY_FELDFORMAT, PREFIX_FELD + "feldformat.wird.nicht.exportiert"},
        {p::PROPERTY_ERSTE_SEITE_FELD, PREFIX_FELD + "ersteSeiteFeld.wird.nicht.exportiert"},
    };
    return tabelle;
}

}  // namespace

void PropertyPublisherAttendant::beginIteration(FormatState*, Element*) {
    std::string modus;
    const bool gesetzt = getVariables()->getStringVariable(KEY_EXPORTMODUS, modus);
    // Upper or lower case does not matter. An unset or unknown value means passing through, and a
    // mode set earlier through setModus is replaced.
    modus_ = gesetzt && util::toUpper(modus) == WERT_MAPPING ? MAPPING : DURCHREICHEN;
}

void PropertyPublisherAttendant::beginField(FormatState* state, Element*, const BaseIntrusivePtr<DataField>& field) {
    const auto lokal = state == nullptr ? nullptr : state->getLocalVariables(2);
    // Without a local scope there is nowhere to publish to.
    if (!lokal) {
        druckLog(4, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
        return;
    }
    // The cast gives null for a null field as well as for a field of another type, so one check
    // covers both.
    const auto* item = dynamic_cast<const DataItemDataField*>(field.get());
    if (item == nullptr || item->getDataItem() == nullptr) {
        druckLog(
            4,
            "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen Data API "
            "benutzt werden!");
        return;
    }
    for (const auto& [name, wert] : item->getDataItem()->properties()) {
        std::string variable;
        // An unmapped name costs only this property; the loop goes on with the others.
        if (!mapPropertyName(name, variable)) {
            druckLog(4, "Fehlende Information, worunter die Property [", name,
                     "] veroeffentlicht werden soll - wird ignoriert");
            continue;
        }
        // Each type has its own setter, so an int must be read back with getIntVariable, not as a
        // string. Other types, such as a double, are logged and left out.
        if (const auto* t = std::get_if<std::string>(&wert)) {
            lokal->setStringVariable(variable, *t);
        } else if (const auto* i = std::get_if<int>(&wert)) {
            lokal->setIntVariable(variable, *i);
        } else if (const auto* u = std::get_if<unsigned>(&wert)) {
            lokal->setUnsignedVariable(variable, *u);
        } else {
            druckLog(3, "Property nicht exportiert: ", name);
        }
    }
}

bool PropertyPublisherAttendant::mapPropertyName(const std::string& property, std::string& variable) const {
    if (modus_ == DURCHREICHEN) {
        variable = property;
        return true;
    }
    if (modus_ != MAPPING) {
        druckLog(4, "Unbekannter Exportmodus: ", modus_);
        return false;
    }
    const std::string& index = DataItemSetQUBAData2::PROPERTY_INDEX;
    // Index properties carry a suffix and would miss the exact lookup below, so they are matched
    // by prefix: a suffix "2" gives "feld.index.2". A name shorter than the prefix does not match.
    if (property.compare(0, index.size(), index) == 0) {
        variable = abbildung().at(index) + property.substr(index.size());
        return true;
    }
    const auto it = abbildung().find(property);
    if (it == abbildung().end()) return false;
    variable = it->second;
    return true;
}

}  // namespace quba::print2
