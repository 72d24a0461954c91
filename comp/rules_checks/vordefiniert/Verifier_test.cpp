/*
 * Covers the remaining predefined types in tables of type name, value and expected id, each row
 * fetching its verifier from the factory. A small stand-alone definition-data class serves the two
 * types that look up tax offices and country codes; the other tables run with null. The last test
 * checks the factory itself: the same object for the same name, and an exception for an unknown
 * one.
 */
#include "rules_checks/FeldtypVordefiniertFactory.h"
#include "rules_checks/IDefdatenSteuernummer.h"
#include "vordefiniert/RegistrierungsnummerVerifier.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace tarvelrules_33_0;

namespace {

// Definition data that know the tax office 9198 and the country codes DE and AT.
class Defdaten : public IDefdatenSteuernummer {
public:
    // The members these verifiers have no need of throw, so an unexpected request fails the test
    // instead of working on invented data.
    const IFormatierung& getFormatierung(int32_t) override { throw std::logic_error("not used"); }
    bool isGueltigeFinanzamtsnummer(int32_t finanzamt) override { return finanzamt == 9198; }
    const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int32_t, int32_t, int32_t) override {
        throw std::logic_error("not used");
    }
    const IFinanzamtAdresse& getFinanzamtAdresse(int32_t) override { throw std::logic_error("not used"); }
    std::string getBundeslandName(int32_t) override { return ""; }
    const std::vector<std::pair<std::string, std::string>>& getNegativmuster(int32_t) override {
        throw std::logic_error("not used");
    }
    bool isGueltigesLaenderkuerzel(const std::string& code) override { return code == "DE" || code == "AT"; }
};

// The unnamed namespace matters: other test files define a Fall with different members, and the
// two would conflict if linked into one program.
struct Fall {
    const char* typ;
    std::string wert;
    int32_t id;
};

// The type is part of the row, so one table can mix several verifiers.
void pruefeFaelle(std::initializer_list<Fall> faelle, IDefdatenSteuernummer* defdaten = nullptr) {
    for (const Fall& fall : faelle) {
        EXPECT_EQ(FeldtypVordefiniertFactory::getFeldtyp(fall.typ).verifiziere(fall.wert, defdaten), fall.id)
            << fall.typ << " '" << fall.wert << "'";
    }
}

}  // namespace

// The two-digit year 00 counts as a leap year, as 2000 was, so 29.02.00 passes. The 29th of
// February is valid in 16 but not in 15, and the 31st is refused in April but accepted in May.
TEST(Verifier, EMailAndShortDates) {
    pruefeFaelle({
        {"EMail", "max.muster@example.de", 0},
        {"EMail", "max.muster@example.d", 501},
        {"EMail", "max.muster@example.abcdefghijklmn", 501},
        {"EMail", "max muster@example.de", 501},
        {"EMail", "max@muster@example.de", 501},
        {"EMail", "m\344x@example.de", 501},  // not UTF-8: no match, never an exception
        {"DATUM_MMJJ", "12.99", 0},
        {"DATUM_MMJJ", "00.10", 401},
        {"DATUM_MMJJ", "13.10", 401},
        {"DATUM_MMJJ", "1.10", 401},
        {"DATUM_TTMMJJ", "29.02.00", 0},
        {"DATUM_TTMMJJ", "29.02.16", 0},
        {"DATUM_TTMMJJ", "29.02.15", 401},
        {"DATUM_TTMMJJ", "30.02.16", 401},
        {"DATUM_TTMMJJ", "31.04.16", 401},
        {"DATUM_TTMMJJ", "31.05.16", 0},
        {"DATUM_TTMMJJ", "32.01.16", 401},
        {"DATUM_TTMMJJ", "00.01.16", 401},
        {"DATUM_TTMMJJ", "01.00.16", 401},
        {"DATUM_TTMMJJ", "01.13.16", 401},
    });
}

// 919 and 91981 fail on their length with 201, while 9199 has the right form and is unknown to the
// data, hence 202. With null data even "abc" passes, as nothing is checked then.
TEST(Verifier, TaxOfficeAndCountryCodeNeedTheDefinitionData) {
    Defdaten defdaten;
    pruefeFaelle(
        {
            {"Bundesfinanzamtsnummer", "9198", 0},
            {"Bundesfinanzamtsnummer", "919", 201},
            {"Bundesfinanzamtsnummer", "91981", 201},
            {"Bundesfinanzamtsnummer", "9199", 202},
            {"Laenderkuerzel", "DE", 0},
            {"Laenderkuerzel", "XX", 801},
        },
        &defdaten);
    pruefeFaelle({{"Bundesfinanzamtsnummer", "abc", 0}, {"Laenderkuerzel", "XX", 0}});
}

// EU530123458 and EU530123459 differ only in the last digit, which isolates the check-digit error
// 1304. EU180123450 is turned down for its country code with 1303.
TEST(Verifier, ProcedureIdentifierAndRegistrationNumber) {
    pruefeFaelle({
        {"Verfahrenskennung", "12345678911", 0},
        {"Verfahrenskennung", "1234567891", 1201},
        {"Verfahrenskennung", "123456789111", 1201},
        {"Verfahrenskennung", "01234567812", 1202},
        {"Verfahrenskennung", "12345678912", 1203},
        {"Registrierungsnummer", "EU276123454", 0},
        {"Registrierungsnummer", "EU180123450", 1303},
        {"Registrierungsnummer", "EU530123458", 0},
        {"Registrierungsnummer", "EU530123459", 1304},
        {"Registrierungsnummer", "eu276123454", 1302},
        {"Registrierungsnummer", "EU2761234540", 1301},
    });
    // The concrete class is built directly here, because getLaendercodes is called on it and not
    // through the interface.
    const RegistrierungsnummerVerifier verifier;
    const auto& laender = verifier.getLaendercodes();
    EXPECT_EQ(laender.size(), 249u);
    EXPECT_EQ(*laender.begin(), "004");
}

// The German IBAN has 22 characters; one fewer or one more gives 603. Swapping its check digits 89
// to 98 keeps form and length intact and gives 604.
TEST(Verifier, BicAndIban) {
    pruefeFaelle({
        {"BIC", "MARKDEFF", 0},
        {"BIC", "MARKDEFF123", 0},
        {"BIC", "MARKDEFF1", 101},
        {"BIC", "MARKDEFF12", 101},
        {"BIC", "MARKdeFF", 102},
        {"BIC", "CHASUS33", 102},
        {"IBAN", "DE89370400440532013000", 0},
        {"IBAN", "GB82WEST12345698765432", 0},
        {"IBAN", "FR1420041010050500013M02606", 0},
        {"IBAN", "DE89 3704 0044 0532 0130 00", 601},
        {"IBAN", "US64SVBKUS6S3300958879", 602},
        {"IBAN", "de89370400440532013000", 602},
        {"IBAN", "DE8937040044053201300", 603},
        {"IBAN", "DE893704004405320130000", 603},
        {"IBAN", "DE98370400440532013000", 604},
        {"IBAN", "DE00370400440532013000", 604},
    });
}

// The rows expecting 702 all end in the correct ISO 7064 MOD 11,10 digit, for example 3 after
// 1234567890, so only the rule on repeated digits can reject them. Among the first ten digits one
// must occur two or three times and no second one may repeat.
TEST(Verifier, IdentificationNumber) {
    pruefeFaelle({
        {"IDNr", "12345678911", 0},
        {"IDNr", "11123456786", 0},  // one digit three times
        {"IDNr", "01234567812", 0},  // a test number, valid for the verifier itself
        {"IDNr", "1234567891", 703},
        {"IDNr", "123456789111", 703},
        {"IDNr", "1234567891a", 701},
        {"IDNr", "12345678903", 702},  // ten different digits
        {"IDNr", "11112345678", 702},  // one digit four times
        {"IDNr", "11223456785", 702},  // two digits twice
        {"IDNr", "12345678912", 704},
    });
}

// Addresses are compared, not values, so a factory that built a new verifier per call would fail.
TEST(FeldtypVordefiniertFactory, SingletonsAndUnknownTypes) {
    EXPECT_EQ(&FeldtypVordefiniertFactory::getFeldtyp("IBAN"), &FeldtypVordefiniertFactory::getFeldtyp("IBAN"));
    for (const char* typ : {"Steuernummer", "Bundessteuernummer", "UStIdNr", "deutscheUStIdNr"}) {
        EXPECT_EQ(&FeldtypVordefiniertFactory::getFeldtyp(typ), &FeldtypVordefiniertFactory::getFeldtyp(typ)) << typ;
    }
    // Type names are case-sensitive: these differ from registered names only in capitals.
    for (const char* typ : {"iban", "ustidnr", "DeutscheUStIdNr"}) {
        try {
            FeldtypVordefiniertFactory::getFeldtyp(typ);
            // FAIL returns from the test and does not throw, so the handler below cannot swallow
            // it.
            FAIL() << typ;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Ungueltiger Vordefinierter Typ");
        }
    }
}
