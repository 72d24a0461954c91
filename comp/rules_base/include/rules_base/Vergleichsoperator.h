// Vergleichsoperator: the comparison code that generated rules pass to the comparisons.
//   0 a > b, 1 a != b, 2 a < b, 3 a == b, 4 a >= b, 5 a <= b,
//   8, 9, 10, 11 numbers differ by more than 10, 5, 2 or 1,
//   12 the text does not match a pattern (pattern test only).
// Codes 6 and 7 are accepted by no comparison. A small value type; no shared state.
#pragma once

#include <cstdint>

namespace tarvelrules_33_0 {

class Vergleichsoperator {
public:
    // Implicit, so that generated code can pass the bare code.
    constexpr Vergleichsoperator(int32_t code) noexcept : code_(code) {}

    constexpr int32_t getCode() const noexcept { return code_; }
    constexpr bool operator==(const Vergleichsoperator&) const noexcept = default;

private:
    int32_t code_;
};

}  // namespace tarvelrules_33_0
