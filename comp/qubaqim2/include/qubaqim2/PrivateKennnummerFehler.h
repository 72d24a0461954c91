// PrivateKennnummerFehler: reports a second private Kennnummer for an identifier of a
// declaration-case block. A plain exception value.
#pragma once

#include <stdexcept>
#include <string>

namespace quba::qim2 {

class PrivateKennnummerFehler : public std::runtime_error {
public:
    explicit PrivateKennnummerFehler(const std::string& meldung) : std::runtime_error(meldung) {}
    PrivateKennnummerFehler(const PrivateKennnummerFehler&) = default;
};

}  // namespace quba::qim2
