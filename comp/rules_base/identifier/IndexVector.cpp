/*
 * Searches index vectors and cuts ranges out of them, for callers that split a combined vector
 * into its parts.
 */
#include "identifier/IndexVector.h"

#include <stdexcept>
#include <string>

namespace tarvelrules_33_0 {

int32_t indexOf(const std::vector<int32_t>& vector, int32_t value) {
    for (std::size_t i = 0; i < vector.size(); ++i) {
        if (vector[i] == value) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void subVector(const std::vector<int32_t>& source, int32_t from, int32_t to, std::vector<int32_t>& target) {
    // Held in 64 bits so that it compares with the signed bounds without conversion to unsigned.
    const auto size = static_cast<int64_t>(source.size());
    if (from < 0 || size < from || to < from) {
        throw std::invalid_argument("Value for params i_from (" + std::to_string(from) + "), i_to (" +
                                    std::to_string(to) + ") and the size of input vector i_source (" +
                                    std::to_string(size) + ") are incompatible.");
    }
    // A start exactly at the end gives an empty target without padding: {7, 8, 9} from 3 to 5
    // gives {}, not {0, 0}.
    if (from == size) {
        target.clear();
        return;
    }
    // Target must not be the source itself, since this overwrites it before the copy.
    target.assign(static_cast<std::size_t>(to - from), 0);
    for (int32_t i = from; i < to && i < size; ++i) {
        target[static_cast<std::size_t>(i - from)] = source[static_cast<std::size_t>(i)];
    }
}

}  // namespace tarvelrules_33_0
