/*
 * Judges an IBAN in four steps that go from coarse to fine, and the first step to fail decides the
 * error id. A general pattern yields the country code, a bisection in a constant table finds that
 * country's full pattern, and the MOD 97-10 remainder is calculated last. The order matters
 * because each step relies on the one before: the lookup needs the code, and the checksum needs a
 * value of letters and digits longer than four characters.
 */
#include "vordefiniert/IBANVerifier.h"

#include "pruefung/MusterPruefung.h"
#include "rules_checks/IFeldtypVordefiniertFehlerIds.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

namespace tarvelrules_33_0 {
namespace {

// The pattern repeats the country code and covers the check digits too, so it is matched against
// the whole value and not just the part after the code.
struct IbanLand {
    std::string_view code;
    const char* muster;  // the whole IBAN of the country
};

// Sorted byte-wise by country code; searched by bisection.
constexpr IbanLand IBAN_LAENDER[] = {
    {"AT", "AT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"BE", "BE[0-9]{2}[0-9]{3}[0-9]{7}[0-9]{2}"},
    {"BG", "BG[0-9]{2}[A-Z]{4}[0-9]{4}[0-9]{2}[a-zA-Z0-9]{8}"},
    {"CH", "CH[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"CY", "CY[0-9]{2}[0-9]{3}[0-9]{5}[a-zA-Z0-9]{16}"},
    {"CZ", "CZ[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"DE", "DE[0-9]{2}[0-9]{8}[0-9]{10}"},
    {"DK", "DK[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"EE", "EE[0-9]{2}[0-9]{2}[0-9]{2}[0-9]{11}[0-9]{1}"},
    {"ES", "ES[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{1}[0-9]{1}[0-9]{10}"},
    {"FI", "FI[0-9]{2}[0-9]{6}[0-9]{7}[0-9]{1}"},
    {"FR", "FR[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"GB", "GB[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"GI", "GI[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{15}"},
    {"GR", "GR[0-9]{2}[0-9]{3}[0-9]{4}[a-zA-Z0-9]{16}"},
    {"HR", "HR[0-9]{2}[0-9]{7}[0-9]{10}"},
    {"HU", "HU[0-9]{2}[0-9]{3}[0-9]{4}[0-9]{1}[0-9]{15}[0-9]{1}"},
    {"IE", "IE[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"IS", "IS[0-9]{2}[0-9]{4}[0-9]{2}[0-9]{6}[0-9]{10}"},
    {"IT", "IT[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LI", "LI[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LT", "LT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"LU", "LU[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}"},
    {"LV", "LV[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{13}"},
    {"MC", "MC[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"MT", "MT[0-9]{2}[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}"},
    {"NL", "NL[0-9]{2}[A-Z]{4}[0-9]{10}"},
    {"NO", "NO[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{1}"},
    {"PL", "PL[0-9]{2}[0-9]{8}[0-9]{16}"},
    {"PT", "PT[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}"},
    {"RO", "RO[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}"},
    {"SE", "SE[0-9]{2}[0-9]{3}[0-9]{16}[0-9]{1}"},
    {"SI", "SI[0-9]{2}[0-9]{5}[0-9]{8}[0-9]{2}"},
    {"SK", "SK[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"SM", "SM[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
};

const IbanLand* sucheLand(std::string_view code) {
    // lower_bound gives the first entry that is not smaller, which need not be the one sought:
    // \"DF\" lands on \"DK\". The equality test turns that into nullptr. The comparison is by
    // bytes, so \"de\" is not found.
    const auto it = std::lower_bound(std::begin(IBAN_LAENDER), std::end(IBAN_LAENDER), code,
                                     [](const IbanLand& land, std::string_view c) { return land.code < c; });
    return it != std::end(IBAN_LAENDER) && it->code == code ? &*it : nullptr;
}

// MOD 97-10: the characters from the fifth on, then the first four, letters as 10 to 35, reduced
// in chunks of seven digits so that no intermediate leaves 32 bits.
bool pruefsummeStimmt(const std::string& iban) {
    // For DE89370400440532013000 this gives 370400440532013000DE89, and with D as 13 and E as 14
    // the digits 370400440532013000131489.
    const std::string umgestellt = iban.substr(4) + iban.substr(0, 4);
    std::string ziffern;
    for (char c : umgestellt) {
        if (c >= '0' && c <= '9') {
            ziffern += c;
        } else if (c >= 'A' && c <= 'Z') {
            // A letter adds two digits to the text, so the digit string can be longer than the
            // IBAN. Both cases have the same value, since several country patterns admit
            // lower-case letters.
            ziffern += std::to_string(c - 'A' + 10);
        } else if (c >= 'a' && c <= 'z') {
            ziffern += std::to_string(c - 'a' + 10);
        } else {
            return false;
        }
    }
    int32_t rest = 0;
    for (std::size_t pos = 0; pos < ziffern.size(); pos += 7) {
        // The previous remainder is put in front of the next chunk. In the example the remainders
        // are 59, 78, 29 and finally 1, from 29489 % 97. At most 96 and seven nines come together,
        // 969999999; an eighth digit could exceed 32 bits.
        const std::string stueck = std::to_string(rest) + ziffern.substr(pos, 7);
        rest = static_cast<int32_t>(std::stol(stueck) % 97);
    }
    return rest == 1;
}

}  // namespace

int32_t IBANVerifier::verifiziere(const std::string& wert, IDefdatenSteuernummer*) const {
    // Two letters, two digits and 1 to 30 further characters allow 5 to 34 in total. Group 1 is
    // the country code for the lookup.
    static const std::string muster = "([a-zA-Z]{2})[0-9]{2}[0-9a-zA-Z]{1,30}";
    const std::optional<std::string> code = gruppeBeiTreffer(muster, wert, true, 1);
    if (!code) {
        return IFeldtypVordefiniertFehlerIds::IBAN_AUFBAU_UNGUELTIG;
    }
    const IbanLand* land = sucheLand(*code);
    if (land == nullptr) {
        return IFeldtypVordefiniertFehlerIds::IBAN_LAENDERCODE_UNGUELTIG;
    }
    if (!passtGanz(land->muster, wert, true)) {
        return IFeldtypVordefiniertFehlerIds::IBAN_LAENDERFORMAT_UNGUELTIG;
    }
    if (!pruefsummeStimmt(wert)) {
        return IFeldtypVordefiniertFehlerIds::IBAN_PRUEFZIFFER_FALSCH;
    }
    return IFeldtypVordefiniertFehlerIds::KEIN_FEHLER;
}

}  // namespace tarvelrules_33_0
