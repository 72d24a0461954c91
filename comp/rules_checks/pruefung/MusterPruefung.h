// Whole-value matching of the format checks and verifiers. Patterns come from the process-wide
// pattern cache, so each pattern text is compiled once.
//
// A value the matcher cannot take (a subject that is not UTF-8 for a pattern in UTF mode, the
// match limit reached) counts as not matching: a wrong value is a formal error, never an
// exception. Stateless; safe from any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tarvelrules_33_0 {

class Pattern;

// True when the pattern matches the whole value.
bool passtGanz(const Pattern& muster, const std::string& wert);
bool passtGanz(const std::string& muster, const std::string& wert, bool utf);

// Whether the whole value is an optional '-' (with plus: a required '+'), one or more digits
// '0' to '9' and then the separator t with min to max digits; the part from t on may be missing
// unless pflicht. Gives what passtGanz gives for the number patterns of that form, such as
// "[-]?[0-9]+(,[0-9]{0,2})?" or "[+][0-9]+(\\.[0-9]+)?", without the regex engine: they
// match in one way only, and a value of the form is plain ASCII.
bool passtZahlform(const std::string& wert, bool plus, char t, bool pflicht, std::size_t min, std::size_t max);

// The text of capture group n when the pattern matches the whole value, else nothing.
std::optional<std::string> gruppeBeiTreffer(const std::string& muster, const std::string& wert, bool utf, int n);

}  // namespace tarvelrules_33_0
