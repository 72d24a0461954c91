/*
 * Runs tables of values and expected ids against the verifiers of "UStIdNr" and "deutscheUStIdNr",
 * both fetched from the factory. The first takes the number with its prefix, the second only the
 * nine digits after DE.
 */
#include "rules_checks/FeldtypVordefiniertFactory.h"

#include <gtest/gtest.h>

#include <string>

using namespace tarvelrules_33_0;

namespace {

struct Fall {
    std::string wert;
    int32_t id;
};

// Null definition data are enough, because neither type is expected to consult them.
void pruefeFaelle(const char* typ, std::initializer_list<Fall> faelle) {
    const IFeldtypVordefiniert& verifier = FeldtypVordefiniertFactory::getFeldtyp(typ);
    for (const Fall& fall : faelle) {
        EXPECT_EQ(verifier.verifiziere(fall.wert, nullptr), fall.id) << typ << " '" << fall.wert << "'";
    }
}

}  // namespace

// Many rows sit on the edge of a length rule: ATU123 has four characters after the prefix and
// gives 903, while ATU1234 has five and gets as far as the state's rules, hence 905. In
// "DE\34412345678" the octal escape ends after three digits, so the byte is followed by 12345678.
TEST(UStIdNrVerifier, OuterFormLengthsAndStateRules) {
    pruefeFaelle("UStIdNr", {
                                {"DE123456788", 0},
                                {"ATU12345675", 0},
                                {"EL123456783", 0},
                                {"NL123456782B01", 0},  // twelve characters after the prefix
                                {"GBGD001", 0},         // five characters after the prefix
                                {"de123456788", 901},   // prefix in lower case
                                {"DE 123456788", 901},
                                {"DE123456788 ", 901},
                                {"DE12345678-", 901},
                                {"D", 901},
                                {"", 901},
                                {"DE\34412345678", 901},  // ISO-8859-15 umlaut: no UTF-8, no match
                                {"DE12345678", 902},
                                {"DE1234567880", 902},
                                {"DE", 902},
                                {"DE12345678A", 905},  // nine characters, judged by the German rules
                                {"DE123456789", 905},
                                {"ATU123", 903},
                                {"AT", 903},
                                {"ATU1234", 905},
                                {"FR1234567890123", 904},
                                {"NL123456782B011", 904},
                                {"XX12345", 905},
                                {"GR123456783", 905},  // Greece is registered as EL
                                {"ATu12345675", 905},
                            });
    EXPECT_EQ(FeldtypVordefiniertFactory::getFeldtyp("UStIdNr").konvertiere("de1", nullptr),
              KonvertierungsErgebnis("de1", ""));
}

// Length is counted in bytes and judged first: "12345678\344" has nine and fails on its form with
// 1102, "1234567\344" has eight and gives 1101. 023456788 has the right length, so its leading 0
// decides.
TEST(DeutscheUStIdNrVerifier, NineDigitsNotBeginningWithZeroAndTheCheckDigit) {
    pruefeFaelle("deutscheUStIdNr", {
                                        {"123456788", 0},
                                        {"12345678", 1101},
                                        {"1234567880", 1101},
                                        {"", 1101},
                                        {"023456788", 1102},
                                        {"12345678A", 1102},
                                        {"12345678\344", 1102},
                                        {"1234567\344", 1101},  // eight bytes
                                        {"123456789", 1103},
                                    });
    EXPECT_EQ(FeldtypVordefiniertFactory::getFeldtyp("deutscheUStIdNr").konvertiereZurueck("1", nullptr),
              KonvertierungsErgebnis("1", ""));
}
