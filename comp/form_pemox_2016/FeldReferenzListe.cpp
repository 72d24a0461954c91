/*
 * Cuts the text at each ';' and hands the non-empty pieces to parseFeldReferenz.
 */
#include "FeldReferenzListe.h"

namespace quba_pemox_2016 {

std::vector<tarvelrules_33_0::Feldreferenz> parseFeldReferenzListe(const std::string& text) {
    std::vector<tarvelrules_33_0::Feldreferenz> referenzen;
    std::size_t anfang = 0;
    // With <=, a text ending in ';' gets one more, empty round; without any ';', ende + 1 exceeds
    // size() and ends the loop.
    while (anfang <= text.size()) {
        std::size_t ende = text.find(';', anfang);
        if (ende == std::string::npos) {
            ende = text.size();
        }
        if (ende > anfang) {
            referenzen.push_back(tarvelrules_33_0::parseFeldReferenz(text.substr(anfang, ende - anfang)));
        }
        anfang = ende + 1;
    }
    return referenzen;
}

}  // namespace quba_pemox_2016
