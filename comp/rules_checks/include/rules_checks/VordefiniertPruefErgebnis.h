// VordefiniertPruefErgebnis: the answer of VordefinierterFeldtyp::pruefe. Either the verifier ran
// and its id decides (verifierId, 1, true), or the check already has its result and hands it
// back as it is (0, pruefErgebnis, false). A value type.
#pragma once

#include <cstdint>

namespace tarvelrules_33_0 {

struct VordefiniertPruefErgebnis {
    int32_t verifierId;
    int32_t pruefErgebnis;
    bool verifierEntscheidet;

    static VordefiniertPruefErgebnis ausVerifierId(int32_t id) { return {id, 1, true}; }
    static VordefiniertPruefErgebnis ausPruefErgebnis(int32_t ergebnis) { return {0, ergebnis, false}; }

    bool operator==(const VordefiniertPruefErgebnis&) const = default;
};

}  // namespace tarvelrules_33_0
