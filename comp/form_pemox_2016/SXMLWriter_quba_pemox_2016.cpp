/*
 * Passes each write on unchanged to the runtime's writer, which the constructor binds to the given
 * meta data and to the node list shared with the reader.
 */
#include "SXMLWriter_quba_pemox_2016.h"

#include "SchemaKnoten.h"

namespace quba_pemox_2016 {

SXMLWriter_quba_pemox_2016::SXMLWriter_quba_pemox_2016(const tarvelrules_33_0::IMetaDatenartVZApp& meta)
    : writer_(meta, schemaKnoten()) {}

std::string SXMLWriter_quba_pemox_2016::write(tarvelrules_33_0::IDaten* daten,
                                              std::map<std::string, std::string>* zusatzdaten,
                                              tarvelrules_33_0::XMLWriterModus* modus, void* reserviert) {
    return writer_.write(daten, zusatzdaten, modus, reserviert);
}

}  // namespace quba_pemox_2016
