/*
 * Runs the common fixation and its single export steps against stubs and compares the resulting
 * variables and log lines. Most tests build a Druck, which ties control data, print data, service
 * and stores together, change the inputs that matter and then either run the whole fixation or
 * call one step directly. Results are read back by name, with a marker text standing for a
 * variable that was never set. Variable names are mostly spelled out, so a renamed key shows up as
 * a failure.
 */
#include "qubaqim2_print/BaseFixation2.h"

#include <gtest/gtest.h>


#include "qubaapi/print2/PrintException.h"
#include "qubaapi/print2/PrintNames.h"
#include "test_support/DruckAttrappen.h"

namespace quba::print2::businesslogic {
namespace {

// A print with control data, a data set service and the three stores.
struct Druck {
    test::LogAttrappe log;
    test::SteuerdatenAttrappe control;
    test::DefdatenAttrappe defdaten;
    test::DruckdatenAttrappe daten;
    // Takes the address of daten, so daten has to be declared before it: members are built in the
    // order of declaration.
    std::shared_ptr<test::DienstAttrappe> dienst = std::make_shared<test::DienstAttrappe>(&daten);
    test::ZustandAttrappe zustand;
    BaseIntrusivePtr<SimplyTypedMap> parameter{new SimplyTypedMap};
    BaseIntrusivePtr<SimplyTypedMap> exporte{new SimplyTypedMap};
    BaseIntrusivePtr<BaseFixation2> fix{new BaseFixation2};

    Druck() {
        // The stubs point into this object, so a Druck must stay where it was built; a copy would
        // still refer to the control data of the first.
        daten.control = &control;
        daten.defdaten = &defdaten;
        zustand.dienst = dienst;
    }
    // Gives "<unset>" when the name is absent, which keeps a missing variable apart from one
    // exported as empty.
    std::string exp(const std::string& name) const {
        std::string w = "<unset>";
        exporte->getStringVariable(name, w);
        return w;
    }
    std::string global(const std::string& name) const {
        std::string w = "<unset>";
        zustand.globals->getStringVariable(name, w);
        return w;
    }
    // Passes an empty argument list, since fixate ignores that parameter.
    void fixiere() { fix->fixate(&zustand, {}, parameter.get(), exporte.get()); }
};

// Runs the full fixation for each marker and mode. A new Druck per row is needed, because an
// operating mode word left in the globals would be kept by the next run.
TEST(BaseFixation2, TestmerkerUndBetriebsmodus) {
    // The marker with nine zeros is no test case, while the one of nine zeros and a 1 is: the
    // texts are compared, not evaluated as numbers.
    for (const auto& [merker, test] : std::vector<std::pair<std::string, std::string>>{
             {"", "nein"}, {"0", "nein"}, {"000000000", "nein"}, {"1", "ja"}, {"0000000001", "ja"}}) {
        Druck d;
        d.control.testmerker = merker;
        d.fixiere();
        EXPECT_EQ(d.exp("export.steuerfall.istTestfall"), test) << merker;
        // The marker is exported as it came, also when it is empty or does not mean a test case.
        EXPECT_EQ(d.exp("datensatz.testmerker"), merker);
    }
    // A null entry sets no mode and ends as client; abc is a mode that cannot be read and ends as
    // unbekannt. The two must not be confused.
    for (const auto& [modus, wort] : std::vector<std::pair<const char*, std::string>>{
             {"1", "server"}, {"2", "client"}, {"abc", "unbekannt"}, {nullptr, "client"}}) {
        Druck d;
        if (modus) d.zustand.globals->setStringVariable("quba.betriebsmodus", modus);
        d.fixiere();
        EXPECT_EQ(d.global("export.qubaprint.betriebsmodus"), wort);
        if (!modus) {
            EXPECT_TRUE(d.log.enthaelt(
                3, "Betriebsmodus per Variable quba.betriebsmodus NICHT angegeben - Annahme: Client - Betrieb"));
        }
        if (wort == "unbekannt") {
            EXPECT_TRUE(d.log.enthaelt(4, "Unbekannter Betriebsmodus von qubaprint: 0"));
        }
    }
    // A second fixation of the same print keeps what the first one set.
    Druck d;
    // The control data says signed while the stored entry says nein, so an overwrite would be
    // visible in the result.
    d.control.signiert = true;
    d.zustand.globals->setStringVariable("export.qubaprint.betriebsmodus", "server");
    d.zustand.globals->setStringVariable("export.steuerfall.istSigniert", "nein");
    d.fixiere();
    EXPECT_EQ(d.global("export.qubaprint.betriebsmodus"), "server");
    EXPECT_EQ(d.global("export.steuerfall.istSigniert"), "nein");
}

// Checks the composed version text and the print mode table, first through the full fixation and
// then by single calls.
TEST(BaseFixation2, ProgrammversionUndDruckmodus) {
    Druck d;
    // The last of the four parts is dropped: "5, 2, 1, 0" becomes 5.2.1 and "29, 3, 2, 0" becomes
    // 29.3.2, while the plugin name loses its leading check.
    d.zustand.globals->setStringVariable("quba.print.qubaPrintVersion", "5, 2, 1, 0");
    d.zustand.globals->setStringVariable("quba.print.PluginName", "checkX");
    d.zustand.globals->setStringVariable("quba.print.PluginVersion", "29, 3, 2, 0");
    d.fixiere();
    EXPECT_EQ(d.exp("export.meta.programmversion"), "gedruckt mit QUBA-Print 5.2.1/X 29.3.2");
    EXPECT_EQ(d.exp("export.meta.copyright"), "");
    EXPECT_EQ(d.exp("export.ist_erste_seite_druck"), "0");
    Druck leer;
    leer.fixiere();
    // With no variables set, the fixed words, the slash and the blank remain, because the text is
    // built from empty parts instead of being left out.
    EXPECT_EQ(leer.exp("export.meta.programmversion"), "gedruckt mit QUBA-Print / ");
    EXPECT_EQ(leer.fix->formatVersion("7"), "7");
    struct Fall {
        int modus;
        std::string name, hinweis;
    };
    // The last row lies outside the table of four modes and must get the texts for an invalid mode
    // without reading past the end.
    for (const Fall& f : std::vector<Fall>{{0, "UNKNOWN", "Unbekannter Druckmodus"},
                                           {1, "PREVIEW", "*** Entwurf ***"},
                                           {2, "LIVE", " "},
                                           {3, "DEBUG", "*** Debugversion ***"},
                                           {7, "UNGUELTIG", "Ungueltiger Druckmodus"}}) {
        Druck m;
        m.fix->exportDruckmodus(f.modus, m.exporte.get());
        EXPECT_EQ(m.exp("export.druckmodus"), f.name);
        EXPECT_EQ(m.exp("export.druckmodus.hinweis"), f.hinweis);
    }
}

TEST(BaseFixation2, AusnahmenOhneDienstOderDaten) {
    Druck d;
    // The print data is still in place; the missing service alone must stop the fixation.
    d.zustand.dienst = nullptr;
    EXPECT_THROW(d.fixiere(), PrintException);
    Druck ohneDaten;
    ohneDaten.dienst->daten = nullptr;
    try {
        ohneDaten.fixiere();
        // Reached only if nothing was thrown. It records the failure and leaves the test function.
        FAIL();
    } catch (const PrintException& e) {
        // The exception names the unit by a fixed text. Its line changes with each edit of that
        // source, so it is only required to be positive.
        EXPECT_EQ(e.getFile(), "comp/qubaqim2/print/fixations/BaseFixation2");
        EXPECT_GT(e.getLine(), 0);
    }
}

// Covers the stamp, which is split into date and time, and the id list, whose fields are exported
// under the prefix followed by the id.
TEST(BaseFixation2, UebermittlungszeitpunktUndFeldvariablen) {
    Druck d;
    d.control.stempel = "20160310143005";
    d.parameter->setStringVariable("feldvariablen.feldids", "a,b");
    d.parameter->setStringVariable("prefix.feldvariablen", "export.feld.");
    d.dienst->setze("a", "1");
    d.dienst->setze("b", "2");
    d.fixiere();
    EXPECT_EQ(d.exp("export.meta.datenuebermittlung.datum"), "10.03.2016");
    EXPECT_EQ(d.exp("export.meta.datenuebermittlung.zeit"), "14:30:05");
    EXPECT_EQ(d.exp("export.feld.a"), "1");
    EXPECT_EQ(d.exp("export.feld.b"), "2");
    // A stamp that cannot be read sets no date, rather than the present moment.
    Druck leer;
    // Three blanks are not an empty text, so the stamp passes the check for empty and it is the
    // parsing that has to turn it down.
    leer.control.stempel = "   ";
    leer.fixiere();
    EXPECT_EQ(leer.exp("export.meta.datenuebermittlung.datum"), "<unset>");
    EXPECT_EQ(leer.exp("export.meta.datenuebermittlung.zeit"), "<unset>");
}

TEST(BaseFixation2, DebugVariablenBisZurLuecke) {
    Druck d;
    // Only mode 3 exports debug variables; without this line none of the three would appear.
    d.zustand.globals->setIntVariable(QUBAPRINT2_CONTEXT_PRINT_MODE, 3);
    // Number 3 is left out on purpose. The loop in exportDebugVariablen ends there, so v4 stays
    // unset although its field exists.
    for (int i : {1, 2, 4}) {
        BaseIntrusivePtr<DataItemDataField> f(new DataItemDataField);
        f->item = BaseIntrusivePtr<AbstractDataItem>(new AbstractDataItem);
        f->item->wert = "w" + std::to_string(i);
        // The property has the same name as the id prefix, and its value is the name under which
        // the field's text is exported.
        f->item->eigenschaften = {{"QubaPrintDebugVariable", "v" + std::to_string(i)}};
        d.dienst->felder["QubaPrintDebugVariable." + std::to_string(i)] = f;
    }
    d.fixiere();
    EXPECT_EQ(d.exp("v1"), "w1");
    EXPECT_EQ(d.exp("v2"), "w2");
    EXPECT_EQ(d.exp("v4"), "<unset>");
}

// Calls exportZeitraum directly with the year 2016 and period codes. An empty code and 19 give the
// calendar year, 03 gives the month and 44 the fourth quarter.
TEST(BaseFixation2, Zeitraum) {
    Druck d;
    for (const auto& [zeitraum, text] :
         std::vector<std::pair<std::string, std::string>>{{"", "Kalenderjahr 2016"},
                                                          {"03", "M\344rz 2016"},
                                                          {"19", "Kalenderjahr 2016"},
                                                          {"44", "4. Kalendervierteljahr 2016"},
                                                          {"13", " 2016"},
                                                          {"Januar", " 2016"},
                                                          {"99999999999", " 2016"}}) {
        d.fix->exportZeitraum(d.exporte.get(), "z", "2016", zeitraum);
        // All rows write to the same name, so each call has to replace the text of the row before.
        EXPECT_EQ(d.exp("z"), text) << zeitraum;
    }
    EXPECT_TRUE(d.log.enthaelt(4, "Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: 13 - wird ignoriert"));
    EXPECT_TRUE(d.log.enthaelt(4, "Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: Januar - wird ignoriert"));
    EXPECT_TRUE(
        d.log.enthaelt(4, "Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: 99999999999 - wird ignoriert"));
}

// Builds the id list of one sender by putting the base before each name. The list carries no
// labels besides the ids, so keep the order of the names when changing it.
std::vector<std::string> ids(const std::string& basis) {
    std::vector<std::string> v;
    for (const char* n : {"Bezeichnung", "Vorname", "Name", "Str", "Hausnummer", "HNrZusatz", "PLZ", "Ort", "Land",
                          "AuslandsPLZ", "Postfach", "PostfachPLZ", "PostfachOrt", "GKPLZ", "Telefon", "Email"}) {
        v.push_back(basis + n);
    }
    return v;
}

// Covers three senders: one with both street and post box, one with a post box only, and one
// exported by the simple form.
TEST(BaseFixation2, Absender) {
    Druck d;
    d.dienst->setze("/u/Vorname", "Eva");
    d.dienst->setze("/u/Name", "Muster");
    d.dienst->setze("/u/Str", "Weg");
    // The leading zeros must disappear: 007 is expected as 7 behind the street.
    d.dienst->setze("/u/Hausnummer", "007");
    d.dienst->setze("/u/PLZ", "12345");
    d.dienst->setze("/u/Ort", "Stadt");
    // Set in addition to the street to show that the street address is preferred; the post box
    // does not appear in the expected texts.
    d.dienst->setze("/u/Postfach", "12 34");
    d.parameter->setStringVariable("absender.prefix.telefonnr", "Tel. ");
    d.dienst->setze("/u/Telefon", "0123");
    EXPECT_TRUE(d.fix->exportAbsender(&d.zustand, d.parameter.get(), d.exporte.get(), 2, "U:", ids("/u/")));
    EXPECT_EQ(d.exp("export.absender.2.name"), "Eva Muster");
    EXPECT_EQ(d.exp("export.absender.2.strasseMitHausNr"), "Weg 7");
    EXPECT_EQ(d.exp("export.absender.2.plzort"), "12345 Stadt");
    EXPECT_EQ(d.exp("export.absender.2.telefonnr"), "Tel. 0123");
    // No field under this base has a value, so the call must report that there is no sender.
    EXPECT_FALSE(d.fix->exportAbsender(&d.zustand, d.parameter.get(), d.exporte.get(), 3, "B:", ids("/b/")));

    Druck pf;
    pf.dienst->setze("/u/Name", "Firma");
    pf.dienst->setze("/u/Postfach", "12 34");
    pf.dienst->setze("/u/PostfachOrt", "Ort");
    EXPECT_TRUE(pf.fix->exportAbsender(&pf.zustand, pf.parameter.get(), pf.exporte.get(), 2, "", ids("/u/")));
    EXPECT_EQ(pf.exp("export.absender.2.strasseMitHausNr"), "Postfach 12 34");
    // The post box has a town but no postcode, and the separating blank stays in front of the
    // town.
    EXPECT_EQ(pf.exp("export.absender.2.plzort"), " Ort");

    Druck e;
    // Only the postcode has a value. The name is then exported as an empty text and the blank
    // after the postcode remains, while the telephone number is not exported at all.
    e.dienst->setze("/l/PLZ", "12345");
    e.fix->exportAbsenderEinfach(&e.zustand, e.parameter.get(), e.exporte.get(), 1,
                                 "L:", {"/l/Name", "/l/Strasse", "/l/PLZ", "/l/Ort", "/l/Telefon", "/l/Email"});
    EXPECT_EQ(e.exp("export.absender.1.ueberschrift"), "L:");
    EXPECT_EQ(e.exp("export.absender.1.name"), "");
    EXPECT_EQ(e.exp("export.absender.1.plzort"), "12345 ");
    EXPECT_EQ(e.exp("export.absender.1.telefonnr"), "<unset>");
}

// Covers three separate exports that share one Druck: tax number, output file name and tax office
// name.
TEST(BaseFixation2, SteuernummerFinanzamtDateiname) {
    Druck d;
    d.parameter->setStringVariable("prefix.steuernummer", "Steuernummer ");
    EXPECT_TRUE(d.fix->exportSteuernummer(&d.defdaten, "9198011310010", d.parameter.get(), d.exporte.get(), "s"));
    // The prefix comes from the parameters, and the 13 digits are split into groups of 4, 4, 4 and
    // 1.
    EXPECT_EQ(d.exp("s"), "Steuernummer 9198/0113/1001/0");
    // Without defaults data nothing is converted.
    EXPECT_FALSE(d.fix->exportSteuernummer(nullptr, "9198011310010", d.parameter.get(), d.exporte.get(), "t"));
    EXPECT_TRUE(d.log.enthaelt(4, "Kann Steuernummer nicht in das laenderspezifische Format konvertieren"));
    // A failed conversion must leave the target unset, not empty or holding the unconverted
    // digits.
    EXPECT_EQ(d.exp("t"), "<unset>");
    // Set before the file name is built, since the preview flag is what puts _Preview before the
    // ending.
    d.control.vorschau = true;
    d.fix->exportAusgabedateiname(&d.control, "2016", "T", d.exporte.get());
    EXPECT_EQ(d.exp("qubaprint.output.filename"), "2016PemoxT_Preview.pdf");
    // The print data stub is not in the form this step expects, so what is checked is the log line
    // and not a name.
    d.fix->exportFinanzamtname(&d.daten, d.exporte.get());
    EXPECT_TRUE(d.log.enthaelt(4, "Steuerfalldaten liegen nicht im erwarteten Format vor"));
}

TEST(BaseFixation2, DokumentTypUndSteuernamen) {
    Druck d;
    // Of the five parameter names passed below only p2 has a value, so the expected sentences can
    // come from nowhere else.
    d.parameter->setStringVariable("p2", "Satz eins. Satz zwei.");
    // Here the type is placed in the exports, not in the globals where the conditions look for it.
    d.exporte->setStringVariable("export.dokument.typ", "FZD");
    d.fix->exportDokumentTyp(true, false, "p1", "p2", "p3", "p4", "p5", d.parameter.get(), d.exporte.get());
    // The text is divided after the first full stop: each sentence gets a numbered entry without
    // the blank between them, and the entry without a number becomes a dash.
    EXPECT_EQ(d.exp("export.block103031.beschreibung.1"), "Satz eins.");
    EXPECT_EQ(d.exp("export.block103031.beschreibung.2"), "Satz zwei.");
    EXPECT_EQ(d.exp("export.block103031.beschreibung"), "-");
    for (const auto& [k, v] : std::vector<std::pair<std::string, std::string>>{{"feldid.stpfl1.nachname", "/n1"},
                                                                               {"feldid.stpfl1.vorname", "/v1"},
                                                                               {"feldid.stpfl2.nachname", "/n2"},
                                                                               {"feldid.stpfl2.vorname", "/v2"}}) {
        d.parameter->setStringVariable(k, v);
        // Each field's value is its id without the slash, so /n1 holds n1 and the expected text
        // shows which field went where: surname first, then first name, with the two persons
        // joined by "und".
        d.dienst->setze(v, v.substr(1));
    }
    d.fix->exportSteuernamen(d.dienst, d.parameter.get(), d.exporte.get());
    EXPECT_EQ(d.exp("export.steuernamen"), "n1 v1 und n2 v2");
}

// Checks that the month names sit under exactly the numbers 1 to 12 and that the case subtype is
// passed through unchanged.
TEST(BaseFixation2, MonatsnamenUndUnterfallart) {
    BaseIntrusivePtr<BaseFixation2> fix{new BaseFixation2};
    const std::map<int, std::string> erwartet = {{1, "Januar"},    {2, "Februar"},  {3, "M\344rz"},   {4, "April"},
                                                 {5, "Mai"},       {6, "Juni"},     {7, "Juli"},      {8, "August"},
                                                 {9, "September"}, {10, "Oktober"}, {11, "November"}, {12, "Dezember"}};
    EXPECT_EQ(fix->getMonatsnamen(), erwartet);
    // Four bytes prove that the umlaut is a single byte; in UTF-8 the name would have five.
    EXPECT_EQ(fix->getMonatsnamen().at(3).size(), 4u);
    EXPECT_EQ(fix->getMonatsnamen().count(0), 0u);
    EXPECT_EQ(fix->getMonatsnamen().count(13), 0u);

    BaseIntrusivePtr<SimplyTypedMap> exporte{new SimplyTypedMap};
    // The empty entry stands between two others to show that an empty text is exported too and
    // replaces the 57 before it.
    for (const char* art : {"57", "", "41"}) {
        fix->exportUnterfallart(art, exporte.get());
        std::string wert = "<unset>";
        EXPECT_TRUE(exporte->getStringVariable("export.meta.unterfallart", wert));
        EXPECT_EQ(wert, art);
    }
    // All three calls wrote to the same name, so one entry is left and no other was added.
    EXPECT_EQ(exporte->getEntries().size(), 1u);
    // There is nothing to compare afterwards: the call only has to return when no export store is
    // given.
    fix->exportUnterfallart("57", nullptr);
}

}  // namespace
}  // namespace quba::print2::businesslogic
