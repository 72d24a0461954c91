/*
 * Joins texts and their two marks: leer survives only when both sides carry it, while one
 * unbestimmt side is enough to mark the result.
 */
#include "rules_base/QIMString.h"

#include <utility>

namespace tarvelrules_33_0 {

const QIMString QIMString::LEER("", true, false);
const QIMString QIMString::UNBESTIMMT("", false, true);

QIMString::QIMString(std::string text, bool leer, bool unbestimmt)
    : text_(std::move(text)), leer_(leer), unbestimmt_(unbestimmt) {}

QIMString::~QIMString() = default;

QIMString QIMString::operator+(const QIMString& other) const {
    return QIMString(text_ + other.text_, leer_ && other.leer_, unbestimmt_ || other.unbestimmt_);
}

QIMString QIMString::operator+(const std::string& text) const {
    // Appending an empty std::string keeps leer, while appending "x" clears it.
    return QIMString(text_ + text, leer_ && text.empty(), unbestimmt_);
}

}  // namespace tarvelrules_33_0
