#include "Seitenbeschreibung.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "rules_meta/GehaerteterSaxParser.h"

namespace quba::host {

using namespace xercesc;

namespace {

constexpr int MAX_TIEFE = 64;

std::string alsIso(const XMLCh* text) {
  std::string ergebnis;
  for (; text != nullptr && *text != 0; ++text) {
    const unsigned c = *text;
    if (c == 0x20AC) ergebnis += '\xA4';
    else if (c < 0x100 && c != 0xA4) ergebnis += static_cast<char>(c);
    else ergebnis += '?';
  }
  return ergebnis;
}

class Aufbau : public DefaultHandler {
 public:
  explicit Aufbau(Knoten& wurzel) : wurzel_(wurzel) {}

  void startElement(const XMLCh*, const XMLCh* lokal, const XMLCh*, const Attributes& attrs) override {
    if (static_cast<int>(stapel_.size()) >= MAX_TIEFE) throw tarvelrules_33_0::SaxAbbruch("zu tief verschachtelt");
    Knoten* ziel = nullptr;
    if (stapel_.empty()) {
      ziel = &wurzel_;
    } else {
      stapel_.back()->kinder.emplace_back();
      ziel = &stapel_.back()->kinder.back();
    }
    ziel->name = alsIso(lokal);
    for (XMLSize_t i = 0; i < attrs.getLength(); ++i) ziel->attribute[alsIso(attrs.getLocalName(i))] = alsIso(attrs.getValue(i));
    stapel_.push_back(ziel);
  }
  void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override { stapel_.pop_back(); }
  void characters(const XMLCh* text, const XMLSize_t laenge) override {
    if (!stapel_.empty()) stapel_.back()->text += alsIso(std::u16string(text, text + laenge).c_str());
  }
  void fatalError(const SAXParseException& e) override { throw std::runtime_error(alsIso(e.getMessage())); }
  void error(const SAXParseException& e) override { throw std::runtime_error(alsIso(e.getMessage())); }

 private:
  Knoten& wurzel_;
  // Pointers stay valid: a node's children only grow while it is the innermost open element.
  std::vector<Knoten*> stapel_;
};

}  // namespace

Knoten leseSeitenbeschreibung(const std::string& text) {
  if (text.find('\0') != std::string::npos) throw std::runtime_error("NUL-Zeichen in der Seitenbeschreibung");
  Knoten wurzel;
  tarvelrules_33_0::GehaerteterSaxParser parser;
  Aufbau aufbau(wurzel);
  parser.reader().setContentHandler(&aufbau);
  parser.reader().setErrorHandler(&aufbau);
  MemBufInputSource quelle(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "seitenbeschreibung", false);
  try {
    parser.reader().parse(quelle);
  } catch (const XMLException& e) {
    throw std::runtime_error(alsIso(e.getMessage()));
  }
  if (wurzel.name.empty()) throw std::runtime_error("leere Seitenbeschreibung");
  return wurzel;
}

std::string iso885915NachUtf8(const std::string& text) {
  std::string utf8;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    unsigned code = b;
    switch (b) {
      case 0xA4: code = 0x20AC; break;
      case 0xA6: code = 0x160; break;
      case 0xA8: code = 0x161; break;
      case 0xB4: code = 0x17D; break;
      case 0xB8: code = 0x17E; break;
      case 0xBC: code = 0x152; break;
      case 0xBD: code = 0x153; break;
      case 0xBE: code = 0x178; break;
      default: break;
    }
    if (code < 0x80) {
      utf8 += static_cast<char>(code);
    } else if (code < 0x800) {
      utf8 += static_cast<char>(0xC0 | (code >> 6));
      utf8 += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      utf8 += static_cast<char>(0xE0 | (code >> 12));
      utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return utf8;
}

}  // namespace quba::host
