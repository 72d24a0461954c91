// DatumBereichTeil: which end of a date range a value stands for, ANFANG (0) or ENDE (1).
// Constant value type; ANFANG and ENDE are constant-initialised.
#pragma once

#include <cstdint>
#include <string>

namespace tarvelrules_33_0 {

class DatumBereichTeil {
public:
    static const DatumBereichTeil ANFANG;
    static const DatumBereichTeil ENDE;

    // ANFANG for true, ENDE for false.
    static constexpr DatumBereichTeil ausBool(bool anfang) noexcept { return DatumBereichTeil(anfang ? 0 : 1); }

    constexpr int32_t getValue() const noexcept { return value_; }
    // The month that completes a date of which only the year is known: "01" or "12".
    std::string getMonatText() const { return value_ == 0 ? "01" : "12"; }

    constexpr bool operator==(const DatumBereichTeil&) const noexcept = default;

private:
    constexpr explicit DatumBereichTeil(int32_t value) noexcept : value_(value) {}

    int32_t value_;
};

inline constexpr DatumBereichTeil DatumBereichTeil::ANFANG{0};
inline constexpr DatumBereichTeil DatumBereichTeil::ENDE{1};

}  // namespace tarvelrules_33_0
