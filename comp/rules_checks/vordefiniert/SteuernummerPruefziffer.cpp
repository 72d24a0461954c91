/*
 * Calculates the check digit of a tax number by the procedure whose name the definition supplies,
 * and compares it with the given one. Each branch forms a weighted sum over the digits; they
 * differ in how a product is reduced and in whether the remainder or its complement to the modulus
 * is the check digit.
 */
#include "vordefiniert/SteuernummerPruefziffer.h"

#include "rules_checks/IPruefziffernverfahrenDefinition.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {
namespace {

int64_t quersumme(int64_t zahl) {
    int64_t summe = 0;
    for (; zahl > 0; zahl /= 10) {
        summe += zahl % 10;
    }
    return summe;
}

// at() throws std::out_of_range when there are more factors than digits, instead of reading past
// the view.
int64_t ziffer(std::string_view ziffern, std::size_t i) { return ziffern.at(i) - '0'; }

// c = 0 when r = 0, else modul - r.
int64_t ergaenzung(int64_t r, int64_t modul) { return r == 0 ? 0 : modul - r; }

}  // namespace

bool pruefzifferStimmt(const IPruefziffernverfahrenDefinition& verfahren, std::string_view ziffern,
                       int32_t pruefziffer) {
    const std::string name = verfahren.getName();
    const std::vector<int32_t> faktoren = verfahren.getFaktoren();
    int64_t summe = 0;
    if (name == "11er-Verfahren") {
        for (std::size_t i = 0; i < faktoren.size(); ++i) {
            summe += faktoren[i] * ziffer(ziffern, i);
        }
        // r = 1 would need the check digit 10: never valid.
        return ergaenzung(summe % 11, 11) == pruefziffer;
    }
    if (name == "11er-Verfahren-NRW") {
        for (std::size_t i = 0; i < faktoren.size(); ++i) {
            summe += faktoren[i] * ziffer(ziffern, i);
        }
        // Here the remainder itself is the check digit, without the complement. A remainder of 10
        // equals no single digit, so such a number is refused.
        return summe % 11 == pruefziffer;
    }
    if (name == "modifiziertes 11er-Verfahren") {
        for (std::size_t i = 0; i < faktoren.size(); ++i) {
            int64_t produkt = faktoren[i] * ziffer(ziffern, i);
            if (produkt >= 10) {
                // For products from 10 to 19 this is the digit sum: 2 * 8 = 16 becomes 6 + 1 = 7.
                produkt = produkt % 10 + 1;
            }
            summe += produkt;
        }
        return ergaenzung(summe % 10, 10) == pruefziffer;
    }
    if (name == "2er-Verfahren") {
        const std::vector<int32_t> summanden = verfahren.getSummanden();
        // The loop below indexes the summands by the factor's position without a bounds check, so
        // their number must be settled first.
        if (summanden.size() != 12) {
            throw std::runtime_error(
                "Der Array mit den im Pruefziffernverfahren notwendigen Summanden hat nicht die erwartete Laenge 12.");
        }
        for (std::size_t i = 0; i < faktoren.size(); ++i) {
            // With summand 9, digit 5 and factor 512, 14 % 10 gives 4, the product is 2048, and
            // its digit sums 14 and then 5 leave one digit for the total.
            const int64_t a = (summanden[i] + ziffer(ziffern, i)) % 10;
            int64_t produkt = quersumme(a * faktoren[i]);
            while (produkt >= 10) {
                produkt = quersumme(produkt);
            }
            summe += produkt;
        }
        return ergaenzung(summe % 10, 10) == pruefziffer;
    }
    return false;
}

}  // namespace tarvelrules_33_0
