// KXMLReader: the IXMLReader for K-XML, the payload as it is transmitted: one element per field,
// nested as the form's data areas are nested. Every leaf becomes one value named by its element
// path (for example "/Anmeldungssteuern/Steuerfall/Pemoxbogen/Kz81") with the occurrence index of
// every path step; the root's "art" and "version" go to the control information.
//
// Each read uses a hardened parser (no DTD, no external entity, no DOCTYPE, bounded depth) and a
// handler of its own. By default the parser is built for the read and destroyed before it
// returns, and the reader keeps no state between calls. A reader made with Parser::Behalten
// builds its parser on its first read and reuses it for every further read, each of which starts
// it from a clean state (its handlers are those of the read, its depth count and input are
// reset); such a reader serves one thread at a time and must not be shared. Throws
// std::runtime_error for an empty
// text, std::invalid_argument when the result lacks SteuerungsInformation or Daten, and
// XMLException "Fehler beim Parsen des K-XMLs: ..." when parsing fails or the document is
// refused (with the parser's line and column where it has them); values stored before a
// failure stay in Daten. Reads the text in place, without a copy. Needs the parser platform to be
// initialised; a reader that keeps its parser must be destroyed before the platform ends.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules_meta/IXMLReader.h"

namespace quba::util::xml {
class HardenedSaxReader;
}

namespace tarvelrules_33_0 {

class KXMLReader : public IXMLReader {
public:
    // Whether the parser lives for one read or for the reader.
    enum class Parser {
        JeLesen,   // built and destroyed by every read
        Behalten,  // built by the first read, reused by the following ones
    };

    // mitWurzelelement: the root element is the first step of every path.
    // utf8: texts are produced in UTF-8 and an undeclared input is read as UTF-8; else
    // ISO-8859-15.
    KXMLReader(bool mitWurzelelement, bool utf8, Parser parser = Parser::JeLesen);
    ~KXMLReader() override;
    KXMLReader(const KXMLReader&) = delete;
    KXMLReader& operator=(const KXMLReader&) = delete;

    void read(const std::string& xml, XMLReaderErgebnis& ergebnis, ILogger* logger,
              std::vector<XMLReaderFehler>* fehler) override;

private:
    bool mitWurzelelement_;
    bool utf8_;
    bool behalten_;
    std::unique_ptr<quba::util::xml::HardenedSaxReader> parser_;  // with Parser::Behalten, after the first read
};

}  // namespace tarvelrules_33_0
