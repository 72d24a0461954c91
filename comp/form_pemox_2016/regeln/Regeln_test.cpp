// The form's 35 rules one by one through the validator front: each row changes one clean block
// and lists every finding of the full run (rule kind 2, today 15 May 2016).
#include "test_support/FormularTestHilfen.h"

#include <gtest/gtest.h>

#include <thread>

namespace quba_pemox_2016::test {
namespace {

// The prefixes end in a slash, so that a rule name can be appended directly to give the full path
// a finding carries.
const std::string WURZEL = "/Anmeldungssteuern/";
const std::string LIEFERANT = "/Anmeldungssteuern/DatenLieferant/";
const std::string STEUERFALL = "/Anmeldungssteuern/Steuerfall/";
const std::string PEMOX = "/Anmeldungssteuern/Steuerfall/Pemoxbogen/";
const std::string DF = "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung/";
const std::string SVZ = "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/";

// A field reference of a message as the rule context expands it over the test data.
std::string ref(const std::string& name) { return "'$" + DatenImpl().getPfad(identifier(name)) + "$'"; }

// The expected text is built with the path that the test data gives for the field, so the tests do
// not repeat the form of the expanded reference.
std::string bitte(const std::string& name) { return "Bitte machen Sie Angaben im Feld " + ref(name) + "."; }

// The order of the arguments matters, because the first field of the pair comes first in the
// message.
std::string gemeinsam(const std::string& a, const std::string& b) {
    return "Die Felder " + ref(a) + " und " + ref(b) + " sind gemeinsam einzugeben.";
}

// The three areas share this sentence but not its details: the list of groups and the ending are
// parameters because the special advance payment says "Mandant" and ends without a full stop,
// while the other two say "Mandanten" and end with one. The comparison is exact, so both must
// match.
std::string laenge(const std::string& bereiche, const std::string& kz09, const std::string& ende) {
    return "Wenn Angaben zu den Bereichen Unternehmer, Berater, " + bereiche + " gemacht wurden, darf das Feld " +
           ref(kz09) + " ausschlie\337lich die 5-stellige HerstellerID beinhalten" + ende;
}

// Findings are compared as a whole, so rule path, kind, id, field and message must all agree.
Befund fehler(const std::string& regel, const std::string& id, const std::string& feld, const std::string& meldung) {
    return {regel, ErgebnisEintrag::FEHLER, id, feld, meldung};
}

// Same layout as fehler with the kind HINWEIS, used for the two period hints.
Befund hinweis(const std::string& regel, const std::string& id, const std::string& feld, const std::string& meldung) {
    return {regel, ErgebnisEintrag::HINWEIS, id, feld, meldung};
}

// A missing field is expressed as an empty text. The call returns new values and leaves the given
// block as it was, so calls can be nested to clear two fields.
Werte ohne(const Werte& werte, const std::string& name) { return mit(werte, name, ""); }

// The same text is expected for no area and for two areas, since the rule demands exactly one.
const std::string DF_ODER_SVZ_TEXT =
    "Es darf nur entweder Pemoxbogen, Dauerfristverl\344ngerung oder Umsatzsteuersondervorauszahlung angegeben sein.";
const std::string JAHR_VZ_TEXT = "Das Jahr muss dem Veranlagungszeitraum entsprechen.";
const std::string KZ09_TEXT = "Die Kennziffer 09 ist ein Pflichtfeld.";

// The finding is attached to Steuernummer_0 whichever areas are filled, even if none is.
Befund dfOderSvz() { return fehler(STEUERFALL + "Pemox_Df_oder_Svz", "110085099", "Steuernummer_0", DF_ODER_SVZ_TEXT); }

// Expected both for a Kz09_2 that is too long and for an empty one while a Berater is named. The
// path lies below Steuerfall, not below Pemoxbogen.
Befund pemoxLaenge() {
    return fehler(STEUERFALL + "Pemox_Laenge_Kz09", "110085046", "Kz09_2", laenge("Mandanten", "Kz09_2", "."));
}

// Has the same id as pemoxLaenge; path and field are what separates the two.
Befund dfLaenge() {
    return fehler(STEUERFALL + "Df_Kz09_Laenge", "110085046", "Kz09_0", laenge("Mandanten", "Kz09_0", "."));
}

Befund svzLaenge() {
    return fehler(STEUERFALL + "Svz_Kz09_Laenge", "110085046", "Kz09_1", laenge("Mandant", "Kz09_1", ""));
}

// The rule name repeats "Kz" once only, so substr(2) drops it from the second field: "Kz35" and
// "Kz36" give "Pemox_Kz35_36_Gemeinsam". The finding names a as its field even when b is the empty
// one. A name b shorter than two characters would make substr throw.
Befund paar(const std::string& a, const std::string& b, const std::string& id) {
    return fehler(PEMOX + "Pemox_" + a + "_" + b.substr(2) + "_Gemeinsam", id, a, gemeinsam(a, b));
}

// One row of the table: the complete input and the complete, ordered list of findings, so a
// finding too many fails the row just like a missing one.
struct Fall {
    const char* name;
    Werte werte;
    std::vector<Befund> erwartet;
};

// Builds the table anew on each call. Every row starts from a block that is expected to be free of
// findings and changes it just enough to trigger its rule, which is why the three unchanged blocks
// come first.
std::vector<Fall> faelle() {
    const Werte a = blockA();
    const Werte d = blockD();
    const Werte s = blockS();
    // Lays the values of D over those of A, so that two areas are filled at once. Fields in both
    // blocks take the value from D.
    Werte aMitD = a;
    for (const auto& wert : d) aMitD = mit(aMitD, wert.first, wert.second);
    // The header values alone leave all three areas empty, the other way to break the rule of
    // exactly one area.
    const Werte nurKopf = kopf();
    // Where Kz09 is cleared while a Berater is named, two findings are due, the length finding
    // first; the row that clears Name_1 as well isolates the mandatory rule. The pair rows clear
    // sometimes the first and sometimes the second field, because either gap must be reported on
    // the first. For the hints, today in May makes "06" a future month and "05" the running one.
    return {
        {"sauber A", a, {}},
        {"sauber D", d, {}},
        {"sauber S", s, {}},
        {"Erstellungsdatum_Pflichtfeld",
         ohne(a, "Erstellungsdatum"),
         {fehler(WURZEL + "Erstellungsdatum_Pflichtfeld", "110085074", "Erstellungsdatum",
                 "Das Erstellungsdatum ist ein Pflichtfeld.")}},
        {"Name_Pflichtfeld",
         ohne(a, "Name_0"),
         {fehler(LIEFERANT + "Name_Pflichtfeld", "110085075", "Name_0", bitte("Name_0"))}},
        {"Strasse_Pflichtfeld",
         ohne(d, "Strasse"),
         {fehler(LIEFERANT + "Strasse_Pflichtfeld", "110085076", "Strasse", bitte("Strasse"))}},
        {"PLZ_Pflichtfeld",
         ohne(s, "PLZ_0"),
         {fehler(LIEFERANT + "PLZ_Pflichtfeld", "110085077", "PLZ_0", bitte("PLZ_0"))}},
        {"Ort_Pflichtfeld",
         ohne(a, "Ort_0"),
         {fehler(LIEFERANT + "Ort_Pflichtfeld", "110085078", "Ort_0", bitte("Ort_0"))}},
        {"Pemox_Df_oder_Svz ohne Bereich", nurKopf, {dfOderSvz()}},
        {"Pemox_Df_oder_Svz mit zwei Bereichen", aMitD, {dfOderSvz()}},
        {"Pemox_Zeitraum_Zukunft",
         mit(a, "Zeitraum", "06"),
         {hinweis(PEMOX + "Pemox_Zeitraum_Zukunft", "11085134", "Zeitraum",
                  "Der angegebene Voranmeldungszeitraum liegt in der Zukunft. Die Steuern d\374rfen jedoch nicht "
                  "f\374r die Zukunft angemeldet werden. Bitte pr\374fen Sie Ihre Eingabe.")}},
        {"Pemox_Zeitraum_nicht_beendet",
         mit(a, "Zeitraum", "05"),
         {hinweis(PEMOX + "Pemox_Zeitraum_nicht_beendet", "11085136", "Zeitraum",
                  "Der angegebene Voranmeldungszeitraum ist noch nicht beendet. Bitte pr\374fen Sie Ihre Eingabe.")}},
        {"Pemox_Laenge_Kz09", mit(a, "Kz09_2", "12345*****"), {pemoxLaenge()}},
        {"Df_Kz09_Laenge", mit(d, "Kz09_0", "12345*****"), {dfLaenge()}},
        {"Svz_Kz09_Laenge", mit(s, "Kz09_1", "12345*****"), {svzLaenge()}},
        {"Pemox_Zeitraum_Pflichtfeld",
         ohne(a, "Zeitraum"),
         {fehler(PEMOX + "Pemox_Zeitraum_Pflichtfeld", "110085037", "Zeitraum",
                 "Bitte machen Sie Angaben zum Anmeldungszeitraum.")}},
        {"Pemox_Jahr_Pflichtfeld",
         ohne(a, "Jahr_2"),
         {fehler(PEMOX + "Pemox_Jahr_Pflichtfeld", "110085048", "Jahr_2", bitte("Jahr_2"))}},
        {"Pemox_Jahr_gleich_VZ",
         mit(a, "Jahr_2", "2015"),
         {fehler(PEMOX + "Pemox_Jahr_gleich_VZ", "110085047", "Jahr_2", JAHR_VZ_TEXT)}},
        {"Pemox_Steuernummer_Pflichtfeld",
         ohne(a, "Steuernummer_2"),
         {fehler(PEMOX + "Pemox_Steuernummer_Pflichtfeld", "110085044", "Steuernummer_2", bitte("Steuernummer_2"))}},
        {"Pemox_Kz09_Pflichtfeld mit Berater",
         ohne(a, "Kz09_2"),
         {pemoxLaenge(), fehler(PEMOX + "Pemox_Kz09_Pflichtfeld", "110085045", "Kz09_2", KZ09_TEXT)}},
        {"Pemox_Kz09_Pflichtfeld",
         ohne(ohne(a, "Kz09_2"), "Name_1"),
         {fehler(PEMOX + "Pemox_Kz09_Pflichtfeld", "110085045", "Kz09_2", KZ09_TEXT)}},
        {"Pemox_Kz35_36_Gemeinsam", ohne(a, "Kz36"), {paar("Kz35", "Kz36", "110085065")}},
        {"Pemox_Kz46_47_Gemeinsam", ohne(a, "Kz46"), {paar("Kz46", "Kz47", "110085066")}},
        {"Pemox_Kz52_53_Gemeinsam", ohne(a, "Kz53"), {paar("Kz52", "Kz53", "110085067")}},
        {"Pemox_Kz73_74_Gemeinsam", ohne(a, "Kz73"), {paar("Kz73", "Kz74", "110085068")}},
        {"Pemox_Kz76_80_Gemeinsam", ohne(a, "Kz76"), {paar("Kz76", "Kz80", "110085069")}},
        {"Pemox_Kz78_79_Gemeinsam", ohne(a, "Kz79"), {paar("Kz78", "Kz79", "110085073")}},
        {"Pemox_Kz83_Gesamtsaldo_Pflichtfeld",
         ohne(a, "Kz83"),
         {fehler(PEMOX + "Pemox_Kz83_Gesamtsaldo_Pflichtfeld", "110085064", "Kz83", bitte("Kz83"))}},
        {"Pemox_Kz84_85_Gemeinsam", ohne(a, "Kz85"), {paar("Kz84", "Kz85", "110085072")}},
        {"Pemox_Kz95_98_Gemeinsam", ohne(a, "Kz95"), {paar("Kz95", "Kz98", "110085070")}},
        {"Pemox_Kz94_96_Gemeinsam", ohne(a, "Kz96"), {paar("Kz94", "Kz96", "110085071")}},
        {"Steuernummer_Pflichtfeld (Dauerfristverlaengerung)",
         ohne(d, "Steuernummer_0"),
         {fehler(DF + "Steuernummer_Pflichtfeld", "110085044", "Steuernummer_0",
                 "Bitte machen Sie Angaben im Feld" + ref("Steuernummer_0") + ".")}},
        {"Df_Kz09_Pflichtfeld mit Berater",
         ohne(d, "Kz09_0"),
         {dfLaenge(), fehler(DF + "Df_Kz09_Pflichtfeld", "110085045", "Kz09_0", KZ09_TEXT)}},
        {"Df_Kz09_Pflichtfeld",
         ohne(ohne(d, "Kz09_0"), "Name_1"),
         {fehler(DF + "Df_Kz09_Pflichtfeld", "110085045", "Kz09_0", KZ09_TEXT)}},
        {"Df_Jahr_Pflichtfeld",
         ohne(d, "Jahr_0"),
         {fehler(DF + "Df_Jahr_Pflichtfeld", "110085048", "Jahr_0", bitte("Jahr_0"))}},
        {"Df_Jahr_gleich_VZ",
         mit(d, "Jahr_0", "2015"),
         {fehler(DF + "Df_Jahr_gleich_VZ", "110085130", "Jahr_0", JAHR_VZ_TEXT)}},
        {"Steuernummer_Pflichtfeld (Umsatzsteuersondervorauszahlung)",
         ohne(s, "Steuernummer_1"),
         {fehler(SVZ + "Steuernummer_Pflichtfeld", "110085044", "Steuernummer_1",
                 "Bitte machen Sie Angaben im Feld" + ref("Steuernummer_1") + ".")}},
        {"Svz_Kz09_Pflichtfeld",
         ohne(ohne(s, "Kz09_1"), "Name_1"),
         {fehler(SVZ + "Svz_Kz09_Pflichtfeld", "110085045", "Kz09_1", KZ09_TEXT)}},
        {"Svz_Kz38_Pflichtfeld",
         ohne(s, "Kz38"),
         {fehler(SVZ + "Svz_Kz38_Pflichtfeld", "110085143", "Kz38",
                 "Bitte machen Sie Angaben im Feld " + ref("Kz38") + " (gegebenenfalls 0,-).")}},
        {"Svz_Jahr_Pflichtfeld",
         ohne(s, "Jahr_1"),
         {fehler(SVZ + "Svz_Jahr_Pflichtfeld", "110085048", "Jahr_1", bitte("Jahr_1"))}},
        {"Svz_Jahr_gleich_VZ",
         mit(s, "Jahr_1", "2015"),
         {fehler(SVZ + "Svz_Jahr_gleich_VZ", "110085131", "Jahr_1", JAHR_VZ_TEXT)}},
    };
}

// Runs each row alone through the full check, so a rule that wrongly reacts to another row's
// change shows up there.
TEST(Regeln, JedeRegelEinzelnDurchDieFront) {
    for (const Fall& fall : faelle()) {
        // EXPECT lets the remaining rows run after a failure, and the row's name tells which one
        // it was.
        EXPECT_EQ(pruefeAlles(fall.werte), fall.erwartet) << fall.name;
    }
}

// The rule set built once is read by every call: threads that share the validator each get the
// findings of the table, in any interleaving.
TEST(Regeln, EinRegelwerkFuerMehrereThreads) {
    // Built before the threads start and only read by them, so it needs no lock.
    const std::vector<Fall> tabelle = faelle();
    // One list per thread, all created before the first thread starts. The outer vector does not
    // grow afterwards, so the references the threads hold stay valid and no two threads write to
    // the same list.
    std::vector<std::vector<std::string>> abweichungen(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < abweichungen.size(); ++t) {
        // t is captured by value because the loop changes it while the thread runs; falsch is a
        // reference to this thread's own list.
        threads.emplace_back([&tabelle, &falsch = abweichungen[t], t] {
            for (int runde = 0; runde < 3; ++runde) {
                for (std::size_t i = 0; i < tabelle.size(); ++i) {
                    // Each thread starts at another row, so that different rules run at the same
                    // time: thread 1 begins at row 7, thread 2 at 14, thread 3 at 21. The
                    // remainder wraps round, so every thread still covers each row once per round.
                    const Fall& fall = tabelle[(i + t * 7) % tabelle.size()];
                    // The thread just notes the name of the row; the assertion is made in the main
                    // thread.
                    if (pruefeAlles(fall.werte) != fall.erwartet) falsch.push_back(fall.name);
                }
            }
        });
    }
    // Joining comes first because the lists may be read only when their writers have ended, and
    // destroying a thread that is still joinable would terminate the program.
    for (std::thread& t : threads) t.join();
    // The message behind the assertion is evaluated on failure only, so front() is not called on
    // an empty list.
    for (const std::vector<std::string>& falsch : abweichungen) EXPECT_TRUE(falsch.empty()) << falsch.front();
}

}  // namespace
}  // namespace quba_pemox_2016::test
