// The formal phase over the test form: index, sub-area and value checks, what is stored and
// what is excluded.
#include "run/FormalePhase.h"
#include "run/FeldWerteIteratorWrapper.h"
#include "test_support/LaufTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarvelrules_33_0::pruefformular {
namespace {

// One entry of data with the single error it should cause. The name only serves to tell the cases
// apart when one fails.
struct Fall {
    const char* name;
    RtExternalIdentifier identifier;
    std::string wert;
    const char* fehlerId;  // "" when the value passes
};

// Takes two indices; the -2 says that no sub-area is given.
const RtExternalIdentifier ERSTELLUNGSDATUM("/Anmeldungssteuern/Erstellungsdatum", {1, 1}, -2);
// Takes three indices, so that a case can put its fault in the first, the middle or the last
// position.
const std::string NAME = "/Anmeldungssteuern/DatenLieferant/Name";

// Each case breaks at most one rule, so exactly one report can be expected. The lengths 99999 and
// 100000 sit on both sides of MAX_WERTLAENGE. The cases with a faulty index or sub-area carry the
// value "x", which is never judged because those checks return first. For /Anlage/Wert the
// sub-areas 3 and 4 lie on both sides of the maximum.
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

// Runs each case alone on fresh data with a fresh run, so that no stored value or report of one
// case can reach the next.
TEST(FormalePhase, MeldetJedenFehlerEinmalUndSchliesstDenWertAus) {
    for (const Fall& fall : faelle()) {
        SCOPED_TRACE(fall.name);
        DatenImpl daten;
        daten.setWert(fall.identifier, fall.wert);
        Lauf<> t(0, 2);
        auto& [regelwerk, log, ergebnis, lauf] = t;
        lauf.checkAll(daten, {}, ergebnis);

        const ValidationState& state = lauf.getState();
        // An empty id marks a case that passes: no report, and exactly the one value stored.
        if (std::string(fall.fehlerId).empty()) {
            EXPECT_TRUE(ergebnis.getEintraege().empty());
            EXPECT_EQ(state.getWerte().size(), 1u);
            continue;
        }
        // Has to be an ASSERT: front() on an empty list would be undefined, so the test must stop
        // here when no report came.
        ASSERT_EQ(ergebnis.getEintraege().size(), 1u);
        const ErgebnisEintrag& e = ergebnis.getEintraege().front();
        EXPECT_EQ(e.fehlerId, fall.fehlerId);
        EXPECT_EQ(e.regel, "formalePruefung");
        EXPECT_EQ(e.kategorie, 1);
        // A '<' left in the message would mean that a placeholder such as <groupName> or
        // <maxGroupIndex> was not replaced.
        EXPECT_EQ(e.meldung.find('<'), std::string::npos) << e.meldung;
        // Holds for the unknown field as well, which goes to the missing fields and never enters
        // the value table.
        EXPECT_TRUE(state.getWerte().empty());
    }
}

// The same error is seen in three places: the report carries the path in its text, the log line
// names the path in front but keeps <fieldName> in the catalogue text, and the state holds the
// exclusion under the external identifier.
TEST(FormalePhase, MeldungTraegtDenPfadUndWirdGeloggt) {
    DatenImpl daten;
    daten.setWert(steuerfall("Zeitraum"), "");
    Lauf<> t(0, 2);
    auto& [regelwerk, log, ergebnis, lauf] = t;
    lauf.checkAll(daten, {}, ergebnis);

    const std::string pfad = daten.getPfad(steuerfall("Zeitraum"));
    ASSERT_EQ(ergebnis.getEintraege().size(), 1u);
    EXPECT_EQ(ergebnis.getEintraege().front().meldung,
              "Der Wert des Feldes '$" + pfad + "$' darf kein Leerstring sein.");
    EXPECT_TRUE(hatZeile(log, "Feld <" + pfad +
                                  "> hat formalen Fehler feldLeer: Der Wert des Feldes '$<fieldName>$' darf "
                                  "kein Leerstring sein."));
    EXPECT_EQ(lauf.getState().getAusgeschlossenExtern().count(steuerfall("Zeitraum")), 1u);
}

// Covers the two index errors whose texts take values from the entry. For {1, 0, 1} the fault is
// at position 1, so the group is the path cut before Name; for Ort two indices stand against three
// expected.
TEST(FormalePhase, IndexfehlerMitKontextText) {
    DatenImpl daten;
    daten.setWert(RtExternalIdentifier(NAME, {1, 0, 1}, -2), "x");
    daten.setWert(RtExternalIdentifier("/Anmeldungssteuern/DatenLieferant/Ort", {1, 1}, -2), "x");
    Lauf<> t(0, 2);
    auto& [regelwerk, log, ergebnis, lauf] = t;
    lauf.checkAll(daten, {}, ergebnis);

    ASSERT_EQ(ergebnis.getEintraege().size(), 2u);
    // The expected texts are written with octal escapes for the umlauts, so the comparison doesn't
    // depend on the encoding of the source.
    EXPECT_EQ(ergebnis.getEintraege()[0].meldung,
              "Die Instanznummer f\374r Kontext '/Anmeldungssteuern/DatenLieferant' wurde mit 0 spezifiziert, es "
              "sind aber nur Zahlen gr\366\337er 0 erlaubt.");
    EXPECT_EQ(ergebnis.getEintraege()[1].meldung,
              "F\374r das Feld '/Anmeldungssteuern/DatenLieferant/Ort' wurden 2 Indices spezifiziert, aber 3 "
              "Indices erwartet.");
    // The positivity checks report without a log line.
    EXPECT_EQ(log.zeilen.size(), 2u);
}

// Three ways to pass: Text has its "\r\n" pairs shortened to "\n", Bemerkung has no value check
// and so becomes "X" although it is empty, and Kz10 is an amount that passes its format.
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
    // Stored values are looked up under the unique name, while the data above were set under the
    // path.
    EXPECT_EQ(state.value(RtInternalIdentifier("Text", {1, 1, 1, 1}, -2)), "a\nb\n");
    EXPECT_EQ(state.value(RtInternalIdentifier("Bemerkung", {1, 1, 1, 1}, -2)), "X");
    EXPECT_EQ(state.value(RtInternalIdentifier("Kz10", {1, 1, 1, 1}, -2)), "1234,50");
}

// Two lines of the same unknown field give one report, because they are collected by name. The
// empty Zeitraum adds an error of the walk itself, which shows that unknown fields are reported
// after it.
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

// With HINWEIS the run reports no formal errors: melde returns early, but pruefeFeld still calls
// excludeValue. The leading blank therefore leaves no report and one exclusion.
TEST(FormalePhase, HinweislaufMeldetNichtsSchliesstAberAus) {
    DatenImpl daten;
    daten.setWert(steuerfall("Zeitraum"), " 1");
    Lauf<> t(0, ValidierungsModus::HINWEIS);
    auto& [regelwerk, log, ergebnis, lauf] = t;
    lauf.checkAll(daten, {}, ergebnis);

    EXPECT_TRUE(ergebnis.getEintraege().empty());
    EXPECT_EQ(lauf.getState().getAusgeschlossen().count(RtInternalIdentifier("Zeitraum", {1, 1, 1, 1}, -2)), 1u);
}

// The text "abc" in Nr passes the formal checks, so no report is expected. That it is no number
// shows only in the index groups, as a flag instead of an exception.
TEST(FormalePhase, TeilbereichsnummerOhneZahlSetztDenFehlerStattZuWerfen) {
    DatenImpl daten;
    daten.setWert(RtExternalIdentifier("/Anlage/Nr", {1, 1}, 1), "abc");
    daten.setWert(RtExternalIdentifier("/Anlage/Wert", {1, 1}, 1), "x");
    Lauf<> t(0, 2);
    auto& [regelwerk, log, ergebnis, lauf] = t;
    ASSERT_NO_THROW(lauf.checkAll(daten, {}, ergebnis));

    EXPECT_TRUE(ergebnis.getEintraege().empty());
    EXPECT_TRUE(lauf.getState().getIndexGruppen().isUsbIndexFehler());
    // The value 3 is the maximum the form allows, not the highest number used: the data only have
    // sub-area 1.
    EXPECT_EQ(lauf.getHoechsteMaxUsb(), 3);
}

TEST(FormalePhase, NurRelevanteFelderWerdenGeprueft) {
    DatenImpl daten;
    daten.setWert(steuerfall("Zeitraum"), "");
    daten.setWert(steuerfall("Kz10"), "1,00");
    daten.setWert(RtExternalIdentifier(STEUERFALL + "Kz10", {1, 1, 1, 2}, -2), "");
    Lauf<> t(0, 2);
    auto& [regelwerk, log, ergebnis, lauf] = t;
    // The phase is started directly here and not through checkAll, so the data have to be put into
    // the state by hand first.
    lauf.getState().setDaten(daten);
    // Index 0 in the last position makes every line of Kz10 relevant.
    const std::set<RtInternalIdentifier> relevante{RtInternalIdentifier("Kz10", {1, 1, 1, 0}, -2)};
    lauf.formalePruefung(&relevante, ergebnis);

    // The line 2 of Kz10 fails its index check before relevance is asked; Zeitraum is skipped.
    EXPECT_EQ(fehlerIds(ergebnis), std::vector<std::string>{"zuGrosseZeile"});
    EXPECT_EQ(lauf.getState().getWerte().size(), 1u);
}

// The test form's meta data without the combined field lookup, so that the run asks the
// single questions.
class OhneFeldAuskunft : public IMetaDataValidierung {
public:
    // Only a reference is kept, so the wrapped meta data must outlive this object.
    explicit OhneFeldAuskunft(const IMetaDataValidierung& m) : m_(m) {}

    // The run is given the meta data as const, so a call here would be a mistake in the test and
    // is made to fail loudly.
    void setErlaubteZeichen(const ErlaubteZeichen&) override { throw std::logic_error("setErlaubteZeichen"); }
    const ErlaubteZeichen& getErlaubteZeichen() const override { return m_.getErlaubteZeichen(); }
    const std::vector<std::string>* getFeldnamenListe() const override { return m_.getFeldnamenListe(); }
    const boost::gregorian::date* getVZDatum() const override { return m_.getVZDatum(); }
    const std::string& getAnwendung() const override { return m_.getAnwendung(); }
    const std::string& getDatenart() const override { return m_.getDatenart(); }
    bool isVZbasiert() const override { return m_.isVZbasiert(); }
    bool isEncodingUTF8() const override { return m_.isEncodingUTF8(); }
    const std::string& getVZ() const override { return m_.getVZ(); }
    const std::string& getAppVersion() const override { return m_.getAppVersion(); }
    const std::string& getVersion() const override { return m_.getVersion(); }
    char getDezimaltrenner() const override { return m_.getDezimaltrenner(); }
    int32_t getVZJahr() const override { return m_.getVZJahr(); }
    const std::string& getPfadName(const std::string& n) const override { return m_.getPfadName(n); }
    const std::string& getEindeutigerName(const std::string& n) const override { return m_.getEindeutigerName(n); }
    bool existiertMetaFeld(const std::string& n) const override { return m_.existiertMetaFeld(n); }
    bool existiertMetaContainer(const std::string& p) const override { return m_.existiertMetaContainer(p); }
    const std::vector<int32_t>& getMaxIndices(const std::string& n) const override { return m_.getMaxIndices(n); }
    const std::vector<int32_t>& getContainerMaxIndices(const std::string& p) const override {
        return m_.getContainerMaxIndices(p);
    }
    int32_t getValidierung(const std::string& n) const override { return m_.getValidierung(n); }
    bool istQuelldatenartKennung() const override { return m_.istQuelldatenartKennung(); }
    bool existiertEindeutigesFeld(const std::string& n) const override { return m_.existiertEindeutigesFeld(n); }
    bool isFeldnamenEindeutig() const override { return m_.isFeldnamenEindeutig(); }
    const std::vector<const IMetaFeld*>& getIndexFelder(const std::string& p) const override {
        return m_.getIndexFelder(p);
    }
    bool istIndexFeld(const std::string& n) const override { return m_.istIndexFeld(n); }
    bool hatIndexFelder() const override { return m_.hatIndexFelder(); }
    const RtInternalIdentifierZeigerMenge& getReferenzierteFelder(const std::string& r) const override {
        return m_.getReferenzierteFelder(r);
    }
    int32_t getMaxUSB(const std::string& n) const override { return m_.getMaxUSB(n); }
    const IFormatDefinition* getFormatDefinition(const std::string& n) const override {
        return m_.getFormatDefinition(n);
    }
    int32_t getMaxZeile(const std::string& n) const override { return m_.getMaxZeile(n); }
    const SortInfoMap& getSortInfo() const override { return m_.getSortInfo(); }
    // Null for every name, known or not, is what switches the path: laufe falls back to
    // existiertMetaFeld, pruefeFeld to getEindeutigerName, and the entries get the place -1, so
    // that vor orders them by the text of their names.
    const FeldAuskunft* getFeldAuskunft(const std::string&) const override { return nullptr; }

private:
    const IMetaDataValidierung& m_;
};

// A template because it serves internal and external identifiers alike. Kz10 with indices {1, 1}
// and no sub-area gives "Kz10(1,1,)-2"; the comma after the last index is kept, and the fragments
// searched for further down contain it.
template <class Identifier>
std::string alsText(const Identifier& h) {
    std::string text = h.getName() + "(";
    for (const int32_t i : h.getIndices()) text += std::to_string(i) + ",";
    return text + ")" + std::to_string(h.getUsb());
}

// Everything a formal phase over the data leaves behind, as text: reports, stored values,
// exclusions, unknown fields and the instance structure.
std::string nachDerPhase(const IMetaDataValidierung& m, const DatenImpl& daten, int32_t regelart) {
    Regelwerk regelwerk;
    Logger log;
    ErgebnisFacade ergebnis;
    CheckCommand lauf(regelwerk, modus(0, regelart), m, log);
    lauf.checkAll(daten, {}, ergebnis);
    std::string bild;
    for (const ErgebnisEintrag& e : ergebnis.getEintraege()) {
        bild += "E " + e.fehlerId + " " + alsText(e.identifier) + " " + e.meldung + "\n";
    }
    const ValidationState& state = lauf.getState();
    for (const auto& [k, paar] : state.getWerte()) {
        // Both texts are written, so a difference in the conversion alone is noticed as well.
        bild += "W " + alsText(k) + " " + paar.wert + "|" + paar.konvertiert + "\n";
    }
    for (const RtInternalIdentifier& k : state.getAusgeschlossen()) bild += "A " + alsText(k) + "\n";
    for (const RtExternalIdentifier& k : state.getAusgeschlossenExtern()) bild += "X " + alsText(k) + "\n";
    for (const auto& [name, h] : state.getUnbekannteFelder()) bild += "U " + name + " " + alsText(h) + "\n";
    bild += "Z " + std::to_string(state.hoechsteZeile()) + " " + std::to_string(state.usbCount()) + " " +
            std::to_string(lauf.getHoechsteMaxUsb()) + " " + std::to_string(lauf.getTestIdAnzahl()) + " " +
            std::to_string(state.getIndexGruppen().isUsbIndexFehler()) + "\n";
    for (int32_t ebene = 0; ebene < 6; ++ebene) bild += "M " + std::to_string(state.maxIndex(ebene)) + "\n";
    for (const char* blatt : {"Anmeldungssteuern", "Anlage"}) {
        // Goes from -2, no sub-area, through 0 to 4, one above the maximum of 3, so that a count
        // under a number that should not occur would show too.
        for (int32_t usb = -2; usb <= 4; ++usb) {
            bild += "S " + std::string(blatt) + " " + std::to_string(state.sheetCount(blatt, usb)) + "\n";
        }
    }
    return bild;
}

// The run with the combined field lookup of the meta data leaves what the single questions
// leave, for every case above, a whole block and one with several faults, duplicates and
// sub-areas.
TEST(FormalePhase, FeldAuskunftGibtDasselbeWieDieEinzelfragen) {
    // One block for each single case, then the whole block and last the mixed one, which
    // bloecke.back() refers to. The vector is not resized afterwards, so that reference stays
    // valid.
    std::vector<DatenImpl> bloecke(faelle().size() + 2);
    for (std::size_t i = 0; i < faelle().size(); ++i) {
        bloecke[i].setWert(faelle()[i].identifier, faelle()[i].wert);
    }
    fuelleBlock(bloecke[faelle().size()]);
    DatenImpl& gemischt = bloecke.back();
    // Kz10 appears twice, once by path and once by unique name; both lead to the same key, so the
    // run has to drop one. Among the others are a leading blank, a line break, an empty unchecked
    // field and an unknown one.
    const std::pair<RtExternalIdentifier, std::string> gemischteWerte[] = {
        {steuerfall("Jahr"), "2016"},
        {steuerfall("Kz10"), "1,50"},
        {steuerfall("Kz11"), " 1"},
        {steuerfall("Kz12"), "0012"},
        {steuerfall("Text"), "a\r\nb"},
        {steuerfall("Bemerkung"), ""},
        {RtExternalIdentifier("Kz10", {1, 1, 1, 1}, -2), "99,00"},  // the unique name again
        {RtExternalIdentifier(STEUERFALL + "Kz20", {1, 1, 1, 2}, -2), "1,00"},
        {steuerfall("Kz999"), "1"},
    };
    for (const auto& [h, wert] : gemischteWerte) gemischt.setWert(h, wert);
    for (const int32_t usb : {1, 2, 3}) {
        // The numbers run against the sub-areas: sub-areas 1, 2 and 3 get 3, 2 and 1, so that the
        // order of the values differs from that of the entries.
        gemischt.setWert(RtExternalIdentifier("/Anlage/Nr", {1, 1}, usb), std::to_string(4 - usb));
        gemischt.setWert(RtExternalIdentifier("/Anlage/Wert", {1, 1}, usb), "w" + std::to_string(usb));
    }
    // One above the maximum of 3, which gives the sub-area error among the valid entries of the
    // same field.
    gemischt.setWert(RtExternalIdentifier("/Anlage/Wert", {1, 1}, 4), "x");
    const OhneFeldAuskunft einzeln(meta());
    for (std::size_t i = 0; i < bloecke.size(); ++i) {
        // Run with and without formal reports, since what is excluded and stored has to agree in
        // both.
        for (const int32_t regelart : {0, ValidierungsModus::HINWEIS}) {
            SCOPED_TRACE(std::to_string(i) + " " + std::to_string(regelart));
            const std::string erwartet = nachDerPhase(einzeln, bloecke[i], regelart);
            EXPECT_EQ(nachDerPhase(meta(), bloecke[i], regelart), erwartet);
        }
    }
    // The mixed block reaches reports, exclusions, unknown fields and values on sub-areas.
    const std::string bild = nachDerPhase(meta(), gemischt, 0);
    // The fragment for Wert stops before the sub-area number, because the stored identifier
    // carries the number of its group and not the one from the data.
    for (const char* teil : {"E zahlOhneDezimalTrenner", "E fuehrendesBlank", "E zuGrosserUsb", "A Kz11", "U ",
                             "W Wert(1,1,)", "W Bemerkung(1,1,1,1,)-2 X|X", "W Text(1,1,1,1,)-2 a\nb|"}) {
        EXPECT_NE(bild.find(teil), std::string::npos) << teil << "\n" << bild;
    }
}

// The value table's order answers as the order of the internal identifiers, with the places of
// the names known or not.
TEST(FormalePhase, TabellenordnungWieDieDerIdentifier) {
    // Chosen to tell length first from plain byte order: Kz9 comes before Kz10 because it is
    // shorter, though its bytes would put it behind. Five of the names have four characters, so
    // their order is left to the bytes.
    const std::vector<std::string> namen{"Kz", "Kz10", "Kz11", "Kz9", "Text", "Jahr", "/A/B", "Erstellungsdatum"};
    std::vector<RtInternalIdentifier> ids;
    for (const std::string& name : namen) {
        for (const int32_t usb : {-2, 0, 1}) {
            for (const auto& indices : std::vector<std::vector<int32_t>>{{}, {1}, {1, 1}, {1, 2}, {2}}) {
                ids.emplace_back(name, indices, usb);
            }
        }
    }
    // The place of a name: the number of names before it in the identifiers' order.
    auto rangVon = [&](const std::string& name) {
        const RtInternalIdentifier gesucht(name, {}, 0);
        return static_cast<int32_t>(std::count_if(namen.begin(), namen.end(), [&](const std::string& n) {
            return RtInternalIdentifier(n, {}, 0) < gesucht;
        }));
    };
    for (const RtInternalIdentifier& a : ids) {
        for (const RtInternalIdentifier& b : ids) {
            // Only the left key loses its place when mitRang is false; the right one keeps it.
            // This covers the mixed case, where vor must fall back to the names' texts because one
            // place is unknown.
            for (const bool mitRang : {false, true}) {
                const int32_t rang = mitRang ? rangVon(a.getName()) : -1;
                // The keys point at names inside ids, which is complete by now; adding to it in
                // these loops could move the strings.
                const FormalePhase::Schluessel x{&a.getName(), a.getIndices(), a.getUsb(), rang};
                const FormalePhase::Schluessel y{&b.getName(), b.getIndices(), b.getUsb(), rangVon(b.getName())};
                EXPECT_EQ(FormalePhase::vor(x, y), a < b) << alsText(a) << " " << alsText(b) << " " << mitRang;
            }
        }
    }
}

// Steps over the only entry and asks again, which the phase's own loop never does because it tests
// hasNext before current.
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
    // The one line is the error written before the exception; the earlier calls on the valid entry
    // have left none.
    ASSERT_EQ(log.zeilen.size(), 1u);
    // rfind with start 0 tests for a prefix. The text is compared only up to the @, since the
    // address behind it differs from run to run.
    EXPECT_EQ(log.zeilen[0].second.rfind("Es wird versucht das aktuelle Element fuer den FeldWerteIterator @", 0), 0u);
}

}  // namespace
}  // namespace tarvelrules_33_0::pruefformular
