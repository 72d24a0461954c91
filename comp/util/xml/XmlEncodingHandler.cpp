// Encoding check on the XML declaration (XmlEncodingHandler.h).
#include "xml/XmlEncodingHandler.h"

#include <memory>
#include <string_view>
#include <utility>

#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLException.hpp>

#include "util/StringUtil.h"
#include "util/xml/HardenedSaxReader.h"
#include "util/xml/WrongEncodingException.h"

namespace quba::util::xml {
namespace {

// Used for the comparison alone; the error message and getDeclaredEncoding keep the spelling of
// the document.
std::string normalisedName(const std::string& name) { return trim(toLower(name), kBlanks); }

}  // namespace

// An input shorter than four bytes fails the EBCDIC comparison without a read past its end.
bool startsWithForeignMarkup(const char* input, std::size_t length) {
    // "<?xm" in EBCDIC.
    return startsInWideUnits(input, length) || std::string_view(input, length).starts_with("\x4C\x6F\xA7\x94");
}

bool writesAsciiMarkup(const std::string& encoding) {
    // A null transcoder is the answer for an encoding the parser does not know.
    const std::unique_ptr<xercesc::XMLTranscoder> transcoder(makeTranscoder(trim(encoding, kBlanks).c_str()));
    if (!transcoder) return false;
    static constexpr char kMarkup[] = "<>/?!=-'\"&;[]";
    constexpr std::size_t kCount = sizeof kMarkup - 1;
    XMLCh wide[kCount];
    for (std::size_t i = 0; i < kCount; ++i) wide[i] = static_cast<XMLCh>(kMarkup[i]);
    XMLByte bytes[kCount * 8];
    XMLSize_t eaten = 0;
    try {
        const XMLSize_t written =
            transcoder->transcodeTo(wide, kCount, bytes, sizeof bytes, eaten, xercesc::XMLTranscoder::UnRep_RepChar);
        // Both tests are needed: all 13 characters must have been consumed, and the output must
        // equal them in length and value. In UTF-16 they become 26 bytes, so the comparison fails.
        return eaten == kCount && std::string_view(reinterpret_cast<const char*>(bytes), written) == kMarkup;
    } catch (const xercesc::XMLException&) {
        return false;
    }
}

XmlEncodingHandler::XmlEncodingHandler(const std::string& expectedEncoding, TranscoderHandle transcoder)
    : transcoder_(std::move(transcoder)), expectedEncoding_(expectedEncoding), declaredEncoding_("ISO-8859-15") {}

void XmlEncodingHandler::XMLDecl(const XMLCh* const, const XMLCh* const encodingStr, const XMLCh* const,
                                 const XMLCh* const) {
    if (encodingStr == nullptr || *encodingStr == 0) return;
    // Set before any throw below, so that a caller handling the refusal can still report that an
    // encoding was declared.
    encodingDeclared_ = true;
    if (expectedEncoding_.empty()) {
        if (requireAsciiMarkup_ && !writesAsciiMarkup(transcodeToString(encodingStr, transcoder_))) {
            throw WrongEncodingException(kTransformNeedsAsciiMarkup);
        }
        // The declared name is not stored on this path: getDeclaredEncoding stays at "ISO-8859-15"
        // even for a document that declares UTF-8.
        return;
    }
    // Stored as written and before the comparison, so the message can quote it.
    declaredEncoding_ = transcodeToString(encodingStr, transcoder_);
    if (normalisedName(declaredEncoding_) != normalisedName(expectedEncoding_)) {
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + declaredEncoding_ +
                                     "\". Erwartetes Encoding ist \"" + expectedEncoding_ + "\"");
    }
}

}  // namespace quba::util::xml
