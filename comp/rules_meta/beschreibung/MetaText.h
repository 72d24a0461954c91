// Small text helpers for reading the generated form tables: a null-safe conversion of table
// texts and the path parts that descriptions are named by. Stateless; safe from any thread.
#pragma once

#include <string>

namespace tarvelrules_33_0 {

// The table text, or "" for a null pointer.
inline std::string text(const char* t) { return t == nullptr ? std::string() : std::string(t); }

}  // namespace tarvelrules_33_0
