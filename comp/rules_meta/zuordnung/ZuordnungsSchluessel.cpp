/*
 * Checks the parameters of two meta data keys and answers them by going through the mapping
 * descriptions of a source data kind. For the fill-in data, both value maps are turned into
 * internal ones, each applicable description makes its rules, ausfuehren runs them, and the
 * instructions leave as raw pointers inside a boost::any. For the needed target fields, the data
 * are validated first and the field lists of the applicable descriptions are united. Both select
 * descriptions by the names of the source fields alone.
 */
#include "zuordnung/ZuordnungsSchluessel.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "rules_base/IDaten.h"
#include "rules_base/IDatenIterator.h"
#include "rules_base/IErgebnis.h"
#include "rules_base/LoggerImpl.h"
#include "rules_base/RtIdentifierListUtil.h"
#include "rules_meta/IMetaZuordnung.h"
#include "rules_meta/IQuellDatenart.h"
#include "rules_meta/Zuordnungsbeschreibung.h"

namespace tarvelrules_33_0 {

namespace {

using WertMap = std::map<const IIdentifier*, std::string>;

// Carries a blank at both ends, so it fits between the ordinal and the rest of a message. Being a
// std::string, it also lets the literals around it be joined with +.
const std::string PARAMETER = " zusaetzlich zum Schluessel uebergebene Parameter muss ";

// Emptiness is tested before the type, as an empty any would fail the cast as well and get the
// wrong message. The result refers into the caller's parameter and is not a copy.
const WertMap& werteParameter(const boost::any& wert, const std::string& ordinal, const std::string& inhalt) {
    if (wert.empty()) {
        throw std::runtime_error("Der " + ordinal + PARAMETER + "die " + inhalt +
                                 " enthalten und darf nicht empty sein.");
    }
    const auto* map = boost::any_cast<WertMap>(&wert);
    if (map == nullptr) {
        throw std::runtime_error(
            "Die zusaetzlich zum Schluessel uebergebenen Parameter muessen vom Typ std::map<PIIdentifier, std::string> "
            "sein.");
    }
    return *map;
}

}  // namespace

boost::any zuordnungEinfuelldaten(const IQuellDatenart& quelle, const std::vector<boost::any>& parameter) {
    if (parameter.size() != 2) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein");
    }
    const WertMap& quellParameter = werteParameter(parameter[0], "erste", "Quellfelder");
    const WertMap& zielParameter = werteParameter(parameter[1], "zweite", "Zielfelder");
    ZuordnungsWerte quellWerte;
    ZuordnungsWerte zielWerte;
    // The caller's keys are pointers; the internal maps are keyed by the identifiers' content,
    // which the lookup by name, indices and usb in the run needs.
    toInternalValueMap(quellParameter, quellWerte);
    toInternalValueMap(zielParameter, zielWerte);
    // Names of all passed source values, including those with empty text.
    std::set<std::string> quellNamen;
    for (const auto& [id, wert] : quellWerte) {
        quellNamen.insert(id.getName());
    }
    // Owned here until every description has run.
    std::vector<std::vector<std::unique_ptr<IMetaZuordnung>>> besitz;
    for (const Zuordnungsbeschreibung* beschreibung : quelle.getZuordnungsbeschreibungen()) {
        if (!beschreibung->istAnwendbar(quellNamen)) {
            continue;
        }
        const std::unique_ptr<std::vector<Zuordnungsregel>> regeln =
            beschreibung->erzeugeRegeln(quellWerte, zielWerte, quelle);
        if (regeln == nullptr) {
            continue;
        }
        std::vector<IMetaZuordnung*> anweisungen;
        // Fills the list only at its very end, so an exception from the run leaves no instruction
        // behind here, and those of earlier descriptions are deleted with besitz.
        ausfuehren(*regeln, quellWerte, zielWerte, anweisungen);
        if (anweisungen.empty()) {
            continue;
        }
        // Created only once there are instructions, so the answer contains no empty inner lists.
        std::vector<std::unique_ptr<IMetaZuordnung>>& eigene = besitz.emplace_back();
        for (IMetaZuordnung* z : anweisungen) {
            eigene.emplace_back(z);
        }
    }
    std::vector<std::vector<IMetaZuordnung*>> ergebnis;
    for (const auto& eigene : besitz) {
        std::vector<IMetaZuordnung*>& anweisungen = ergebnis.emplace_back();
        for (const auto& z : eigene) {
            anweisungen.push_back(z.get());
        }
    }
    // The raw pointers are copied and wrapped while besitz still owns them, because both steps
    // allocate and may throw. Ownership is given up only afterwards, by release, which cannot
    // throw.
    boost::any antwort(std::move(ergebnis));
    for (auto& eigene : besitz) {
        for (auto& z : eigene) {
            z.release();
        }
    }
    return antwort;
}

boost::any zuordnungBenoetigteZielFelder(const IQuellDatenart& quelle, const std::vector<boost::any>& parameter) {
    if (parameter.size() != 2 && parameter.size() != 3) {
        throw std::runtime_error(
            "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss zwei oder drei sein.");
    }
    if (parameter[0].empty()) {
        throw std::runtime_error("Der erste" + PARAMETER + "die Quellfelder enthalten und darf nicht empty sein.");
    }
    if (parameter[1].empty()) {
        throw std::runtime_error("Der zweite" + PARAMETER +
                                 "eine Instanz von IErgebnis enthalten und darf nicht null sein.");
    }
    // any_cast matches the stored type exactly: a pointer to a derived class must be cast to
    // IDaten* before it is put into the any. A null result here means the wrong type, whereas a
    // null pointer of the right type is caught by the next check.
    IDaten* const* daten = boost::any_cast<IDaten*>(&parameter[0]);
    if (daten == nullptr) {
        throw std::runtime_error("Der erste" + PARAMETER + "vom Typ IDaten* sein.");
    }
    if (*daten == nullptr) {
        throw std::runtime_error("Der erste" + PARAMETER + "die Quellfelder enthalten und darf nicht empty sein.");
    }
    IErgebnis* const* ergebnis = boost::any_cast<IErgebnis*>(&parameter[1]);
    if (ergebnis == nullptr) {
        throw std::runtime_error("Der zweite" + PARAMETER + "vom Typ IErgebnis* sein.");
    }
    if (*ergebnis == nullptr) {
        throw std::runtime_error("Der zweite" + PARAMETER +
                                 "eine Instanz von IErgebnis enthalten und darf nicht null sein.");
    }
    // Stands in when no logger or a null one is passed; it lives on the stack and therefore until
    // the validation has returned.
    LoggerImpl ohneLogger;
    ILogger* logger = &ohneLogger;
    if (parameter.size() == 3) {
        // ILogger* and const ILogger* are different types to boost::any, so each needs its own
        // attempt.
        if (ILogger* const* l = boost::any_cast<ILogger*>(&parameter[2])) {
            logger = *l != nullptr ? *l : logger;
        } else if (const ILogger* const* k = boost::any_cast<const ILogger*>(&parameter[2])) {
            // The validator logs through the logger; the caller's const only promises it keeps it.
            logger = *k != nullptr ? const_cast<ILogger*>(*k) : logger;
        } else {
            throw std::runtime_error("Der dritte" + PARAMETER + "vom Typ const ILogger* sein.");
        }
    }
    // Runs only after all parameters have passed their checks, so a wrong call never reaches the
    // validator.
    quelle.validiere(**daten, **ergebnis, *logger);
    if ((*ergebnis)->getAnzahl(IErgebnis::WERT_FEHLER) > 0) {
        // A filled any with an empty set, which callers can tell from the empty any returned when
        // no description applies.
        return IdentifierPtrSet();
    }
    std::set<std::string> namen;
    for (std::unique_ptr<IDatenIterator> it = (*daten)->iterator(); it->hasNext(); it->next()) {
        namen.insert(it->getIdentifier().getName());
    }
    IdentifierPtrSet felder;
    bool angewandt = false;
    for (const Zuordnungsbeschreibung* beschreibung : quelle.getZuordnungsbeschreibungen()) {
        if (!beschreibung->istAnwendbar(namen)) {
            continue;
        }
        angewandt = true;
        for (const auto* liste :
             {&beschreibung->getBenoetigteZielfelder1(), &beschreibung->getBenoetigteZielfelder2()}) {
            for (const auto& id : *liste) {
                felder.insert(id.get());
            }
        }
    }
    // The flag is needed because applicable descriptions may have empty field lists: that gives an
    // empty set, not an empty any.
    return angewandt ? boost::any(felder) : boost::any();
}

}  // namespace tarvelrules_33_0
