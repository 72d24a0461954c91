/*
 * Builds the schema node list once on first use and shares it.
 */
#include "SchemaKnoten.h"

namespace quba_pemox_2016 {

const std::vector<tarvelrules_33_0::XmlSchemaKnoten>& schemaKnoten() {
    static const std::vector<tarvelrules_33_0::XmlSchemaKnoten> knoten = initSchemaKnoten();
    return knoten;
}

}  // namespace quba_pemox_2016
