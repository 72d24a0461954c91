// XMLException: thrown by the payload readers when the XML parser fails or refuses a document.
// Adds nothing to TarvelRulesException. Not to be confused with the parser's own
// xercesc::XMLException: code of this namespace always qualifies the parser's type.
#pragma once

#include "rules_meta/TarvelRulesException.h"

namespace tarvelrules_33_0 {

class XMLException : public TarvelRulesException {
public:
    using TarvelRulesException::TarvelRulesException;
};

}  // namespace tarvelrules_33_0
