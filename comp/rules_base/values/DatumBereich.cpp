#include "rules_base/DatumBereich.h"

#include "rules_base/QIMDate.h"

#include <stdexcept>

namespace tarvelrules_33_0 {

DatumBereich::DatumBereich(uint32_t anfang, uint32_t ende, ValidationLogger* logger)
    : anfang_(anfang), ende_(ende), logger_(logger) {
    if (anfang == QIMDate::KEIN_DATUM || ende == QIMDate::KEIN_DATUM) {
        throw std::runtime_error(
            "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}

bool DatumBereich::overlaps(const DatumBereich& other) const noexcept {
    return isValid() && other.isValid() && ende_ >= other.anfang_ && other.ende_ >= anfang_;
}

bool DatumBereich::overlapsAny(const std::vector<DatumBereich>& others) const noexcept {
    for (const DatumBereich& other : others) {
        if (overlaps(other)) {
            return true;
        }
    }
    return false;
}

}  // namespace tarvelrules_33_0
