// SXMLReader: the IXMLReader for S-XML, the payload as the form's XML schema describes it, read
// through the form's schema node list. Every element or attribute whose node is a field becomes
// one value named by the node's field path; its indices come from the node kinds along the
// element path. The root's "version" goes to the control information (when given), the entries
// of a Zusatzdaten element to the Zusatzdaten map (when given). Unknown elements and attributes
// and index conflicts are reported into the error list (when given) and reading goes on.
//
// Borrows the meta data and the node list, which must outlive the reader. Each read builds its
// own hardened parser (no DTD, no external entity, no DOCTYPE, bounded depth) and handler; one
// object is not meant for concurrent calls. Needs the parser platform to be initialised.
//
// Throws std::invalid_argument when the result has no Daten, and XMLException "Fehler beim
// Parsen des S-XMLs: ..." (with the form's application, period and data kind) when parsing fails
// or the document is refused; values stored before a failure stay in Daten.
#pragma once

#include <string>
#include <vector>

#include "rules_meta/IXMLReader.h"
#include "rules_meta/XmlSchemaKnoten.h"

namespace tarvelrules_33_0 {

class IMetaDatenartVZApp;

class SXMLReader : public IXMLReader {
public:
    SXMLReader(const IMetaDatenartVZApp& meta, const std::vector<XmlSchemaKnoten>& knoten);

    // logger and fehler may be null.
    void read(const std::string& xml, XMLReaderErgebnis& ergebnis, ILogger* logger,
              std::vector<XMLReaderFehler>* fehler) override;

private:
    const IMetaDatenartVZApp* meta_;
    const std::vector<XmlSchemaKnoten>* knoten_;
};

}  // namespace tarvelrules_33_0
