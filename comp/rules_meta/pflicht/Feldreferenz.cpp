/*
 * Splits a field reference such as Kz81[2][1] at the opening brackets into Kz81, 2] and 1], giving
 * usb 2 and index 1. Malformed text throws invalid_argument.
 */
#include "rules_meta/Feldreferenz.h"

#include <stdexcept>

#include "rules_base/MetaDataValidierungUtil.h"
#include "rules_base/RtStringUtil.h"

namespace tarvelrules_33_0 {

namespace {

// The bracket group without its closing bracket.
std::string ohneSchluss(const std::string& teil, const std::string& text) {
    if (teil.empty() || teil.back() != ']') {
        throw std::invalid_argument("Ungueltige Feldreferenz '" + text + "'");
    }
    return teil.substr(0, teil.size() - 1);
}

}  // namespace

Feldreferenz parseFeldReferenz(const std::string& text) {
    std::vector<std::string> teile;
    split(text, '[', teile);
    if (teile.size() < 2) {
        throw std::invalid_argument("Ungueltige Feldreferenz '" + text + "'");
    }
    Feldreferenz referenz;
    referenz.name = teile.front();
    // The last group holds the indices whether or not a usb group precedes it; with just two
    // parts, usb keeps its default.
    parseIndexListe(ohneSchluss(teile.back(), text), referenz.indices);
    if (teile.size() == 3) {
        std::vector<int32_t> usb;
        parseIndexListe(ohneSchluss(teile[1], text), usb);
        // The list parser may return several numbers, but a usb group must hold exactly one.
        if (usb.size() != 1) {
            throw std::invalid_argument("Ungueltige Feldreferenz '" + text + "'");
        }
        referenz.usb = usb.front();
    }
    return referenz;
}

}  // namespace tarvelrules_33_0
