// A small mapping of the tests: a target data kind built from form tables (fields under /Ziel,
// decimal separator ','), a source data kind built by the second constructor (decimal separator
// '.'), and a source data kind object whose selection and validator the tests set.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules_base/ErgebnisFacade.h"
#include "rules_base/RtExternalIdentifier.h"
#include "rules_checks/FormatVorgaben.h"
#include "rules_meta/IQZValidator.h"
#include "rules_meta/IQuellDatenart.h"
#include "rules_meta/IfCondition.h"
#include "rules_meta/MetaApplikationsDefinition.h"
#include "rules_meta/MetaDatenartVZApp.h"
#include "rules_meta/MetaTabellen.h"
#include "rules_meta/Zuordnungsbeschreibung.h"

namespace tarvelrules_33_0::zuordnungtest {

// ZName uses this format while its possible sources Vorname and Nachname use S20, so the two sides
// of a mapping do not share one format.
inline const FormatVorgabeString S3 = {-1, 3, 1, 3, "", "", false, false};
inline const FormatVorgabeString S20 = {-1, 20, 1, 20, "", "", false, false};
// Whole numbers with up to two decimals.
inline const FormatVorgabeZahl Z02 = {true, true, false, 13, 0, 2, -1, 1, 16, 16, 0, "", ""};

// The separator ',' differs from the '.' of TestQuelle, so an amount that is 1.5 in the source is
// written 1,5 in the target.
inline const MetaDatenartKopf ZIEL_KOPF = {"33.0.2", ',',  false, false,  nullptr, nullptr, "Ziel", "Ziel",
                                           2016,     2016, "",    "quba", "1.0",   "",      true,   -1,
                                           "",       "",   false, false,  false,   false,   false};

// The fields lie directly under the container /Ziel, so an identifier has two indices: the
// container instance and then the line, as in ZText[1,1].
inline const MetaFeldDefinition ZIEL_FELDER[] = {
    {0,  0,  nullptr, 0,     nullptr, "ZName", "/Ziel/Name", 9,  false, 1,  &S3,
     "", "", "",      false, "0",     false,   false,        "", "",    "", ""},
    {1,  0,  nullptr, 0,     nullptr, "ZBetrag", "/Ziel/Betrag", 9,  false, 0,  &Z02,
     "", "", "",      false, "0",     false,     false,          "", "",    "", ""},
    {2,  0,  nullptr, 0,     nullptr, "ZText", "/Ziel/Text", 9,  false, 1,  &S20,
     "", "", "",      false, "0",     false,   false,        "", "",    "", ""},
    {0,       0,       nullptr, 0,     nullptr, nullptr, nullptr, 0,       false,   9,       nullptr,
     nullptr, nullptr, nullptr, false, nullptr, false,   false,   nullptr, nullptr, nullptr, nullptr},
};
inline const MetaFeldDefinition* const ZIEL_TABELLEN[] = {ZIEL_FELDER, nullptr};
// Up to nine instances of /Ziel are allowed, which gives the tests room for target indices above
// 1.
inline const MetaContainerDefinition ZIEL_CONTAINER[] = {
    {"/Ziel", 9, "", -1, "", false},
    {nullptr, -1, nullptr, -1, nullptr, false},
};

// The numbers start at 0 again because they count within one data kind. No container table goes
// with these fields; TestQuelle passes the field tables alone.
inline const MetaFeldDefinition QUELL_FELDER[] = {
    {0,     0,     nullptr, 0,  nullptr, "Vorname", "/Quelle/Vorname", 9, false, 1, &S20, "", "", "", false, "0",
     false, false, "",      "", "",      ""},
    {1,     0,     nullptr, 0,  nullptr, "Nachname", "/Quelle/Nachname", 9, false, 1, &S20, "", "", "", false, "0",
     false, false, "",      "", "",      ""},
    {2,     0,     nullptr, 0,  nullptr, "Betrag", "/Quelle/Betrag", 9, false, 0, &Z02, "", "", "", false, "0",
     false, false, "",      "", "",      ""},
    {3,  0,  nullptr, 0,     nullptr, "Text", "/Quelle/Text", 9,  false, 1,  &S20,
     "", "", "",      false, "0",     false,  false,          "", "",    "", ""},
    {0,       0,       nullptr, 0,     nullptr, nullptr, nullptr, 0,       false,   9,       nullptr,
     nullptr, nullptr, nullptr, false, nullptr, false,   false,   nullptr, nullptr, nullptr, nullptr},
};
inline const MetaFeldDefinition* const QUELL_TABELLEN[] = {QUELL_FELDER, nullptr};

inline const MetaDatenartVZApp& zielApp() {
    // Built on the first call without rule tables, hence the nullptr. Each call returns the same
    // object, so TestQuelle and TestValidator refer to one target.
    static const MetaDatenartVZApp app(ZIEL_KOPF, ZIEL_TABELLEN, nullptr, ZIEL_CONTAINER);
    return app;
}

// Text[1,1] into ZText at the target index, the user not asked.
inline const char* const TEXT_QUELLE[] = {"Text[1,1]", nullptr};
// The -1 holds the place of the target index: with a zielIndex of 2 the target is ZText[2,1]. The
// default-constructed entry ends the list.
inline const Zieleintrag TEXT_ZIEL[] = {Zieleintrag("ZText[-1,1]", Konvertierung(), false, false, IfCondition(), false),
                                        Zieleintrag()};
inline const Zielgruppe TEXT_GRUPPE[] = {Zielgruppe(TEXT_ZIEL, false)};
// Neither this array nor TEXT_GRUPPE has an end entry; both have one element, so 0 is their only
// valid index.
inline const Zielgruppe* const TEXT_LISTEN[] = {TEXT_GRUPPE};

// Reports one error of kategorie 1 when fehler is set.
class TestValidator : public IQZValidator {
public:
    // The context and the mode are ignored, so a call through the interface and a direct call of
    // pruefe have the same effect.
    void checkAll(const IDaten& daten, const Anwendungskontext&, IErgebnis& ergebnis, const ValidierungsModus&,
                  ILogger& logger) override {
        pruefe(daten, ergebnis, logger);
    }
    // What checkAll does; the tests cannot make the engine's validation mode.
    void pruefe(const IDaten&, IErgebnis& ergebnis, ILogger&) {
        // Counted before the flag is looked at, so the tests also see the calls that report
        // nothing.
        ++aufrufe;
        if (fehler) {
            // The identifier matches Text[1,1], the source reference in TEXT_QUELLE, so the error
            // falls on the field that the mapping reads.
            const RtExternalIdentifier id("Text", {1, 1}, -2);
            ergebnis.addFehler("formalePruefung", "1", id, "falsch", IErgebnis::WERT_FEHLER, {}, {}, {});
        }
    }
    // A partial check neither raises aufrufe nor reports an error, even when fehler is set.
    void check(const IDaten&, const IdentifierPtrSet&, const Anwendungskontext&, IErgebnis&, const ValidierungsModus&,
               ILogger&) override {}
    const IMetaDatenartVZApp& getMeta() override { return zielApp(); }
    boost::any getProperty(const std::string&) const override { return boost::any(); }

    bool fehler = false;
    int aufrufe = 0;
};

// The source data kind: every description gets the same selection.
class TestQuelle : public IQuellDatenart {
public:
    // app is the first member, so it receives this before beschreibungen, auswahl and validator
    // exist. Its constructor may keep the pointer but must not call back through it.
    TestQuelle()
        : app(MetaApplikationsDefinition("Quelle", "Quelldaten", 2016, "", "1.0", "", true, '.', false,
                                         "Vorname=ZName;Text"),
              &zielApp(), this, QUELL_TABELLEN) {}

    const std::vector<const Zuordnungsbeschreibung*>& getZuordnungsbeschreibungen() const override {
        return beschreibungen;
    }
    // The arguments play no part, and the caller gets a copy: a later nimm changes the next
    // answer, not one already returned.
    Zuordnungsauswahl waehleZielgruppen(int32_t, const ZuordnungsWerte&, const ZuordnungsWerte&) const override {
        return auswahl;
    }
    const IMetaDatenartVZApp& getMeta() const override { return app; }
    IQZValidator& getValidator() const override { return validator; }
    // Uses the same validator object that getValidator hands out, so calls by either way add up in
    // one aufrufe.
    void validiere(const IDaten& daten, IErgebnis& ergebnis, ILogger& logger) const override {
        validator.pruefe(daten, ergebnis, logger);
    }

    // Adds a description whose source meta data is this kind's.
    void nimm(Zuordnungsbeschreibung& beschreibung) {
        // The description receives the address of app, and the list below keeps the address of the
        // description. Neither side owns the other, so both must live as long as the mapping is
        // used. Adding a description twice lists it twice.
        beschreibung.setQuellMeta(&app);
        beschreibungen.push_back(&beschreibung);
    }
    // The same, and sets the selection every description gets.
    void nimm(Zuordnungsbeschreibung& beschreibung, int32_t zielIndex,
              std::map<int32_t, std::vector<int32_t>> kandidaten) {
        nimm(beschreibung);
        // There is one selection for the whole object, so the last call decides, also for
        // descriptions added earlier. The candidates are replaced, not merged.
        auswahl.zielIndex = zielIndex;
        auswahl.kandidaten = std::move(kandidaten);
    }

    MetaDatenartVZApp app;
    std::vector<const Zuordnungsbeschreibung*> beschreibungen;
    Zuordnungsauswahl auswahl;
    // mutable because the const getValidator returns a non-const reference and validiere, also
    // const, raises the call counter.
    mutable TestValidator validator;
};

// "name[i,j]" of an identifier.
inline std::string text(const IIdentifier& id) {
    std::string t = id.getName() + "[";
    for (std::size_t i = 0; i < id.getIndices().size(); ++i) {
        // The comma goes before every index but the first: Text with the indices 1 and 1 gives
        // "Text[1,1]", and an identifier without indices gives "Text[]".
        t += (i == 0 ? "" : ",") + std::to_string(id.getIndices()[i]);
    }
    return t + "]";
}

}  // namespace tarvelrules_33_0::zuordnungtest
