// The return codes the pipeline's steps give and the two rules by which they combine: codes
// rank 0 below 610001003 (hints found) below 610001002 (errors found) below every other code,
// and among those others the first one stays. Only 0, 610001002 and 610001003 let processing go
// on. Pure functions; safe from any thread.
#pragma once

#include <cstdint>

namespace quba::qim2 {

inline constexpr std::int32_t RC_FEHLER_GEFUNDEN = 610001002;          // errors found, go on
inline constexpr std::int32_t RC_HINWEISE_GEFUNDEN = 610001003;        // only hints found, go on
inline constexpr std::int32_t RC_FALSCHE_NUTZDATEN = 610001017;        // not the plug-in's payload list
inline constexpr std::int32_t RC_INTERN = 610001032;                   // internal error
inline constexpr std::int32_t RC_LAND_NAME_LEER = 610001038;           // no name of the recipient's Land
inline constexpr std::int32_t RC_TICKET_MEHRFACH = 610001865;          // a ticket in several blocks
inline constexpr std::int32_t RC_HEADER_VERSION_UNGLEICH = 610001866;  // header versions differ
inline constexpr std::int32_t RC_LAND_UNGLEICH = 610001867;            // recipients in several Laender
inline constexpr std::int32_t RC_EMPFAENGER_ID = 610001869;            // recipient id not allowed
inline constexpr std::int32_t RC_EINGEFUEGTES_FELD = 610301106;        // an inserted field present
inline constexpr std::int32_t RC_PDF_NICHT_SCHREIBBAR = 610501004;     // PDF file not writable

int mergeReturnCodes(int bisher, int naechster);
bool shouldContinue(int code);

}  // namespace quba::qim2
