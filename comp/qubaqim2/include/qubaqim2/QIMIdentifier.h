// QIMIdentifier: names one value of a payload block: a field by its path name (steps separated
// by "/"), the field instance by its indices (form sheet first, line last, intermediate repeated
// groups between) and an optional sub-area (usb, -2 for none). It is the key of a block's value
// map and the identifier that the rules runtime and the host's print engine see.
//
// A plain value; the constructors from given indices or from another identifier and the
// assignment from an IIdentifier throw std::invalid_argument "Es sind immer mindestens zwei
// Indizes anzugeben" for fewer than two indices (the assignment leaves the target unchanged);
// copy and move do not check. Not thread-safe while changed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qubaapi/IPrintIdentifier.h"
#include "rules_base/IIdentifier.h"

namespace quba::qim2 {

class QIMIdentifier : public tarvelrules_33_0::IIdentifier, public plugin2::iface::IPrintIdentifier {
public:
    // Empty name, indices [1, 1], no usb.
    QIMIdentifier();
    // Indices [1, 1], no usb.
    explicit QIMIdentifier(std::string name);
    QIMIdentifier(std::string name, std::vector<std::int32_t> indices);
    QIMIdentifier(std::string name, std::vector<std::int32_t> indices, std::int32_t usb);
    explicit QIMIdentifier(const tarvelrules_33_0::IIdentifier& other);
    // As the default constructor for null, else as the constructor from the identifier.
    explicit QIMIdentifier(const tarvelrules_33_0::IIdentifier* other);
    QIMIdentifier(const QIMIdentifier& other) = default;
    QIMIdentifier(QIMIdentifier&& other) noexcept = default;
    QIMIdentifier& operator=(const QIMIdentifier& other) = default;
    QIMIdentifier& operator=(QIMIdentifier&& other) noexcept = default;
    // Takes name, indices and usb of the other identifier, checking its indices first.
    QIMIdentifier& operator=(const tarvelrules_33_0::IIdentifier& other);
    ~QIMIdentifier() override = default;

    // Equal names byte for byte, equal index vectors and equal usb.
    bool operator==(const tarvelrules_33_0::IIdentifier& other) const;
    // The same for two QIMIdentifiers, so that neither argument order is preferred.
    bool operator==(const QIMIdentifier& other) const {
        return *this == static_cast<const tarvelrules_33_0::IIdentifier&>(other);
    }

    const std::string& getName() const override { return name_; }
    const std::vector<std::int32_t>& getIndices() const override { return indices_; }
    std::int32_t getUsb() const override { return usb_; }
    std::unique_ptr<tarvelrules_33_0::IIdentifier> clone() const override;
    // Always "DEFAULT".
    const std::string& getSachbereich() const override;

    void setUsb(std::int32_t usb) { usb_ = usb; }

    // "Kz81/1.3", "Kz81/1.3@2": last path step, first and last index, usb when there is one.
    std::string toText() const;
    // "/A[1]/B[*]/C[2]": every step with an index; "" for a name without "/".
    std::string toXPath() const;

    // Throws std::invalid_argument for fewer than two indices.
    static void pruefeIndizes(const std::vector<std::int32_t>& indices);

private:
    std::string name_;
    std::vector<std::int32_t> indices_;
    std::int32_t usb_;
};

// The text and the XPath forms of any identifier, as QIMIdentifier::toText and toXPath.
std::string toText(const std::string& name, const std::vector<std::int32_t>& indices, std::int32_t usb);
std::string toXPath(const std::string& name, const std::vector<std::int32_t>& indices);

// The order of every map keyed by identifiers: name byte-wise, then usb, then the indices as
// numbers (a proper prefix first). Compares any IIdentifier, so a lookup needs no copy.
struct QIMIdentifierOrdnung {
    using is_transparent = void;
    bool operator()(const tarvelrules_33_0::IIdentifier& a, const tarvelrules_33_0::IIdentifier& b) const;
};

}  // namespace quba::qim2
