/*
 * Tests the pattern first and the country second, so the country error arises only for a
 * well-formed value. The pattern's first group, characters 5 and 6, delivers the code that is
 * looked up in the country list.
 */
#include "vordefiniert/BICVerifier.h"

#include "pruefung/MusterPruefung.h"
#include "rules_checks/IFeldtypVordefiniertFehlerIds.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace tarvelrules_33_0 {
namespace {

// Sorted byte-wise; searched by bisection.
constexpr std::string_view BIC_LAENDER[] = {
    "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GF",
    "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MC", "MF", "MQ",
    "MT", "NL", "NO", "PL", "PM", "PT", "RE", "RO", "SE", "SI", "SK", "SM", "YT",
};

}  // namespace

int32_t BICVerifier::verifiziere(const std::string& wert, IDefdatenSteuernummer*) const {
    static const std::string muster = "[a-zA-Z]{4}([a-zA-Z]{2})[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?";
    const std::optional<std::string> land = gruppeBeiTreffer(muster, wert, true, 1);
    if (!land) {
        return IFeldtypVordefiniertFehlerIds::BIC_AUFBAU_UNGUELTIG;
    }
    // Bisection needs the list in order: a country added out of place might not be found, and
    // could hide others.
    if (!std::binary_search(std::begin(BIC_LAENDER), std::end(BIC_LAENDER), std::string_view(*land))) {
        return IFeldtypVordefiniertFehlerIds::BIC_LAENDERCODE_UNGUELTIG;
    }
    return IFeldtypVordefiniertFehlerIds::KEIN_FEHLER;
}

}  // namespace tarvelrules_33_0
