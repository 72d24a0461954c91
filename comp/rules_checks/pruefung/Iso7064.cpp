/*
 * Folds the digits from left to right into a running product and takes the check digit from its
 * last value; an empty text gives 1.
 */
#include "pruefung/Iso7064.h"

namespace tarvelrules_33_0 {

int pruefzifferMod11_10(std::string_view ziffern) {
    int produkt = 10;
    for (char c : ziffern) {
        int summe = (c - '0' + produkt) % 10;
        // Turning 0 into 10 keeps the product between 1 and 10; a product of 0 would end in 11,
        // which is no digit.
        if (summe == 0) {
            summe = 10;
        }
        produkt = (2 * summe) % 11;
    }
    const int pruefziffer = 11 - produkt;
    return pruefziffer == 10 ? 0 : pruefziffer;
}

}  // namespace tarvelrules_33_0
