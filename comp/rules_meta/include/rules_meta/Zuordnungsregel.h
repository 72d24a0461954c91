// The rules of one mapping run: Zuordnungsauswahl is what the source data kind's selection
// answers (the target index and, per target group list, the candidate repetition indices);
// Zuordnungsregel is one rule built from a description for one selected target group list;
// ausfuehren turns a rule vector, the source values and the target values into mapping
// instructions.
//
// A rule vector serves one run; ausfuehren changes only the rules' aktiveIndizes. The meta data
// and target groups a rule points to belong to the description and its data kinds. Not
// thread-safe per rule vector.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rules_base/RtInternalIdentifier.h"
#include "rules_meta/Zielgruppe.h"

namespace tarvelrules_33_0 {

class IMetaDatenartVZApp;
class IMetaZuordnung;

// Source or target values of a mapping: value text by field instance.
using ZuordnungsWerte = std::map<RtInternalIdentifier, std::string>;

struct Zuordnungsauswahl {
    int32_t zielIndex = 0;
    // Target group list number to its candidate repetition indices.
    std::map<int32_t, std::vector<int32_t>> kandidaten;
};

struct Zuordnungsregel {
    const IMetaDatenartVZApp* quellMeta = nullptr;
    const IMetaDatenartVZApp* zielMeta = nullptr;
    std::vector<std::vector<RtInternalIdentifier>> quellVorlagen;  // per group
    const std::vector<Zielgruppe>* zielgruppen = nullptr;          // one per group
    bool wertInJedeWiederholung = false;
    std::vector<int32_t> wiederholungsarten;  // per group
    std::vector<int32_t> aktiveIndizes;
    int32_t zielIndex = 0;
    std::vector<int32_t> indexPositionen;  // per group
};

// Appends the instructions of the rules to out, in ascending group id and, within a group, in
// the order they were made; the caller owns them and deletes them through IMetaZuordnung.
// Throws std::runtime_error "Unbekannte Wiederholungsart <code>" and what the conversions and
// the check of a summed value throw; then nothing is appended and every instruction made so far
// is deleted.
void ausfuehren(std::vector<Zuordnungsregel>& regeln, const ZuordnungsWerte& quellWerte,
                const ZuordnungsWerte& zielWerte, std::vector<IMetaZuordnung*>& out);

}  // namespace tarvelrules_33_0
