// SXMLWriter_quba_pemox_2016: the form's S-XML writer, the runtime's SXMLWriter bound to the
// form's meta data and schema node list. The form's meta object stores one under "XMLWriter".
//
// Borrows the meta data, which must outlive it; owns its inner writer. Output, failures and
// threading are those of SXMLWriter.
#pragma once

#include <map>
#include <string>

#include "rules_meta/IXMLWriter.h"
#include "rules_meta/SXMLWriter.h"

namespace tarvelrules_33_0 {
class IMetaDatenartVZApp;
}

namespace quba_pemox_2016 {

class SXMLWriter_quba_pemox_2016 : public tarvelrules_33_0::IXMLWriter {
public:
    explicit SXMLWriter_quba_pemox_2016(const tarvelrules_33_0::IMetaDatenartVZApp& meta);

    std::string write(tarvelrules_33_0::IDaten* daten, std::map<std::string, std::string>* zusatzdaten,
                      tarvelrules_33_0::XMLWriterModus* modus, void* reserviert) override;

private:
    tarvelrules_33_0::SXMLWriter writer_;
};

}  // namespace quba_pemox_2016
