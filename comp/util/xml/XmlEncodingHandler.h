// Encoding check of a read: installed with the parser's installAdvDocHandler, it watches
// the XML declaration and throws WrongEncodingException (out of the parser's parse call)
// when the declared encoding differs from the expected one, compared without regard to
// case and surrounding blanks. A document without declaration, or whose declaration names
// no encoding, passes.
//
// Belongs to one read on one thread; it shares the read's transcoder and owns nothing else.
#pragma once

#include <string>

#include "util/xml/AbstractXmlDocumentHandler.h"
#include "util/xml/XmlTranscoder.h"

namespace quba::util::xml {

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

private:
    TranscoderHandle transcoder_;
    std::string expectedEncoding_;
    std::string declaredEncoding_;
    bool encodingDeclared_ = false;
};

}  // namespace quba::util::xml
