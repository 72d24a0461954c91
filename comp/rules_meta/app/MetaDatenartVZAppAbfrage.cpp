// The key queries of the meta data application: getWert and getWertParams.
#include "rules_meta/MetaDatenartVZApp.h"

#include <stdexcept>

#include "beschreibung/MetaContainer.h"
#include "beschreibung/MetaFeld.h"
#include "beschreibung/MetaRegel.h"
#include "pflicht/PflichtAuswertung.h"
#include "rules_base/IDaten.h"
#include "rules_base/IErgebnis.h"
#include "rules_base/ILogger.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_meta/IMetaContainer.h"
#include "rules_meta/IMetaFeld.h"
#include "rules_meta/IMetaRegel.h"
#include "rules_meta/ISorter.h"
#include "zuordnung/MetaWertUebernahme.h"
#include "zuordnung/ZuordnungsSchluessel.h"

namespace tarvelrules_33_0 {

namespace {

// The keys that only getWertParams answers, with the constant names their message uses.
const std::string* parameterSchluesselName(const std::string& schluessel) {
    // Static, because the function returns pointers to these texts. The null result at the end
    // means that the key needs no parameter.
    static const std::string container = "KEY_MetaContainer";
    static const std::string regel = "KEY_MetaRegel";
    static const std::string feld = "KEY_MetaFeld";
    static const std::string feldUnique = "KEY_MetaFeldUnique";
    static const std::string sortiert = "KEY_SortedData";
    if (schluessel == MetaDatenartVZApp::KEY_MetaContainer) {
        return &container;
    }
    if (schluessel == MetaDatenartVZApp::KEY_MetaRegel) {
        return &regel;
    }
    if (schluessel == MetaDatenartVZApp::KEY_MetaFeld) {
        return &feld;
    }
    if (schluessel == MetaDatenartVZApp::KEY_MetaFeldUnique) {
        return &feldUnique;
    }
    if (schluessel == MetaDatenartVZApp::KEY_SortedData) {
        return &sortiert;
    }
    return nullptr;
}

}  // namespace

// Keys that need a parameter are rejected before the property lookup, so the caller is pointed to
// getWertParams instead of getting an unset value.
const boost::any& MetaDatenartVZApp::getWert(const std::string& schluessel) const {
    if (const std::string* name = parameterSchluesselName(schluessel)) {
        throw std::runtime_error("Fuer den Schluessel '" + *name +
                                 "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
    }
    if (schluessel == KEY_ZuordnungReferenzierteQuellfelder) {
        pruefeQuelldatenart(schluessel);
    }
    return eigenschaften_.getWert(schluessel);
}

// Both conditions are needed: an object built from header tables is not necessarily a source, and
// a source may have been constructed with a null quelle. getWertParams relies on this test before
// it dereferences quellMeta_.
void MetaDatenartVZApp::pruefeQuelldatenart(const std::string& schluessel) const {
    if (!quelldatenart_ || quellMeta_ == nullptr) {
        throw std::runtime_error("Der Schluessel '" + schluessel +
                                 "' darf nur fuer Quelldatenarten und nur auf den Quelldatenartmetadaten "
                                 "aufgerufen werden.");
    }
}

boost::any MetaDatenartVZApp::nachschlagen(const std::string& schluessel, const std::vector<boost::any>& parameter,
                                           const std::string& typText) const {
    if (parameter.size() != 1) {
        throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    }
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. The match
    // is exact: a string literal stored as const char* is refused, only a std::string passes.
    const std::string* text = boost::any_cast<std::string>(&parameter[0]);
    if (text == nullptr) {
        throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: std::string als " + typText + ").");
    }
    // The cast fixes the type inside the result, so the caller must read it as const IMetaFeld*. A
    // failed lookup gives a result that holds a null pointer, not an empty boost::any.
    if (schluessel == KEY_MetaFeld) {
        return static_cast<const IMetaFeld*>(findeFeld(*text));
    }
    if (schluessel == KEY_MetaRegel) {
        return static_cast<const IMetaRegel*>(findeRegel(*text));
    }
    if (schluessel == KEY_MetaContainer) {
        return static_cast<const IMetaContainer*>(findeContainer(*text));
    }
    // Only four keys are passed in by getWertParams, so KEY_MetaFeldUnique is what remains.
    return static_cast<const IMetaFeld*>(findeFeldEindeutig(*text));
}

// Types are checked first, then whether sorting applies at all, and only then null pointers. Wrong
// types therefore fail even without sort information, while null data is then simply returned.
// Parameters after the third are ignored.
boost::any MetaDatenartVZApp::sortiereDaten(const std::vector<boost::any>& parameter) const {
    if (parameter.size() < 2) {
        throw std::runtime_error(
            "To sort data, at least 2 parameters have to be specified (IDaten *, IErgebnis *). "
            "Additionally an optional Logger can be specified.");
    }
    // There are two levels here: the outer pointer is null if the parameter has another type, the
    // inner one if the caller passed null data.
    IDaten* const* daten = boost::any_cast<IDaten*>(&parameter[0]);
    if (daten == nullptr) {
        throw std::runtime_error("The first parameter for sorting must be the data to sort (IDaten*).");
    }
    if (boost::any_cast<IErgebnis*>(&parameter[1]) == nullptr) {
        throw std::runtime_error("The second parameter for sorting must be an IErgebnis* taking possible errors.");
    }
    if (parameter.size() > 2 && boost::any_cast<ILogger*>(&parameter[2]) == nullptr) {
        throw std::runtime_error("The third parameter for sorting must be a logger (ILogger*).");
    }
    // Without sort information the sorter hands the data back unchanged.
    if (sortInfo_.empty()) {
        return *daten;
    }
    // A factory is required only for data kinds with sort information, since the others have
    // returned above.
    if (sorterFabrik_ == nullptr) {
        throw std::runtime_error("Fuer die Datenart '" + identitaet_ + "' ist kein Sortierer eingerichtet.");
    }
    IErgebnis* ergebnis = boost::any_cast<IErgebnis*>(parameter[1]);
    if (*daten == nullptr) {
        throw std::runtime_error("The first parameter for sorting must be the data to sort (IDaten*).");
    }
    if (ergebnis == nullptr) {
        throw std::runtime_error("The second parameter for sorting must be an IErgebnis* taking possible errors.");
    }
    // A missing logger and a logger passed as null both reach the sorter as null.
    ILogger* logger = parameter.size() > 2 ? boost::any_cast<ILogger*>(parameter[2]) : nullptr;
    // A new sorter is made for each call and destroyed on return, so none of its state carries
    // over to the next sort.
    const std::unique_ptr<ISorter> sorter = sorterFabrik_->erzeugeSorter(getMetaDataValidierung());
    return sorter->sort(*daten, *ergebnis, logger);
}

// Routes each key with parameters to its handler. The lookups pass a word for their error text, so
// a wrong parameter type is reported as a field path, rule path, path name or unique name.
boost::any MetaDatenartVZApp::getWertParams(const std::string& schluessel,
                                            const std::vector<boost::any>& parameter) const {
    if (schluessel == KEY_MetaFeld) {
        return nachschlagen(schluessel, parameter, "Feldpfad");
    }
    if (schluessel == KEY_MetaRegel) {
        return nachschlagen(schluessel, parameter, "Regelpfad");
    }
    if (schluessel == KEY_MetaContainer) {
        return nachschlagen(schluessel, parameter, "Pfadname");
    }
    if (schluessel == KEY_MetaFeldUnique) {
        return nachschlagen(schluessel, parameter, "UniqueName");
    }
    if (schluessel == KEY_PflichtFelder) {
        return pflichtFelder(*this, parameter);
    }
    if (schluessel == KEY_PflichtmengenPruefung) {
        return pflichtmengenPruefung(*this, parameter);
    }
    if (schluessel == KEY_SortedData) {
        return sortiereDaten(parameter);
    }
    if (schluessel == KEY_ZuordnungEinfuelldaten) {
        // Must stay ahead of the next line, which dereferences quellMeta_.
        pruefeQuelldatenart(schluessel);
        return zuordnungEinfuelldaten(*quellMeta_, parameter);
    }
    if (schluessel == KEY_ZuordnungBenoetigteZielFelder) {
        pruefeQuelldatenart(schluessel);
        return zuordnungBenoetigteZielFelder(*quellMeta_, parameter);
    }
    // Both keys share one function, which receives the key to tell them apart.
    if (schluessel == KEY_EinfuelldatenAusVorjahr || schluessel == KEY_DatenuebernahmeInnerhalbVonVZ) {
        return uebernehmeWerte(*this, schluessel, parameter);
    }
    // Remaining keys take no parameters, and any that were given are ignored. The keys that
    // getWert rejects have all been handled above, so its request to use getWertParams cannot
    // arise from here.
    return getWert(schluessel);
}

}  // namespace tarvelrules_33_0
