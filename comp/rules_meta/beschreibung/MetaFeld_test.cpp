/*
 * Exercises field descriptions taken by name from a shared test form: stored and computed keys,
 * lengths, index texts, the single-value check and conversion in both directions. Each test looks
 * up its fields through one helper and reads them through the public interface, so the expected
 * values depend on the form's tables. Values arrive as boost::any, which means that each cast also
 * pins the exact type stored. Failures are compared by their message text where callers would see
 * it.
 */
#include "beschreibung/MetaFeld.h"

#include <gtest/gtest.h>

#include <functional>

#include "beschreibung/FormalUngueltigException.h"
#include "rules_checks/DarstellungsInformation.h"
#include "rules_checks/KonvertierungsInformation.h"
#include "rules_meta/SchluesselNichtDefiniertException.h"
#include "test_support/TestFormularTabellen.h"

using namespace tarvelrules_33_0;
using testformular::fehlerText;

namespace {

// An unknown name throws with that name, so a typing error in a test shows up as such and not as a
// null dereference. The form has to outlive this call, since only a reference into it is returned.
const MetaFeld& feld(const std::string& name) {
    const MetaFeld* f = testformular::buildTestFormular().findeFeld(name);
    if (f == nullptr) {
        throw std::invalid_argument(name);
    }
    return *f;
}

}  // namespace

TEST(MetaFeldTest, StoredAndComputedKeys) {
    const MetaFeld& kz81 = feld("Kz81");
    EXPECT_EQ(kz81.getName(), "Kz81");
    EXPECT_EQ(boost::any_cast<std::string>(kz81.getWert("UniqueName")), "Kz81");
    // The last number is the field's own "MaxZeile"; the ones before it come from enclosing
    // containers that have a "MaxIndex". Kz81 therefore has three such containers and
    // Erstellungsdatum one.
    EXPECT_EQ(boost::any_cast<std::vector<int32_t>>(kz81.getWert("MaxIndices")), (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(boost::any_cast<std::vector<int32_t>>(feld("Erstellungsdatum").getWert("MaxIndices")),
              (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(boost::any_cast<int32_t>(kz81.getWert("Validierung")), 10);
    EXPECT_EQ(boost::any_cast<char>(kz81.getWert("DezimalTrenner")), '.');
    EXPECT_EQ(boost::any_cast<std::string>(kz81.getWert("Feldtyp")), "GeldBetragOhneCent");
    EXPECT_EQ(boost::any_cast<std::string>(kz81.getWert("VordruckZeilennummer")), "26");
    // A key can be known but have no value, which gives an empty any, whereas a key not defined
    // for fields throws.
    EXPECT_TRUE(kz81.getWert("InterneNr").empty());
    EXPECT_THROW(kz81.getWert("FelderListe"), SchluesselNichtDefiniertException);
    // The mandatory keys answer whether the list holds 0; the raw lists stay in the store.
    EXPECT_TRUE(boost::any_cast<bool>(feld("Name_0").getWert("Pflichtfeld")));
    EXPECT_FALSE(boost::any_cast<bool>(kz81.getWert("Pflichtfeld")));
    EXPECT_EQ(boost::any_cast<std::vector<uint32_t>>(feld("Name_0").getRohWert("VordruckPflichtfeld")),
              (std::vector<uint32_t>{0}));
}

TEST(MetaFeldTest, Lengths) {
    // Enumeration: shortest and longest value; string: the lengths the descriptor reports.
    EXPECT_EQ(boost::any_cast<int32_t>(feld("Art").getWert("MaxLaenge")), 2);
    EXPECT_EQ(boost::any_cast<int32_t>(feld("Art").getWert("MinLaenge")), 1);
    EXPECT_EQ(boost::any_cast<int32_t>(feld("Name_0").getWert("MaxLaenge")), 45);
    EXPECT_EQ(boost::any_cast<int32_t>(feld("Name_0").getWert("MinLaenge")), 1);
    EXPECT_EQ(boost::any_cast<int32_t>(feld("Kz81").getWert("MaxLaenge")), 14);
    // The number of parameters is checked before their type and for every field type, so the
    // integers are never looked at, even on a text field.
    EXPECT_EQ(fehlerText([] {
                  feld("Name_0").getWertParams("MinLaenge", {boost::any(1), boost::any(2)});
              }),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    // With a single parameter the type matters, but only because this field's type starts with
    // "Datum"; a text field would ignore it.
    EXPECT_EQ(fehlerText([] { feld("Erstellungsdatum").getWertParams("MaxLaenge", {boost::any(1)}); }),
              "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
    EXPECT_EQ(
        boost::any_cast<int32_t>(feld("Erstellungsdatum").getWertParams("MaxLaenge", {DarstellungsInformation()})), 8);
    DarstellungsInformation ja;
    ja.setWert(DarstellungsInformation::WERT_WAHR, "wahr");
    // "wahr" has four characters, which is the expected maximum.
    EXPECT_EQ(boost::any_cast<int32_t>(feld("Kz10_1").getWertParams("MaxLaenge", {ja})), 4);
    // Other types ignore the settings.
    EXPECT_EQ(boost::any_cast<int32_t>(feld("Name_0").getWertParams("MaxLaenge", {ja})), 45);
}

TEST(MetaFeldTest, KennzahlTexts) {
    const MetaFeld& kz81 = feld("Kz81");
    EXPECT_EQ(kz81.getKennzahl(1, 1), "81");
    EXPECT_EQ(kz81.getKennzahl(2, 1), "82");
    // An index pair without an entry gives an empty text, not an exception.
    EXPECT_EQ(kz81.getKennzahl(3, 1), "");
    EXPECT_EQ(kz81.getSB(1, 1), "11");
    EXPECT_EQ(feld("Name_0").getKennzahl(1, 1), "");

    struct Fall {
        std::string text;
        IndexTextMap erwartet;
    };
    // In the last row the first index is not a number: that entry is dropped, and the valid one
    // after it must survive.
    const Fall faelle[] = {
        {"", {}},
        {"1,1,9", {{{1, 1}, "9"}}},
        {"1,1;1,1,2,3", {}},                  // two and four parts are skipped
        {"1,1,26;1,1,27", {{{1, 1}, "27"}}},  // the later entry wins
        {"x,1,5;2,3,7", {{{2, 3}, "7"}}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(parseIndexTextListe(f.text), f.erwartet) << f.text;
    }
}

TEST(MetaFeldTest, SingleValueCheck) {
    EXPECT_TRUE(boost::any_cast<bool>(feld("Hausnummer_0").getWertParams("Validierung", {std::string("12")})));
    // The message shows the field's path, which ends in "Hausnummer", not the lookup name
    // "Hausnummer_0".
    EXPECT_EQ(fehlerText([] { feld("Hausnummer_0").getWertParams("Validierung", {std::string("12a")}); }),
              "Der Wert '12a' ist fuer das Feld '/Anmeldungssteuern/Steuerfall/Berater/Hausnummer' nicht gueltig.");
    EXPECT_EQ(fehlerText([] { feld("Kz09_2").getWertParams("Validierung", {std::string("1234")}); }),
              "Der Wert '1234' ist fuer das Feld '/Anmeldungssteuern/Steuerfall/Pemoxbogen/Kz09' nicht gueltig.");
    EXPECT_EQ(fehlerText([] { feld("Kz81").getWertParams("Validierung", {}); }),
              "Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    // A tax-number field without definition data is not checked.
    EXPECT_EQ(boost::any_cast<ValidType>(feld("Steuernummer_2").getWertParams("Validierung", {std::string("x")})),
              VALID_TYPE_NICHT_GEPRUEFT);
    // The same value that throws above comes back as a message here. Only its presence is tested,
    // not its wording.
    EXPECT_NE(feld("Hausnummer_0").pruefeWert("12a", KonvertierungsInformation('.', {}, 2016), nullptr), "");
}

TEST(MetaFeldTest, ConvertChecksAfterJoiningLineBreaks) {
    DarstellungsInformation darstellung;
    darstellung.setWert(DarstellungsInformation::KONVERTIERE_ENUMERATIONEN, "j");
    // The two calls are inverse: the month name is checked with the display settings and becomes
    // "01", while "01" is checked without them and becomes the name.
    EXPECT_EQ(feld("Zeitraum").convert("Januar", darstellung, false, nullptr), "01");
    EXPECT_EQ(feld("Zeitraum").convert("01", darstellung, true, nullptr), "Januar");
    // "\r\n" becomes "\n" before the check, which then rejects the line break.
    try {
        feld("Name_0").convert("a\r\nb", DarstellungsInformation(), false, nullptr);
        FAIL() << "kein Fehler";
    } catch (const FormalUngueltigException& e) {
        // Searching backwards from position 0 can match only at the start, so this compares the
        // prefix and leaves the appended check message open. The expected text contains the joined
        // "\n", which proves that the replacement came first.
        EXPECT_EQ(std::string(e.what()).rfind("Der Wert 'a\nb' ist mit der gegebenen Darstellungsinformation formal "
                                              "ungueltig: ",
                                              0),
                  0u);
    }
    // A valid text without line breaks passes through unchanged.
    EXPECT_EQ(feld("Name_0").convert("Muster", DarstellungsInformation(), false, nullptr), "Muster");
}
