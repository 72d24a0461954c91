// IFormalerFehlerMelder: where the rule context reports a formal error that a rule found (an
// enumeration value outside its list, say). The validation run implements it, so the report
// takes the run's form: logged, with the field's path for "<fieldName>" and the rule name
// "formalePruefung".
//
// The caller keeps the result sink and the identifier; nothing is retained after the call.
#pragma once

#include <cstdint>
#include <string>

namespace tarvelrules_33_0 {

class IErgebnis;
class IIdentifier;

class IFormalerFehlerMelder {
public:
    virtual ~IFormalerFehlerMelder() = default;

    virtual void meldeFormalenFehler(IErgebnis& ergebnis, const IIdentifier& identifier, const std::string& fehlerId,
                                     const std::string& meldung, int32_t kategorie) = 0;
};

}  // namespace tarvelrules_33_0
