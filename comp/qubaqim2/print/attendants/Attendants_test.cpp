/*
 * Drives the iterator attendants with fake print states and checks the variables and log lines
 * they leave behind. A test sets up a state with its globals, block and optional local scope,
 * calls the begin methods in the order a print run would, and then reads the scopes back. Spacing
 * before a field depends on state shared through the block scope, so those tests call beginBlock
 * first or set the flag by hand. A LogAttrappe is created before the calls whose messages are
 * checked by level and text.
 */
#include <gtest/gtest.h>

#include "qubaapi/print2/PrintNames.h"
#include "qubaqim2_print/BasicIteratorAttendant.h"
#include "qubaqim2_print/PropertyPublisherAttendant.h"
#include "test_support/DruckAttrappen.h"

namespace quba::print2 {
namespace {

// An empty kz also clears mitKennzahl, so beginField leaves out both Kennzahl variables for such a
// field. The format name "String" is what handleField looks up in the formatter registry.
BaseIntrusivePtr<DataField> feld(const std::string& id, const std::string& wert, const std::string& kz = "") {
    BaseIntrusivePtr<DataField> f(new DataField);
    f->identifier = id;
    f->wert = wert;
    f->formatName = "String";
    f->kennzahl = kz;
    f->mitKennzahl = !kz.empty();
    return f;
}

TEST(BasicIteratorAttendant, AbstandNurVorDemErstenFeldEinesBlocks) {
    test::LogAttrappe log;
    test::ZustandAttrappe zustand;
    test::DruckdatenAttrappe daten;
    zustand.dienst = std::make_shared<test::DienstAttrappe>(&daten);
    // The value is set in the globals but beginField asks the field's local scope, so the expected
    // "2" also needs the lookup to climb through the parent scopes.
    zustand.globals->setStringVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", "2");
    BaseIntrusivePtr<BasicIteratorAttendant> a(new BasicIteratorAttendant);
    // No field scope exists yet, so the flag lands in the block scope and outlives the field
    // scopes created in the loop.
    a->beginBlock(&zustand, nullptr);
    std::vector<std::string> platz;
    for (const auto& f : {feld("/a/Kz1", "x", "1"), feld("/a/Kz2", "y"), feld("/a/Kz3", "z")}) {
        // A fresh scope for each field keeps the spacing of one field from showing up in the next.
        // Only the flag in the parent block carries over.
        zustand.lokal = std::make_shared<FormatStateVariables>("feld", 9, zustand.block);
        a->beginField(&zustand, nullptr, f);
        // A failed lookup leaves the argument alone, so "-" stands for a field that got no
        // spacing.
        std::string p = "-";
        zustand.lokal->getStringVariable("haru.platzDavor", p);
        platz.push_back(p);
        std::string sbkey, kz;
        EXPECT_TRUE(zustand.lokal->getStringVariable(PRINT_OUTPUT_VAR_FIELD_SBKEY, sbkey));
        EXPECT_EQ(sbkey, "99");
        EXPECT_EQ(zustand.lokal->getStringVariable(PRINT_OUTPUT_VAR_FIELD_KZ, kz), f->hasKennzahl());
        EXPECT_EQ(zustand.lokal->hasVariable(PRINT_OUTPUT_VAR_FIELD_KZVALUE), f->hasKennzahl());
        EXPECT_TRUE(zustand.lokal->hasVariable(PRINT_OUTPUT_VAR_FIELD_VALUE));
    }
    // The first field finds the flag at 1, takes "2" and resets it to 0. The second and third find
    // 0 and set nothing.
    EXPECT_EQ(platz, (std::vector<std::string>{"2", "-", "-"}));
    // Starting at -1 tells a flag that was reset to 0 from one that is missing.
    int erstes = -1;
    zustand.block->getIntVariable("setzeAbstandVorErstemFeld", erstes);
    EXPECT_EQ(erstes, 0);

    // Without the page description's value the first field of the next block gets "5".
    test::ZustandAttrappe ohne;
    ohne.dienst = zustand.dienst;
    a->beginBlock(&ohne, nullptr);
    ohne.lokal = std::make_shared<FormatStateVariables>("feld", 9, ohne.block);
    a->beginField(&ohne, nullptr, feld("/a/Kz1", "x"));
    std::string p;
    ohne.lokal->getStringVariable("haru.platzDavor", p);
    EXPECT_EQ(p, "5");
}

// A state whose scope 2 is missing while the field has its local scope.
class OhneBlock : public test::ZustandAttrappe {
public:
    // Only getVariables is overridden. getLocalVariables still returns the field's scope, so
    // beginField passes its first check and misses the block only when it wants to reset the flag.
    std::shared_ptr<FormatStateVariables> getVariables(int scope) override { return scope == 1 ? globals : nullptr; }
};

TEST(BasicIteratorAttendant, OhneBlockbereichBleibenDieFeldvariablen) {
    test::LogAttrappe log;
    OhneBlock zustand;
    // beginBlock is not called here, so the flag is raised by hand. Without it beginField would
    // never reach the reset that has to fail.
    zustand.block->setIntVariable("setzeAbstandVorErstemFeld", 1);
    zustand.lokal = std::make_shared<FormatStateVariables>("feld", 9, zustand.block);
    BaseIntrusivePtr<BasicIteratorAttendant> a(new BasicIteratorAttendant);
    a->beginField(&zustand, nullptr, feld("/a/Kz1", "x", "1"));
    EXPECT_TRUE(
        log.enthaelt(4, "Kann auf den Variablenspeciher mit Gueltigkeitsbereich 2 nicht zugreifen - wird ignoriert!"));
    EXPECT_TRUE(zustand.lokal->hasVariable(PRINT_OUTPUT_VAR_FIELD_VALUE));
    EXPECT_TRUE(zustand.lokal->hasVariable("haru.platzDavor"));
}

TEST(BasicIteratorAttendant, RechtsformUndReligion) {
    BaseIntrusivePtr<BasicIteratorAttendant> a(new BasicIteratorAttendant);
    const std::string gmbh = "Gesellschaft mit beschr\344nkter Haftung";
    const std::string unbekannt = "Schl\374ssel unbekannt";
    // " +35 " is reduced to 35 and found, "17" is a number without an entry, and "abc" is refused
    // before the lookup.
    for (const auto& [wert, text] : std::vector<std::pair<std::string, std::string>>{
             {"35", gmbh},
             {" +35 ", gmbh},
             {"17", unbekannt},
             {"abc", unbekannt},
             {"11", "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"}}) {
        EXPECT_EQ(a->rechtsformText(*feld("/r", wert)), text) << wert;
    }
    test::ZustandAttrappe zustand;
    test::DruckdatenAttrappe daten;
    auto dienst = std::make_shared<test::DienstAttrappe>(&daten);
    zustand.dienst = dienst;
    struct Fall {
        std::string wert;
        int jahr;
        std::string text;
    };
    // The years sit on both sides of a limit: 2012 switches between the two texts of a key, and
    // key "24" has an older text only from 2006 on. Key "10" has no paired field yet, so it yields
    // the fixed word, capitalised from 2012.
    for (const Fall& f : std::vector<Fall>{{"06", 2011, "evangelisch-uniert"},
                                           {"06", 2012, unbekannt},
                                           {"24", 2005, unbekannt},
                                           {"24", 2006, "j\374dische Gemeinde Hamburg"},
                                           {"03", 2016, "R\366misch-katholisch"},
                                           {"77", 2016, unbekannt},
                                           {"10", 2012, "Sonstige"},
                                           {"10", 2011, "sonstige"}}) {
        EXPECT_EQ(a->religionText(&zustand, *feld("/x/0100402", f.wert), f.jahr), f.text) << f.wert << " " << f.jahr;
    }
    // The paired field of 0100402 has the last two digits raised by 20, 02 to 22, under the same
    // path. Its text now replaces "Sonstige".
    dienst->setze("/x/0100422", "Freie Gemeinde");
    EXPECT_EQ(a->religionText(&zustand, *feld("/x/0100402", "10"), 2016), "Freie Gemeinde");
    // "01" is a known key, yet the result is empty because the service is looked up before the
    // table is read.
    test::ZustandAttrappe ohneDienst;
    EXPECT_EQ(a->religionText(&ohneDienst, *feld("/x/0100402", "01"), 2016), "");
}

TEST(PropertyPublisherAttendant, ExportModusUndAbbildung) {
    test::LogAttrappe log;
    // nullptr stands for a variable that was never set. Every value except "mapping", in either
    // case, ends in mode 1.
    for (const auto& [wert, modus] : std::vector<std::pair<const char*, int>>{
             {"mapping", 2}, {"MAPPING", 2}, {"DURCHREICHEN", 1}, {"anders", 1}, {nullptr, 1}}) {
        BaseIntrusivePtr<PropertyPublisherAttendant> a(new PropertyPublisherAttendant);
        EXPECT_EQ(a->getModus(), 1);
        if (wert != nullptr) a->getVariables()->setStringVariable("exportModus", wert);
        a->beginIteration(nullptr, nullptr);
        EXPECT_EQ(a->getModus(), modus) << (wert ? wert : "ohne");
    }
    BaseIntrusivePtr<PropertyPublisherAttendant> a(new PropertyPublisherAttendant);
    // The mode is set directly. A call of beginIteration would overwrite it from the variables,
    // which hold no exportModus here.
    a->setModus(2);
    std::string v;
    EXPECT_TRUE(a->mapPropertyName(DataItemSetQUBAData2::PROPERTY_INDEX + "2", v));
    EXPECT_EQ(v, "feld.index.2");
    EXPECT_TRUE(a->mapPropertyName(DataItemSetQUBAData2::PROPERTY_WERTLAENGE, v));
    EXPECT_EQ(v, "feld.wert.laenge");

    test::ZustandAttrappe zustand;
    zustand.lokal = std::make_shared<FormatStateVariables>("feld", 3, zustand.block);
    BaseIntrusivePtr<DataItemDataField> f(new DataItemDataField);
    f->item = BaseIntrusivePtr<AbstractDataItem>(new AbstractDataItem);
    // One property for each outcome in mapping mode: a string and an int are published, "fremd"
    // has no mapped name, and the double is mapped but has no matching setter.
    f->item->eigenschaften = {{DataItemSetQUBAData2::PROPERTY_WERT, std::string("7")},
                              {"fremd", std::string("x")},
                              {DataItemSetQUBAData2::PROPERTY_MZI, 3},
                              {DataItemSetQUBAData2::PROPERTY_SACHBEREICH, 1.5}};
    a->beginField(&zustand, nullptr, f);
    std::string wert;
    int mzi = 0;
    EXPECT_TRUE(zustand.lokal->getStringVariable("feld.wert", wert));
    EXPECT_TRUE(zustand.lokal->getIntVariable("feld.mzi", mzi));
    EXPECT_EQ(mzi, 3);
    EXPECT_TRUE(log.enthaelt(
        4, "Fehlende Information, worunter die Property [fremd] veroeffentlicht werden soll - wird ignoriert"));
    EXPECT_TRUE(log.enthaelt(3, "Property nicht exportiert: sachbereich"));
    // A plain DataField fails the cast to DataItemDataField, so nothing is published and the
    // message is logged.
    a->beginField(&zustand, nullptr, feld("/a", "x"));
    EXPECT_TRUE(log.enthaelt(4,
                             "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem "
                             "neuen Data API benutzt werden!"));
}

// A state without any local scope.
class OhneLokal : public test::ZustandAttrappe {
public:
    std::shared_ptr<FormatStateVariables> getLocalVariables(int) override { return nullptr; }
};

TEST(PropertyPublisherAttendant, OhneLokalenBereichWirdNichtsVeroeffentlicht) {
    test::LogAttrappe log;
    OhneLokal zustand;
    BaseIntrusivePtr<PropertyPublisherAttendant> a(new PropertyPublisherAttendant);
    BaseIntrusivePtr<DataItemDataField> f(new DataItemDataField);
    f->item = BaseIntrusivePtr<AbstractDataItem>(new AbstractDataItem);
    f->item->eigenschaften = {{DataItemSetQUBAData2::PROPERTY_WERT, std::string("7")}};
    a->beginField(&zustand, nullptr, f);
    EXPECT_TRUE(log.enthaelt(4, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch"));
    // In the initial mode the variable would carry the property's own name. Its absence shows that
    // beginField does not fall back to the block scope.
    EXPECT_FALSE(zustand.block->hasVariable(DataItemSetQUBAData2::PROPERTY_WERT));
}

TEST(IteratorAttendant, VariablenWerdenEinmalAngelegt) {
    BaseIntrusivePtr<PropertyPublisherAttendant> a(new PropertyPublisherAttendant);
    // Equal pointers show that the map is kept between calls, so values set through getVariables
    // are still there when beginIteration reads them.
    EXPECT_EQ(a->getVariables().get(), a->getVariables().get());
    BaseIntrusivePtr<SimplyTypedMap> andere(new SimplyTypedMap);
    a->setVariables(andere);
    EXPECT_EQ(a->getVariables().get(), andere.get());
}

}  // namespace
}  // namespace quba::print2
