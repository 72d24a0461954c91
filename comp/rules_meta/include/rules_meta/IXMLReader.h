// IXMLReader: a payload reader of the rules runtime. It parses one payload text and fills an
// XMLReaderErgebnis.
//
// Content problems are appended to the error list (when given) and logged; a parse failure or a
// refused document throws XMLException whose message starts with the reader's prefix. A reader
// keeps no state between calls, but one object is not meant for concurrent calls.
#pragma once

#include <string>
#include <vector>

#include "rules_base/ILogger.h"
#include "rules_meta/XMLReaderErgebnis.h"
#include "rules_meta/XMLReaderFehler.h"

namespace tarvelrules_33_0 {

class IXMLReader {
public:
    virtual ~IXMLReader() = default;

    // Parses xml once and fills ergebnis. logger and fehler may be null.
    virtual void read(const std::string& xml, XMLReaderErgebnis& ergebnis, ILogger* logger,
                      std::vector<XMLReaderFehler>* fehler) = 0;
};

}  // namespace tarvelrules_33_0
