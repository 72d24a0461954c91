#include "rules_base/UniversalStringTranscoder.h"

#include <stdexcept>
#include <vector>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TranscodingException.hpp>
#include <xercesc/util/XMLString.hpp>

namespace tarvelrules_33_0 {

namespace {

constexpr XMLSize_t BLOCKGROESSE = 4096;

std::unique_ptr<xercesc::XMLTranscoder> erzeuge(const char* name) {
    const std::string fehler = std::string("Could not create ") + name + "-std::string transcoder.";
    if (xercesc::XMLPlatformUtils::fgTransService == nullptr) {
        throw std::runtime_error(fehler);
    }
    try {
        xercesc::XMLTransService::Codes code = xercesc::XMLTransService::Ok;
        std::unique_ptr<xercesc::XMLTranscoder> t(xercesc::XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            name, code, BLOCKGROESSE, xercesc::XMLPlatformUtils::fgMemoryManager));
        if (code != xercesc::XMLTransService::Ok || !t) {
            throw std::runtime_error(fehler);
        }
        return t;
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::runtime_error("Could not create transcoder: Out of memory");
    }
}

[[noreturn]] void wirfUnvollstaendig(xercesc::XMLExcepts::Codes code) {
    throw xercesc::TranscodingException(__FILE__, __LINE__, code, xercesc::XMLPlatformUtils::fgMemoryManager);
}

// Texts that are pure 7-bit ASCII mean the same in both encodings and in UTF-16, so they are
// copied without the transcoder; that keeps the per-element cost of the readers low.
bool istAscii(const std::string& text) {
    for (unsigned char c : text) {
        if (c >= 0x80) {
            return false;
        }
    }
    return true;
}

bool istAscii(const XMLCh* text, XMLSize_t laenge) {
    for (XMLSize_t i = 0; i < laenge; ++i) {
        if (text[i] >= 0x80) {
            return false;
        }
    }
    return true;
}

XMLChString dekodiere(xercesc::XMLTranscoder& t, const std::string& text) {
    const XMLSize_t n = text.size();
    if (istAscii(text)) {
        return XMLChString(text.begin(), text.end());
    }
    XMLChString ergebnis(n + 1, XMLCh(0));
    std::vector<unsigned char> zeichenGroessen(n + 2);
    XMLSize_t gegessen = 0;
    const XMLSize_t anzahl = t.transcodeFrom(reinterpret_cast<const XMLByte*>(text.data()), n, ergebnis.data(), n + 1,
                                             gegessen, zeichenGroessen.data());
    if (gegessen != n) {
        // A sequence cut off at the end is an error, never silently dropped.
        wirfUnvollstaendig(xercesc::XMLExcepts::Trans_BadSrcSeq);
    }
    ergebnis.resize(anzahl);
    return ergebnis;
}

// The code point of the first character of the text that the transcoder cannot write (a
// surrogate pair is one character), or 0 when it finds none.
unsigned int ersteNichtDarstellbare(xercesc::XMLTranscoder& t, const XMLCh* text, XMLSize_t m) {
    for (XMLSize_t i = 0; i < m; ++i) {
        unsigned int zeichen = text[i];
        if (zeichen >= 0xD800 && zeichen <= 0xDBFF && i + 1 < m && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            zeichen = 0x10000 + ((zeichen - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
            ++i;
        }
        if (!t.canTranscodeTo(zeichen)) {
            return zeichen;
        }
    }
    return 0;
}

// The parser's transcoder names the character after the one it cannot write (0x0 at the end
// of a text); the error names that character itself. When none is found the parser's error
// stands.
[[noreturn]] void wirfNichtDarstellbar(xercesc::XMLTranscoder& t, const XMLCh* text, XMLSize_t m) {
    const unsigned int zeichen = ersteNichtDarstellbare(t, text, m);
    if (zeichen == 0) {
        wirfUnvollstaendig(xercesc::XMLExcepts::Trans_Unrepresentable);
    }
    XMLCh hex[16];
    xercesc::XMLString::binToText(zeichen, hex, 15, 16, xercesc::XMLPlatformUtils::fgMemoryManager);
    throw xercesc::TranscodingException(__FILE__, __LINE__, xercesc::XMLExcepts::Trans_Unrepresentable, hex,
                                        t.getEncodingName(), nullptr, nullptr,
                                        xercesc::XMLPlatformUtils::fgMemoryManager);
}

std::string kodiere(xercesc::XMLTranscoder& t, const XMLCh* text, XMLSize_t m) {
    if (text == nullptr || m == 0) {
        return std::string();
    }
    if (istAscii(text, m)) {
        return std::string(text, text + m);
    }
    std::string ergebnis(4 * m + 1, '\0');
    XMLSize_t gegessen = 0;
    XMLSize_t anzahl = 0;
    try {
        anzahl = t.transcodeTo(text, m, reinterpret_cast<XMLByte*>(ergebnis.data()), 4 * m, gegessen,
                               xercesc::XMLTranscoder::UnRep_Throw);
    } catch (const xercesc::TranscodingException& e) {
        if (e.getCode() != xercesc::XMLExcepts::Trans_Unrepresentable) {
            throw;
        }
        wirfNichtDarstellbar(t, text, m);
    }
    if (gegessen != m) {
        wirfNichtDarstellbar(t, text, m);
    }
    ergebnis.resize(anzahl);
    return ergebnis;
}

}  // namespace

UniversalStringTranscoder::UniversalStringTranscoder(bool utf8)
    : utf8_(utf8), utf8Transcoder_(erzeuge("UTF-8")), isoTranscoder_(erzeuge("ISO-8859-15")) {}

UniversalStringTranscoder::~UniversalStringTranscoder() {
    isoTranscoder_.reset();
    utf8Transcoder_.reset();
}

XMLChString UniversalStringTranscoder::toXMLCh(const std::string& text) const { return dekodiere(gewaehlt(), text); }

XMLChString UniversalStringTranscoder::utf8ToXMLCh(const std::string& text) const {
    return dekodiere(*utf8Transcoder_, text);
}

std::string UniversalStringTranscoder::fromXMLCh(const XMLCh* text) const {
    if (text == nullptr) {
        return std::string();
    }
    return kodiere(gewaehlt(), text, xercesc::XMLString::stringLen(text));
}

std::string UniversalStringTranscoder::fromXMLCh(const XMLCh* text, XMLSize_t laenge) const {
    return kodiere(gewaehlt(), text, laenge);
}

void UniversalStringTranscoder::anhaengen(std::string& ziel, const XMLCh* text, XMLSize_t laenge) const {
    if (text != nullptr && istAscii(text, laenge)) {
        ziel.append(text, text + laenge);
    } else {
        ziel += kodiere(gewaehlt(), text, laenge);
    }
}

std::string UniversalStringTranscoder::umkodieren(const std::string& text) const {
    const XMLChString utf16 = dekodiere(*utf8Transcoder_, text);
    return kodiere(*isoTranscoder_, utf16.c_str(), utf16.size());
}

}  // namespace tarvelrules_33_0
