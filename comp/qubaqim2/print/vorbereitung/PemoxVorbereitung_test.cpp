#include "qubaqim2_print/PemoxVorbereitung.h"

#include <gtest/gtest.h>

#include "qubaqim2/QIMDaten.h"
#include "test_support/DruckAttrappen.h"

namespace quba::pemox {
namespace {

namespace t = print2::test;
const std::string FALL = "/Anmeldungssteuern/Steuerfall/";

// Members are destroyed in reverse order, so daten, whose address dienst receives, outlives both
// dienst and zustand.
struct Vorbereitung {
    t::LogAttrappe log;
    t::SteuerdatenAttrappe control;
    t::DefdatenAttrappe defdaten;
    t::DruckdatenAttrappe daten;
    qim2::QIMDaten block;
    std::shared_ptr<t::DienstAttrappe> dienst = std::make_shared<t::DienstAttrappe>(&daten);
    t::ZustandAttrappe zustand;
    print2::BaseIntrusivePtr<print2::SimplyTypedMap> parameter{new print2::SimplyTypedMap};
    print2::BaseIntrusivePtr<print2::SimplyTypedMap> exporte{new print2::SimplyTypedMap};

    Vorbereitung() {
        daten.control = &control;
        daten.defdaten = &defdaten;
        daten.block = &block;
        block.setEmpfaengerId("F");
        block.setEmpfaenger("9198");
        zustand.dienst = dienst;
        parameter->setStringVariable("prefix.steuernummer", "Steuernummer ");
        parameter->setStringVariable("absender.berater.ueberschrift", "Berater:");
    }
    void fixiere() {
        print2::BaseIntrusivePtr<PemoxVorbereitung> v(new PemoxVorbereitung);
        v->fixate(&zustand, {}, parameter.get(), exporte.get());
    }
    std::string exp(const std::string& name) const {
        // The marker survives only if the variable was not exported, which separates "not set"
        // from "set to empty".
        std::string w = "<unset>";
        exporte->getStringVariable(name, w);
        return w;
    }
};

TEST(PemoxVorbereitung, DauerfristVorSondervorauszahlungUndBeraterAlsBlockZwei) {
    Vorbereitung v;
    v.daten.werte[FALL + "Dauerfristverlaengerung/Jahr"] = "2016";
    v.daten.werte[FALL + "Dauerfristverlaengerung/Zeitraum"] = "03";
    v.daten.werte[FALL + "Dauerfristverlaengerung/Steuernummer"] = "9198011310010";
    // This case also has code 57, so the code alone could not show which one was chosen. The
    // differing year and number do that.
    v.daten.werte[FALL + "Umsatzsteuersondervorauszahlung/Jahr"] = "2017";
    v.daten.werte[FALL + "Umsatzsteuersondervorauszahlung/Steuernummer"] = "1111111111111";
    v.dienst->setze(FALL + "Berater/Name", "Kanzlei");
    v.fixiere();
    EXPECT_EQ(v.exp("export.meta.unterfallart"), "57");
    EXPECT_EQ(v.exp("export.steuerfall.anmeldetyp"), "57");
    // Period "03" becomes the month name; \344 is the single Latin-1 byte for a-umlaut.
    EXPECT_EQ(v.exp("export.anmeldungszeitraum"), "M\344rz 2016");
    // The 13 digits are grouped 4, 4, 4 and 1 behind the prefix set in the fixture.
    EXPECT_EQ(v.exp("export.steuernummer"), "Steuernummer 9198/0113/1001/0");
    EXPECT_EQ(v.exp("qubaprint.output.filename"), "2016Pemox9198011310010.pdf");
    EXPECT_EQ(v.exp("export.meta.finanzamtname"), "Finanzamt Musterstadt Nord");
    // No trader data was given, so the adviser takes block 2 and block 3 stays unset.
    EXPECT_EQ(v.exp("export.absender.2.name"), "Kanzlei");
    EXPECT_EQ(v.exp("export.absender.2.ueberschrift"), "Berater:");
    EXPECT_EQ(v.exp("export.absender.3.name"), "<unset>");
    EXPECT_EQ(v.exp("export.absender.1.name"), "");
    std::string name;
    EXPECT_TRUE(v.zustand.globals->getStringVariable("quba.print.PluginVersion", name));
    EXPECT_EQ(name, "29, 3, 2, 0");
}

TEST(PemoxVorbereitung, OhneFallUndOhneDaten) {
    Vorbereitung v;
    v.fixiere();
    EXPECT_TRUE(v.log.enthaelt(4, "Weder Pemox, UStDfV noch UStSV"));
    EXPECT_EQ(v.exp("export.meta.unterfallart"), "");
    // The trailing blank is what remains when the year is empty.
    EXPECT_EQ(v.exp("export.anmeldungszeitraum"), "Kalenderjahr ");
    Vorbereitung ohne;
    ohne.dienst->daten = nullptr;
    ohne.fixiere();
    EXPECT_TRUE(ohne.log.enthaelt(4, "Keine Steuerfalldaten vorhanden. Klasse nicht funktionsfaehig!"));
    // The data check comes before the first export, so the map must still be empty.
    EXPECT_TRUE(ohne.exporte->getEntries().empty());
}

}  // namespace
}  // namespace quba::pemox
