// IDefdatenSteuernummer: the host's definition data of tax numbers and tax offices (display
// layouts per Land, known tax offices, check-digit procedures, never-valid patterns, country
// codes), implemented by the plug-in layer over the host.
//
// Owned by the caller of a validation run; the checks receive a pointer that may be null (then
// the checks that need the data accept every value). Objects returned by reference belong to the
// definition data and stay valid at least until the next call of the same operation. One thread
// at a time.
#pragma once

#include "rules_checks/IFinanzamtAdresse.h"
#include "rules_checks/IFormatierung.h"
#include "rules_checks/IPruefziffernverfahrenDefinition.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tarvelrules_33_0 {

class IDefdatenSteuernummer {
public:
    virtual ~IDefdatenSteuernummer() = default;

    virtual const IFormatierung& getFormatierung(int32_t land) = 0;
    virtual bool isGueltigeFinanzamtsnummer(int32_t finanzamt) = 0;
    virtual const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int32_t land, int32_t finanzamt,
                                                                             int32_t bezirk) = 0;
    virtual const IFinanzamtAdresse& getFinanzamtAdresse(int32_t finanzamt) = 0;
    virtual std::string getBundeslandName(int32_t land) = 0;
    // Pairs whose first text is a pattern of tax numbers never valid in the Land.
    virtual const std::vector<std::pair<std::string, std::string>>& getNegativmuster(int32_t land) = 0;
    virtual bool isGueltigesLaenderkuerzel(const std::string& laenderkuerzel) = 0;
};

}  // namespace tarvelrules_33_0
