/*
 * Checks the print condition and the field questions of its base class against stubbed state,
 * service and log. Each test runs a table of cases, builds fresh state for a case where state is
 * needed, and compares the answer and often the exact log lines as well. Level 1 lines give the
 * reason for an answer, level 4 lines report a failed lookup or missing information. Cases that
 * lack the service, the variables or the state follow after the tables, because they need a setup
 * of their own.
 */
#include "qubaqim2_print/Bedingung_nichtFuerFABestimmt.h"

#include <gtest/gtest.h>

#include "qubaapi/print2/PrintNames.h"
#include "test_support/DruckAttrappen.h"

namespace quba::print2 {
namespace {

// Rows differ in few inputs so that each step of evaluate shows. Client with mode 2 turns on the
// signature alone: nein gives false, ja gives true. Server and FZD give false although mode 1
// would otherwise give true.
TEST(Bedingung_nichtFuerFABestimmt, Faelle) {
    struct Fall {
        const char* betriebsmodus;
        const char* typ;
        int druckmodus;  // -1: not set
        const char* signiert;
        bool antwort;
    };
    // The row with mode -1 leaves the print mode unset, so the signature ja decides and gives
    // true. The last row has mode 2 and no signature entry, which gives false.
    const std::vector<Fall> faelle = {
        {"client", nullptr, 1, nullptr, true}, {"client", nullptr, 1, "nein", true},
        {"client", nullptr, 2, "nein", false}, {"client", nullptr, 2, "ja", true},
        {"server", nullptr, 1, "ja", false},   {nullptr, nullptr, 3, nullptr, true},
        {"client", "FZD", 1, "ja", false},     {"client", "KEeU", 1, nullptr, true},
        {"client", nullptr, -1, "ja", true},   {"client", nullptr, 2, nullptr, false},
    };
    test::DruckdatenAttrappe daten;
    for (const Fall& f : faelle) {
        test::LogAttrappe log;
        test::ZustandAttrappe zustand;
        // The service has to be there in every row, since evaluate returns false without it and
        // the rows expecting true would fail.
        zustand.dienst = std::make_shared<test::DienstAttrappe>(&daten);
        auto& g = *zustand.globals;
        // The keys are spelled out here while evaluate reads them through constants, so a changed
        // key text makes the test fail.
        if (f.betriebsmodus) g.setStringVariable("export.qubaprint.betriebsmodus", f.betriebsmodus);
        if (f.typ) g.setStringVariable("export.dokument.typ", f.typ);
        if (f.druckmodus >= 0) g.setIntVariable(QUBAPRINT2_CONTEXT_PRINT_MODE, f.druckmodus);
        if (f.signiert) g.setStringVariable("export.steuerfall.istSigniert", f.signiert);
        BaseIntrusivePtr<Bedingung_nichtFuerFABestimmt> b(new Bedingung_nichtFuerFABestimmt);
        EXPECT_EQ(b->evaluate(&zustand, nullptr), f.antwort) << (f.betriebsmodus ? f.betriebsmodus : "-") << " "
                                                             << f.druckmodus << " " << (f.signiert ? f.signiert : "-");
        // One line exactly: the missing operating mode is reported, then print mode 3 returns true
        // before the signature, also missing, could add a second.
        if (!f.betriebsmodus) {
            EXPECT_EQ(log.anzahl(4), 1u);
        }
    }
    test::LogAttrappe log;
    // Its variables are present but the service is not, so the false comes from the service lookup
    // and the message must name that service.
    test::ZustandAttrappe ohneDienst;
    BaseIntrusivePtr<Bedingung_nichtFuerFABestimmt> b(new Bedingung_nichtFuerFABestimmt);
    EXPECT_FALSE(b->evaluate(&ohneDienst, nullptr));
    EXPECT_TRUE(log.enthaelt(4,
                             "Kann Service DataSetServiceQUBADataImpl zum Zugriff auf QUBAData nicht auffinden - "
                             "Bedingung wird ignoriert"));
}

using Zeilen = std::vector<std::string>;

// The base's questions, on a condition that answers nothing itself.
class Fragen : public Basic_Bedingung {
public:
    bool evaluate(FormatState*, void*) override { return false; }
};

BaseIntrusivePtr<DataItemDataField> feld(bool usb = false) {
    BaseIntrusivePtr<DataItemDataField> f(new DataItemDataField);
    f->mitUntersachbereich = usb;
    return f;
}

// Both questions are asked of the same field. The log lines are compared as a whole list, so an
// extra line fails as much as a missing one.
TEST(Basic_Bedingung, KennzahlUndMzi) {
    struct Fall {
        const char* name;
        bool mitFeld;
        bool kennzahl;
        int mzi;  // -1: none
        bool hatKennzahl;
        Zeilen kennzahlZeilen;
        bool mziEins;
        Zeilen mziZeilen;
    };
    // An Mzi of 0 is present but not 1, so it gives false in silence; a field without Mzi gives
    // false with a reason. The two must stay distinct in the log.
    const Fall faelle[] = {
        {"kz, mzi 1", true, true, 1, true, {"eine kennzahl vorhanden "}, true, {"Mzi ist 1"}},
        {"kein kz, mzi 2", true, false, 2, false, {}, false, {}},
        {"mzi 0", true, false, 0, false, {}, false, {}},
        {"ohne mzi", true, true, -1, true, {"eine kennzahl vorhanden "}, false, {"kein Mzi"}},
        {"kein feld", false, false, -1, false, {"keine Daten vorhanden"}, false, {"keine Daten vorhanden"}},
    };
    Fragen b;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Stays null in the row without a field, which is how the answer for missing data is
        // reached.
        BaseIntrusivePtr<DataField> daten;
        if (f.mitFeld) {
            daten = new DataField;
            daten->mitKennzahl = f.kennzahl;
            daten->kennzahl = f.kennzahl ? "81" : "";
            // The -1 of the table means no Mzi at all, while 0 counts as one that is set.
            daten->mitMzi = f.mzi >= 0;
            daten->mzi = f.mzi;
        }
        {
            // A log of its own for each question keeps the lines of the first out of the
            // comparison for the second.
            test::LogAttrappe log;
            EXPECT_EQ(b.hatKennzahl(daten), f.hatKennzahl);
            EXPECT_EQ(log.zeilen(1), f.kennzahlZeilen);
        }
        {
            test::LogAttrappe log;
            EXPECT_EQ(b.istMziEins(daten), f.mziEins);
            EXPECT_EQ(log.zeilen(1), f.mziZeilen);
        }
    }
}

// Checks that the document type is looked at before the field: FZD and KEeU give false even for a
// field with USB, and without a log line, because the return comes before the logging.
TEST(Basic_Bedingung, HatUSB) {
    struct Fall {
        const char* typ;  // nullptr: not set
        bool usb;
        bool antwort;
        Zeilen zeilen;
    };
    // The comparison is exact: fzd in small letters and KEeU with a trailing blank do not exclude,
    // so the field's own answer counts.
    const Fall faelle[] = {
        {nullptr, true, true, {"hat USB"}},
        {nullptr, false, false, {"hat kein USB"}},
        {"KEeU", true, false, {}},
        {"FZD", true, false, {}},
        {"fzd", true, true, {"hat USB"}},
        {"KEeU ", true, true, {"hat USB"}},
        {"ESt", false, false, {"hat kein USB"}},
    };
    test::DruckdatenAttrappe daten;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ ? f.typ : "-");
        test::LogAttrappe log;
        test::ZustandAttrappe zustand;
        zustand.dienst = std::make_shared<test::DienstAttrappe>(&daten);
        if (f.typ) zustand.globals->setStringVariable("export.dokument.typ", f.typ);
        Fragen b;
        EXPECT_EQ(b.hatUSB(feld(f.usb), &zustand), f.antwort);
        EXPECT_EQ(log.zeilen(1), f.zeilen);
        // No level 4 line may appear, which shows that a false in the table comes from the
        // question and not from a failed lookup.
        EXPECT_EQ(log.anzahl(4), 0u);
    }
    // A document type that is no text does not exclude.
    test::LogAttrappe log;
    test::ZustandAttrappe zustand;
    zustand.dienst = std::make_shared<test::DienstAttrappe>(&daten);
    zustand.globals->setIntVariable("export.dokument.typ", 1);
    Fragen b;
    EXPECT_TRUE(b.hatUSB(feld(true), &zustand));

    // Without a field the service is not even looked up; without service or store: false.
    test::LogAttrappe ohne;
    test::ZustandAttrappe leer;
    EXPECT_FALSE(b.hatUSB(nullptr, &leer));
    EXPECT_EQ(ohne.zeilen(1), Zeilen{"keine Daten vorhanden"});
    EXPECT_EQ(ohne.anzahl(4), 0u);
    // Now the field is there and the service lookup fails, which adds the first level 4 line.
    EXPECT_FALSE(b.hatUSB(feld(true), &leer));
    EXPECT_EQ(ohne.anzahl(4), 1u);
    leer.dienst = std::make_shared<test::DienstAttrappe>(&daten);
    // With the service in place and the variables taken away, the second lookup is the one that
    // fails, and the count goes from 1 to 2.
    leer.globals = nullptr;
    EXPECT_FALSE(b.hatUSB(feld(true), &leer));
    EXPECT_EQ(ohne.anzahl(4), 2u);
    EXPECT_FALSE(b.hatUSB(feld(true), nullptr));
    // Still the single line from the call without a field: failed lookups write no level 1 line.
    EXPECT_EQ(ohne.zeilen(1), Zeilen{"keine Daten vorhanden"});
}

// Checks the comparison of the current Sachbereich with the stored one, including the order of the
// early returns and that the stored value is left as it was.
TEST(Basic_Bedingung, HatSachbereichGewechselt) {
    struct Fall {
        const char* letzter;  // nullptr: not set
        bool mitFeld;
        const char* aktuell;  // nullptr: the field has no Sachbereich
        bool antwort;
        Zeilen zeilen;
    };
    // A stored empty text is a value: compared with an empty current one it gives no change,
    // whereas an unset one gives true. Texts are compared as they stand, so 01 and 01 with a
    // trailing blank differ. A missing field or Sachbereich gives false before the stored value is
    // read.
    const Fall faelle[] = {
        {nullptr, true, "01", true, {"Kein vorangangener Sachbereich"}},
        {"01", true, "01", false, {"Letzter Sachbereich ist=01"}},
        {"01", true, "02", true, {"Letzter Sachbereich ist=01", "Aktueller Sachbereich ist=02"}},
        {"01", true, "01 ", true, {"Letzter Sachbereich ist=01", "Aktueller Sachbereich ist=01 "}},
        {"", true, "", false, {"Letzter Sachbereich ist="}},
        {"01", true, nullptr, false, {"Kein aktueller Sachbereich"}},
        {"01", false, nullptr, false, {"keine Daten vorhanden"}},
    };
    test::DruckdatenAttrappe daten;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.letzter ? f.letzter : "-") + "/" + (f.aktuell ? f.aktuell : "-"));
        test::ZustandAttrappe zustand;
        auto dienst = std::make_shared<test::DienstAttrappe>(&daten);
        zustand.dienst = dienst;
        if (f.letzter) zustand.globals->setStringVariable(CONTEXT_KEY_LETZTER_SB, f.letzter);
        if (f.mitFeld) {
            dienst->aktuell = new DataField;
            dienst->aktuell->mitSachbereich = f.aktuell != nullptr;
            dienst->aktuell->sachbereich = f.aktuell ? f.aktuell : "";
        }
        Fragen b;
        // Asked twice, it answers the same: the question stores nothing.
        for (int mal = 0; mal < 2; ++mal) {
            test::LogAttrappe log;
            EXPECT_EQ(b.hatSachbereichGewechselt(&zustand), f.antwort);
            EXPECT_EQ(log.zeilen(1), f.zeilen);
            EXPECT_EQ(log.anzahl(4), 0u);
        }
        // The starting text survives when the variable is absent, so the check also catches a
        // question that stores a value where none was.
        std::string letzter = "<unset>";
        zustand.globals->getStringVariable(CONTEXT_KEY_LETZTER_SB, letzter);
        EXPECT_EQ(letzter, f.letzter ? f.letzter : "<unset>");
    }
    test::LogAttrappe log;
    test::ZustandAttrappe ohneDienst;
    Fragen b;
    EXPECT_FALSE(b.hatSachbereichGewechselt(&ohneDienst));
    ohneDienst.dienst = std::make_shared<test::DienstAttrappe>(&daten);
    ohneDienst.globals = nullptr;
    EXPECT_FALSE(b.hatSachbereichGewechselt(&ohneDienst));
    // One line for the missing service and one for the missing variables; the first failure
    // returns before the second lookup.
    EXPECT_EQ(log.anzahl(4), 2u);
    EXPECT_TRUE(log.zeilen(1).empty());
}

}  // namespace
}  // namespace quba::print2
