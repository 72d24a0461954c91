// 64-bit arithmetic that throws Boost's numeric-cast overflow exceptions instead of
// wrapping: boost::numeric::positive_overflow when the exact result lies above the 64-bit
// range, negative_overflow when below.
#pragma once

#include <boost/numeric/conversion/converter_policies.hpp>
#include <cstdint>

namespace quba::util::checked {

[[noreturn]] inline void overflow(bool positive) {
    if (positive) throw boost::numeric::positive_overflow();
    throw boost::numeric::negative_overflow();
}

inline std::int64_t add(std::int64_t a, std::int64_t b) {
    std::int64_t result;
    if (__builtin_add_overflow(a, b, &result)) overflow(a > 0);
    return result;
}

inline std::int64_t subtract(std::int64_t a, std::int64_t b) {
    std::int64_t result;
    if (__builtin_sub_overflow(a, b, &result)) overflow(a >= 0);
    return result;
}

inline std::int64_t multiply(std::int64_t a, std::int64_t b) {
    std::int64_t result;
    if (__builtin_mul_overflow(a, b, &result)) overflow((a > 0) == (b > 0));
    return result;
}

}  // namespace quba::util::checked
