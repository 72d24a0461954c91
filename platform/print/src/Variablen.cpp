// The variable stores and the data fields of the print framework.
#include "qubaapi/print2/DataField.h"
#include "qubaapi/print2/PrintNames.h"
#include "qubaapi/print2/Variables.h"

namespace quba::print2 {

// The last line relies on the variant having no types beyond text, int and unsigned; with a fourth
// type, std::get would throw for it.
std::string alsText(const Variablenwert& wert) {
    if (const auto* t = std::get_if<std::string>(&wert)) return *t;
    if (const auto* i = std::get_if<int>(&wert)) return std::to_string(*i);
    return std::to_string(std::get<unsigned>(wert));
}

FormatStateVariables::FormatStateVariables(std::string name, int contextId,
                                           std::shared_ptr<FormatStateVariables> parent)
    : name_(std::move(name)), contextId_(contextId), parent_(std::move(parent)) {}
FormatStateVariables::~FormatStateVariables() = default;

// Walks from this scope outwards and stops at the first scope that has the name, whatever type its
// value has. A local int 3 under "x" therefore hides a text "x" in the parent, and
// getStringVariable answers false. The pointer refers to the value inside the map, so a later
// write to the same name changes what it shows.
const Variablenwert* FormatStateVariables::finde(const std::string& name) const {
    for (const FormatStateVariables* s = this; s != nullptr; s = s->parent_.get()) {
        const auto it = s->werte_.find(name);
        if (it != s->werte_.end()) return &it->second;
    }
    return nullptr;
}

bool FormatStateVariables::hasVariable(const std::string& name) const { return finde(name) != nullptr; }

// Treats an unset name and a value of another type alike and writes `out` only on success. Nothing
// is converted: 7 stored as unsigned is not readable as int.
template <typename T>
static bool lies(const Variablenwert* wert, T& out) {
    const T* t = wert ? std::get_if<T>(wert) : nullptr;
    if (t == nullptr) return false;
    out = *t;
    return true;
}

bool FormatStateVariables::getStringVariable(const std::string& name, std::string& wert) const {
    return lies(finde(name), wert);
}
bool FormatStateVariables::getIntVariable(const std::string& name, int& wert) const { return lies(finde(name), wert); }
bool FormatStateVariables::getUnsignedVariable(const std::string& name, unsigned& wert) const {
    return lies(finde(name), wert);
}

void FormatStateVariables::setze(const std::string& name, Variablenwert wert) {
    // The observer runs before the store changes: if it reads the variable it still gets the old
    // value, and if it throws the old value stays. The text must also be made before `wert` is
    // moved from.
    if (beobachter_) beobachter_(name_, name, alsText(wert));
    // Writes this scope only, so a parent's value of the same name is hidden, not changed. An
    // existing value is replaced even when its type differs.
    werte_[name] = std::move(wert);
}
void FormatStateVariables::setStringVariable(const std::string& name, const std::string& wert) { setze(name, wert); }
void FormatStateVariables::setIntVariable(const std::string& name, int wert) { setze(name, wert); }
void FormatStateVariables::setUnsignedVariable(const std::string& name, unsigned wert) { setze(name, wert); }

EntryMap::~EntryMap() = default;
SimplyTypedMap::~SimplyTypedMap() = default;

bool SimplyTypedMap::getStringVariable(const std::string& name, std::string& wert) const {
    const auto it = eintraege_.find(name);
    if (it == eintraege_.end()) return false;
    wert = it->second;
    return true;
}

void SimplyTypedMap::setStringVariable(const std::string& name, const std::string& wert) {
    // As in setze, the observer is told first, so a throw from it leaves the entry unchanged.
    if (beobachter_) beobachter_(name_, name, wert);
    eintraege_[name] = wert;
}

DataField::~DataField() = default;
AbstractDataItem::~AbstractDataItem() = default;
DataItemDataField::~DataItemDataField() = default;

// Searches in list order, and the first property of that name decides. If it holds a number the
// answer is false, even when a later property of the same name holds a text.
bool AbstractDataItem::getProperty(const std::string& name, std::string& out) const {
    for (const auto& [n, w] : eigenschaften) {
        if (n != name) continue;
        const auto* t = std::get_if<std::string>(&w);
        if (t == nullptr) return false;
        out = *t;
        return true;
    }
    return false;
}

namespace DataItemSetQUBAData2 {
// These constants get external linkage from the extern declarations in PrintNames.h; without that
// include they would be private to this file and other users would not link.
const std::string PROPERTY_FELDKENNUNG = "feldkennung";
const std::string PROPERTY_KENNZAHL = "kennzahl";
const std::string PROPERTY_KENNZAHL_IGNORIERT = "kennzahlIgnoriert";
const std::string PROPERTY_LFDNR_VORDRUCK = "lfdNrVordruck";
const std::string PROPERTY_MZI = "mzi";
const std::string PROPERTY_SACHBEREICH = "sachbereich";
const std::string PROPERTY_SONDERDRUCK = "sonderdruck";
const std::string PROPERTY_UNTERSACHBEREICH = "untersachbereich";
const std::string PROPERTY_WERT = "wert";
const std::string PROPERTY_WERTLAENGE = "wertLaenge";
const std::string PROPERTY_FORMAT = "format";
const std::string PROPERTY_ANZAHLNACHKOMMASTELLEN = "anzahlNachkommastellen";
const std::string PROPERTY_INDEX = "index.";
const std::string PROPERTY_FELDFORMAT = "feldformat";
const std::string PROPERTY_ERSTE_SEITE_FELD = "ersteSeiteFeld";
}  // namespace DataItemSetQUBAData2

const std::string PRINT_OUTPUT_VAR_FIELD_VALUE = "feld.wert";
const std::string PRINT_OUTPUT_VAR_FIELD_KZ = "feld.kz";
const std::string PRINT_OUTPUT_VAR_FIELD_KZVALUE = "feld.kzwert";
const std::string PRINT_OUTPUT_VAR_FIELD_SB = "feld.sb";
const std::string PRINT_OUTPUT_VAR_FIELD_SBKEY = "feld.sbkey";
const std::string QUBAPRINT2_CONTEXT_PRINT_MODE = "quba.print.druckmodus";
const std::string CONTEXT_KEY_LETZTER_SB = "quba.print.letzterSachbereich";

}  // namespace quba::print2
