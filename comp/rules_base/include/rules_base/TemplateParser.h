// Parsers of the text form of identifier templates, as message placeholders write them:
//   name@usb@index...[->key text][#semantic index]
// where a token is "e" (the enclosing iteration's index), "-2", "-4", "-6", a number n or a
// range n-m. Stateless free functions, safe from any thread.
#pragma once

#include "rules_base/RtIdentifierTemplate.h"
#include "rules_base/SemanticIndexTemplate.h"

#include <string>

namespace tarvelrules_33_0 {

// The template of the text; its kind is CONTAINER (the text form carries no field flag).
// Throws boost::bad_lexical_cast for a token that is not a number, a range or a special token.
RtIdentifierTemplate parseTemplate(const std::string& text);

// "" gives a text reference to ""; "\"Key\"" a text reference to Key; anything else the
// template of the text (kind TEMPLATE).
SemanticIndexTemplate parseSemanticIndex(const std::string& text);

}  // namespace tarvelrules_33_0
