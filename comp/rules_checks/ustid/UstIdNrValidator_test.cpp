#include "testing/FesteUhr.h"
#include "ustid/UstIdNrValidatorBase.h"
#include "ustid/UstIdNrValidatorRegistry.h"
#include "util/Clock.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace tarvelrules_33_0;

namespace {

struct Fall {
    std::string nationalerTeil;
    bool gueltig;
};

// National parts by registry key, with their check characters computed by each state's rules.
const std::map<std::string, std::vector<Fall>>& faelle() {
    static const std::map<std::string, std::vector<Fall>> tabelle = {
        {"AT",
         {
             {"U12345675", true},
             {"U12345670", false},  // check digit
             {"U00000006", true},
             {"U00000000", false},  // check digit
             {"U99999993", true},
             {"U99999990", false},   // check digit
             {"u12345675", false},   // lower-case u
             {"X12345675", false},   // prefix
             {"U1234567", false},    // 8 characters
             {"U123456750", false},  // 10 characters
             {"U1234567A", false},   // letter
         }},
        {"BE",
         {
             {"0123456749", true},
             {"0123456740", false},  // check digit
             {"0999999922", true},
             {"0999999920", false},  // check digit
             {"0100000070", true},
             {"0100000071", false},   // check digit
             {"1123456749", false},   // first digit 1
             {"0023456749", false},   // second digit 0
             {"012345674", false},    // 9 characters
             {"01234567490", false},  // 11 characters
             {"0A23456749", false},   // letter
         }},
        {"GB",
         {
             {"GD000", true},          {"GD499", true}, {"GD500", false},  // GD above 499
             {"HA500", true},          {"HA999", true}, {"HA499", false},  // HA below 500
             {"gd100", false},                                             // lower case
             {"XX100", false},                                             // other letters
             {"GDA00", false},                                             // letter
             {"009999914", true},                                          // first test, n 99999
             {"010000090", false},                                         // first test, n 100000
             {"099999948", false},                                         // first test, n 999999
             {"100000089", true},                                          // first test, n 1000000
             {"949000040", true},                                          // first test, n 9490000
             {"949000138", false},                                         // first test, n 9490001
             {"970000073", false},                                         // first test, n 9700000
             {"970000171", true},                                          // first test, n 9700001
             {"999000005", true},                                          // first test, n 9990000
             {"999000103", false},                                         // first test, n 9990001
             {"999999973", false},                                         // first test, n 9999999
             {"100000034", false},                                         // second test, n 1000000
             {"100000132", true},                                          // second test, n 1000001
             {"009999956", false},                                         // second test, n 99999
             {"100000088", false},                                         // neither test
             {"100000089001", true},                                       // branch 001
             {"100000089000", false},                                      // branch 000
             {"10000008900A", false},                                      // branch letter
             {"10000008", false},                                          // 8 characters
             {"1000000890", false},                                        // 10 characters
             {"1000000890012", false},                                     // 13 characters
         }},
        {"BG",
         {
             {"123456786", true},
             {"123456780", false},    // check digit
             {"000000047", true},     // first sum 10, second sum decides
             {"000000048", false},    // first sum 10
             {"7507121237", true},    // person born 12.07.75
             {"0042290042", true},    // person, month 42 is February, 29.02.00
             {"7513121233", true},    // month 13: foreigner
             {"7513121231", true},    // month 13: other
             {"7513121230", false},   // month 13, no test holds
             {"12345678", false},     // 8 digits
             {"12345678901", false},  // 11 digits
             {"12345678A", false},    // letter
         }},
        {"DK",
         {
             {"12345674", true},
             {"12345675", false},   // sum
             {"1234567", false},    // 7 digits
             {"123456740", false},  // 9 digits
             {"00000000", false},   // first digit 0
             {"90000004", true},
             {"90000000", false},  // check digit
         }},
        {"DE",
         {
             {"123456788", true},
             {"123456780", false},  // check digit
             {"999999995", true},
             {"999999990", false},  // check digit
             {"100000008", true},
             {"100000000", false},   // check digit
             {"023456788", false},   // first digit 0
             {"12345678", false},    // 8 digits
             {"1234567880", false},  // 10 digits
             {"12345678A", false},   // letter
         }},
        {"EE",
         {
             {"101234568", true},
             {"101234560", false},  // check digit
             {"100000007", true},
             {"100000000", false},  // check digit
             {"109999999", true},
             {"109999990", false},  // check digit
             {"111234568", false},  // second digit 1
             {"201234568", false},  // first digit 2
             {"10123456", false},   // 8 digits
         }},
        {"FI",
         {
             {"12345671", true},
             {"12345670", false},  // check digit
             {"00000019", true},
             {"00000010", false},   // check digit
             {"00000190", true},    // r 0
             {"00000060", false},   // r 1
             {"00000061", false},   // r 1
             {"00000062", false},   // r 1
             {"00000063", false},   // r 1
             {"00000064", false},   // r 1
             {"00000065", false},   // r 1
             {"00000066", false},   // r 1
             {"00000067", false},   // r 1
             {"00000068", false},   // r 1
             {"00000069", false},   // r 1
             {"1234567", false},    // 7 digits
             {"123456710", false},  // 9 digits
         }},
        {"FR",
         {
             {"32123456789", true},    // old form
             {"33123456789", false},   // old form, key
             {"14999999999", true},    // old form
             {"15999999999", false},   // old form, key
             {"12000000000", true},    // old form
             {"13000000000", false},   // old form, key
             {"1A123456783", true},    // new form 1A
             {"1A123456780", false},   // new form 1A
             {"9Z123456781", true},    // new form 9Z
             {"9Z123456780", false},   // new form 9Z
             {"A1123456783", true},    // new form A1
             {"A1123456780", false},   // new form A1
             {"Z9123456786", true},    // new form Z9
             {"Z9123456780", false},   // new form Z9
             {"AB123456781", true},    // new form AB
             {"AB123456780", false},   // new form AB
             {"ZZ123456786", true},    // new form ZZ
             {"ZZ123456780", false},   // new form ZZ
             {"HJ123456783", true},    // new form HJ
             {"HJ123456780", false},   // new form HJ
             {"NP123456788", true},    // new form NP
             {"NP123456780", false},   // new form NP
             {"1I123456789", false},   // key letter I
             {"O1123456789", false},   // key letter O
             {"1a123456789", false},   // lower-case key
             {"1212345678", false},    // 10 characters
             {"121234567890", false},  // 12 characters
             {"12A23456789", false},   // letter in SIREN
         }},
        {"EL",
         {
             {"123456783", true},
             {"123456780", false},  // check digit
             {"999999993", true},
             {"999999990", false},  // check digit
             {"000000012", true},
             {"000000010", false},   // check digit
             {"12345678", false},    // 8 digits
             {"1234567830", false},  // 10 digits
         }},
        {"IE",
         {
             {"1234567T", true},     // digits, check letter
             {"1234567U", false},    // check letter
             {"1A23456W", true},     // letter second, old form
             {"1A23456X", false},    // old form check letter
             {"0000000W", true},     // check letter W is 0
             {"1234567AC", true},    // nine characters, C
             {"1234567AJ", false},   // ninth character J
             {"1234567Aa", false},   // ninth character lower case
             {"1234567", false},     // 7 characters
             {"1234567TWX", false},  // 10 characters
             {"123456X", false},     // short
             {"1234567t", false},    // lower-case check letter
         }},
        {"IT",
         {
             {"00000000018", true},  // office 001
             {"00000001008", true},  // office 100
             {"00000001206", true},  // office 120
             {"00000001214", true},  // office 121
             {"00000008888", true},  // office 888
             {"00000009993", true},  // office 999
             {"12345670017", true},
             {"00000000000", false},   // office 000, right check digit
             {"00000001016", false},   // office 101, right check digit
             {"00000001198", false},   // office 119, right check digit
             {"00000001222", false},   // office 122, right check digit
             {"12345670018", false},   // check digit
             {"123456700", false},     // 9 digits
             {"123456700100", false},  // 12 digits
         }},
        {"HR",
         {
             {"12345678903", true},
             {"12345678900", false},  // check digit
             {"99999999994", true},
             {"99999999990", false},   // check digit
             {"1234567890", false},    // 10 digits
             {"123456789030", false},  // 12 digits
         }},
        {"LV",
         {
             {"40000000000", true},    // legal entity, 3 - r
             {"40000237575", true},    // legal entity, 14 - r
             {"40000237576", false},   // legal entity, check digit
             {"40000395950", false},   // r 4
             {"40000395951", false},   // r 4
             {"40000395952", false},   // r 4
             {"40000395953", false},   // r 4
             {"40000395954", false},   // r 4
             {"40000395955", false},   // r 4
             {"40000395956", false},   // r 4
             {"40000395957", false},   // r 4
             {"40000395958", false},   // r 4
             {"40000395959", false},   // r 4
             {"31121612345", true},    // person, date 311216
             {"29021612345", true},    // person, date 290216
             {"29020012345", true},    // person, date 290200
             {"3112161234", false},    // 10 digits
             {"311216123456", false},  // 12 digits
             {"3112161234A", false},   // letter
             {"32121612340", false},   // day 32
             {"29021512340", false},   // 29.02.15
             {"01131612340", false},   // month 13
         }},
        {"LT",
         {
             {"000000018", true},      // nine digits, first sum
             {"000000011", true},      // nine digits, second sum
             {"000000010", false},     // nine digits, check digit
             {"000000028", false},     // eighth digit not 1
             {"000024819", true},      // nine digits, first sum 10, second sum alone
             {"000000000012", true},   // twelve digits, first sum
             {"000000000014", true},   // twelve digits, second sum
             {"000000000010", false},  // twelve digits, check digit
             {"000000000002", false},  // eleventh digit not 1
             {"1234567810", false},    // 10 digits
             {"12345678101", false},   // 11 digits
         }},
        {"LU",
         {
             {"12345613", true},
             {"12345614", false},  // check number
             {"00000000", true},
             {"00000001", false},  // check number
             {"99999984", true},
             {"99999985", false},  // check number
             {"00008888", true},
             {"00008800", false},  // check number
             {"00008900", true},
             {"00008901", false},   // check number
             {"1234561", false},    // 7 characters
             {"123456100", false},  // 9 characters
         }},
        {"MT",
         {
             {"10000125", true},
             {"10000126", false},  // check number
             {"12345634", true},
             {"12345635", false},  // check number
             {"99999937", true},
             {"99999938", false},  // check number
             {"10001737", true},   // sum divisible by 37
             {"10000034", false},  // below 100001
             {"09999927", false},  // below 100001
             {"1234561", false},   // 7 characters
         }},
        {"NL",
         {
             {"123456782B01", true},  {"123456782B99", true}, {"000000012B01", true},  {"000000012B99", true},
             {"999999990B01", true},  {"999999990B99", true}, {"123456782B00", false},  // B00
             {"123456782b01", false},                                                   // lower-case b
             {"123456782A01", false},                                                   // A
             {"123456783B01", false},                                                   // check digit
             {"123456782B1", false},                                                    // 11 characters
             {"123456782B0A", false},                                                   // letter
             {"000000050B01", false},                                                   // r 10
             {"000000051B01", false},                                                   // r 10
             {"000000052B01", false},                                                   // r 10
             {"000000053B01", false},                                                   // r 10
             {"000000054B01", false},                                                   // r 10
             {"000000055B01", false},                                                   // r 10
             {"000000056B01", false},                                                   // r 10
             {"000000057B01", false},                                                   // r 10
             {"000000058B01", false},                                                   // r 10
             {"000000059B01", false},                                                   // r 10
         }},
        {"PL",
         {
             {"1234567802", true},
             {"1234567803", false},  // check digit
             {"9999999999", true},
             {"9999999990", false},  // check digit
             {"0000000017", true},
             {"0000000018", false},   // check digit
             {"0000000030", false},   // r 10
             {"0000000031", false},   // r 10
             {"0000000032", false},   // r 10
             {"0000000033", false},   // r 10
             {"0000000034", false},   // r 10
             {"0000000035", false},   // r 10
             {"0000000036", false},   // r 10
             {"0000000037", false},   // r 10
             {"0000000038", false},   // r 10
             {"0000000039", false},   // r 10
             {"123456789", false},    // 9 digits
             {"12345678901", false},  // 11 digits
         }},
        {"PT",
         {
             {"123456789", true},
             {"123456780", false},  // check digit
             {"999999990", true},
             {"999999991", false},   // check digit
             {"000000060", true},    // r 1 gives 0
             {"000000140", true},    // r 0 gives 0
             {"12345678", false},    // 8 digits
             {"1234567890", false},  // 10 digits
         }},
        {"RO",
         {
             {"12340", true},
             {"12341", false},  // check digit
             {"123453", true},
             {"123450", false},  // check digit
             {"1234565", true},
             {"1234560", false},  // check digit
             {"12345674", true},
             {"12345670", false},  // check digit
             {"123456789", true},
             {"123456780", false},  // check digit
             {"1234567897", true},
             {"1234567890", false},   // check digit
             {"1234", false},         // 4 characters
             {"12345678901", false},  // 11 characters
             {"123A5", false},        // letter
             {"0000012340", true},    // ten with leading zeros
         }},
        {"SE",
         {
             {"123456789701", true},
             {"123456789702", false},  // 01 required
             {"123456789700", false},  // 01 required
             {"12345678971A", false},  // letter
             {"123456789001", false},  // check digit
             {"999999999901", true},
             {"999999999902", false},  // 01 required
             {"999999999900", false},  // 01 required
             {"99999999991A", false},  // letter
             {"999999999001", false},  // check digit
             {"000000000001", true},
             {"000000000002", false},   // 01 required
             {"000000000000", false},   // 01 required
             {"00000000001A", false},   // letter
             {"000000000101", false},   // check digit
             {"12345678901", false},    // 11 characters
             {"1234567890101", false},  // 13 characters
         }},
        {"SK",
         {
             {"1220000001", true},    // third digit 2
             {"1220000002", false},   // not divisible by 11
             {"1230000002", true},    // third digit 3
             {"1230000003", false},   // not divisible by 11
             {"1240000003", true},    // third digit 4
             {"1240000004", false},   // not divisible by 11
             {"1270000006", true},    // third digit 7
             {"1270000007", false},   // not divisible by 11
             {"1280000007", true},    // third digit 8
             {"1280000008", false},   // not divisible by 11
             {"1290000008", true},    // third digit 9
             {"1290000009", false},   // not divisible by 11
             {"1200000010", false},   // third digit 0
             {"1210000000", false},   // third digit 1
             {"1250000004", false},   // third digit 5
             {"1260000005", false},   // third digit 6
             {"0020000002", false},   // first digit 0
             {"9999999999", true},    // largest above 2^31
             {"122000000", false},    // 9 digits
             {"12200000000", false},  // 11 digits
         }},
        {"SI",
         {
             {"12345679", true},   {"12345670", false},  // check digit
             {"99999994", true},   {"99999990", false},  // check digit
             {"10000020", true},                         // r 1 gives 0
             {"10000021", false},                        // r 1
             {"10000070", false},                        // r 0
             {"10000071", false},                        // r 0
             {"10000072", false},                        // r 0
             {"10000073", false},                        // r 0
             {"10000074", false},                        // r 0
             {"10000075", false},                        // r 0
             {"10000076", false},                        // r 0
             {"10000077", false},                        // r 0
             {"10000078", false},                        // r 0
             {"10000079", false},                        // r 0
             {"00000019", false},                        // first digit 0
             {"1234567", false},                         // 7 digits
             {"123456790", false},                       // 9 digits
         }},
        {"ES",
         {
             {"A1234567D", true},    // letter A, check letter
             {"A1234567E", false},   // check letter
             {"H1234567D", true},    // letter H, check letter
             {"H1234567E", false},   // check letter
             {"N1234567D", true},    // letter N, check letter
             {"N1234567E", false},   // check letter
             {"P1234567D", true},    // letter P, check letter
             {"P1234567E", false},   // check letter
             {"Q1234567D", true},    // letter Q, check letter
             {"Q1234567E", false},   // check letter
             {"R1234567D", true},    // letter R, check letter
             {"R1234567E", false},   // check letter
             {"S1234567D", true},    // letter S, check letter
             {"S1234567E", false},   // check letter
             {"W1234567D", true},    // letter W, check letter
             {"W1234567E", false},   // check letter
             {"a1234567D", false},   // lower-case first letter
             {"A1234567d", false},   // lower-case check letter
             {"K1234567L", true},    // letter K, NIF letter
             {"K1234567C", false},   // NIF letter
             {"L1234567L", true},    // letter L, NIF letter
             {"L1234567C", false},   // NIF letter
             {"M1234567L", true},    // letter M, NIF letter
             {"M1234567C", false},   // NIF letter
             {"X1234567L", true},    // letter X, NIF letter
             {"X1234567C", false},   // NIF letter
             {"Y1234567X", true},    // letter Y, NIF letter
             {"Y1234567B", false},   // NIF letter
             {"Z1234567R", true},    // letter Z, NIF letter
             {"Z1234567W", false},   // NIF letter
             {"12345678Z", true},    // digits, NIF letter
             {"12345678S", false},   // NIF letter
             {"99999999R", true},    // digits, NIF letter
             {"A76543214", true},    // letter A, check digit
             {"A76543215", false},   // check digit
             {"B76543214", true},    // letter B, check digit
             {"B76543215", false},   // check digit
             {"H76543214", true},    // letter H, check digit
             {"H76543215", false},   // check digit
             {"J76543214", true},    // letter J, check digit
             {"J76543215", false},   // check digit
             {"U76543214", true},    // letter U, check digit
             {"U76543215", false},   // check digit
             {"V76543214", true},    // letter V, check digit
             {"V76543215", false},   // check digit
             {"N76543214", false},   // N with a check digit
             {"K76543214", false},   // K with a check digit
             {"T1234567A", false},   // letter T
             {"I1234567A", false},   // letter I
             {"A123456", false},     // 8 characters
             {"A12345678A", false},  // 10 characters
             {"A12A4567A", false},   // letter inside
             {"123456789", false},   // digits only
         }},
        {"CZ",
         {
             {"12345679", true},      // legal entity
             {"12345670", false},     // legal entity, check digit
             {"00000019", true},      // legal entity
             {"00000010", false},     // legal entity, check digit
             {"89999991", true},      // legal entity
             {"89999992", false},     // legal entity, check digit
             {"91234565", false},     // legal entity beginning with 9
             {"531231123", true},     // born 31.12.1953
             {"536231123", true},     // born 31.12.1953, month 62
             {"535128123", true},     // born 28.01.1953, month 51
             {"000229123", true},     // 29.02.00
             {"540101123", false},    // year 54
             {"531331123", false},    // month 13
             {"531232123", false},    // day 32
             {"010229123", false},    // 29.02.01
             {"53123112A", false},    // letter
             {"612345671", false},    // individual, check digit
             {"612345670", true},     // individual number beginning with 6
             {"600000009", false},    // individual, check digit
             {"600000008", true},     // individual number beginning with 6
             {"600000069", true},     // individual, r 1
             {"5401010010", true},    // born 1954
             {"9912310001", true},    // born 1999
             {"1606150007", true},    // born 2016, the current year
             {"1701010003", false},   // 2017 lies ahead
             {"5312310003", false},   // 53 lies ahead
             {"0002290002", true},    // 29.02.2000
             {"9952280008", true},    // month 52 (February)
             {"9962310006", true},    // month 62 (December)
             {"9963310005", false},   // month 63
             {"9913310000", false},   // month 13
             {"9902300001", false},   // 30.02.
             {"5401010011", false},   // ten digits, not divisible by 11
             {"1234567", false},      // 7 characters
             {"12345678901", false},  // 11 characters
         }},
        {"HU",
         {
             {"12345676", true},
             {"12345670", false},  // check digit
             {"99999999", true},
             {"99999990", false},  // check digit
             {"00000000", true},
             {"00000001", false},   // check digit
             {"1234567", false},    // 7 digits
             {"123456760", false},  // 9 digits
         }},
        {"CY",
         {
             {"00000000E", true},
             {"00000000F", false},  // check letter
             {"99999999Q", true},
             {"99999999R", false},  // check letter
             {"10345678D", true},
             {"10345678E", false},  // check letter
             {"13456789P", true},
             {"13456789Q", false},  // check letter
             {"12345678F", false},  // beginning with 12
             {"10345678a", false},  // lower-case letter
             {"10345678", false},   // 8 characters
             {"1034567A", false},   // 8 characters
         }},
    };
    return tabelle;
}

class UstIdNrValidatorTest : public testing::TestWithParam<std::string> {
protected:
    // 15 June 2016: the two-digit years 00 to 16 lie in this century, 17 to 99 in the last.
    const testhilfe::FesteUhr uhr{{2016, 6, 15, 12, 0, 0, 0}};
    quba::util::ClockOverride uhrzeit{uhr};
};

}  // namespace

TEST_P(UstIdNrValidatorTest, AcceptsAndRefusesByTheStatesRules) {
    const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::instanz().findeValidator(GetParam());
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(validator->getLaenderkennung(), GetParam());
    for (const Fall& fall : faelle().at(GetParam())) {
        EXPECT_EQ(validator->isValid(fall.nationalerTeil), fall.gueltig) << GetParam() << " " << fall.nationalerTeil;
    }
    EXPECT_FALSE(validator->isValid(""));
}

INSTANTIATE_TEST_SUITE_P(Mitgliedstaaten, UstIdNrValidatorTest,
                         testing::Values("AT", "BE", "GB", "BG", "DK", "DE", "EE", "FI", "FR", "EL", "IE", "IT", "HR",
                                         "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SE", "SK", "SI", "ES", "CZ",
                                         "HU", "CY"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(UstIdNrValidatorRegistry, HoldsTheTwentyEightStatesUnderExactKeys) {
    const UstIdNrValidatorRegistry& registry = UstIdNrValidatorRegistry::instanz();
    EXPECT_EQ(registry.size(), 28u);
    EXPECT_EQ(registry.size(), faelle().size());
    for (const char* kennung : {"GR", "el", "at", "XX", "", "ATU"}) {
        EXPECT_EQ(registry.findeValidator(kennung), nullptr) << kennung;
    }
    EXPECT_EQ(&UstIdNrValidatorRegistry::instanz(), &registry);
}

// The current two-digit year bounds the birth years of ten-digit Czech numbers.
TEST(TschechienValidator, BirthYearFollowsTheClock) {
    const IUstIdNrValidator& cz = *UstIdNrValidatorRegistry::instanz().findeValidator("CZ");
    // 17.01.01, divisible by 11 and with pairs summing to a multiple of 11.
    const std::string geboren2017 = "1701010003";
    const testhilfe::FesteUhr uhr2016({2016, 1, 1, 0, 0, 0, 0});
    const testhilfe::FesteUhr uhr2017({2017, 1, 1, 0, 0, 0, 0});
    {
        quba::util::ClockOverride uhrzeit(uhr2016);
        EXPECT_FALSE(cz.isValid(geboren2017));
    }
    {
        quba::util::ClockOverride uhrzeit(uhr2017);
        EXPECT_TRUE(cz.isValid(geboren2017));
    }
}

TEST(UstIdNrValidatorBase, DigitsAndLuhnDigit) {
    EXPECT_EQ(UstIdNrValidatorBase::zerlegeInZiffern("0907"), (std::vector<int32_t>{0, 9, 0, 7}));
    EXPECT_TRUE(UstIdNrValidatorBase::zerlegeInZiffern("09a7").empty());
    EXPECT_TRUE(UstIdNrValidatorBase::zerlegeInZiffern("").empty());
    EXPECT_TRUE(UstIdNrValidatorBase::zerlegeInZiffern("\357\274\221").empty());
    const int32_t luhn[] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
    for (int32_t d = 0; d < 10; ++d) {
        EXPECT_EQ(UstIdNrValidatorBase::luhnZiffer(d), luhn[d]) << d;
    }
}
