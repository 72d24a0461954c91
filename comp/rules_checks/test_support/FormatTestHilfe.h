// Test support of the format checks (used by the *_test.cpp files only): a result sink that
// records every report, a payload that names every field by one path, a meta data view with
// decimal separator and assessment year, and a check harness that builds the check context.
#pragma once

#include "rules_base/IDaten.h"
#include "rules_base/IErgebnis.h"
#include "rules_base/RtExternalIdentifier.h"
#include "rules_base/ValidationLogger.h"
#include "rules_checks/DarstellungsInformation.h"
#include "rules_checks/IFormatDefinition.h"
#include "rules_checks/KonvertierungsInformation.h"
#include "rules_checks/PruefKontext.h"
#include "testing/FakeMetaDataValidierung.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace tarvelrules_33_0::testhilfe {

// PfadDaten gives this path for whatever identifier it is asked, so it is also what a test finds
// in place of <fieldName> in a reported text.
inline const std::string FELDPFAD = "/Anmeldungssteuern/Feld";

// One recorded addFehler call. Of the three identifier sets only the size of the first is kept,
// and the identifiers themselves are not recorded.
struct Meldung {
    std::string regel;
    std::string fehlerId;
    std::string text;
    int32_t kategorie;
    std::size_t anzahlFelder;
};

// Keeps errors in the order they were reported. A hint throws instead of being recorded, so a
// check that wrongly reports one cannot go unnoticed in a test.
class ErgebnisProtokoll : public IErgebnis {
public:
    bool addHinweis(const std::string&, const std::string&, const IIdentifier&, const std::string&, int32_t,
                    const IdentifierPtrSet&, const IdentifierPtrSet&, const IdentifierPtrSet&) override {
        throw std::logic_error("formal checks report no hints");
    }
    bool addFehler(const std::string& regel, const std::string& fehlerId, const IIdentifier&,
                   const std::string& meldung, int32_t kategorie, const IdentifierPtrSet& felder,
                   const IdentifierPtrSet&, const IdentifierPtrSet&) override {
        meldungen.push_back({regel, fehlerId, meldung, kategorie, felder.size()});
        return true;
    }
    // The argument is ignored: the count covers the recorded errors of all categories.
    int32_t getAnzahl(int32_t) const override { return static_cast<int32_t>(meldungen.size()); }

    std::vector<Meldung> meldungen;
};

// Values are always empty and there is no iterator, so a check under test has to take its value
// from the context and must not walk the payload.
class PfadDaten : public IDaten {
public:
    std::string getWert(const IIdentifier&) const override { return ""; }
    std::string getPfad(const IIdentifier&) const override { return FELDPFAD; }
    std::unique_ptr<IDatenIterator> iterator() const override { return nullptr; }
};

// Answers only the separator and the year itself. Asking for the index limits of a field throws
// for every name, as if no field were defined.
class MetaDaten : public FakeMetaDataValidierung {
public:
    MetaDaten(char dezimaltrenner, int32_t vzJahr) : dezimaltrenner_(dezimaltrenner), vzJahr_(vzJahr) {}
    const std::vector<int32_t>& getMaxIndices(const std::string& feld) const override {
        throw std::invalid_argument("Feld <" + feld + "> in Regelmenge nicht definiert");
    }
    char getDezimaltrenner() const override { return dezimaltrenner_; }
    int32_t getVZJahr() const override { return vzJahr_; }

private:
    char dezimaltrenner_;
    int32_t vzJahr_;
};

// Runs checks of one field with fixed settings; every check clears the protocol first.
class Pruefung {
public:
    // The separator and the year go to both meta and konvertierung, so the two sources a check may
    // read agree with each other. Changing only one of them later would break that.
    explicit Pruefung(const DarstellungsInformation& darstellung = {}, char formTrenner = ',', int32_t vzJahr = 2016)
        : meta(formTrenner, vzJahr), konvertierung(formTrenner, darstellung, vzJahr) {}

    // The context points at members of this object, so it must not outlive it. The switches are
    // copied when it is built: a test sets encodingUTF8, dolvTexte, nurPruefen or logger first, as
    // a later change does not reach a context already made.
    PruefKontext kontext(const std::string& wert) const {
        PruefKontext k;
        k.wert = wert;
        k.identifier = &identifier;
        k.ergebnis = &protokoll;
        k.nurPruefen = nurPruefen;
        k.konvertierungsInformation = &konvertierung;
        k.logger = logger;
        k.daten = &daten;
        k.dolvTexte = dolvTexte;
        k.encodingUTF8 = encodingUTF8;
        return k;
    }

    // Clearing first makes fehlerId and text speak of this check alone. A test that calls a
    // definition directly with kontext() skips this step, and its reports add to the earlier ones.
    int32_t pruefe(const IFormatDefinition& definition, const std::string& wert) {
        protokoll.meldungen.clear();
        return definition.pruefe(kontext(wert), meta);
    }

    // The error id of the single report, "" when there is none.
    std::string fehlerId() const { return protokoll.meldungen.size() == 1 ? protokoll.meldungen[0].fehlerId : ""; }
    // Two or more reports also give "", so a test that expects a certain text fails when a check
    // reports twice.
    std::string text() const { return protokoll.meldungen.size() == 1 ? protokoll.meldungen[0].text : ""; }

    bool encodingUTF8 = true;
    bool dolvTexte = false;
    bool nurPruefen = false;
    ValidationLogger* logger = nullptr;
    MetaDaten meta;
    KonvertierungsInformation konvertierung;
    RtExternalIdentifier identifier{"Feld", {1, 1}, -2};
    PfadDaten daten;
    // Mutable because kontext is const yet hands out a pointer through which checks add their
    // reports.
    mutable ErgebnisProtokoll protokoll;
};

// Applies the pairs in list order through setWert. An empty list gives a default object, the same
// as the default argument of the Pruefung constructor.
inline DarstellungsInformation darstellung(std::initializer_list<std::pair<std::string, std::string>> werte) {
    DarstellungsInformation d;
    for (const auto& [schluessel, wert] : werte) {
        d.setWert(schluessel, wert);
    }
    return d;
}

}  // namespace tarvelrules_33_0::testhilfe
