// IfCondition: the condition of a mapping's target entry on the aggregated source value: a
// comparison code and a reference number. Codes: 0 greater, 1 greater or equal, 2 less, 3 less
// or equal, 4 equal, 5 not equal, 6 (the default) always true; any other code is true as well.
// The values are read as exact decimal numbers.
//
// A copyable value; read-only use is safe from several threads. Throws nothing.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace tarvelrules_33_0 {

class IfCondition {
public:
    static constexpr int32_t IMMER = 6;

    IfCondition() = default;
    IfCondition(int32_t op, std::string vergleichswert) : operator_(op), vergleichswert_(std::move(vergleichswert)) {}
    IfCondition(const IfCondition&) = default;
    IfCondition& operator=(const IfCondition&) = default;
    virtual ~IfCondition() = default;

    bool istErfuellt(const std::string& text) const;

    int32_t getOperator() const { return operator_; }
    const std::string& getVergleichswert() const { return vergleichswert_; }

private:
    int32_t operator_ = IMMER;
    std::string vergleichswert_;
};

}  // namespace tarvelrules_33_0
