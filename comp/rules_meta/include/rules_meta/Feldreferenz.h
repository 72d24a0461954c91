// Feldreferenz: one field reference pattern of a local mandatory-field rule: a unique field
// name, indices in which -1 marks a position each evaluation fills in, and a sub-area flag
// (-1 takes the sub-area number of the evaluation, anything else means none).
//
// A plain value; copy freely.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {

struct Feldreferenz {
    std::string name;
    std::vector<int32_t> indices;
    int32_t usb = 1;
};

// Parses "Name[1,1,1]" (sub-area 1) or "Name[usb][i,j]". Throws std::invalid_argument for a
// text without an index list or with a part that is no decimal integer.
Feldreferenz parseFeldReferenz(const std::string& text);

}  // namespace tarvelrules_33_0
