// Encoding check on the XML declaration (XmlEncodingHandler.h).
#include "xml/XmlEncodingHandler.h"

#include <utility>

#include "util/StringUtil.h"
#include "util/xml/WrongEncodingException.h"

namespace quba::util::xml {
namespace {

std::string normalisedName(const std::string& name) { return trim(toLower(name), kBlanks); }

}  // namespace

XmlEncodingHandler::XmlEncodingHandler(const std::string& expectedEncoding, TranscoderHandle transcoder)
    : transcoder_(std::move(transcoder)), expectedEncoding_(expectedEncoding), declaredEncoding_("ISO-8859-15") {}

void XmlEncodingHandler::XMLDecl(const XMLCh* const, const XMLCh* const encodingStr, const XMLCh* const,
                                 const XMLCh* const) {
    if (encodingStr == nullptr || *encodingStr == 0) return;
    encodingDeclared_ = true;
    if (expectedEncoding_.empty()) return;
    declaredEncoding_ = transcodeToString(encodingStr, transcoder_);
    if (normalisedName(declaredEncoding_) != normalisedName(expectedEncoding_)) {
        throw WrongEncodingException("Falsches Encoding der XML-Daten: \"" + declaredEncoding_ +
                                     "\". Erwartetes Encoding ist \"" + expectedEncoding_ + "\"");
    }
}

}  // namespace quba::util::xml
