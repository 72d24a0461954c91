// Rule kinds, run order, partial checks and evaluation errors of the rule set, through the
// validator front and, for field numbers no field has, through the checkers directly.
#include "form_pemox_2016/R_quba_pemox_2016.h"
#include "regeln/TVCheck_quba_pemox_2016.h"
#include "rules_runtime/CheckCommand.h"
#include "test_support/FormularTestHilfen.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quba_pemox_2016::test {
namespace {

const std::string PEMOX = "/Anmeldungssteuern/Steuerfall/Pemoxbogen/";

// Cuts each rule path down to the part behind the last slash and keeps the order of the findings.
// For a path without a slash rfind gives npos, and npos + 1 is 0, so the whole text stays.
std::vector<std::string> regelnVon(const std::vector<Befund>& befunde) {
    std::vector<std::string> r;
    for (const Befund& b : befunde) r.push_back(b.regel.substr(b.regel.rfind('/') + 1));
    return r;
}

// The rules whose time was logged, in order, with the count the log line carries ("" for 1).
std::vector<std::string> zeiten(const testhilfe::ProtokollLogger& logger) {
    // A timing line starts with this prefix, then has the rule name up to the next colon, and ends
    // with the unit below.
    const std::string anfang = "trace: ";
    const std::string ende = " microsec";
    std::vector<std::string> namen;
    for (const std::string& z : logger.zeilen) {
        // rfind with position 0 tests the prefix alone. The size test must stand before compare,
        // since a line shorter than the ending would make the subtraction wrap round to a huge
        // position.
        if (z.rfind(anfang, 0) != 0 || z.size() < ende.size() || z.compare(z.size() - ende.size(), ende.size(), ende))
            continue;
        // The second argument of substr is a length, so the start is subtracted from the position
        // of the colon.
        const std::string name = z.substr(anfang.size(), z.find(':', anfang.size()) - anfang.size());
        // Names with a space belong to other timed steps and are left out, so the result holds
        // rule names alone.
        if (name.find(' ') == std::string::npos) namen.push_back(name);
    }
    return namen;
}

// What a partial run reported and which rules ran; a rule can run without a finding, so the tests
// need both.
struct Teilpruefung {
    std::vector<Befund> befunde;
    std::vector<std::string> regeln;
};

// Runs a partial check over the given fields and returns its findings with the rules taken from
// the log.
Teilpruefung pruefeTeil(const Werte& werte, const std::vector<RtExternalIdentifier>& felder,
                        int32_t regelart = ValidierungsModus::ALLE) {
    DatenImpl daten;
    fuelle(daten, werte);
    IdentifierPtrSet relevante;
    // The set holds pointers into felder, so felder must live until the check has ended; as the
    // caller's argument it does.
    for (const RtExternalIdentifier& f : felder) relevante.insert(&f);
    ErgebnisFacade ergebnis;
    ValidierungsModus m = modus(regelart);
    testhilfe::ProtokollLogger logger;
    // Tracing must be on before the check, because the rule names are read from the trace lines.
    logger.traceAn = true;
    validator().check(daten, relevante, {}, ergebnis, m, logger);
    return {befunde(ergebnis), zeiten(logger)};
}

TEST(Regelwerk, RegelartenWaehlenGruppenUndReihenfolge) {
    // A finding of each group: a sender field of group W, a hint and an error of the instance.
    const Werte gemischt = mit(mit(mit(blockA(), "Name_0", ""), "Zeitraum", "06"), "Kz83", "");
    // The mode FEHLER leaves out the hint although its condition is met.
    EXPECT_EQ(regelnVon(pruefeAlles(gemischt, ValidierungsModus::FEHLER)),
              (std::vector<std::string>{"Name_Pflichtfeld", "Pemox_Kz83_Gesamtsaldo_Pflichtfeld"}));
    EXPECT_EQ(regelnVon(pruefeAlles(gemischt, ValidierungsModus::HINWEIS)),
              (std::vector<std::string>{"Pemox_Zeitraum_Zukunft"}));
    // In the combined mode the findings are not sorted by kind: the sender's rule comes first,
    // then the hint, then the error of the advance return.
    EXPECT_EQ(
        regelnVon(pruefeAlles(gemischt, ValidierungsModus::ALLE)),
        (std::vector<std::string>{"Name_Pflichtfeld", "Pemox_Zeitraum_Zukunft", "Pemox_Kz83_Gesamtsaldo_Pflichtfeld"}));

    // On an empty document these six rules report. Those inside an area stay silent as no area
    // holds a value, and the hints need a filled period.
    const std::vector<std::string> wurzel{"Erstellungsdatum_Pflichtfeld",
                                          "Name_Pflichtfeld",
                                          "Strasse_Pflichtfeld",
                                          "PLZ_Pflichtfeld",
                                          "Ort_Pflichtfeld",
                                          "Pemox_Df_oder_Svz"};
    EXPECT_EQ(regelnVon(pruefeAlles({}, ValidierungsModus::FEHLER)), wurzel);
    EXPECT_EQ(regelnVon(pruefeAlles({}, ValidierungsModus::ALLE)), wurzel);
    EXPECT_TRUE(pruefeAlles({}, ValidierungsModus::HINWEIS).empty());
}

TEST(Regelwerk, ZeitraumHinweiseVergleichenMitHeute) {
    // Today is 15 May 2016: the second quarter, the fifth month.
    struct Fall {
        // Year and period replace those of block A; ids lists the hints expected for them, at most
        // one per row.
        const char* jahr;
        const char* zeitraum;
        std::vector<std::string> ids;
    };
    const std::vector<std::string> zukunft{"11085134"};
    const std::vector<std::string> laufend{"11085136"};
    // The rows cover both sides of each limit: "04", "05" and "06" around the current month, "41",
    // "42" and "43" around the current quarter. The last two leave one field empty, which must
    // silence both hints.
    const Fall faelle[] = {
        {"2017", "01", zukunft}, {"2017", "41", zukunft}, {"2015", "12", {}},      {"2015", "44", {}},
        {"2016", "06", zukunft}, {"2016", "12", zukunft}, {"2016", "43", zukunft}, {"2016", "44", zukunft},
        {"2016", "05", laufend}, {"2016", "42", laufend}, {"2016", "01", {}},      {"2016", "04", {}},
        {"2016", "41", {}},      {"2016", "", {}},        {"", "06", {}},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> ids;
        // The hint mode keeps out the errors that years other than 2016 or an empty field would
        // add.
        for (const Befund& b :
             pruefeAlles(mit(mit(blockA(), "Jahr_2", f.jahr), "Zeitraum", f.zeitraum), ValidierungsModus::HINWEIS)) {
            ids.push_back(b.fehlerId);
        }
        EXPECT_EQ(ids, f.ids) << f.jahr << "/" << f.zeitraum;
    }
}

TEST(Regelwerk, VolllaufProtokolliertJedeRegelMitIhremZeitnamen) {
    DatenImpl daten;
    fuelle(daten, blockA());
    ErgebnisFacade ergebnis;
    ValidierungsModus m = modus(ValidierungsModus::ALLE);
    testhilfe::ProtokollLogger logger;
    logger.traceAn = true;
    validator().checkAll(daten, {}, ergebnis, m, logger);
    const std::vector<std::string> z = zeiten(logger);
    // ASSERT stops the test here on a wrong count, because the lines below index up to z[34].
    ASSERT_EQ(z.size(), 35u);
    // Group W logs the count 0 of its index vector {0}, the instance rules the instance 1.
    EXPECT_EQ(z[0], "Erstellungsdatum_Pflichtfeld(0)");
    EXPECT_EQ(z[5], "Pemox_Df_oder_Svz(0)");
    // The six rules of the whole document take the places 0 to 5, so the instance rules begin
    // here, with the two hints.
    EXPECT_EQ(z[6], "Pemox_Zeitraum_Zukunft");
    EXPECT_EQ(z[7], "Pemox_Zeitraum_nicht_beendet");
    EXPECT_EQ(z[8], "Pemox_Laenge_Kz09");
    // Two areas have a rule of the same name. The log separates them by the suffixes _0 and _1,
    // while the rule path in a finding has no suffix.
    EXPECT_EQ(z[26], "Steuernummer_Pflichtfeld_0");
    EXPECT_EQ(z[30], "Steuernummer_Pflichtfeld_1");
    EXPECT_EQ(z[34], "Svz_Jahr_gleich_VZ");
}

// A partial check picks rules by the field they report on, not by the fields they read. That is
// why Kz36, Kz80 and Name_1 run nothing although rules depend on them.
TEST(Regelwerk, TeilpruefungLaeuftDieRegelnDesFehlerfelds) {
    struct Fall {
        const char* feld;
        int32_t regelart;
        std::vector<std::string> regeln;
    };
    // The lists follow the run order within a field: for Zeitraum the mandatory rule precedes both
    // hints, unlike in the full run, where the hints come first.
    const Fall faelle[] = {
        {"Jahr_2", ValidierungsModus::ALLE, {"Pemox_Jahr_Pflichtfeld", "Pemox_Jahr_gleich_VZ"}},
        {"Zeitraum",
         ValidierungsModus::ALLE,
         {"Pemox_Zeitraum_Pflichtfeld", "Pemox_Zeitraum_Zukunft", "Pemox_Zeitraum_nicht_beendet"}},
        {"Zeitraum", ValidierungsModus::FEHLER, {"Pemox_Zeitraum_Pflichtfeld"}},
        {"Zeitraum", ValidierungsModus::HINWEIS, {"Pemox_Zeitraum_Zukunft", "Pemox_Zeitraum_nicht_beendet"}},
        {"Jahr_2", ValidierungsModus::HINWEIS, {}},
        {"Kz09_2", ValidierungsModus::ALLE, {"Pemox_Laenge_Kz09", "Pemox_Kz09_Pflichtfeld"}},
        {"Steuernummer_0", ValidierungsModus::ALLE, {"Pemox_Df_oder_Svz", "Steuernummer_Pflichtfeld_0"}},
        {"Steuernummer_1", ValidierungsModus::FEHLER, {"Steuernummer_Pflichtfeld_1"}},
        {"Kz38", ValidierungsModus::FEHLER, {"Svz_Kz38_Pflichtfeld"}},
        {"Kz10_1", ValidierungsModus::ALLE, {}},  // number 53: read by rules, but no rule reports on it
        {"Kz76", ValidierungsModus::ALLE, {"Pemox_Kz76_80_Gemeinsam"}},
        {"Kz36", ValidierungsModus::ALLE, {}},
        {"Kz80", ValidierungsModus::ALLE, {}},
        {"Name_1", ValidierungsModus::ALLE, {}},
    };
    for (const Fall& f : faelle) {
        // Block A serves for fields of the other areas too, because the log shows which rules ran
        // whether or not they found anything.
        EXPECT_EQ(pruefeTeil(blockA(), {identifier(f.feld)}, f.regelart).regeln, f.regeln) << f.feld;
    }
    // Several fields run in the order of the relevant fields' map, each once.
    EXPECT_EQ(pruefeTeil(blockA(), {identifier("Kz76"), identifier("Jahr_2"), identifier("Kz76")}).regeln,
              (std::vector<std::string>{"Pemox_Jahr_Pflichtfeld", "Pemox_Jahr_gleich_VZ", "Pemox_Kz76_80_Gemeinsam"}));
}

TEST(Regelwerk, TeilpruefungFindetWasDieRegelMeldet) {
    const Teilpruefung t =
        pruefeTeil(mit(blockA(), "Jahr_2", "2015"), {identifier("Jahr_2")}, ValidierungsModus::FEHLER);
    // The exact count also shows that the mandatory rule for the same field ran without a finding;
    // ASSERT guards the access to element 0 below.
    ASSERT_EQ(t.befunde.size(), 1u);
    EXPECT_EQ(t.befunde[0].fehlerId, "110085047");
    EXPECT_EQ(t.befunde[0].feld, "Jahr_2");
}

TEST(Regelwerk, FeldOhneIndizesProtokolliertDieAnzahlNull) {
    // A relevant identifier without indices reaches the checker; its count in the log is 0.
    const RtExternalIdentifier ohneIndizes(metaValidierung().getPfadName("Jahr_2"), {}, -2);
    EXPECT_EQ(pruefeTeil(blockA(), {ohneIndizes}, ValidierungsModus::FEHLER).regeln,
              (std::vector<std::string>{"Pemox_Jahr_Pflichtfeld(0)", "Pemox_Jahr_gleich_VZ(0)"}));
}

// Runs the checkers directly with raw field numbers inside a partial run.
class NummernRegelwerk : public IValidatorIntern {
public:
    // Takes the numbers by value and moves them in, so the object owns its list.
    explicit NummernRegelwerk(std::vector<int32_t> nummern)
        : regelwerk_(metaValidierung()), nummern_(std::move(nummern)) {}
    // This and checkAll stay empty because the tests start a partial run, whose work is done in
    // check.
    void prepare(MainValidatorController&) override {}
    void checkAll(MainValidatorController&, const ValidierungsModus&) override {}
    // Ignores the relevant patterns it is given and uses the stored numbers, which is how a number
    // that belongs to no field can reach the checkers.
    void check(MainValidatorController& kontext, const ValidierungsModus&, const RelevanteMuster&) override {
        TVCheckFehler_quba_pemox_2016 fehler;
        TVCheckHinweis_quba_pemox_2016 hinweis;
        TVCheckAlle_quba_pemox_2016 alle;
        TVCheckPreliminary_quba_pemox_2016 vorab;
        // Every checker gets the rule set before its first checkField; they share the one object
        // owned by this class.
        fehler.setRegelwerk(&regelwerk_);
        hinweis.setRegelwerk(&regelwerk_);
        alle.setRegelwerk(&regelwerk_);
        vorab.setRegelwerk(&regelwerk_);
        // The order is visible in the log. For number 50 the preliminary checker logs nothing, the
        // error checker one rule, the hint checker two and the combined checker all three.
        for (ITeilValidierungChecker* c :
             std::initializer_list<ITeilValidierungChecker*>{&vorab, &fehler, &hinweis, &alle}) {
            // Each checker works through all the numbers before the next one starts, with the same
            // four indices each time.
            for (int32_t n : nummern_) c->checkField(kontext, n, {1, 1, 1, 1});
        }
    }

private:
    R_quba_pemox_2016 regelwerk_;
    std::vector<int32_t> nummern_;
};

// Like pruefeTeil, but it goes through CheckCommand instead of the validator front, so that the
// rule set above can be put in.
Teilpruefung pruefeNummern(const Werte& werte, std::vector<int32_t> nummern) {
    NummernRegelwerk regelwerk(std::move(nummern));
    DatenImpl daten;
    fuelle(daten, werte);
    ErgebnisFacade ergebnis;
    testhilfe::ProtokollLogger logger;
    logger.traceAn = true;
    CheckCommand lauf(regelwerk, modus(ValidierungsModus::ALLE), metaValidierung(), logger);
    // The relevant fields can stay empty since NummernRegelwerk supplies the numbers itself.
    lauf.check(daten, {}, {}, ergebnis);
    return {befunde(ergebnis), zeiten(logger)};
}

TEST(Regelwerk, NummernOhneRegelLaufenNichts) {
    // A block on which every rule of the sender and the advance return would report.
    const Werte kaputt = {{"Kz36", "190.00"}, {"Name_1", "Berater"}};
    // One number per run, so that a failure names the number that caused it.
    for (int32_t n : {53, 112, 500, -1, 5, 101}) {
        const Teilpruefung t = pruefeNummern(kaputt, {n});
        EXPECT_TRUE(t.regeln.empty()) << n;
        EXPECT_TRUE(t.befunde.empty()) << n;
    }
    // Number 50 in each checker: the error checker, the hint checker, then both.
    EXPECT_EQ(pruefeNummern(kaputt, {50}).regeln,
              (std::vector<std::string>{"Pemox_Zeitraum_Pflichtfeld", "Pemox_Zeitraum_Zukunft",
                                        "Pemox_Zeitraum_nicht_beendet", "Pemox_Zeitraum_Pflichtfeld",
                                        "Pemox_Zeitraum_Zukunft", "Pemox_Zeitraum_nicht_beendet"}));
}

// Data whose paths cannot be told: a message's field reference fails while it is expanded.
class DatenOhnePfad : public DatenImpl {
public:
    // Filling the data still works; the exception appears when a message asks for a path.
    std::string getPfad(const IIdentifier&) const override { throw std::runtime_error("kein Pfad"); }
};

TEST(Regelwerk, AuswertungsfehlerWirdZumBefundDerRegel) {
    DatenOhnePfad daten;
    // Name_0 is emptied because the message of its rule contains a field reference, which forces
    // the call of getPfad.
    fuelle(daten, mit(blockA(), "Name_0", ""));
    ErgebnisFacade ergebnis;
    ValidierungsModus m = modus(ValidierungsModus::ALLE);
    testhilfe::ProtokollLogger logger;
    // The exception must not leave this call; the test would fail here if it did.
    validator().checkAll(daten, {}, ergebnis, m, logger);
    // The finding keeps the rule, kind, id and field of the rule that failed. Only the message is
    // replaced, by a fixed sentence with the text of the exception at its end. The other rules run
    // on and report nothing.
    EXPECT_EQ(befunde(ergebnis),
              (std::vector<Befund>{{"/Anmeldungssteuern/DatenLieferant/Name_Pflichtfeld", ErgebnisEintrag::FEHLER,
                                    "110085075", "Name_0",
                                    "Es trat ein Fehler beim Auswerten der Datenpr\374fung auf: kein Pfad"}}));
}

}  // namespace
}  // namespace quba_pemox_2016::test
