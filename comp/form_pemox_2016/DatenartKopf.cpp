#include "DatenartKopf.h"

namespace quba_pemox_2016 {

const tarvelrules_33_0::MetaDatenartKopf datenartKopf = {
    "33.0.2",  // rule generator version
    '.',       // decimal separator
    false,     // mapping keys
    false,     // source data kind
    nullptr,   // application conditions
    nullptr,   // sort information
    "Pemox",   // data kind
    "Pemox",   // long name
    2016,      // assessment year
    2016,      // year that completes partial dates
    "",        // application version
    "quba",    // application
    "3.1",     // version of the form description
    "",        // branch of origin
    true,      // bound to an assessment year
    -1,        // maximum number of sub-areas: none
    "generator version 33.0.2 (Build: 2018-11-05T15:13:53MEZ)",
    "generator-host",
    false,  // unique field names
    false,  // partial generation
    false,  // with user interface
    false,  // annual tax form
    false,  // values are UTF-8
};

tarvelrules_33_0::ErlaubteZeichen erlaubteZeichen() {
    tarvelrules_33_0::ErlaubteZeichen zeichen{0x0A, 0x0D};
    for (uint16_t c = 0x20; c <= 0x7E; ++c) {
        zeichen.insert(c);
    }
    for (uint16_t c = 0xA1; c <= 0xFF; ++c) {
        if (c != 0xA9 && c != 0xAD && c != 0xB7) {
            zeichen.insert(c);
        }
    }
    return zeichen;
}

}  // namespace quba_pemox_2016
