/*
 * Implements the key of a value: a name, at least two indices and a Usb number. Constructors that
 * are given indices or another identifier check the count, and assignment goes through such a
 * constructor. Equality and ordering look at the same three parts, so they agree on which keys are
 * the same. The two text forms are free functions, which also serve callers that hold only the
 * parts.
 */
#include "qubaqim2/QIMIdentifier.h"

#include <climits>
#include <stdexcept>
#include <utility>

namespace quba::qim2 {

namespace {

// Stands for "no Usb set"; toText then leaves out the "@" part.
constexpr std::int32_t KEIN_USB = -2;

// "/A/B/Kz81" gives "Kz81"; a name without "/" comes back whole, and one ending in "/" gives an
// empty text.
std::string lastPathComponent(const std::string& name) {
    const std::size_t pos = name.rfind('/');
    return pos == std::string::npos ? name : name.substr(pos + 1);
}

}  // namespace

QIMIdentifier::QIMIdentifier() : indices_{1, 1}, usb_(KEIN_USB) {}

QIMIdentifier::QIMIdentifier(std::string name) : name_(std::move(name)), indices_{1, 1}, usb_(KEIN_USB) {}

QIMIdentifier::QIMIdentifier(std::string name, std::vector<std::int32_t> indices)
    : name_(std::move(name)), indices_(std::move(indices)), usb_(KEIN_USB) {
    pruefeIndizes(indices_);
}

QIMIdentifier::QIMIdentifier(std::string name, std::vector<std::int32_t> indices, std::int32_t usb)
    : name_(std::move(name)), indices_(std::move(indices)), usb_(usb) {
    pruefeIndizes(indices_);
}

QIMIdentifier::QIMIdentifier(const tarvelrules_33_0::IIdentifier& other)
    : name_(other.getName()), indices_(other.getIndices()), usb_(other.getUsb()) {
    pruefeIndizes(indices_);
}

// A null pointer gives the same identifier as the default constructor: empty name, indices {1, 1},
// no Usb.
QIMIdentifier::QIMIdentifier(const tarvelrules_33_0::IIdentifier* other)
    : QIMIdentifier(other == nullptr ? QIMIdentifier() : QIMIdentifier(*other)) {}

QIMIdentifier& QIMIdentifier::operator=(const tarvelrules_33_0::IIdentifier& other) {
    // Built aside first, so a failing check leaves this identifier as it was.
    QIMIdentifier neu(other);
    *this = std::move(neu);
    return *this;
}

bool QIMIdentifier::operator==(const tarvelrules_33_0::IIdentifier& other) const {
    return name_ == other.getName() && indices_ == other.getIndices() && usb_ == other.getUsb();
}

void QIMIdentifier::pruefeIndizes(const std::vector<std::int32_t>& indices) {
    // Only the count is checked; the index values themselves may be anything, zero and negative
    // ones included.
    if (indices.size() < 2) throw std::invalid_argument("Es sind immer mindestens zwei Indizes anzugeben");
}

std::unique_ptr<tarvelrules_33_0::IIdentifier> QIMIdentifier::clone() const {
    return std::make_unique<QIMIdentifier>(*this);
}

const std::string& QIMIdentifier::getSachbereich() const {
    static const std::string sachbereich = "DEFAULT";
    return sachbereich;
}

// The qualifier is needed because the member functions of the same name hide the free ones inside
// the class.
std::string QIMIdentifier::toText() const { return qim2::toText(name_, indices_, usb_); }

std::string QIMIdentifier::toXPath() const { return qim2::toXPath(name_, indices_); }

std::string toText(const std::string& name, const std::vector<std::int32_t>& indices, std::int32_t usb) {
    std::string text = lastPathComponent(name) + "/";
    // A moved-from identifier may have no indices left.
    if (!indices.empty()) text += std::to_string(indices.front()) + "." + std::to_string(indices.back());
    if (usb != KEIN_USB) {
        text += "@";
        // INT32_MIN is written as "@-2", while a Usb of -2 itself writes no suffix at all.
        text += usb == INT32_MIN ? std::string("-2") : std::to_string(usb);
    }
    return text;
}

// The last step takes the last index, the steps before it take the others in order, and steps left
// over get "*". "/A/B/Kz81" with {1, 3}: A takes 1, B finds none and gets "*", Kz81 takes 3.
std::string toXPath(const std::string& name, const std::vector<std::int32_t>& indices) {
    std::string xpath;
    std::size_t pos = name.find('/');
    // Text before the first "/" is ignored, so a name without one gives an empty path.
    if (pos == std::string::npos) return xpath;
    xpath.reserve(name.size() + 3 * indices.size());
    // Number of indices available to the steps before the last. Surplus ones stay unused: "vor/A"
    // with {7, 8} gives "/A[8]".
    const std::size_t vorLetztem = indices.empty() ? 0 : indices.size() - 1;
    std::size_t genommen = 0;
    while (pos != std::string::npos) {
        const std::size_t naechster = name.find('/', pos + 1);
        // The copied piece includes its leading "/" and ends before the next one.
        xpath.append(name, pos, naechster == std::string::npos ? std::string::npos : naechster - pos);
        xpath += '[';
        if (naechster == std::string::npos && !indices.empty()) {
            xpath += std::to_string(indices.back());
        } else if (naechster != std::string::npos && genommen < vorLetztem) {
            xpath += std::to_string(indices[genommen++]);
        } else {
            xpath += '*';
        }
        xpath += ']';
        pos = naechster;
    }
    return xpath;
}

bool QIMIdentifierOrdnung::operator()(const tarvelrules_33_0::IIdentifier& a,
                                      const tarvelrules_33_0::IIdentifier& b) const {
    if (const int c = a.getName().compare(b.getName()); c != 0) return c < 0;
    // An unset Usb is -2 and so sorts before 0. Usb comes before the indices, which compare as
    // numbers from left to right: {1, 9} before {1, 10}, and {1, 1} before {1, 1, 1}.
    if (a.getUsb() != b.getUsb()) return a.getUsb() < b.getUsb();
    return a.getIndices() < b.getIndices();
}

}  // namespace quba::qim2
