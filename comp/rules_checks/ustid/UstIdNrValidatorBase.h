// UstIdNrValidatorBase: the digit operations shared by the member-state validators: splitting a
// text into digits, the Luhn doubling, reading a part as a decimal number, weighted sums and the
// two-digit form of a number. Dates and the current year come from the checks' date functions
// (isGueltigesDatum, aktuellesJahr), which read the process clock.
//
// No data; every operation is a pure function. All sums are 64-bit.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

class UstIdNrValidatorBase {
public:
    // One entry per character, its decimal value; empty when any character is not '0' to '9'.
    static std::vector<int32_t> zerlegeInZiffern(std::string_view text);
    // zerlegeInZiffern of a text of exactly that length; empty for any other length.
    static std::vector<int32_t> ziffernMitLaenge(std::string_view text, std::size_t laenge);
    // The digit sum of 2 * d for a digit d: (2d mod 10) + d div 5.
    static int32_t luhnZiffer(int32_t d);

    // Characters von to bis (counted from 1, both included); the caller has tested the length.
    static std::string_view teil(std::string_view text, std::size_t von, std::size_t bis);
    // The decimal value of the text; nothing when it is empty, holds anything but '0' to '9' or
    // has more than 18 digits.
    static std::optional<int64_t> zahl(std::string_view text);
    // The sum of gewichte[i] * ziffern[i] over the weights; ziffern holds at least as many digits.
    static int64_t gewichteteSumme(const std::vector<int32_t>& ziffern, std::initializer_list<int32_t> gewichte);
    // Two decimal digits with a leading zero; nothing for a number outside 0 to 99.
    static std::optional<std::string> zweistellig(int64_t zahl);
};

}  // namespace tarvelrules_33_0
