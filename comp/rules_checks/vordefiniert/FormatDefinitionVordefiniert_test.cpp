/*
 * Checks FormatDefinitionVordefiniert from the outside: a definition is built from a minimum
 * length, a maximum length and a type name, a value goes through the Pruefung helper, and the
 * return code, error id and message text are compared. The helper carries the encoding flag, the
 * conversion settings and the message log, so a test sets these before it checks a value. In the
 * expected results 0 means accepted and 1 refused, while 2 marks a test identification number.
 * Tax-number cases also hand in definition data, because without them little more than the form
 * can be judged.
 */
#include "rules_checks/FormatDefinitionVordefiniert.h"
#include "rules_base/RtStringUtil.h"
#include "rules_checks/FormatMeldung.h"
#include "rules_checks/FormatVorgaben.h"
#include "test_support/FormatTestHilfe.h"
#include "testing/TestDefdatenSteuernummer.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tarvelrules_33_0;
using namespace tarvelrules_33_0::testhilfe;

TEST(FormatDefinitionVordefiniert, VerifierErrorsUseTheTextsOfTheirKey) {
    Pruefung pruefung;
    // With UTF-8 off the expected texts carry each umlaut as one byte, so \374 stands where the
    // UTF-8 tests have \303\274.
    pruefung.encodingUTF8 = false;
    const FormatDefinitionVordefiniert iban(FormatVorgabeVordefiniert{-1, 34, "IBAN"});
    EXPECT_EQ(pruefung.pruefe(iban, "DE89370400440532013000"), 0);
    // Only the check digits are swapped, 89 to 98, so form, country and structure still fit and
    // the MOD 97-10 step alone refuses the value.
    EXPECT_EQ(pruefung.pruefe(iban, "DE98370400440532013000"), 1);
    EXPECT_EQ(pruefung.fehlerId(), "ungueltigeIBAN");
    EXPECT_EQ(pruefung.text(),
              "Feld '$/Anmeldungssteuern/Feld$': Ung\374ltige IBAN: Die Pr\374fziffernberechnung zur "
              "angegebenen IBAN f\374hrt zu einer abweichenden Pr\374fziffer.");
    EXPECT_EQ(pruefung.protokoll.meldungen.at(0).regel, "formalePruefung");

    const FormatDefinitionVordefiniert bic(FormatVorgabeVordefiniert{-1, 11, "BIC"});
    EXPECT_EQ(pruefung.pruefe(bic, "CHASUS33"), 1);
    EXPECT_EQ(pruefung.fehlerId(), "ungueltigeBIC");
    // The expected text is built from the catalogue entry 102 with the field path put in for the
    // placeholder, so this pins which entry is chosen rather than its wording.
    EXPECT_EQ(pruefung.text(),
              replaceAll(waehleVordefiniertenFehlertext("ungueltigeBIC", 102, false, false), "<fieldName>", FELDPFAD));
}

TEST(FormatDefinitionVordefiniert, EMailLengthIsCheckedAfterTheVerifier) {
    Pruefung pruefung;
    const FormatDefinitionVordefiniert email(FormatVorgabeVordefiniert{-1, 70, "EMail"});
    const std::string lang = std::string(60, 'a') + "@example.de";  // 71 characters
    // The address passes the verifier and is refused for its 71 characters alone, hence
    // stringZuLang. Dropping one letter below gives exactly 70, which is still allowed.
    EXPECT_EQ(pruefung.pruefe(email, lang), 1);
    EXPECT_EQ(pruefung.fehlerId(), "stringZuLang");
    EXPECT_EQ(pruefung.text(), "Das Feld '$/Anmeldungssteuern/Feld$' darf maximal 70 Zeichen enthalten.");
    EXPECT_EQ(pruefung.pruefe(email, lang.substr(1)), 0);
    // Nine characters are well within the limit, so this refusal can only come from the verifier
    // and must carry the e-mail key.
    EXPECT_EQ(pruefung.pruefe(email, "kein Name"), 1);
    EXPECT_EQ(pruefung.fehlerId(), "ungueltigeEmail");
}

TEST(FormatDefinitionVordefiniert, IdentificationNumberBeginningWithZeroIsATestNumber) {
    Pruefung pruefung;
    const FormatDefinitionVordefiniert idnr(FormatVorgabeVordefiniert{11, 11, "IDNr"});
    // The number is fully valid: among the first ten digits only 1 repeats (twice), and MOD 11,10
    // yields the check digit 2. The leading 0 is what turns the result from 0 into 2.
    EXPECT_EQ(pruefung.pruefe(idnr, "01234567812"), 2);
    EXPECT_EQ(pruefung.fehlerId(), "testIDNummer");
    EXPECT_EQ(pruefung.text(),
              "Feld '$/Anmeldungssteuern/Feld$' ist eine Test-Identifikationsnummer und nur f\303\274r "
              "den Testbetrieb zugelassen.");
    EXPECT_EQ(pruefung.pruefe(idnr, "12345678911"), 0);
    EXPECT_EQ(pruefung.pruefe(idnr, "12345678912"), 1);
    EXPECT_EQ(pruefung.fehlerId(), "ungueltigeIDNummer");
    // A test number with a wrong check digit is an invalid number, not a test number.
    EXPECT_EQ(pruefung.pruefe(idnr, "01234567813"), 1);
    EXPECT_EQ(pruefung.fehlerId(), "ungueltigeIDNummer");
}

TEST(FormatDefinitionVordefiniert, SiblingInterfaceLeavesTaxOfficeTypesToTheHost) {
    Pruefung pruefung;
    pruefung.dolvTexte = true;
    // The field type is asked directly and then through the whole definition; both must accept the
    // value in this mode, and no message may be logged.
    const FormatDefinitionVordefiniert land(FormatVorgabeVordefiniert{2, 2, "Laenderkuerzel"});
    const VordefiniertPruefErgebnis ergebnis = land.getFeldtyp().pruefe(pruefung.kontext("??"));
    EXPECT_EQ(ergebnis, VordefiniertPruefErgebnis::ausPruefErgebnis(0));
    EXPECT_EQ(pruefung.pruefe(land, "??"), 0);
    EXPECT_TRUE(pruefung.protokoll.meldungen.empty());
}

TEST(FormatDefinitionVordefiniert, UnknownTypeThrows) {
    Pruefung pruefung;
    // Construction stays outside EXPECT_THROW: an unknown type name must not fail here, only when
    // the definition or its field type is used.
    const FormatDefinitionVordefiniert unbekannt(FormatVorgabeVordefiniert{1, 5, "Unbekannt"});
    EXPECT_THROW(pruefung.pruefe(unbekannt, "x"), std::runtime_error);
    EXPECT_THROW(unbekannt.getFeldtyp().getFehlerSchluessel(), std::runtime_error);
}

TEST(FormatDefinitionVordefiniert, ConversionPropertiesAndOrder) {
    // The tax-number conversion is switched on deliberately, to show that it leaves an IBAN
    // untouched in both directions.
    const Pruefung pruefung(darstellung({{"KonvertiereSteuernummer", "j"}}));
    const FormatDefinitionVordefiniert iban(FormatVorgabeVordefiniert{-1, 34, "IBAN"});
    const VordefinierterFeldtyp& feldtyp = iban.getFeldtyp();
    // An empty value comes back unchanged together with a notice, whereas a non-empty value of a
    // type without conversion comes back with an empty message.
    EXPECT_EQ(feldtyp.konvertiere("", pruefung.konvertierung, false, nullptr),
              KonvertierungsErgebnis("", "Wert mit der Laenge 0 wird nicht konvertiert."));
    EXPECT_EQ(feldtyp.konvertiere("DE89", pruefung.konvertierung, true, nullptr), KonvertierungsErgebnis("DE89", ""));
    EXPECT_EQ(iban.konvertiere("DE89", pruefung.konvertierung, false, nullptr), "DE89");
    EXPECT_EQ(feldtyp.getFehlerSchluessel(), "ungueltigeIBAN");
    EXPECT_EQ(boost::any_cast<std::string>(iban.getWert("Feldtyp")), "IBAN");
    EXPECT_EQ(boost::any_cast<int32_t>(iban.getWert("MaxLaenge")), 34);
    EXPECT_EQ(iban.getTyp(), 6);
    // The order ignores case. Compared byte by byte, \"de89\" would sort after \"DE90\", because
    // lower-case letters have the higher codes.
    EXPECT_EQ(iban.vergleiche("de89", "DE90"), -1);
    EXPECT_EQ(iban.vergleiche("DE89", "de89"), 0);
}

namespace {

// One check of the value with the definition data in the context, as the formal phase makes it.
int32_t pruefeMitDefdaten(Pruefung& pruefung, const IFormatDefinition& definition, const std::string& wert,
                          IDefdatenSteuernummer* defdaten) {
    // The log is emptied first so that the error id and text read afterwards belong to this check
    // and not to an earlier one in the same Pruefung.
    pruefung.protokoll.meldungen.clear();
    PruefKontext kontext = pruefung.kontext(wert);
    kontext.defdatenSteuernummer = defdaten;
    return definition.pruefe(kontext, pruefung.meta);
}

std::string katalogtext(const std::string& schluessel, int32_t id, bool utf8) {
    return replaceAll(waehleVordefiniertenFehlertext(schluessel, id, false, utf8), "<fieldName>", FELDPFAD);
}

}  // namespace

TEST(FormatDefinitionVordefiniert, TaxNumberAndVatIdTypesReportTheirCatalogueTexts) {
    testhilfe::TestDefdatenSteuernummer defdaten = testhilfe::TestDefdatenSteuernummer::mitBeispieldaten();
    // Each invalid value misses by one property: the tax number has check digit 5 instead of 4,
    // the VAT id has eight digits instead of nine, and the German VAT id starts with 0. The
    // federal type refuses 9198012345674, which the plain tax-number type accepts. The id selects
    // the catalogue text the refusal must produce.
    const struct {
        const char* typ;
        std::string gueltig;
        std::string ungueltig;
        const char* schluessel;
        int32_t id;
    } faelle[] = {
        {"Steuernummer", "9198012345674", "9198012345675", "ungueltigeSteuernummer", 1005},
        {"Bundessteuernummer", "9116012345674", "9198012345674", "ungueltigeBundessteuernummer", 301},
        {"UStIdNr", "DE123456788", "DE12345678", "ungueltigeUStIDNr", 902},
        {"deutscheUStIdNr", "123456788", "023456788", "ungueltigeDeutscheUStIDNr", 1102},
    };
    for (const bool utf8 : {true, false}) {
        Pruefung pruefung;
        pruefung.encodingUTF8 = utf8;
        for (const auto& fall : faelle) {
            // Both lengths are -1 so that values of different lengths reach the verifier and each
            // refusal is the verifier's own.
            const FormatDefinitionVordefiniert definition(FormatVorgabeVordefiniert{-1, -1, fall.typ});
            EXPECT_EQ(pruefeMitDefdaten(pruefung, definition, fall.gueltig, &defdaten), 0) << fall.typ;
            EXPECT_EQ(pruefeMitDefdaten(pruefung, definition, fall.ungueltig, &defdaten), 1) << fall.typ;
            EXPECT_EQ(pruefung.fehlerId(), fall.schluessel);
            EXPECT_EQ(pruefung.text(), katalogtext(fall.schluessel, fall.id, utf8)) << fall.typ;
        }
    }
    // The catalogue text itself, in the form's encoding.
    Pruefung iso;
    iso.encodingUTF8 = false;
    const FormatDefinitionVordefiniert ustid(FormatVorgabeVordefiniert{-1, -1, "UStIdNr"});
    // An ISO-8859-15 umlaut in a VAT id is a wrong form, not a failed check.
    EXPECT_EQ(iso.pruefe(ustid, "DE\34412345678"), 1);
    EXPECT_EQ(iso.fehlerId(), "ungueltigeUStIDNr");
    EXPECT_EQ(iso.text(), katalogtext("ungueltigeUStIDNr", 901, false));
    const FormatDefinitionVordefiniert steuernummer(FormatVorgabeVordefiniert{13, 13, "Steuernummer"});
    // After the office 9198 and the fixed 0 come the district digits 000, and a district of zero
    // is refused before any check digit is calculated.
    EXPECT_EQ(pruefeMitDefdaten(iso, steuernummer, "9198000045674", &defdaten), 1);
    EXPECT_EQ(iso.text(), "Feld '$/Anmeldungssteuern/Feld$': Sie haben eine ung\374ltige Steuernummer angegeben.");
    // Without definition data only the federal form counts.
    EXPECT_EQ(pruefeMitDefdaten(iso, steuernummer, "9999000000000", nullptr), 0);
    const FormatDefinitionVordefiniert bundessteuernummer(FormatVorgabeVordefiniert{13, 13, "Bundessteuernummer"});
    // The federal type accepts even a text that is no number when there are no definition data,
    // while the tax-number type above still insists on its form.
    EXPECT_EQ(pruefeMitDefdaten(iso, bundessteuernummer, "kein Wert", nullptr), 0);
}

TEST(FormatDefinitionVordefiniert, TaxNumbersInDisplayFormAreConvertedBeforeTheCheck) {
    testhilfe::TestDefdatenSteuernummer defdaten = testhilfe::TestDefdatenSteuernummer::mitBeispieldaten();
    const FormatDefinitionVordefiniert steuernummer(FormatVorgabeVordefiniert{13, 13, "Steuernummer"});
    for (const bool utf8 : {true, false}) {
        Pruefung pruefung(darstellung({{"KonvertiereSteuernummer", "j"}}));
        pruefung.encodingUTF8 = utf8;
        // The value has 16 characters although the definition allows exactly 13, so the length
        // that counts is not that of the display form. Conversion puts the 9 of Land 91 before 198
        // and inserts the fixed 0, which gives 9198012345674.
        EXPECT_EQ(pruefeMitDefdaten(pruefung, steuernummer, "198/123/45674@91", &defdaten), 0);
        // Converted, then refused by the check digit.
        EXPECT_EQ(pruefeMitDefdaten(pruefung, steuernummer, "198/123/45675@91", &defdaten), 1);
        EXPECT_EQ(pruefung.text(), katalogtext("ungueltigeSteuernummer", 1005, utf8));
        // Not convertible: the conversion's message, in the form's encoding.
        EXPECT_EQ(pruefeMitDefdaten(pruefung, steuernummer, "198/123/45674@", &defdaten), 1);
        EXPECT_EQ(pruefung.fehlerId(), "ungueltigeSteuernummer");
        EXPECT_EQ(pruefung.text(),
                  utf8 ? "Feld '$/Anmeldungssteuern/Feld$': Sie haben eine ung\303\274ltige Steuernummer "
                         "angegeben."
                       : "Feld '$/Anmeldungssteuern/Feld$': Sie haben eine ung\374ltige Steuernummer "
                         "angegeben.");
        const VordefinierterFeldtyp& feldtyp = steuernummer.getFeldtyp();
        // The flag true asks for the way back, from federal to display form. Together with the
        // next check this shows that the two directions undo each other.
        EXPECT_EQ(feldtyp.konvertiere("9198012345674", pruefung.konvertierung, true, &defdaten),
                  KonvertierungsErgebnis("198/123/45674@91", ""));
        EXPECT_EQ(feldtyp.konvertiere("198/123/45674@91", pruefung.konvertierung, false, &defdaten),
                  KonvertierungsErgebnis("9198012345674", ""));
    }
}
