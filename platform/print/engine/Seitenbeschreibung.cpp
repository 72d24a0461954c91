/*
 * Turns the XML text of a page description into a tree of elements with their attributes and text,
 * or throws std::runtime_error. The parser's events go to one handler, which keeps the path of
 * open elements as a stack of pointers into the tree and fills the innermost one. A refusal leaves
 * the parse as an exception, so a half-built tree is never returned. Xerces must be initialised
 * before the first call.
 */
#include "Seitenbeschreibung.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace quba::host {

using namespace xercesc;

namespace {

constexpr int MAX_TIEFE = 64;

// A refusal of the reader; it passes the parser unchanged.
struct Abbruch : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The reader refuses every DOCTYPE: the reader itself hears of each one, in every encoding,
// also of one without identifiers or internal subset.
class Leser : public SAX2XMLReaderImpl {
public:
    void doctypeDecl(const DTDElementDecl&, const XMLCh* const, const XMLCh* const, const bool, const bool) override {
        throw Abbruch("Dokumenttyp-Deklarationen (DOCTYPE) sind nicht erlaubt.");
    }
};

// Stops at the first zero unit; null gives an empty string. The euro sign U+20AC goes to byte A4,
// its place in ISO-8859-15, so U+00A4 has no byte left and becomes '?'. A character beyond U+FFFF
// is two units and gives two '?'.
std::string alsIso(const XMLCh* text) {
    std::string ergebnis;
    for (; text != nullptr && *text != 0; ++text) {
        const unsigned c = *text;
        if (c == 0x20AC)
            ergebnis += '\xA4';
        else if (c < 0x100 && c != 0xA4)
            ergebnis += static_cast<char>(c);
        else
            ergebnis += '?';
    }
    return ergebnis;
}

class Aufbau : public DefaultHandler {
public:
    InputSource* resolveEntity(const XMLCh* const, const XMLCh* const) override {
        throw Abbruch("Externe Entitaeten werden nicht geladen.");
    }

    explicit Aufbau(Knoten& wurzel) : wurzel_(wurzel) {}

    void startElement(const XMLCh*, const XMLCh* lokal, const XMLCh*, const Attributes& attrs) override {
        // Checked before the push: with 64 elements open, the next nested one is refused, so the
        // tree is at most 64 levels deep.
        if (static_cast<int>(stapel_.size()) >= MAX_TIEFE) throw Abbruch("zu tief verschachtelt");
        Knoten* ziel = nullptr;
        if (stapel_.empty()) {
            ziel = &wurzel_;
        } else {
            stapel_.back()->kinder.emplace_back();
            ziel = &stapel_.back()->kinder.back();
        }
        ziel->name = alsIso(lokal);
        for (XMLSize_t i = 0; i < attrs.getLength(); ++i)
            ziel->attribute[alsIso(attrs.getLocalName(i))] = alsIso(attrs.getValue(i));
        stapel_.push_back(ziel);
    }
    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override { stapel_.pop_back(); }
    void characters(const XMLCh* text, const XMLSize_t laenge) override {
        // The parser may deliver one element's text in several pieces, hence the appending. The
        // piece is copied first because it comes with a length, while alsIso needs a terminating
        // zero.
        if (!stapel_.empty()) stapel_.back()->text += alsIso(std::u16string(text, text + laenge).c_str());
    }
    void fatalError(const SAXParseException& e) override { throw std::runtime_error(alsIso(e.getMessage())); }
    // The default handler ignores these errors; throwing here makes them end the parse like fatal
    // ones.
    void error(const SAXParseException& e) override { throw std::runtime_error(alsIso(e.getMessage())); }

private:
    Knoten& wurzel_;
    // Pointers stay valid: a node's children only grow while it is the innermost open element.
    std::vector<Knoten*> stapel_;
};

}  // namespace

Knoten leseSeitenbeschreibung(const std::string& text) {
    // This also refuses UTF-16 input, whose ASCII characters contain zero bytes.
    if (text.find('\0') != std::string::npos) throw std::runtime_error("NUL-Zeichen in der Seitenbeschreibung");
    Knoten wurzel;
    Aufbau aufbau(wurzel);
    // Declared before the reader, like the handler: the reader keeps plain pointers to both, so
    // they must outlive it.
    SecurityManager sicherheit;
    sicherheit.setEntityExpansionLimit(100);
    Leser leser;
    leser.setFeature(XMLUni::fgSAX2CoreValidation, false);
    leser.setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    leser.setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    leser.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    leser.setFeature(XMLUni::fgXercesSchema, false);
    leser.setFeature(XMLUni::fgXercesLoadSchema, false);
    leser.setProperty(XMLUni::fgXercesSecurityManager, &sicherheit);
    leser.setEntityResolver(&aufbau);
    leser.setLexicalHandler(&aufbau);
    leser.setContentHandler(&aufbau);
    leser.setErrorHandler(&aufbau);
    MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "seitenbeschreibung", false);
    try {
        leser.parse(quelle);
    } catch (const XMLException& e) {
        throw std::runtime_error(alsIso(e.getMessage()));
    }
    if (wurzel.name.empty()) throw std::runtime_error("leere Seitenbeschreibung");
    return wurzel;
}

}  // namespace quba::host
