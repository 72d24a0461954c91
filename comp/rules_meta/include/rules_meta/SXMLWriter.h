// SXMLWriter: the IXMLWriter for S-XML, the payload as the form's XML schema describes it. Every
// value of the data object goes to the schema node whose field path is the identifier's name, at
// the instance its indices select; Zusatzdaten pairs go to the node whose qualified path, or whose
// last step, is the key ("@version" sets the root's version attribute). Missing instances between
// written ones become empty placeholder elements, so that positions stay aligned. The result is an
// XML fragment without declaration in the form's encoding ("EncodingUTF8").
//
// Borrows the meta data and the node list, which must outlive the writer. Each write builds its
// own instance tree and DOM document and releases them before it returns; one object is not meant
// for concurrent calls. Needs the parser platform to be initialised.
//
// Throws std::invalid_argument for every input error before anything is written (null data or
// mode, a mode other than plain, a field the meta data or the schema do not know, a sub-area
// number, indices that do not fit the field's maximum indices, a Zusatzdaten key that names no or
// several nodes), what the field's conversion throws, and std::runtime_error "Unerwarteter Fehler
// beim Erstellen des XML-Fragments." when serialisation fails.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules_meta/IXMLWriter.h"
#include "rules_meta/XmlSchemaKnoten.h"

namespace tarvelrules_33_0 {

class IIdentifier;
class IMetaDatenartVZApp;
class InstanceNode;

class SXMLWriter : public IXMLWriter {
public:
    SXMLWriter(const IMetaDatenartVZApp& meta, const std::vector<XmlSchemaKnoten>& knoten);

    // zusatzdaten may be null (nothing is written for it); reserviert is not read.
    std::string write(IDaten* daten, std::map<std::string, std::string>* zusatzdaten, XMLWriterModus* modus,
                      void* reserviert) override;

private:
    const IMetaDatenartVZApp* meta_;
    const std::vector<XmlSchemaKnoten>* knoten_;
};

}  // namespace tarvelrules_33_0
