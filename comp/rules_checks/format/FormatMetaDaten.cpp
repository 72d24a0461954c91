/*
 * Reaches both settings through one cross-cast from the validation view to IFormatMetaDaten,
 * repeated on each call.
 */
#include "FormatMetaDaten.h"

#include "IMetaDataValidierung.h"

#include <stdexcept>

namespace tarvelrules_33_0 {
namespace {

const IFormatMetaDaten& formatMetaDaten(const IMetaDataValidierung& meta) {
    // The pointer form gives null on a mismatch; a reference cast would throw std::bad_cast
    // instead of the logic_error below.
    const auto* daten = dynamic_cast<const IFormatMetaDaten*>(&meta);
    if (daten == nullptr) {
        throw std::logic_error("Die Metadaten liefern weder Dezimaltrenner noch VZ-Jahr fuer die Formatpruefung");
    }
    return *daten;
}

}  // namespace

char dezimalTrennerAus(const IMetaDataValidierung& meta) {
    return formatMetaDaten(meta).getDezimaltrenner();
}

int32_t vzJahrAus(const IMetaDataValidierung& meta) {
    return formatMetaDaten(meta).getVZJahr();
}

}  // namespace tarvelrules_33_0
