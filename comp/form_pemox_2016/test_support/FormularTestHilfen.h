// Test support (used by *_test.cpp files only): payload blocks of the 2016 advance return built
// by unique field name, the three clean blocks, and one run through the validator front with a
// chosen rule kind and today 15 May 2016.
#pragma once

#include "Meta_quba_pemox_2016.h"
#include "form_pemox_2016/QZValidator_quba_pemox_2016.h"
#include "rules_base/DatenImpl.h"
#include "rules_base/ErgebnisFacade.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/RtExternalIdentifier.h"
#include "rules_checks/Tagesnummer.h"
#include "rules_runtime/ValidierungsModus.h"
#include "testing/ProtokollLogger.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace quba_pemox_2016::test {

using namespace tarvelrules_33_0;

inline const IMetaDataValidierung& metaValidierung() {
    return static_cast<const Meta_quba_pemox_2016&>(Meta_quba_pemox_2016::getInstance())
        .getMetaDatenartVZApp()
        .getMetaDataValidierung();
}

// The payload identifier of a field: its path, index 1 on every path level, no sub-area.
inline RtExternalIdentifier identifier(const std::string& eindeutigerName) {
    const std::string& pfad = metaValidierung().getPfadName(eindeutigerName);
    const auto ebenen = std::count(pfad.begin(), pfad.end(), '/');
    return RtExternalIdentifier(pfad, std::vector<int32_t>(static_cast<std::size_t>(ebenen), 1), -2);
}

using Werte = std::vector<std::pair<std::string, std::string>>;

// A block of the values by unique name; an empty value leaves the field out.
inline void fuelle(DatenImpl& daten, const Werte& werte) {
    for (const auto& [name, wert] : werte) {
        if (!wert.empty()) daten.setWert(identifier(name), wert);
    }
}

// Creation date, the four sender fields and the advisor's name, shared by the three blocks.
inline Werte kopf() {
    return {{"Erstellungsdatum", "20160412"},
            {"Name_0", "Muster GmbH"},
            {"Strasse", "Hauptstr. 1"},
            {"PLZ_0", "10115"},
            {"Ort_0", "Berlin"},
            {"Name_1", "Berater"}};
}

inline const char* const STEUERNUMMER = "9198011310010";

// Block A, the advance return: year, period, tax number, Kennzahl 09, Kz83 and all nine pairs.
inline Werte blockA() {
    Werte w = kopf();
    const Werte pemox = {{"Jahr_2", "2016"},  {"Zeitraum", "01"}, {"Steuernummer_2", STEUERNUMMER},
                         {"Kz09_2", "12345"}, {"Kz83", "190.00"}, {"Kz35", "1000"},
                         {"Kz36", "190.00"},  {"Kz46", "1000"},   {"Kz47", "190.00"},
                         {"Kz52", "1000"},    {"Kz53", "190.00"}, {"Kz73", "1000"},
                         {"Kz74", "190.00"},  {"Kz76", "1000"},   {"Kz80", "190.00"},
                         {"Kz78", "1000"},    {"Kz79", "190.00"}, {"Kz84", "1000"},
                         {"Kz85", "190.00"},  {"Kz94", "1000"},   {"Kz96", "190.00"},
                         {"Kz95", "1000"},    {"Kz98", "190.00"}};
    w.insert(w.end(), pemox.begin(), pemox.end());
    return w;
}

// Block D, the deadline extension.
inline Werte blockD() {
    Werte w = kopf();
    const Werte df = {{"Jahr_0", "2016"}, {"Steuernummer_0", STEUERNUMMER}, {"Kz09_0", "12345"}};
    w.insert(w.end(), df.begin(), df.end());
    return w;
}

// Block S, the special advance payment.
inline Werte blockS() {
    Werte w = kopf();
    const Werte svz = {{"Jahr_1", "2016"}, {"Steuernummer_1", STEUERNUMMER}, {"Kz09_1", "12345"}, {"Kz38", "100"}};
    w.insert(w.end(), svz.begin(), svz.end());
    return w;
}

// The values with the field set to the value ("" removes it); a field not yet there is added.
inline Werte mit(Werte werte, const std::string& name, const std::string& wert) {
    auto it = std::find_if(werte.begin(), werte.end(), [&](const auto& p) { return p.first == name; });
    if (it == werte.end()) {
        werte.emplace_back(name, wert);
    } else {
        it->second = wert;
    }
    return werte;
}

inline ValidierungsModus modus(int32_t regelart) {
    ValidierungsModus m;
    m.setPruefungsart(ValidierungsModus::GESAMT);
    m.setRegelart(regelart);
    m.setAktuellesDatumFuerTest(tagesnummer(15, 5, 2016));
    return m;
}

// The validator of the tests; one for the process, as the plug-in keeps it.
inline QZValidator_quba_pemox_2016& validator() {
    static QZValidator_quba_pemox_2016 v;
    return v;
}

// One finding as a test compares it.
struct Befund {
    std::string regel;
    int32_t art;
    std::string fehlerId;
    std::string feld;  // unique name
    std::string meldung;

    bool operator==(const Befund&) const = default;
};

inline void PrintTo(const Befund& b, std::ostream* os) {
    *os << "{" << b.regel << ", " << b.art << ", " << b.fehlerId << ", " << b.feld << ", " << b.meldung << "}";
}

inline std::vector<Befund> befunde(const ErgebnisFacade& ergebnis) {
    std::vector<Befund> b;
    for (const ErgebnisEintrag& e : ergebnis.getEintraege()) {
        b.push_back(
            {e.regel, e.art, e.fehlerId, metaValidierung().getEindeutigerName(e.identifier.getName()), e.meldung});
    }
    return b;
}

// A full run through the front.
inline std::vector<Befund> pruefeAlles(const Werte& werte, int32_t regelart = ValidierungsModus::ALLE) {
    DatenImpl daten;
    fuelle(daten, werte);
    ErgebnisFacade ergebnis;
    ValidierungsModus m = modus(regelart);
    testhilfe::ProtokollLogger logger;
    validator().checkAll(daten, {}, ergebnis, m, logger);
    return befunde(ergebnis);
}

}  // namespace quba_pemox_2016::test
