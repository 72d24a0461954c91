#include "rules_meta/GehaerteterSaxParser.h"

#include <xercesc/sax/EntityResolver.hpp>
#include <xercesc/sax2/LexicalHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace tarvelrules_33_0 {

namespace {

// Small enough that no payload needs more; there are no entity declarations anyway, since a
// DOCTYPE is refused.
constexpr XMLSize_t MAX_ENTITY_EXPANSIONEN = 100;

}  // namespace

// Refuses every DOCTYPE and every entity the parser asks to resolve.
class GehaerteterSaxParser::Ablehnung : public xercesc::LexicalHandler,
                                        public xercesc::EntityResolver {
public:
    void startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) override {
        throw SaxAbbruch("Dokumenttyp-Deklarationen (DOCTYPE) sind nicht erlaubt.");
    }
    void endDTD() override {}
    void startEntity(const XMLCh* const) override {}
    void endEntity(const XMLCh* const) override {}
    void startCDATA() override {}
    void endCDATA() override {}
    void comment(const XMLCh* const, const XMLSize_t) override {}

    xercesc::InputSource* resolveEntity(const XMLCh* const, const XMLCh* const) override {
        throw SaxAbbruch("Externe Entitaeten werden nicht geladen.");
    }
};

GehaerteterSaxParser::GehaerteterSaxParser()
    : ablehnung_(std::make_unique<Ablehnung>()),
      reader_(xercesc::XMLReaderFactory::createXMLReader()) {
    using xercesc::XMLUni;
    sicherheit_.setEntityExpansionLimit(MAX_ENTITY_EXPANSIONEN);
    xercesc::SAX2XMLReader& r = *reader_;
    r.setFeature(XMLUni::fgSAX2CoreValidation, false);
    r.setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    r.setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    r.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    r.setFeature(XMLUni::fgXercesSchema, false);
    r.setFeature(XMLUni::fgXercesLoadSchema, false);
    r.setProperty(XMLUni::fgXercesSecurityManager, &sicherheit_);
    r.setEntityResolver(ablehnung_.get());
    r.setLexicalHandler(ablehnung_.get());
}

// Members are destroyed in reverse order, so the reader goes before the security manager and the
// handlers it refers to.
GehaerteterSaxParser::~GehaerteterSaxParser() = default;

}  // namespace tarvelrules_33_0
