// The four check-digit procedures of German tax numbers, as the host's definition data name
// them: "11er-Verfahren", "11er-Verfahren-NRW", "modifiziertes 11er-Verfahren" and
// "2er-Verfahren". Each weighs the first twelve digits of the federal form with the procedure's
// factors (and, for "2er-Verfahren", its summands) and compares the thirteenth.
//
// A free function without state; safe from any thread. Sums are 64-bit.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarvelrules_33_0 {

class IPruefziffernverfahrenDefinition;

// Whether the check digit is right for the digits under the procedure: as many digits are
// weighed as the procedure has factors (the caller has made sure there are 12 of each). False
// for a name that is none of the four. Throws std::runtime_error when a "2er-Verfahren" does not
// have 12 summands.
bool pruefzifferStimmt(const IPruefziffernverfahrenDefinition& verfahren, std::string_view ziffern,
                       int32_t pruefziffer);

}  // namespace tarvelrules_33_0
