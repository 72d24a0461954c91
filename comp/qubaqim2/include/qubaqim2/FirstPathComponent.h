// The first step of an identifier's path name, and the search of a block for a value whose
// identifier begins with a given step. Pure functions over the caller's objects; they own
// nothing and never throw on their own (the block's iterator may).
#pragma once

#include <string>

#include "rules_base/IDaten.h"
#include "rules_base/IIdentifier.h"

namespace quba::qim2 {

// The text between the name's first character and the next "/" after it: "Vorsatzdat" for
// "/Vorsatzdat/Vorsatzdaten/StNr"; "" when there is no such "/" ("/Kz81", "Kz81").
std::string firstPathComponent(const tarvelrules_33_0::IIdentifier& identifier);

// True when some value of the block has an identifier whose first path step is `schritt`.
bool containsFirstPathComponent(const tarvelrules_33_0::IDaten& block, const std::string& schritt);

}  // namespace quba::qim2
