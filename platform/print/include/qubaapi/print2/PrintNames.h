// The print framework's name constants: the property names of a field's data item, the
// variables that carry a printed field's value, Kennzahl and Sachbereich, and the print-mode
// variable (0 unknown, 1 preview, 2 live, 3 debug).
#pragma once

#include <string>

#include "qubaapi/print2/BaseObject.h"

namespace quba::print2 {

namespace DataItemSetQUBAData2 {
QUBA_PRINT_API extern const std::string PROPERTY_FELDKENNUNG;
QUBA_PRINT_API extern const std::string PROPERTY_KENNZAHL;
QUBA_PRINT_API extern const std::string PROPERTY_KENNZAHL_IGNORIERT;
QUBA_PRINT_API extern const std::string PROPERTY_LFDNR_VORDRUCK;
QUBA_PRINT_API extern const std::string PROPERTY_MZI;
QUBA_PRINT_API extern const std::string PROPERTY_SACHBEREICH;
QUBA_PRINT_API extern const std::string PROPERTY_SONDERDRUCK;
QUBA_PRINT_API extern const std::string PROPERTY_UNTERSACHBEREICH;
QUBA_PRINT_API extern const std::string PROPERTY_WERT;
QUBA_PRINT_API extern const std::string PROPERTY_WERTLAENGE;
QUBA_PRINT_API extern const std::string PROPERTY_FORMAT;
QUBA_PRINT_API extern const std::string PROPERTY_ANZAHLNACHKOMMASTELLEN;
QUBA_PRINT_API extern const std::string PROPERTY_INDEX;
QUBA_PRINT_API extern const std::string PROPERTY_FELDFORMAT;
QUBA_PRINT_API extern const std::string PROPERTY_ERSTE_SEITE_FELD;
}  // namespace DataItemSetQUBAData2

QUBA_PRINT_API extern const std::string PRINT_OUTPUT_VAR_FIELD_VALUE;
QUBA_PRINT_API extern const std::string PRINT_OUTPUT_VAR_FIELD_KZ;
QUBA_PRINT_API extern const std::string PRINT_OUTPUT_VAR_FIELD_KZVALUE;
QUBA_PRINT_API extern const std::string PRINT_OUTPUT_VAR_FIELD_SB;
QUBA_PRINT_API extern const std::string PRINT_OUTPUT_VAR_FIELD_SBKEY;
QUBA_PRINT_API extern const std::string QUBAPRINT2_CONTEXT_PRINT_MODE;
QUBA_PRINT_API extern const std::string CONTEXT_KEY_LETZTER_SB;

}  // namespace quba::print2
