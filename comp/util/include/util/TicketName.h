// What a payload block's ticket may hold when it becomes part of a file name, shared by the
// plug-in, which builds the PDF names, and its host. A ticket is outside input: it must not lead
// a name out of its folder, nor put control bytes into it. Pure functions; safe from any thread.
#pragma once

#include <string>

namespace quba::util {

// Why `ticket` cannot be part of a file name, or "" when it can: it is "." or "..", or holds "/",
// "\" or a control byte (below 0x20, or 0x7F).
std::string ticketFehler(const std::string& ticket);

// The ticket for a message: every control byte shown as "?".
std::string ticketLesbar(std::string ticket);

}  // namespace quba::util
