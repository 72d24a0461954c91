// The static key sets of the meta data entities: the keys the meta data application, containers,
// fields and rules admit. Built at load, never changed afterwards, destroyed at unload; read from
// any thread.
#pragma once

#include <set>
#include <string>

namespace tarvelrules_33_0 {

extern const std::set<std::string> KEYS_MetaDatenartVZApp;
extern const std::set<std::string> KEYS_MetaContainer;
extern const std::set<std::string> KEYS_MetaFeld;
extern const std::set<std::string> KEYS_MetaRegel;

}  // namespace tarvelrules_33_0
