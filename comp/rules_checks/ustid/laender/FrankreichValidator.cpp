#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

namespace {

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

// Digits 0 to 9, then the capital letters without I and O from 10 (A) to 33 (Z).
std::optional<int64_t> zeichenwert(char c) {
    if (istZiffer(c)) {
        return c - '0';
    }
    if (c < 'A' || c > 'Z' || c == 'I' || c == 'O') {
        return std::nullopt;
    }
    int64_t wert = 10 + (c - 'A');
    if (c > 'I') --wert;
    if (c > 'O') --wert;
    return wert;
}

}  // namespace

bool FrankreichValidator::isValid(const std::string& n) const {
    if (n.size() != 11) {
        return false;
    }
    // Old form: a two-digit key over the nine-digit SIREN number.
    const std::optional<int64_t> siren = zahl(teil(n, 3, 11));
    if (!siren) {
        return false;
    }
    const std::optional<int64_t> schluessel = zahl(teil(n, 1, 2));
    if (schluessel && *schluessel == (100 * *siren + 12) % 97) {
        return true;
    }
    // New form: a key of digits and letters.
    const std::optional<int64_t> v1 = zeichenwert(n[0]);
    const std::optional<int64_t> v2 = zeichenwert(n[1]);
    if (!v1 || !v2) {
        return false;
    }
    int64_t s = 0;
    if (istZiffer(n[0])) {
        if (istZiffer(n[1])) {
            return false;
        }
        s = 24 * *v1 + *v2 - 10;
    } else {
        s = 34 * *v1 + *v2 - 100;
    }
    return s % 11 == (*siren + 1 + s / 11) % 11;
}

}  // namespace tarvelrules_33_0
