// Constant texts of the template text form, shared with the message placeholders.
// Initialised at load time; read-only afterwards, safe from any thread.
#pragma once

#include <string>

namespace tarvelrules_33_0 {

struct TemplateTexts {
    static inline const std::string SCHLUESSEL_TRENNER = "->";  // separates the key text
    static inline const std::string WERT_SUFFIX = ".Wert";
    static inline const std::string RELATIVER_INDEX = "#\\d+[+-]\\d+";  // relative index references
};

}  // namespace tarvelrules_33_0
