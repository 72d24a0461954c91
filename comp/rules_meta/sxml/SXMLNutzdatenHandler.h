// SXMLNutzdatenHandler: the SAX2 content and error handler of one S-XML read. Every element or
// attribute whose schema node is a field becomes one value in the result's IDaten, named by the
// node's field path, with indices from the node kinds met along the element path (form sheet,
// contexts, the field's own repetition). The entries of a Zusatzdaten element become pairs of the
// result's Zusatzdaten map. Elements and attributes the schema does not know and index conflicts
// are added to the error list; reading goes on.
//
// Lives for one parse; not thread-safe. Owns nothing of the result: Daten must not be null; the
// Zusatzdaten map, the control information and the error list may be null (their entries are then
// dropped); the meta data, the nodes, the logger and every target must outlive the handler.
// The nesting depth is bounded by the parser's hardened set-up.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules_base/ILogger.h"
#include "rules_meta/XMLReaderErgebnis.h"
#include "rules_meta/XmlSchemaKnoten.h"
#include "xml/SaxMeldung.h"

namespace tarvelrules_33_0 {

class IMetaDatenartVZApp;

// One kind of reader error: a stable key and its message, stored in UTF-8.
class SXMLFehlerInformation {
public:
    SXMLFehlerInformation(std::string schluessel, std::string text)
        : schluessel_(std::move(schluessel)), text_(std::move(text)) {}
    virtual ~SXMLFehlerInformation() = default;

    const std::string& getSchluessel() const { return schluessel_; }
    const std::string& getText() const { return text_; }

private:
    std::string schluessel_;
    std::string text_;
};

class SXMLNutzdatenHandler : public SaxLeseHandler {
public:
    SXMLNutzdatenHandler(const IMetaDatenartVZApp& meta, const std::vector<XmlSchemaKnoten>& knoten,
                         const XMLReaderErgebnis& ergebnis, ILogger& logger, std::vector<XMLReaderFehler>* fehler);

    void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                      const xercesc::Attributes& attrs) override;
    void characters(const XMLCh* const chars, const XMLSize_t length) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) override;

private:
    std::vector<int32_t> ermittleIndices(const std::string& feldPfad);
    void indexFehler(const SXMLFehlerInformation& info, const std::string& meldung);
    void meldeFehler(const SXMLFehlerInformation& info);
    void speichere(const std::string& feldPfad, const std::vector<int32_t>& indices, const std::string& wert);
    std::string qualifiziert(const std::string& eltern, const XMLCh* uri, const XMLCh* localname, bool attribut) const;

    XMLReaderErgebnis ergebnis_;
    std::map<std::string, XmlSchemaKnoten> knoten_;
    const bool feldnamenEindeutig_;

    std::string zeichen_;
    bool elementOffen_ = false;
    bool erstesElement_ = true;
    int zusatzTiefe_ = 0;  // open elements from Zusatzdaten on; > 0 inside it
    std::string zusatzName_;
    std::vector<std::string> pfad_;
    std::map<std::string, std::set<std::string>> kinder_;
    std::map<std::string, int32_t> zaehler_;
};

}  // namespace tarvelrules_33_0
