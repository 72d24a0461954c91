// IXMLWriter: a payload writer of the rules runtime. It renders the values of one payload block
// and its Zusatzdaten as an XML fragment in the form's encoding.
//
// The writer reads its arguments only and owns none of them. One object is not meant for
// concurrent calls.
#pragma once

#include <map>
#include <string>

#include "rules_base/IDaten.h"
#include "rules_meta/XMLWriterModus.h"

namespace tarvelrules_33_0 {

class IXMLWriter {
public:
    virtual ~IXMLWriter() = default;

    // The payload of daten and zusatzdaten as XML text; reserviert is not read.
    virtual std::string write(IDaten* daten, std::map<std::string, std::string>* zusatzdaten, XMLWriterModus* modus,
                              void* reserviert) = 0;
};

}  // namespace tarvelrules_33_0
