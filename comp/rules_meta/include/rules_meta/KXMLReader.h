// KXMLReader: the IXMLReader for K-XML, the payload as it is transmitted: one element per field,
// nested as the form's data areas are nested. Every leaf becomes one value named by its element
// path (for example "/Anmeldungssteuern/Steuerfall/Pemoxbogen/Kz81") with the occurrence index of
// every path step; the root's "art" and "version" go to the control information.
//
// Each read builds its own hardened parser (no DTD, no external entity, no DOCTYPE, bounded
// depth) and handler and destroys them before it returns. Throws std::runtime_error for an empty
// text, std::invalid_argument when the result lacks SteuerungsInformation or Daten, and
// XMLException "Fehler beim Parsen des K-XMLs: ..." when parsing fails or the document is
// refused (with the parser's line and column where it has them); values stored before a
// failure stay in Daten. Reads the text in place, without a copy. Needs the parser platform to be
// initialised. Keeps no state between calls.
#pragma once

#include <string>
#include <vector>

#include "rules_meta/IXMLReader.h"

namespace tarvelrules_33_0 {

class KXMLReader : public IXMLReader {
public:
    // mitWurzelelement: the root element is the first step of every path.
    // utf8: texts are produced in UTF-8 and an undeclared input is read as UTF-8; else
    // ISO-8859-15.
    KXMLReader(bool mitWurzelelement, bool utf8);

    void read(const std::string& xml, XMLReaderErgebnis& ergebnis, ILogger* logger,
              std::vector<XMLReaderFehler>* fehler) override;

private:
    bool mitWurzelelement_;
    bool utf8_;
};

}  // namespace tarvelrules_33_0
