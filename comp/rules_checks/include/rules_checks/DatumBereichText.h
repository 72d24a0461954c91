// Date-range texts: splitting a range at its separator and deciding the years of
// its two dates when the range may wrap over the turn of the year.
//
// Range-year modes (bereichsModus): 0 no wrap handling; 1 a range whose end lies
// before its start ends in the following year; 2 such a range starts in the
// preceding year.
//
// Free functions without state; safe from any thread.
#pragma once

#include "rules_checks/DatumText.h"

#include <cstdint>
#include <string>
#include <utility>

namespace tarvelrules_33_0 {

constexpr int32_t BEREICH_OHNE_JAHRESWECHSEL = 0;
constexpr int32_t BEREICH_ENDE_IM_FOLGEJAHR = 1;
constexpr int32_t BEREICH_ANFANG_IM_VORJAHR = 2;

// Halves of a range text: before the first separator and after it; the whole text
// twice when the separator does not occur. With an empty separator the text is cut
// in the middle (the first half rounded down).
std::pair<std::string, std::string> zerlegeBereichstext(const std::string& text, const std::string& trenner);

// True when, in a mode other than 0, the second date lies before the first (both
// read with the format, completed to the leap year 2000); false on parse errors.
bool bereichUeberJahreswechsel(const std::string& erster, const std::string& zweiter, const std::string& format,
                               bool standard, int32_t modus);

// The years of the two dates: `jahr` twice, adjusted by the mode when the range
// wraps over the turn of the year.
std::pair<int32_t, int32_t> bestimmeBereichsjahre(const std::string& format,
                                                  const std::pair<std::string, std::string>& haelften, int32_t modus,
                                                  int32_t jahr, bool standard);

// The two dates of a range text, each with the format and completed with its year.
std::pair<DatumText, DatumText> zerlegeDatumBereich(const std::string& text, const std::string& trenner,
                                                    const std::string& format, bool standard, int32_t jahr,
                                                    int32_t modus);

}  // namespace tarvelrules_33_0
