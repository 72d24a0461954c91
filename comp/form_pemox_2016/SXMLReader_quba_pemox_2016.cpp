/*
 * Passes each read on unchanged to the runtime's reader, which the constructor binds to the given
 * meta data and to the node list shared with the writer.
 */
#include "SXMLReader_quba_pemox_2016.h"

#include "SchemaKnoten.h"

namespace quba_pemox_2016 {

SXMLReader_quba_pemox_2016::SXMLReader_quba_pemox_2016(const tarvelrules_33_0::IMetaDatenartVZApp& meta)
    : reader_(meta, schemaKnoten()) {}

void SXMLReader_quba_pemox_2016::read(const std::string& xml, tarvelrules_33_0::XMLReaderErgebnis& ergebnis,
                                      tarvelrules_33_0::ILogger* logger,
                                      std::vector<tarvelrules_33_0::XMLReaderFehler>* fehler) {
    reader_.read(xml, ergebnis, logger, fehler);
}

}  // namespace quba_pemox_2016
