// KXMLNutzdatenHandler: the SAX2 content and error handler of one K-XML read. Every leaf element
// becomes one value in the result's IDaten, named by its element path and indexed by the
// occurrence of every path step within its parent instance. The root's "art" and "version"
// attributes go to the control information, the entries of a Zusatzdaten element to the result's
// Zusatzdaten map, "alias" attributes (optionally) to the alias data. Attribute errors are added
// to the error list and reading goes on.
//
// Lives for one parse; not thread-safe. It owns nothing of the result: the targets of the
// XMLReaderErgebnis (SteuerungsInformation and Daten must not be null), the logger and the error list must outlive it.
// The nesting depth is bounded by the parser's hardened set-up.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "kxml/KXMLIdentifierImpl.h"
#include "rules_base/ILogger.h"
#include "rules_meta/XMLReaderErgebnis.h"
#include "xml/SaxMeldung.h"

namespace tarvelrules_33_0 {

class KXMLNutzdatenHandler : public SaxLeseHandler {
public:
    // logger must not be null; fehler may be.
    KXMLNutzdatenHandler(const XMLReaderErgebnis& ergebnis, ILogger& logger, std::vector<XMLReaderFehler>* fehler,
                         bool mitWurzelelement, bool utf8);

    void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                      const xercesc::Attributes& attrs) override;
    void characters(const XMLCh* const chars, const XMLSize_t length) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) override;

private:
    // One counted element that is open: its occurrence index within its parent instance, the
    // length of the path text up to and including it, and the occurrence counters of its
    // children, so that every new instance numbers its children from 1 again.
    struct Ebene {
        int32_t index = 0;
        std::size_t pfadLaenge = 0;
        std::unordered_map<std::string, int32_t> kinder;
    };

    void wurzelAttribute(const std::string& lokalerName, const xercesc::Attributes& attrs);
    void elementAttribute(const XMLCh* localname, const xercesc::Attributes& attrs);
    void speichereWert();

    XMLReaderErgebnis ergebnis_;
    const bool mitWurzelelement_;

    bool erstesElement_ = true;
    bool elementOffen_ = false;
    int zusatzTiefe_ = 0;   // open elements from Zusatzdaten on; > 0 inside it
    std::string pfadText_;  // "/e1/.../ek" of the counted open elements
    Ebene wurzelEbene_;     // counts the top-level elements when the root is not counted
    std::vector<Ebene> ebenen_;
    std::vector<int32_t> indices_;
    KXMLIdentifierImpl identifier_{std::string(), {}};
    std::string alias_;
    std::string zusatzName_;
    std::string zeichen_;
};

}  // namespace tarvelrules_33_0
