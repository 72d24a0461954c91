/*
 * Checks a registration number by length, pattern, country code and check digit, and returns the
 * id of the first rule broken. The constructor turns the numeric country table into a set of
 * texts, which the check then searches with the three digits cut from the value. The length and
 * pattern steps must stay in front, because the later ones read fixed positions as digits.
 */
#include "vordefiniert/RegistrierungsnummerVerifier.h"

#include "pruefung/MusterPruefung.h"
#include "rules_checks/IFeldtypVordefiniertFehlerIds.h"

#include <cstdio>

namespace tarvelrules_33_0 {
namespace {

// ISO 3166-1 numeric country codes, with 530 in place of 180.
constexpr int LAENDERCODES[] = {
    4,   8,   10,  12,  16,  20,  24,  28,  31,  32,  36,  40,  44,  48,  50,  51,  52,  56,  60,  64,  68,  70,  72,
    74,  76,  84,  86,  90,  92,  96,  100, 104, 108, 112, 116, 120, 124, 132, 136, 140, 144, 148, 152, 156, 158, 162,
    166, 170, 174, 175, 178, 184, 188, 191, 192, 196, 203, 204, 208, 212, 214, 218, 222, 226, 231, 232, 233, 234, 238,
    239, 242, 246, 248, 250, 254, 258, 260, 262, 266, 268, 270, 275, 276, 288, 292, 296, 300, 304, 308, 312, 316, 320,
    324, 328, 332, 334, 336, 340, 344, 348, 352, 356, 360, 364, 368, 372, 376, 380, 384, 388, 392, 398, 400, 404, 408,
    410, 414, 417, 418, 422, 426, 428, 430, 434, 438, 440, 442, 446, 450, 454, 458, 462, 466, 470, 474, 478, 480, 484,
    492, 496, 498, 499, 500, 504, 508, 512, 516, 520, 524, 528, 530, 531, 533, 534, 535, 540, 548, 554, 558, 562, 566,
    570, 574, 578, 580, 581, 583, 584, 585, 586, 591, 598, 600, 604, 608, 612, 616, 620, 624, 626, 630, 634, 638, 642,
    643, 646, 652, 654, 659, 660, 662, 663, 666, 670, 674, 678, 682, 686, 688, 690, 694, 702, 703, 704, 705, 706, 710,
    716, 724, 728, 729, 732, 740, 744, 748, 752, 756, 760, 762, 764, 768, 772, 776, 780, 784, 788, 792, 795, 796, 798,
    800, 804, 807, 818, 826, 831, 832, 833, 834, 840, 850, 854, 858, 860, 862, 876, 882, 887, 894,
};

}  // namespace

RegistrierungsnummerVerifier::RegistrierungsnummerVerifier() {
    for (int code : LAENDERCODES) {
        char text[8];
        // Padding to three places makes 4 into \"004\", the way the code stands in the value; an
        // unpadded text would not match.
        std::snprintf(text, sizeof text, "%03d", code);
        laendercodes_.insert(text);
    }
}

int32_t RegistrierungsnummerVerifier::verifiziere(const std::string& wert, IDefdatenSteuernummer*) const {
    static const std::string muster = "EU[0-9]{9}";
    if (wert.size() != 11) {
        return IFeldtypVordefiniertFehlerIds::REGISTRIERUNGSNUMMER_LAENGE_FALSCH;
    }
    if (!passtGanz(muster, wert, true)) {
        return IFeldtypVordefiniertFehlerIds::REGISTRIERUNGSNUMMER_AUFBAU_UNGUELTIG;
    }
    // The three digits after \"EU\" are the country code; they also count in the weighted sum
    // below.
    if (laendercodes_.count(wert.substr(2, 3)) == 0) {
        return IFeldtypVordefiniertFehlerIds::REGISTRIERUNGSNUMMER_LAND_UNBEKANNT;
    }
    // Positions 3 to 10 (from 1) weighted 8 down to 1.
    int summe = 0;
    for (int i = 0; i < 8; ++i) {
        // EU276123454 gives 16 + 49 + 36 + 5 + 8 + 9 + 8 + 5 = 136, and 136 % 11 = 4 equals the
        // last digit.
        summe += (wert[static_cast<std::size_t>(2 + i)] - '0') * (8 - i);
    }
    int pruefziffer = summe % 11;
    // A remainder of 10 does not fit in one digit and becomes 1, so remainders 1 and 10 share a
    // check digit. EU276123751 has the sum 142, remainder 10, and is accepted with 1.
    if (pruefziffer == 10) {
        pruefziffer = 1;
    }
    if (pruefziffer != wert[10] - '0') {
        return IFeldtypVordefiniertFehlerIds::REGISTRIERUNGSNUMMER_PRUEFZIFFER_FALSCH;
    }
    return IFeldtypVordefiniertFehlerIds::KEIN_FEHLER;
}

}  // namespace tarvelrules_33_0
