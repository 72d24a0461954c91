// The formal phase over the test form: index, sub-area and value checks, what is stored and
// what is excluded.
#include "FeldWerteIteratorWrapper.h"
#include "LaufTestHilfen.h"

#include <gtest/gtest.h>

namespace tarvelrules_33_0::pruefformular {
namespace {

struct Fall {
    const char* name;
    RtExternalIdentifier identifier;
    std::string wert;
    const char* fehlerId;  // "" when the value passes
};

const RtExternalIdentifier ERSTELLUNGSDATUM("/Anmeldungssteuern/Erstellungsdatum", {1, 1}, -2);
const std::string NAME = "/Anmeldungssteuern/DatenLieferant/Name";

std::vector<Fall> faelle() {
    return {
        {"fuehrendes Blank", steuerfall("Zeitraum"), " 1", "fuehrendesBlank"},
        {"nachfolgendes Blank", steuerfall("Zeitraum"), "1 ", "nachfolgendesBlank"},
        {"leer", steuerfall("Zeitraum"), "", "feldLeer"},
        {"99999 Zeichen", steuerfall("Text"), std::string(99999, 'a'), ""},
        {"100000 Zeichen", steuerfall("Text"), std::string(100000, 'a'), "wertZuLang"},
        {"Zeichen ausserhalb", steuerfall("Zeitraum"), "0\001", "ZeichenNichtImZeichensatz"},
        {"Formatfehler", steuerfall("Jahr"), "16", "zahlZuKurz"},
        {"Index 0 vorn", RtExternalIdentifier(ERSTELLUNGSDATUM.getName(), {0, 1}, -2), "x", "zuKleineLfdNummer"},
        {"Index 0 mitten", RtExternalIdentifier(NAME, {1, 0, 1}, -2), "x", "zuKleineKontextnummer"},
        {"Index 0 hinten", RtExternalIdentifier(NAME, {1, 1, 0}, -2), "x", "zuKleineZeile"},
        {"Index zu gross vorn", RtExternalIdentifier(NAME, {2, 1, 1}, -2), "x", "zuGrosseLfdNummer"},
        {"Index zu gross mitten", RtExternalIdentifier(NAME, {1, 2, 1}, -2), "x", "zuGrosseKontextnummer"},
        {"Zeile zu gross", RtExternalIdentifier(NAME, {1, 1, 2}, -2), "x", "zuGrosseZeile"},
        {"Anzahl Indices", RtExternalIdentifier(NAME, {1, 1}, -2), "x", "falscheAnzahlIndices"},
        {"USB ohne USB-Vordruck", RtExternalIdentifier(NAME, {1, 1, 1}, 1), "x", "usbAngegebenBeiMaxUsbNull"},
        {"kein USB", RtExternalIdentifier("/Anlage/Wert", {1, 1}, -2), "x", "keinUsbAngegeben"},
        {"USB 0", RtExternalIdentifier("/Anlage/Wert", {1, 1}, 0), "x", "zuKleinerUsb"},
        {"USB zu gross", RtExternalIdentifier("/Anlage/Wert", {1, 1}, 4), "x", "zuGrosserUsb"},
        {"USB im Bereich", RtExternalIdentifier("/Anlage/Wert", {1, 1}, 3), "x", ""},
        {"unbekanntes Feld", steuerfall("Kz999"), "1", "feldUnbekannt"},
    };
}

TEST(FormalePhase, MeldetJedenFehlerEinmalUndSchliesstDenWertAus) {
    for (const Fall& fall : faelle()) {
        SCOPED_TRACE(fall.name);
        DatenImpl daten;
        daten.setWert(fall.identifier, fall.wert);
        Lauf<> t(0, 2);
        auto& [regelwerk, log, ergebnis, lauf] = t;
        lauf.checkAll(daten, {}, ergebnis);

        const ValidationState& state = lauf.getState();
        if (std::string(fall.fehlerId).empty()) {
            EXPECT_TRUE(ergebnis.getEintraege().empty());
            EXPECT_EQ(state.getWerte().size(), 1u);
            continue;
        }
        ASSERT_EQ(ergebnis.getEintraege().size(), 1u);
        const ErgebnisEintrag& e = ergebnis.getEintraege().front();
        EXPECT_EQ(e.fehlerId, fall.fehlerId);
        EXPECT_EQ(e.regel, "formalePruefung");
        EXPECT_EQ(e.kategorie, 1);
        EXPECT_EQ(e.meldung.find('<'), std::string::npos) << e.meldung;
        EXPECT_TRUE(state.getWerte().empty());
    }
}

TEST(FormalePhase, MeldungTraegtDenPfadUndWirdGeloggt) {
    DatenImpl daten;
    daten.setWert(steuerfall("Zeitraum"), "");
    Lauf<> t(0, 2);
    auto& [regelwerk, log, ergebnis, lauf] = t;
    lauf.checkAll(daten, {}, ergebnis);

    const std::string pfad = daten.getPfad(steuerfall("Zeitraum"));
    ASSERT_EQ(ergebnis.getEintraege().size(), 1u);
    EXPECT_EQ(ergebnis.getEintraege().front().meldung, "Der Wert des Feldes '$" + pfad + "$' darf kein Leerstring sein.");
    EXPECT_TRUE(hatZeile(log, "Feld <" + pfad + "> hat formalen Fehler feldLeer: Der Wert des Feldes '$<fieldName>$' darf "
                        "kein Leerstring sein."));
    EXPECT_EQ(lauf.getState().getAusgeschlossenExtern().count(steuerfall("Zeitraum")), 1u);
}

TEST(FormalePhase, IndexfehlerMitKontextText) {
    DatenImpl daten;
    daten.setWert(RtExternalIdentifier(NAME, {1, 0, 1}, -2), "x");
    daten.setWert(RtExternalIdentifier("/Anmeldungssteuern/DatenLieferant/Ort", {1, 1}, -2), "x");
    Lauf<> t(0, 2);
    auto& [regelwerk, log, ergebnis, lauf] = t;
    lauf.checkAll(daten, {}, ergebnis);

    ASSERT_EQ(ergebnis.getEintraege().size(), 2u);
    EXPECT_EQ(ergebnis.getEintraege()[0].meldung,
              "Die Instanznummer f\374r Kontext '/Anmeldungssteuern/DatenLieferant' wurde mit 0 spezifiziert, es "
              "sind aber nur Zahlen gr\366\337er 0 erlaubt.");
    EXPECT_EQ(ergebnis.getEintraege()[1].meldung,
              "F\374r das Feld '/Anmeldungssteuern/DatenLieferant/Ort' wurden 2 Indices spezifiziert, aber 3 "
              "Indices erwartet.");
    // The positivity checks report without a log line.
    EXPECT_EQ(log.zeilen.size(), 2u);
}

TEST(FormalePhase, SpeichertKonvertiertUndNormalisiertZeilenumbrueche) {
    DatenImpl daten;
    daten.setWert(steuerfall("Text"), "a\r\nb\r\n");
    daten.setWert(steuerfall("Bemerkung"), "");
    daten.setWert(steuerfall("Kz10"), "1234,50");
    Lauf<> t(0, 2);
    auto& [regelwerk, log, ergebnis, lauf] = t;
    lauf.checkAll(daten, {}, ergebnis);

    EXPECT_TRUE(ergebnis.getEintraege().empty());
    const ValidationState& state = lauf.getState();
    EXPECT_EQ(state.value(RtInternalIdentifier("Text", {1, 1, 1, 1}, -2)), "a\nb\n");
    EXPECT_EQ(state.value(RtInternalIdentifier("Bemerkung", {1, 1, 1, 1}, -2)), "X");
    EXPECT_EQ(state.value(RtInternalIdentifier("Kz10", {1, 1, 1, 1}, -2)), "1234,50");
}

TEST(FormalePhase, UnbekannteFelderEinmalAmEndeMitIndicesNull) {
    DatenImpl daten;
    daten.setWert(steuerfall("Kz999"), "1");
    daten.setWert(RtExternalIdentifier(STEUERFALL + "Kz999", {1, 1, 1, 2}, -2), "2");
    daten.setWert(steuerfall("Zeitraum"), "");
    Lauf<> t(0, 2);
    auto& [regelwerk, log, ergebnis, lauf] = t;
    lauf.checkAll(daten, {}, ergebnis);

    ASSERT_EQ(fehlerIds(ergebnis), (std::vector<std::string>{"feldLeer", "feldUnbekannt"}));
    const RtInternalIdentifier& unbekannt = ergebnis.getEintraege().back().identifier;
    EXPECT_EQ(unbekannt.getName(), STEUERFALL + "Kz999");
    EXPECT_EQ(unbekannt.getIndices(), (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(unbekannt.getUsb(), -2);
}

TEST(FormalePhase, HinweislaufMeldetNichtsSchliesstAberAus) {
    DatenImpl daten;
    daten.setWert(steuerfall("Zeitraum"), " 1");
    Lauf<> t(0, ValidierungsModus::HINWEIS);
    auto& [regelwerk, log, ergebnis, lauf] = t;
    lauf.checkAll(daten, {}, ergebnis);

    EXPECT_TRUE(ergebnis.getEintraege().empty());
    EXPECT_EQ(lauf.getState().getAusgeschlossen().count(RtInternalIdentifier("Zeitraum", {1, 1, 1, 1}, -2)), 1u);
}

TEST(FormalePhase, TeilbereichsnummerOhneZahlSetztDenFehlerStattZuWerfen) {
    DatenImpl daten;
    daten.setWert(RtExternalIdentifier("/Anlage/Nr", {1, 1}, 1), "abc");
    daten.setWert(RtExternalIdentifier("/Anlage/Wert", {1, 1}, 1), "x");
    Lauf<> t(0, 2);
    auto& [regelwerk, log, ergebnis, lauf] = t;
    ASSERT_NO_THROW(lauf.checkAll(daten, {}, ergebnis));

    EXPECT_TRUE(ergebnis.getEintraege().empty());
    EXPECT_TRUE(lauf.getState().getIndexGruppen().isUsbIndexFehler());
    EXPECT_EQ(lauf.getHoechsteMaxUsb(), 3);
}

TEST(FormalePhase, NurRelevanteFelderWerdenGeprueft) {
    DatenImpl daten;
    daten.setWert(steuerfall("Zeitraum"), "");
    daten.setWert(steuerfall("Kz10"), "1,00");
    daten.setWert(RtExternalIdentifier(STEUERFALL + "Kz10", {1, 1, 1, 2}, -2), "");
    Lauf<> t(0, 2);
    auto& [regelwerk, log, ergebnis, lauf] = t;
    lauf.getState().setDaten(daten);
    // Index 0 in the last position makes every line of Kz10 relevant.
    const std::set<RtInternalIdentifier> relevante{RtInternalIdentifier("Kz10", {1, 1, 1, 0}, -2)};
    lauf.formalePruefung(&relevante, ergebnis);

    // The line 2 of Kz10 fails its index check before relevance is asked; Zeitraum is skipped.
    EXPECT_EQ(fehlerIds(ergebnis), std::vector<std::string>{"zuGrosseZeile"});
    EXPECT_EQ(lauf.getState().getWerte().size(), 1u);
}

TEST(FeldWerteIteratorWrapper, WirftHinterDemLetztenEintrag) {
    DatenImpl daten;
    daten.setWert(steuerfall("Kz10"), "1");
    Logger log;
    FeldWerteIteratorWrapper it(&log, daten.iterator());
    ASSERT_TRUE(it.hasNext());
    EXPECT_EQ(it.current().getName(), STEUERFALL + "Kz10");
    it.next();
    EXPECT_FALSE(it.hasNext());
    EXPECT_THROW(it.current(), std::runtime_error);
    ASSERT_EQ(log.zeilen.size(), 1u);
    EXPECT_EQ(log.zeilen[0].second.rfind("Es wird versucht das aktuelle Element fuer den FeldWerteIterator @", 0), 0u);
}

}  // namespace
}  // namespace tarvelrules_33_0::pruefformular
