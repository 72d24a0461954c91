// SXMLReader_quba_pemox_2016: the form's S-XML reader, the runtime's SXMLReader bound to the
// form's meta data and schema node list. The form's meta object stores one under "XMLReader".
//
// Borrows the meta data, which must outlive it; owns its inner reader. Reads, failures and
// threading are those of SXMLReader.
#pragma once

#include <string>
#include <vector>

#include "rules_meta/IXMLReader.h"
#include "rules_meta/SXMLReader.h"

namespace tarvelrules_33_0 {
class IMetaDatenartVZApp;
}

namespace quba_pemox_2016 {

class SXMLReader_quba_pemox_2016 : public tarvelrules_33_0::IXMLReader {
public:
    explicit SXMLReader_quba_pemox_2016(const tarvelrules_33_0::IMetaDatenartVZApp& meta);

    void read(const std::string& xml, tarvelrules_33_0::XMLReaderErgebnis& ergebnis, tarvelrules_33_0::ILogger* logger,
              std::vector<tarvelrules_33_0::XMLReaderFehler>* fehler) override;

private:
    tarvelrules_33_0::SXMLReader reader_;
};

}  // namespace quba_pemox_2016
