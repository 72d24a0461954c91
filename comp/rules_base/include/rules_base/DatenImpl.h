// DatenImpl: in-memory IDaten, an ordered map from RtExternalIdentifier to value text. Used where
// the runtime checks values without a caller's data object.
//
// Ownership: owns its entries; iterators it hands out point into it and must not outlive it or
// be used across a setWert. Not thread-safe.
#pragma once

#include "rules_base/IDaten.h"
#include "rules_base/RtExternalIdentifier.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {

class DatenImpl : public IDaten {
public:
    // The parts of an identifier a lookup compares, taken from it once.
    struct Suche {
        const std::string& name;
        int32_t usb;
        const std::vector<int32_t>& indices;
    };
    // The order of RtExternalIdentifier (name, usb, indices), also between a key and a Suche, so
    // that a lookup needs no key of its own.
    struct Ordnung {
        using is_transparent = void;
        bool operator()(const RtExternalIdentifier& a, const RtExternalIdentifier& b) const { return a < b; }
        bool operator()(const RtExternalIdentifier& a, const Suche& b) const {
            return kleiner(a.RtExternalIdentifier::getName(), a.RtExternalIdentifier::getUsb(),
                           a.RtExternalIdentifier::getIndices(), b.name, b.usb, b.indices);
        }
        bool operator()(const Suche& a, const RtExternalIdentifier& b) const {
            return kleiner(a.name, a.usb, a.indices, b.RtExternalIdentifier::getName(),
                           b.RtExternalIdentifier::getUsb(), b.RtExternalIdentifier::getIndices());
        }
        static bool kleiner(const std::string& n1, int32_t u1, const std::vector<int32_t>& i1, const std::string& n2,
                            int32_t u2, const std::vector<int32_t>& i2) {
            if (int c = n1.compare(n2); c != 0) return c < 0;
            if (u1 != u2) return u1 < u2;
            return i1 < i2;
        }
    };
    using Eintraege = std::map<RtExternalIdentifier, std::string, Ordnung>;

    DatenImpl() = default;
    DatenImpl(const DatenImpl&) = delete;
    DatenImpl& operator=(const DatenImpl&) = delete;
    ~DatenImpl() override = default;

    // A copy of the stored text, or "" when there is no entry.
    std::string getWert(const IIdentifier& identifier) const override;
    // "/[usb]/A[i]/B[j]/C[k]" (the sub-area left empty for -2). Throws std::invalid_argument when
    // the identifier has no indices.
    std::string getPfad(const IIdentifier& identifier) const override;
    std::unique_ptr<IDatenIterator> iterator() const override;
    // Inserts the entry; an existing entry with an equal key keeps its value.
    void setWert(const IIdentifier& identifier, const std::string& wert) override;

    const Eintraege& eintraege() const { return eintraege_; }

private:
    Eintraege eintraege_;
};

}  // namespace tarvelrules_33_0
