// IFormatierung: the display layout of tax numbers in one Land, as the host's definition data
// describe it (digits of tax office, district and distinguishing number, prefix and separators).
//
// Owned by the definition data; valid at least until the next getFormatierung call. Read-only.
#pragma once

#include <cstdint>
#include <string>

namespace tarvelrules_33_0 {

class IFormatierung {
public:
    virtual ~IFormatierung() = default;

    virtual int32_t getStellenBezirk() const = 0;
    virtual int32_t getStellenFinanzamt() const = 0;
    virtual int32_t getZusatzzahl() const = 0;
    virtual int32_t getStellenUnterscheidungsnummer() const = 0;
    virtual std::string getPraefix() const = 0;
    virtual std::string getTrennerNachFinanzamt() const = 0;
    virtual std::string getTrennerNachBezirk() const = 0;
    virtual std::string getTrennerVorPruefziffer() const = 0;
};

}  // namespace tarvelrules_33_0
