// Parser transcoders and the UTF-16 / 8-bit conversions of XmlTranscoder.h.
#include "util/xml/XmlTranscoder.h"

#include <algorithm>
#include <vector>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

namespace quba::util::xml {

using namespace xercesc;

namespace {

// A zero-filled buffer of `units` + 1 UTF-16 units from the parser's memory manager, so
// that XMLString::release frees it.
WideTextHandle allocateWide(std::size_t units) {
    // The default transcoding service and its buffers rely on the parser's platform, so this
    // manager exists only after XMLPlatformUtils::Initialize.
    MemoryManager* manager = XMLPlatformUtils::fgMemoryManager;
    auto* buffer = static_cast<XMLCh*>(manager->allocate((units + 1) * sizeof(XMLCh)));
    std::fill(buffer, buffer + units + 1, XMLCh{0});
    // The deleter holds the manager that made the buffer, so memory goes back to where it came
    // from whatever the global pointer says later.
    return WideTextHandle(buffer, [manager](XMLCh* p) { XMLString::release(&p, manager); });
}

// Fallback without a transcoder: each UTF-16 unit gives one character, so a surrogate pair becomes
// two question marks. The text must be zero-terminated and not null.
std::string asciiOrQuestionMark(const XMLCh* text) {
    std::string result;
    for (; *text != 0; ++text) result += *text < 128 ? static_cast<char>(*text) : '?';
    return result;
}

}  // namespace

// The caller owns the result. Null answers a null encoding, a parser platform that is not
// initialised, an unknown encoding and exhausted memory alike.
XMLTranscoder* makeTranscoder(const char* encoding) {
    if (encoding == nullptr || XMLPlatformUtils::fgTransService == nullptr) return nullptr;
    XMLTransService::Codes code = XMLTransService::Ok;
    try {
        XMLTranscoder* transcoder = XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            encoding, code, 4096, XMLPlatformUtils::fgMemoryManager);
        // The service reports failure through the code, so the pointer counts only with Ok;
        // deleting a null one does no harm.
        if (code != XMLTransService::Ok) {
            delete transcoder;
            return nullptr;
        }
        return transcoder;
    } catch (const OutOfMemoryException&) {
        return nullptr;
    }
}

TranscoderHandle makeTranscoderHandle(const char* encoding) { return TranscoderHandle(makeTranscoder(encoding)); }

std::string transcodeToString(const XMLCh* text, const TranscoderHandle& transcoder) {
    if (text == nullptr || *text == 0) return std::string();
    if (!transcoder) return asciiOrQuestionMark(text);
    try {
        TranscodeToStr converted(text, transcoder.get(), XMLPlatformUtils::fgMemoryManager);
        return std::string(reinterpret_cast<const char*>(converted.str()), converted.length());
    } catch (const XMLException&) {
        return asciiOrQuestionMark(text);
    } catch (const OutOfMemoryException&) {
        // OutOfMemoryException does not derive from XMLException, so it needs a handler of its
        // own.
        return std::string();
    }
}

// The buffer has one unit per input byte plus the terminator. A length of 0 returns before the
// bytes are touched, so they may then be null.
WideTextHandle transcodeFromString(const char* bytes, std::size_t length, const TranscoderHandle& transcoder) {
    WideTextHandle result = allocateWide(length);
    if (length == 0) return result;
    const auto* in = reinterpret_cast<const XMLByte*>(bytes);
    XMLCh* out = result.get();
    if (!transcoder) {
        for (std::size_t i = 0; i < length; ++i) out[i] = in[i] < 128 ? in[i] : XMLCh('?');
        return result;
    }
    // transcodeFrom notes here how many bytes each unit came from. Nothing reads the sizes, so
    // each call may overwrite them from the start.
    std::vector<unsigned char> charSizes(length + 2);
    // One call suffices for single-byte encodings; the loop covers a transcoder that
    // stops early. It ends when a call makes no progress, leaving the rest unconverted.
    std::size_t eaten = 0;
    std::size_t produced = 0;
    while (eaten < length && produced < length) {
        XMLSize_t eatenNow = 0;
        const XMLSize_t producedNow = transcoder->transcodeFrom(in + eaten, length - eaten, out + produced,
                                                                length - produced, eatenNow, charSizes.data());
        if (eatenNow == 0 || producedNow == 0) break;
        eaten += eatenNow;
        produced += producedNow;
    }
    // The loop keeps produced at or below length, so this index is at most the extra unit.
    out[produced] = 0;
    return result;
}

WideTextHandle transcodeFromString(const char* text, const TranscoderHandle& transcoder) {
    // The length ends at the first zero byte; bytes that contain zeros need the overload with a
    // length.
    return transcodeFromString(text, text == nullptr ? 0 : std::char_traits<char>::length(text), transcoder);
}

}  // namespace quba::util::xml
