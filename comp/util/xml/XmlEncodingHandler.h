// Encoding check of a read: installed with the parser's installAdvDocHandler, it watches
// the XML declaration and throws WrongEncodingException (out of the parser's parse call)
// when the declared encoding differs from the expected one, compared without regard to
// case and surrounding blanks. A document without declaration, or whose declaration names
// no encoding, passes. For a transforming read it also refuses a declared encoding in
// which "<" is not the byte 0x3C.
//
// Belongs to one read on one thread; it shares the read's transcoder and owns nothing else.
#pragma once

#include <cstddef>
#include <string>

#include "util/xml/AbstractXmlDocumentHandler.h"
#include "util/xml/XmlTranscoder.h"

namespace quba::util::xml {

// The refusal of a document that transform mode cannot copy byte for byte.
inline constexpr const char* kTransformNeedsAsciiMarkup =
    "Transformation nur fuer Dokumente, in denen '<' das Byte 0x3C ist";

// Whether the first bytes show a document in which "<" is not the byte 0x3C: a UTF-16 or
// UTF-32 byte order mark, or "<" or "<?" in 16- or 32-bit units or in EBCDIC.
bool startsWithForeignMarkup(const char* input, std::size_t length);

// Whether the parser's transcoder for `encoding` writes the markup characters as their
// ASCII bytes, one byte each (false for UTF-16, UTF-32 and EBCDIC, and for an encoding the
// parser does not know).
bool writesAsciiMarkup(const std::string& encoding);

class XmlEncodingHandler : public AbstractXmlDocumentHandler {
public:
    // `expectedEncoding` empty: no check is made.
    XmlEncodingHandler(const std::string& expectedEncoding, TranscoderHandle transcoder);

    XmlEncodingHandler(const XmlEncodingHandler&) = delete;
    XmlEncodingHandler& operator=(const XmlEncodingHandler&) = delete;

    void XMLDecl(const XMLCh* const versionStr, const XMLCh* const encodingStr, const XMLCh* const standaloneStr,
                 const XMLCh* const autoEncodingStr) override;

    // "ISO-8859-15" until a checked declaration names another encoding; then that name.
    std::string getDeclaredEncoding() const { return declaredEncoding_; }

    // True once a declaration with a non-empty encoding has been seen.
    bool isEncodingDeclared() const { return encodingDeclared_; }

    // Without an expected encoding, a declared encoding that fails writesAsciiMarkup throws
    // WrongEncodingException with kTransformNeedsAsciiMarkup.
    void requireAsciiMarkup() { requireAsciiMarkup_ = true; }

private:
    TranscoderHandle transcoder_;
    std::string expectedEncoding_;
    std::string declaredEncoding_;
    bool encodingDeclared_ = false;
    bool requireAsciiMarkup_ = false;
};

}  // namespace quba::util::xml
