// Validation runs of the test rule set over in-memory data in every check kind and rule kind,
// fully and for relevant fields: the mode gate, the findings and their messages.
#include "rules_checks/IFormatDefinition.h"
#include "rules_checks/PruefKontext.h"
#include "test_support/FakeMetaDaten.h"
#include "test_support/LaufTestHilfen.h"
#include "testing/ProtokollLogger.h"

#include <gtest/gtest.h>

namespace tarvelrules_33_0::pruefformular {
namespace {

// The index list has one entry per path step: two here, three for Ort.
const RtExternalIdentifier ERSTELLUNGSDATUM("/Anmeldungssteuern/Erstellungsdatum", {1, 1}, -2);
const RtExternalIdentifier ORT("/Anmeldungssteuern/DatenLieferant/Ort", {1, 1, 1}, -2);

// A block on which five rules fire: Erstellungsdatum and Steuernummer missing, Kz11 missing
// beside Kz10, Kz09 too short and Zeitraum "12" (the hint). With formalerFehler, Ort begins
// with a blank.
class Block : public DatenImpl {
public:
    // Copies a completely filled block entry by entry. The three skipped fields are never set, so
    // they count as missing; an empty value would be a formal error of its own.
    explicit Block(bool formalerFehler = false) {
        DatenImpl voll;
        fuelleBlock(voll);
        for (const auto& [identifier, wert] : voll.eintraege()) {
            const std::string& name = identifier.getName();
            if (identifier == ERSTELLUNGSDATUM || name == STEUERFALL + "Steuernummer" || name == STEUERFALL + "Kz11") {
                continue;
            }
            std::string w = wert;
            if (name == STEUERFALL + "Kz09") w = "123";
            if (name == STEUERFALL + "Zeitraum") w = "12";
            if (formalerFehler && identifier == ORT) w = " Berlin";
            setWert(identifier, w);
        }
    }
};

// The order is part of the expectation, since the tests compare whole vectors with what the rule
// set recorded.
const std::vector<std::string> FEHLERREGELN = {"Erstellungsdatum_Pflichtfeld", "Pemox_Laenge_Kz09",
                                               "Pemox_Steuernummer_Pflichtfeld", "Pemox_Kz10_11_Gemeinsam"};
const std::vector<std::string> HINWEISREGELN = {"Pemox_Zeitraum_Dezember"};
// Written out and not joined from the two lists above, because the hint rule runs second, between
// the error rules.
const std::vector<std::string> ALLE = {"Erstellungsdatum_Pflichtfeld", "Pemox_Zeitraum_Dezember", "Pemox_Laenge_Kz09",
                                       "Pemox_Steuernummer_Pflichtfeld", "Pemox_Kz10_11_Gemeinsam"};

struct Fall {
    int32_t pruefungsart;
    int32_t regelart;
    bool formalerFehler;
    std::vector<std::string> regeln;  // rules that report, in order
    int32_t formaleFehler;            // formal errors in the sink
};

TEST(CheckCommand, VolleLaeufeInAllenModi) {
    // In {1, 2, true} the single formal error gives 1 - 0 > 0 and closes the gate, while in {2, 2,
    // true} the same error is reported and all five rules still run.
    const std::vector<Fall> faelle = {
        {0, 0, false, {}, 0},
        {0, 2, true, {}, 1},
        {1, 0, false, FEHLERREGELN, 0},
        {1, 2, false, ALLE, 0},
        {1, 2, true, {}, 1},
        // Hints only: the formal error is not reported, so the gate opens.
        {1, 1, true, HINWEISREGELN, 0},
        {2, 0, false, FEHLERREGELN, 0},
        {2, 1, false, HINWEISREGELN, 0},
        {2, 2, true, ALLE, 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "pruefungsart " << fall.pruefungsart << ", regelart " << fall.regelart
                                        << ", formaler Fehler " << fall.formalerFehler);
        Block daten(fall.formalerFehler);
        Lauf<> t(fall.pruefungsart, fall.regelart);
        auto& [regelwerk, log, ergebnis, lauf] = t;
        lauf.checkAll(daten, {}, ergebnis);

        EXPECT_EQ(regelwerk.gelaufen, fall.regeln);
        int32_t formal = 0;
        for (const ErgebnisEintrag& e : ergebnis.getEintraege()) {
            // Adds 1 for an entry of the formal phase and 0 for a finding of a rule.
            formal += e.regel == "formalePruefung";
        }
        EXPECT_EQ(formal, fall.formaleFehler);
        // Each rule that fires leaves exactly one entry, so {2, 2, true} must end with 5 + 1 = 6.
        // This also catches entries that belong to neither group.
        EXPECT_EQ(ergebnis.getEintraege().size(), fall.regeln.size() + std::size_t(fall.formaleFehler));
        EXPECT_EQ(hatZeile(log, "Ende der Plausibilitaetspruefung, da nur formale Pruefung."), fall.pruefungsart == 0);
        // An empty rule list can stand for a closed gate because in this table each case with an
        // open gate has rules that fire. The condition before the question mark is the whole "or"
        // expression.
        EXPECT_EQ(regelwerk.prepareAufrufe, fall.pruefungsart == 0 || fall.regeln.empty() ? 0 : 1);
    }
}

TEST(CheckCommand, BefundeErreichenDasErgebnisMitErweitertenMeldungen) {
    Block daten;
    Lauf<> t(2, 2);
    auto& [regelwerk, log, ergebnis, lauf] = t;
    lauf.checkAll(daten, {}, ergebnis);

    // Stops the test on a wrong size, because entries up to index 4 are read below. The indices
    // follow the order of ALLE: 0 is the missing date, 1 the hint, 4 the pair rule.
    ASSERT_EQ(ergebnis.getEintraege().size(), 5u);
    const ErgebnisEintrag& pflicht = ergebnis.getEintraege()[0];
    EXPECT_EQ(pflicht.art, ErgebnisEintrag::FEHLER);
    EXPECT_EQ(pflicht.fehlerId, "110085001");
    // The finding names the rule with its full path, whereas the rule set's own record in gelaufen
    // uses the short name.
    EXPECT_EQ(pflicht.regel, "/Anmeldungssteuern/Erstellungsdatum_Pflichtfeld");
    // The path is taken from the data, so the test fixes only the text around it and the '$' marks
    // that enclose it.
    EXPECT_EQ(pflicht.meldung, "Bitte machen Sie Angaben im Feld '$" + daten.getPfad(ERSTELLUNGSDATUM) + "$'.");
    EXPECT_EQ(pflicht.identifier.getName(), ERSTELLUNGSDATUM.getName());

    const ErgebnisEintrag& hinweis = ergebnis.getEintraege()[1];
    EXPECT_EQ(hinweis.art, ErgebnisEintrag::HINWEIS);
    EXPECT_EQ(hinweis.meldung, "Der Zeitraum '12' ist der letzte des Jahres.");

    const ErgebnisEintrag& paar = ergebnis.getEintraege()[4];
    EXPECT_EQ(paar.fehlerId, "110085110");
    // The pair rule names both fields, the filled Kz10 first and the missing Kz11 second.
    EXPECT_EQ(paar.meldung, "Die Felder '$" + daten.getPfad(steuerfall("Kz10")) + "$' und '$" +
                                daten.getPfad(steuerfall("Kz11")) + "$' sind gemeinsam einzugeben.");
    EXPECT_TRUE(hatZeile(log, "Starte alleRegeln"));
}

TEST(CheckCommand, TorZaehltNurDieBefundeDiesesLaufs) {
    Block daten;
    Lauf<> t(1, 0);
    auto& [regelwerk, log, ergebnis, lauf] = t;
    // A finding of an earlier step already sits in the caller's sink.
    ergebnis.addFehler("frueher", "1", ORT, "alt", IErgebnis::WERT_FEHLER, {}, {}, {});
    // The count before the run is 1 and the formal phase adds nothing, so the gate sees 1 - 1 = 0
    // and opens. Judged by the total count, it would have closed.
    lauf.checkAll(daten, {}, ergebnis);

    EXPECT_EQ(regelwerk.gelaufen, FEHLERREGELN);
    EXPECT_FALSE(hatZeile(log, "Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung"));
}

TEST(CheckCommand, TorSchliesstBeiFormalemFehler) {
    // The leading blank in Ort is the one formal error, and no test identification number offsets
    // it: 1 > 0 closes the gate.
    Block daten(true);
    Lauf<> t(1, 2);
    auto& [regelwerk, log, ergebnis, lauf] = t;
    lauf.checkAll(daten, {}, ergebnis);

    EXPECT_TRUE(regelwerk.gelaufen.empty());
    EXPECT_TRUE(hatZeile(log, "Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung"));
}

// Partial runs over Kz10, Kz11 and Zeitraum (and Ort, whose formal error counts only when it is
// relevant). A field that is not relevant cannot be evaluated, so the pair rule needs both.
// A format that takes "T" for a test identification number (reported with kategorie 1, answer 2)
// and rejects "F" with a formal error.
class TestIdFormat : public IFormatDefinition {
public:
    int32_t pruefe(const PruefKontext& kontext, const IMetaDataValidierung&) const override {
        if (kontext.wert == "1") return PRUEFUNG_GUELTIG;
        // With nurPruefen set, only the return value tells the outcome and the sink is not
        // touched.
        if (!kontext.nurPruefen) {
            kontext.ergebnis->addFehler("formalePruefung", kontext.wert == "T" ? "testIDNummer" : "falsch",
                                        *kontext.identifier, "m", IErgebnis::WERT_FEHLER, {}, {}, {});
        }
        // "T" and "F" both leave a WERT_FEHLER in the sink; the return value is what separates the
        // tolerated finding from a real formal error.
        return kontext.wert == "T" ? PRUEFUNG_TEST_ID_NUMMER : PRUEFUNG_FORMALER_FEHLER;
    }
    const boost::any& getWert(const std::string&) const override { return leererWert(); }
    std::string getDefaultWert(const IMetaDataValidierung&, const DarstellungsInformation&) const override {
        return "";
    }
    int32_t getTyp() const override { return FORMAT_STRING; }
    int32_t vergleiche(const std::string&, const std::string&) const override { return 0; }
};

// Fires no rules and only counts full runs, so laeufe shows directly whether the gate was open (1)
// or closed (0).
class Zaehlwerk : public IValidatorIntern {
public:
    int32_t laeufe = 0;
    void prepare(MainValidatorController&) override {}
    void checkAll(MainValidatorController&, const ValidierungsModus&) override { ++laeufe; }
    void check(MainValidatorController&, const ValidierungsModus&, const RelevanteMuster&) override {}
};

// Test identification numbers are findings of kategorie 1 the gate accepts; one more formal
// error closes it.
TEST(CheckCommand, TorLaesstTestIdNummernDurch) {
    // Declared before the meta data, which get its address for all three fields, so that it is
    // destroyed after them.
    TestIdFormat format;
    FakeMetaDaten meta;
    meta.zeichen = {'1', 'T', 'F'};
    for (const char* name : {"/Bogen/A", "/Bogen/B", "/Bogen/C"}) meta.feld(name, name, {1, 1}, -2, &format);
    // Hides the Fall of the enclosing namespace inside this test.
    struct Fall {
        std::vector<std::string> werte;  // of A, B, C
        int32_t laeufe;
    };
    // The gate compares findings with test numbers: 2 > 2 is false and the rules run, 3 > 2 stops
    // them, 0 > 0 is false and they run.
    for (const Fall& fall : std::vector<Fall>{{{"T", "T", "1"}, 1}, {{"T", "T", "F"}, 0}, {{"1", "1", "1"}, 1}}) {
        SCOPED_TRACE(fall.werte[0] + fall.werte[1] + fall.werte[2]);
        DatenImpl daten;
        daten.setWert(RtExternalIdentifier("/Bogen/A", {1, 1}, -2), fall.werte[0]);
        daten.setWert(RtExternalIdentifier("/Bogen/B", {1, 1}, -2), fall.werte[1]);
        daten.setWert(RtExternalIdentifier("/Bogen/C", {1, 1}, -2), fall.werte[2]);
        Zaehlwerk regelwerk;
        testhilfe::ProtokollLogger log;
        ErgebnisFacade ergebnis;
        // A new command for each case, so no count of test numbers carries over from the one
        // before.
        CheckCommand lauf(regelwerk, modus(1, 2), meta, log);
        lauf.checkAll(daten, {}, ergebnis);
        EXPECT_EQ(regelwerk.laeufe, fall.laeufe);
        // Stays 2 in the case that ends with "F" too, because the rejected value is a finding but
        // no test number.
        EXPECT_EQ(lauf.getTestIdAnzahl(), fall.werte[0] == "T" ? 2 : 0);
    }
}

TEST(CheckCommand, TeillaeufeInAllenModi) {
    const RtExternalIdentifier kz10 = steuerfall("Kz10");
    const RtExternalIdentifier kz11 = steuerfall("Kz11");
    const RtExternalIdentifier zeitraum = steuerfall("Zeitraum");
    // In {1, 2, false} Ort is not relevant, so its blank goes unreported and the gate opens. In
    // {2, 1, true} it is relevant, but a run for hints only drops formal errors, hence 0.
    const std::vector<Fall> faelle = {
        {0, 2, true, {}, 1},
        {1, 2, false, {"Pemox_Zeitraum_Dezember", "Pemox_Kz10_11_Gemeinsam"}, 0},
        {1, 2, true, {}, 1},
        {2, 0, false, {"Pemox_Kz10_11_Gemeinsam"}, 0},
        {2, 1, true, {"Pemox_Zeitraum_Dezember"}, 0},
        {2, 2, true, {"Pemox_Zeitraum_Dezember", "Pemox_Kz10_11_Gemeinsam"}, 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "pruefungsart " << fall.pruefungsart << ", regelart " << fall.regelart
                                        << ", formaler Fehler " << fall.formalerFehler);
        // The data contain the formal error in every case; the flag of the case decides only
        // whether Ort joins the relevant fields.
        Block daten(true);
        Lauf<> t(fall.pruefungsart, fall.regelart);
        auto& [regelwerk, log, ergebnis, lauf] = t;
        IdentifierPtrSet relevante{&kz10, &kz11, &zeitraum};
        if (fall.formalerFehler) relevante.insert(&ORT);
        lauf.check(daten, relevante, {}, ergebnis);

        // The rule set sees the patterns in name order: Kz10 before Zeitraum.
        std::vector<std::string> erwartet = fall.regeln;
        // Moves the Kz10 rule to the front. The lists hold at most two rules, so {Zeitraum, Kz10}
        // becomes {Kz10, Zeitraum} and single entries stay as they are.
        std::sort(erwartet.begin(), erwartet.end(), [](const std::string& a, const std::string& b) {
            return a.find("Kz10") != std::string::npos && b.find("Kz10") == std::string::npos;
        });
        EXPECT_EQ(regelwerk.gelaufen, erwartet);
        EXPECT_EQ(ergebnis.getEintraege().size(), fall.regeln.size() + std::size_t(fall.formaleFehler));
        // The state is checked only in cases where rules fire; a case without them passes whatever
        // the state says.
        EXPECT_TRUE(lauf.getState().isPartialValidation() || fall.regeln.empty());
    }
}

// Records the patterns of a partial run instead of evaluating rules. It keeps a copy, because the
// map it is given is a local of CheckCommand::check and ends with that call.
class MusterSpion : public Regelwerk {
public:
    RelevanteMuster muster;
    // Tells an empty pattern map that was handed over from a check that never took place.
    bool aufgerufen = false;
    void check(MainValidatorController&, const ValidierungsModus&, const RelevanteMuster& m) override {
        aufgerufen = true;
        muster = m;
    }
};

TEST(CheckCommand, RelevanteIdentifikatorenEinesFeldesVerschmelzen) {
    DatenImpl daten;
    fuelleBlock(daten);
    const RtExternalIdentifier a(STEUERFALL + "Kz10", {1, 1, 1, 2}, -2);
    const RtExternalIdentifier b(STEUERFALL + "Kz10", {1, 1, 1, 3}, -2);
    Lauf<MusterSpion> t(2, 2);
    auto& [regelwerk, log, ergebnis, lauf] = t;
    lauf.check(daten, {&a, &b}, {}, ergebnis);

    ASSERT_EQ(regelwerk.muster.size(), 1u);
    // The pattern is filed under the internal name "Kz10", not under the path used to build the
    // identifiers. Last indices 2 and 3 differ and become 0; the three equal ones are kept.
    EXPECT_EQ(regelwerk.muster.at("Kz10").getIndices(), (std::vector<int32_t>{1, 1, 1, 0}));
}

TEST(CheckCommand, UnbekannteRelevanteFelderGebenFehler78) {
    DatenImpl daten;
    fuelleBlock(daten);
    const RtExternalIdentifier unbekannt(STEUERFALL + "Kz999", {1, 1, 1, 1}, -2);
    Lauf<MusterSpion> t(2, 2);
    auto& [regelwerk, log, ergebnis, lauf] = t;
    // The unknown field leaves no relevant identifier behind, but check kind 2 ignores formal
    // errors, so the rule set is still called, with an empty map.
    lauf.check(daten, {&unbekannt}, {}, ergebnis);

    EXPECT_EQ(fehlerIds(ergebnis), std::vector<std::string>{"feldUnbekannt"});
    EXPECT_TRUE(regelwerk.aufgerufen);
    EXPECT_TRUE(regelwerk.muster.empty());
    EXPECT_TRUE(hatZeile(log, "Ende der formalen Ueberpruefung fuer relevante Felder - 1 Fehler gefunden."));
}

TEST(CheckCommand, StandardmodusPrueftAlles) {
    const ValidierungsModus m;
    EXPECT_EQ(m.getPruefungsart(), 2);
    EXPECT_EQ(m.getRegelart(), 2);
    EXPECT_EQ(m.getSteuernummerDaten(), nullptr);

    DatenImpl daten;
    // A value that is set but empty is a formal error, unlike a field that is not set at all.
    daten.setWert(steuerfall("Zeitraum"), "");
    Regelwerk regelwerk;
    Logger log;
    ErgebnisFacade ergebnis;
    CheckCommand lauf(regelwerk, meta(), log, daten);
    // Called without checkAll before it; this works because the constructor with data has already
    // placed them in the state.
    lauf.formalePruefung(nullptr, ergebnis);
    EXPECT_EQ(fehlerIds(ergebnis), std::vector<std::string>{"feldLeer"});
}

TEST(CheckCommand, FehlerDerRegelnVerlassenDenLauf) {
    Block daten;
    // 7 is none of the rule kinds. The gate looks only at the check kind, so the run still reaches
    // the rule set, and the exception from there passes through checkAll uncaught.
    Lauf<> t(2, 7);
    auto& [regelwerk, log, ergebnis, lauf] = t;
    EXPECT_THROW(lauf.checkAll(daten, {}, ergebnis), std::runtime_error);
    // What the formal phase found before stays in the sink (nothing here).
    EXPECT_TRUE(ergebnis.getEintraege().empty());
}

}  // namespace
}  // namespace tarvelrules_33_0::pruefformular
