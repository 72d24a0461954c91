// UniversalStringTranscoder: converts between the runtime's 8-bit texts and the XML parser's
// UTF-16 text. The selected encoding is UTF-8 when the object is built with utf8 set, else
// ISO-8859-15; utf8ToXMLCh and umkodieren use UTF-8 whatever the flag says.
//
// Needs the parser platform to be initialised (the host does that once per process). A character
// the target encoding cannot represent, and input that is not completely consumed (a truncated
// UTF-8 sequence, an unpaired surrogate), throw the parser's TranscodingException; invalid UTF-8
// throws its UTFDataFormatException. Owns its two parser transcoders. One object belongs to one
// reader, writer or call and is never shared between threads.
#pragma once

#include <memory>
#include <string>

#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XercesDefs.hpp>

namespace tarvelrules_33_0 {

using XMLChString = std::basic_string<XMLCh>;

class UniversalStringTranscoder {
public:
    // Creates the "UTF-8" and then the "ISO-8859-15" transcoder. Throws std::runtime_error
    // "Could not create <name>-std::string transcoder." when the parser refuses one.
    explicit UniversalStringTranscoder(bool utf8);
    virtual ~UniversalStringTranscoder();

    UniversalStringTranscoder(const UniversalStringTranscoder&) = delete;
    UniversalStringTranscoder& operator=(const UniversalStringTranscoder&) = delete;

    bool isUtf8() const { return utf8_; }

    // Decodes the bytes in the selected encoding.
    XMLChString toXMLCh(const std::string& text) const;
    // Decodes UTF-8 bytes, whatever the flag says.
    XMLChString utf8ToXMLCh(const std::string& text) const;
    // Encodes a zero-terminated UTF-16 text in the selected encoding; null gives "".
    std::string fromXMLCh(const XMLCh* text) const;
    // Encodes the first laenge units of a UTF-16 text in the selected encoding.
    std::string fromXMLCh(const XMLCh* text, XMLSize_t laenge) const;
    // Appends the encoding of the first laenge units to ziel (the same as
    // ziel += fromXMLCh(text, laenge), without the temporary).
    void anhaengen(std::string& ziel, const XMLCh* text, XMLSize_t laenge) const;
    // Turns a UTF-8 text into ISO-8859-15, whatever the flag says.
    std::string umkodieren(const std::string& text) const;

private:
    using TranscoderPtr = std::unique_ptr<xercesc::XMLTranscoder>;

    xercesc::XMLTranscoder& gewaehlt() const { return utf8_ ? *utf8Transcoder_ : *isoTranscoder_; }

    bool utf8_;
    TranscoderPtr utf8Transcoder_;
    TranscoderPtr isoTranscoder_;
};

}  // namespace tarvelrules_33_0
