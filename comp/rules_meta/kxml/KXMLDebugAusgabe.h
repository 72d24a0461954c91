// The debug dump of the K-XML reader: one line naming every field instance that was read, written
// as a test-case fragment. Values are never written, so the dump shows structure, not content.
// Stateless; safe from any thread.
#pragma once

#include <string>

#include "rules_base/IDaten.h"
#include "rules_base/IIdentifier.h"
#include "rules_base/ISteuerungsInformation.h"

namespace tarvelrules_33_0 {

// The identifier as the dump writes it, for example "/[]/X[1]/Y[2]/Z[1]".
std::string kxmlIdentifierText(const IIdentifier& identifier);

// "Ergebnis des K-XML-Readers (art_version): <Testfall ...>...</Testfall>".
std::string kxmlDebugAusgabe(const ISteuerungsInformation& steuerung, const IDaten& daten);

}  // namespace tarvelrules_33_0
