/*
 * Checks the error text lookups of the standard catalogue and of its Dolv variant. Both are
 * reached through their shared instances and asked by formal id or by key and number. The expected
 * texts are written out in full, so a change of wording or encoding in the tables shows up here.
 * Failed lookups are compared by the exact message of their exception.
 */
#include "rules_checks/DefaultFehlerLookup.h"
#include "rules_checks/DolvFehlerLookup.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace tarvelrules_33_0;

namespace {

// Runs the call and returns the message of its runtime_error, so that a test can compare it in one
// expression. A call that does not throw yields the marker text, which matches no expected
// message. Other exception types pass through and fail the test.
std::string fehlertextVon(const auto& aufruf) {
    try {
        aufruf();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "<kein Fehler>";
}

}  // namespace

// Octal escapes fix the expected bytes whatever encoding this source file is read in. They end
// after three digits, so the letters that follow, as in the "er" after \303\237, are not swallowed
// as they could be with hexadecimal escapes.
TEST(FehlerLookup, FormalTextsAreUtf8Bytes) {
    const DefaultFehlerLookup& lookup = DefaultFehlerLookup::instanz();
    // "größer", "Geldbeträge" and "Zeilenumbrüche" spelled out byte by byte.
    EXPECT_EQ(lookup.getFormalenFehlertext(15),
              "Der im Feld '$<fieldName>$' eingegebene Wert muss gr\303\266\303\237er als 0 sein.");
    EXPECT_EQ(lookup.getFormalenFehlertext(22),
              "Feld '$<fieldName>$': Volle Geldbetr\303\244ge m\303\274ssen als Ziffernfolge ohne Punkt, "
              "Leerzeichen oder Komma eingetragen werden. Negative Geldbetr\303\244ge sind nicht zul\303\244ssig.");
    EXPECT_EQ(lookup.getFormalenFehlertext(48), "Das Feld '$<fieldName>$' darf keine Zeilenumbr\303\274che enthalten.");
    EXPECT_EQ(lookup.getFormalenFehlertext(51),
              "Das Datum im Feld '$<fieldName>$' ist nicht g\303\274ltig. (Erforderliches Format: <dateFormat>).");
    EXPECT_EQ(lookup.getFormalenFehlertext(85),
              "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur f\303\274r den Testbetrieb "
              "zugelassen.");
    EXPECT_EQ(lookup.getFormalenFehlertext(80),
              "F\303\274r das Feld '<fieldPathName>' wurden <numberOfIndicesSpecified> Indices spezifiziert, "
              "aber <numberOfIndicesExpected> Indices erwartet.");
}

TEST(FehlerLookup, FormalIdsOutsideTheCatalogueThrow) {
    const DefaultFehlerLookup& lookup = DefaultFehlerLookup::instanz();
    EXPECT_EQ(lookup.getFormalenFehlertext(0), "");
    // 86 is the first id past the end and -1 the first before the start.
    EXPECT_EQ(fehlertextVon([&] { lookup.getFormalenFehlertext(86); }), "Unbekannte fehlerId '86'\n");
    EXPECT_EQ(fehlertextVon([&] { lookup.getFormalenFehlertext(-1); }), "Unbekannte fehlerId '-1'\n");
    // Starts at 1 because id 0 has no text. The loop would catch an entry left blank by mistake,
    // which the size check of the table cannot see.
    for (int32_t id = 1; id <= DefaultFehlerLookup::MAX_FORMALE_FEHLER_ID; ++id) {
        EXPECT_FALSE(lookup.getFormalenFehlertext(id).empty()) << id;
    }
}

TEST(FehlerLookup, PredefinedTexts) {
    const DefaultFehlerLookup& lookup = DefaultFehlerLookup::instanz();
    const std::string email = "Feld '$<fieldName>$': ung\303\274ltige E-Mail-Adresse.";
    // The e-mail row is valid for every number, so two unrelated numbers must give the same text.
    EXPECT_EQ(lookup.getVordefiniertenFehlertext("ungueltigeEmail", 501), email);
    EXPECT_EQ(lookup.getVordefiniertenFehlertext("ungueltigeEmail", 7), email);
    // 0 means no error both for a key with numbered rows and, in the next check, for a key whose
    // row covers every number.
    EXPECT_EQ(lookup.getVordefiniertenFehlertext("ungueltigeIBAN", 0), "");
    EXPECT_EQ(lookup.getVordefiniertenFehlertext("ungueltigeBundessteuernummer", 0), "");
    EXPECT_EQ(lookup.getVordefiniertenFehlertext("ungueltigeIBAN", 603),
              "Feld '$<fieldName>$': Ung\303\274ltige IBAN: Die angegebene IBAN entspricht nicht dem f\303\274r "
              "das angegebene Land definierten formalen Aufbau der IBAN.");
    // These two numbers lie in one range and share a text; 1302 belongs to the row before and must
    // differ.
    EXPECT_EQ(lookup.getVordefiniertenFehlertext("ungueltigeRegistrierungsnummer", 1303),
              lookup.getVordefiniertenFehlertext("ungueltigeRegistrierungsnummer", 1304));
    EXPECT_NE(lookup.getVordefiniertenFehlertext("ungueltigeRegistrierungsnummer", 1302),
              lookup.getVordefiniertenFehlertext("ungueltigeRegistrierungsnummer", 1303));
    EXPECT_EQ(lookup.getVordefiniertenFehlertext("ungueltigesLaenderkuerzel", 801),
              "Feld '$<fieldName>$': Ung\303\274ltiges L\303\244nderk\303\274rzel: Das L\303\244nderk\303\274rzel "
              "ist ung\303\274ltig oder wird aktuell im TARVEL-Verfahren nicht unterst\303\274tzt.");

    // A known key with an uncovered number and an unknown key must both throw.
    EXPECT_EQ(fehlertextVon([&] { lookup.getVordefiniertenFehlertext("ungueltigeBIC", 103); }),
              "Unbekannte Kombination aus errorKey 'ungueltigeBIC' und fehlerId '103'\n");
    EXPECT_EQ(fehlertextVon([&] { lookup.getVordefiniertenFehlertext("gibtEsNicht", 1); }),
              "Unbekannte Kombination aus errorKey 'gibtEsNicht' und fehlerId '1'\n");
}

TEST(FehlerLookup, DolvWordingAndFallback) {
    const DolvFehlerLookup& dolv = DolvFehlerLookup::instanz();
    const DefaultFehlerLookup& standard = DefaultFehlerLookup::instanz();
    // The same Dolv object seen through its base type. Calls through it show that the overrides
    // are chosen by the object and not by the type of the reference.
    const DefaultFehlerLookup& alsBasis = dolv;

    // The variant merges 22 and 23 into one text, while the standard catalogue keeps them apart.
    EXPECT_EQ(dolv.getFormalenFehlertext(22), dolv.getFormalenFehlertext(23));
    EXPECT_EQ(alsBasis.getFormalenFehlertext(22),
              "Feld '$<fieldName>$': Volle Geldbetr\303\244ge d\303\274rfen keinen Punkt, Leerzeichen oder "
              "Komma enthalten.");
    EXPECT_NE(standard.getFormalenFehlertext(22), standard.getFormalenFehlertext(23));
    EXPECT_EQ(dolv.getFormalenFehlertext(1), standard.getFormalenFehlertext(1));
    EXPECT_EQ(dolv.getFormalenFehlertext(50),
              "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (f\303\274r Ja) sein.");
    // The variant has no range check of its own, so this exception shows that unknown ids reach
    // the base class.
    EXPECT_EQ(fehlertextVon([&] { dolv.getFormalenFehlertext(86); }), "Unbekannte fehlerId '86'\n");

    const std::string bstnr = "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ung\303\274ltig.";
    // Differs from the standard lookup, where 0 gives a blank text for this key.
    EXPECT_EQ(alsBasis.getVordefiniertenFehlertext("ungueltigeBundessteuernummer", 0), bstnr);
    EXPECT_EQ(dolv.getVordefiniertenFehlertext("ungueltigeBundessteuernummer", 301), bstnr);
    EXPECT_EQ(dolv.getVordefiniertenFehlertext("ungueltigeIBAN", 601),
              standard.getVordefiniertenFehlertext("ungueltigeIBAN", 601));
}

// Pins the values of the published constants: the names must equal their own spelling, and 604
// must stay the number under which the table holds the text about a wrong IBAN check digit.
TEST(FehlerLookup, ErrorIdTexts) {
    EXPECT_EQ(IFormaleFehlerConstants::datumFalsch, "datumFalsch");
    EXPECT_EQ(IFormaleFehlerConstants::ZeichenNichtImZeichensatz, "ZeichenNichtImZeichensatz");
    EXPECT_EQ(IFormaleFehlerConstants::formalePruefung, "formalePruefung");
    EXPECT_EQ(IFeldtypVordefiniertFehlerIds::IBAN_PRUEFZIFFER_FALSCH, 604);
}
