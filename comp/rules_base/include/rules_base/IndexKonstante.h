// IndexKonstante: the special index values of identifiers, templates and iteration bounds.
// Constants only; safe to read from any thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tarvelrules_33_0 {

struct IndexKonstante {
    static constexpr int32_t ITERATION = -1;          // index of the same position of the enclosing iteration
    static constexpr int32_t KEINE = -2;              // no sub-area; as a bound: position not iterated
    static constexpr int32_t REFERENZ = -4;           // bound through the identifier's reference
    static constexpr int32_t OFFEN = -5;              // open index (no group recorded; relevance marker)
    static constexpr int32_t GRUPPEN_ITERATION = -6;  // iterate over the index groups at this position
    static constexpr int32_t BELIEBIG = 0;            // in a pattern: matches any index or sub-area

    // All special values, in the order the template parser expects them.
    static constexpr std::array<int32_t, 6> WERTE = {KEINE, BELIEBIG, ITERATION, REFERENZ, OFFEN, GRUPPEN_ITERATION};

    // Text forms of the template parser.
    static inline const std::string TEXT_KEINE = "-2";
    static inline const std::string TEXT_REFERENZ = "-4";
    static inline const std::string TEXT_GRUPPEN_ITERATION = "-6";
};

}  // namespace tarvelrules_33_0
