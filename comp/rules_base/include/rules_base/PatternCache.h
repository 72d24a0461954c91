// Process-wide cache of compiled patterns for patterns that rule code uses repeatedly.
//
// Lookup and insertion run under one process-wide mutex; the returned pattern is owned by the
// cache, stays valid until the process ends and may be matched without the lock (each Matcher
// has its own match data). Entries are never removed.
#pragma once

#include "rules_base/Pattern.h"

#include <string>

namespace tarvelrules_33_0 {

// The compiled pattern for `text`. The key is the text alone: the UTF flag of the first request
// for a text decides its compilation. An invalid text throws (see Pattern) and is not stored.
const Pattern& getCachedPattern(const std::string& text, bool utf);

}  // namespace tarvelrules_33_0
