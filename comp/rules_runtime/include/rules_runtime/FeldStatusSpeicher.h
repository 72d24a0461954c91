// FeldStatusSpeicher: what one validation run knows about its repeated groups: the key value of
// every group instance (read from the group's index field), the instances seen per index field,
// and the index fields excluded from rule evaluation.
//
// The parent index prefix of an identifier with n indices is its first n - 2 indices; its group
// instance number is the index at position n - 2.
//
// Owned by the run state; the meta data view is not owned and must outlive it. Not thread-safe.
#pragma once

#include "rules_base/IndexVectorOrder.h"
#include "rules_base/RtInternalIdentifier.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {

class IMetaDataValidierung;
struct FeldAuskunft;

class FeldStatusSpeicher {
public:
    using Prefix = std::vector<int32_t>;

    explicit FeldStatusSpeicher(const IMetaDataValidierung& meta);
    FeldStatusSpeicher(const FeldStatusSpeicher&) = delete;
    FeldStatusSpeicher& operator=(const FeldStatusSpeicher&) = delete;

    // Records the key of an index field's group instance and the instance under every index
    // field of the identifier's container and its ancestors. The field's FeldAuskunft (null:
    // none) answers the questions about the identifier's name.
    void registerValue(const RtInternalIdentifier& identifier, const std::string& konvertiert,
                       const FeldAuskunft* auskunft = nullptr);
    void markIndexField(const RtInternalIdentifier& identifier);
    bool isMarked(const RtInternalIdentifier& identifier) const;

    // The group instance number recorded for the key, or -5.
    int32_t groupIndexFor(const std::string& containerPfad, const Prefix& prefix, const std::string& key) const;
    // The key texts recorded for the container and prefix, in key order (null when none).
    const std::map<std::string, int32_t>* keysFor(const std::string& containerPfad, const Prefix& prefix) const;

    // The key fields (internal identifiers, indices prefix + instance + 1, no sub-area) of
    // every group that occurs exactly once, has no recorded key and whose index field is an
    // enumeration. Clears the instance bookkeeping afterwards.
    std::vector<RtInternalIdentifier> groupIndexFieldsWithoutValue();

    static Prefix parentPrefix(const RtInternalIdentifier& identifier);

private:
    const std::set<std::string>& indexfelderFuer(const std::string& pfad);

    const IMetaDataValidierung& meta_;
    std::map<std::string, std::map<Prefix, std::map<std::string, int32_t>, IndexVectorLess>> schluesselJeInstanz_;
    std::map<std::string, std::map<Prefix, std::set<int32_t>, IndexVectorLess>> instanzenJeIndexfeld_;
    std::map<std::string, std::set<std::string>> indexfelderJePfad_;
    std::map<std::string, std::set<Prefix, IndexVectorLess>> markierteIndexfelder_;
};

}  // namespace tarvelrules_33_0
