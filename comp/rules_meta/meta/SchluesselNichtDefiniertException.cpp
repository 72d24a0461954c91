/*
 * Puts the refused key into the message and keeps the entity's address without owning it, so a
 * handler may use that pointer only while the entity lives.
 */
#include "rules_meta/SchluesselNichtDefiniertException.h"

namespace tarvelrules_33_0 {

SchluesselNichtDefiniertException::SchluesselNichtDefiniertException(const std::string& schluessel,
                                                                     const MetaEntity* entity)
    : std::runtime_error("Unbekannter Schluessel '" + schluessel + "' beim Zugriff auf die Metadatenschnittstelle."),
      schluessel_(schluessel),
      entity_(entity) {}

}  // namespace tarvelrules_33_0
