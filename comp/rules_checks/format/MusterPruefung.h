// Whole-value matching of the format checks and verifiers. Patterns come from the process-wide
// pattern cache, so each pattern text is compiled once.
//
// A value the matcher cannot take (a subject that is not UTF-8 for a pattern in UTF mode, the
// match limit reached) counts as not matching: a wrong value is a formal error, never an
// exception. Stateless; safe from any thread.
#pragma once

#include <optional>
#include <string>

namespace tarvelrules_33_0 {

class Pattern;

// True when the pattern matches the whole value.
bool passtGanz(const Pattern& muster, const std::string& wert);
bool passtGanz(const std::string& muster, const std::string& wert, bool utf);

// The text of capture group n when the pattern matches the whole value, else nothing.
std::optional<std::string> gruppeBeiTreffer(const std::string& muster, const std::string& wert, bool utf, int n);

}  // namespace tarvelrules_33_0
