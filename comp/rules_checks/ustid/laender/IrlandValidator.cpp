#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

namespace {

// 'A' to 'V' are 1 to 22, 'W' is 0.
std::optional<int64_t> pruefbuchstabe(char c) {
    if (c == 'W') {
        return 0;
    }
    if (c >= 'A' && c <= 'V') {
        return c - 'A' + 1;
    }
    return std::nullopt;
}

bool istBuchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

bool IrlandValidator::isValid(const std::string& n) const {
    std::string sieben;
    int64_t zusatz = 0;
    if (n.size() == 8 && istBuchstabe(n[1])) {
        // Old form: a letter in second place, the first digit moved to the end.
        sieben = "0" + std::string(teil(n, 3, 7)) + n[0];
    } else if (n.size() == 8) {
        sieben = teil(n, 1, 7);
    } else if (n.size() == 9) {
        // 'A' to 'I' in ninth place count with weight 9.
        if (n[8] < 'A' || n[8] > 'I') {
            return false;
        }
        sieben = teil(n, 1, 7);
        zusatz = 9 * (n[8] - 'A' + 1);
    } else {
        return false;
    }
    const std::vector<int32_t> e = zerlegeInZiffern(sieben);
    const std::optional<int64_t> pruefwert = pruefbuchstabe(n[7]);
    if (e.empty() || !pruefwert) {
        return false;
    }
    return (gewichteteSumme(e, {8, 7, 6, 5, 4, 3, 2}) + zusatz) % 23 == *pruefwert;
}

}  // namespace tarvelrules_33_0
