// The hardened SAX2 reader set-up (HardenedSaxReader.h).
#include "util/xml/HardenedSaxReader.h"

#include <bit>
#include <cstring>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <xercesc/sax/EntityResolver.hpp>
#include <xercesc/sax2/ContentHandler.hpp>
#include <xercesc/sax2/LexicalHandler.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace quba::util::xml {

using namespace xercesc;

namespace {

// The parser's messages are UTF-16; the set-up's own are ASCII.
std::u16string widen(std::string_view text) {
    std::u16string wide;
    wide.reserve(text.size());
    for (const char c : text) wide.push_back(static_cast<unsigned char>(c));
    return wide;
}

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// Whether the document is read in an encoding of 16- or 32-bit units, in which NUL bytes
// belong to the characters: the forced encoding says so, or, without one, the first bytes do.
bool hasWideUnits(const char* input, std::size_t length, const std::string& forcedEncoding) {
    if (!forcedEncoding.empty()) {
        const std::string name = lowerAscii(forcedEncoding);
        for (const char* wide :
             {"utf-16", "utf16", "utf-32", "utf32", "ucs-2", "ucs2", "ucs-4", "ucs4", "iso-10646-ucs"}) {
            if (name.find(wide) != std::string::npos) return true;
        }
        return false;
    }
    return startsInWideUnits(input, length);
}

// The length of the byte order mark at the start of the input that the parser skips: one that
// fits the forced encoding, or any one without a forced encoding.
std::size_t skippedMarkLength(std::string_view input, const std::string& forcedEncoding) {
    const std::string name = lowerAscii(forcedEncoding);
    const auto fits = [&name](std::initializer_list<const char*> families) {
        if (name.empty()) return true;
        for (const char* family : families) {
            if (name.find(family) != std::string::npos) return true;
        }
        return false;
    };
    using namespace std::string_view_literals;
    if (input.starts_with("\0\0\xFE\xFF"sv) || input.starts_with("\xFF\xFE\0\0"sv)) {
        return fits({"utf-32", "utf32", "ucs-4", "ucs4", "iso-10646-ucs-4"}) ? 4 : 0;
    }
    if (input.starts_with("\xFE\xFF"sv) || input.starts_with("\xFF\xFE"sv)) {
        return fits({"utf-16", "utf16", "ucs-2", "ucs2", "iso-10646-ucs-2"}) ? 2 : 0;
    }
    if (input.starts_with("\xEF\xBB\xBF"sv)) return fits({"utf-8", "utf8"}) ? 3 : 0;
    return 0;
}

// Encodings of one byte a character, in which the parser's column counts bytes.
bool hasSingleByteUnits(const std::string& forcedEncoding) {
    const std::string name = lowerAscii(forcedEncoding);
    return name == "iso-8859-15" || name == "iso-8859-1" || name == "us-ascii";
}

}  // namespace

bool startsInWideUnits(const char* input, std::size_t length) {
    const std::string_view start(input, length < 4 ? length : 4);
    using namespace std::string_view_literals;
    for (const std::string_view prefix :
         {"\xFE\xFF"sv, "\xFF\xFE"sv, "\0\0\xFE\xFF"sv, "\0\0\0<"sv, "<\0\0\0"sv, "\0<\0?"sv, "<\0?\0"sv}) {
        if (start.starts_with(prefix)) return true;
    }
    return false;
}

XmlDocumentError::XmlDocumentError(const std::string& message, std::size_t line, std::size_t column, std::size_t offset)
    : SAXParseException(widen(message).c_str(), nullptr, nullptr, line, column), offset_(offset) {}

namespace detail {

// Refuses every entity the parser asks to resolve. As the lexical handler it only has to be
// there: without one the parser reports no document type declaration to the reader.
class RefusingHandler : public LexicalHandler, public EntityResolver {
public:
    explicit RefusingHandler(const HardenedSaxReader& reader) : reader_(reader) {}

    void startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) override {}
    void endDTD() override {}
    void startEntity(const XMLCh* const) override {}
    void endEntity(const XMLCh* const) override {}
    void startCDATA() override {}
    void endCDATA() override {}
    void comment(const XMLCh* const, const XMLSize_t) override {}

    InputSource* resolveEntity(const XMLCh* const, const XMLCh* const) override {
        reader_.refuse("Externe Entitaeten werden nicht geladen");
    }

private:
    const HardenedSaxReader& reader_;
};

// Stays installed as the parser's content handler: keeps the parser's locator and passes
// every call on to the caller's handler, if any.
class LocatingContentHandler : public ContentHandler {
public:
    ContentHandler* target = nullptr;
    const Locator* locator = nullptr;

    void characters(const XMLCh* const chars, const XMLSize_t length) override {
        if (target) target->characters(chars, length);
    }
    void endDocument() override {
        if (target) target->endDocument();
    }
    void endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) override {
        if (target) target->endElement(uri, localname, qname);
    }
    void ignorableWhitespace(const XMLCh* const chars, const XMLSize_t length) override {
        if (target) target->ignorableWhitespace(chars, length);
    }
    void processingInstruction(const XMLCh* const name, const XMLCh* const data) override {
        if (target) target->processingInstruction(name, data);
    }
    void setDocumentLocator(const Locator* const l) override {
        locator = l;
        if (target) target->setDocumentLocator(l);
    }
    void startDocument() override {
        if (target) target->startDocument();
    }
    void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                      const Attributes& attrs) override {
        if (target) target->startElement(uri, localname, qname, attrs);
    }
    void startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) override {
        if (target) target->startPrefixMapping(prefix, uri);
    }
    void endPrefixMapping(const XMLCh* const prefix) override {
        if (target) target->endPrefixMapping(prefix);
    }
    void skippedEntity(const XMLCh* const name) override {
        if (target) target->skippedEntity(name);
    }
};

HardeningParts::HardeningParts() : locating(std::make_unique<LocatingContentHandler>()) {}

HardeningParts::~HardeningParts() = default;

}  // namespace detail

HardenedSaxReader::HardenedSaxReader(Options options) {
    sourceOffsets = options.sourceOffsets;
    refusing = std::make_unique<detail::RefusingHandler>(*this);
    securityManager.setEntityExpansionLimit(kEntityExpansionLimit);
    setFeature(XMLUni::fgSAX2CoreValidation, false);
    setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, options.namespacePrefixes);
    setFeature(XMLUni::fgXercesCalculateSrcOfs, options.sourceOffsets);
    setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    setFeature(XMLUni::fgXercesSchema, false);
    setFeature(XMLUni::fgXercesLoadSchema, false);
    setProperty(XMLUni::fgXercesSecurityManager, &securityManager);
    setEntityResolver(refusing.get());
    setLexicalHandler(refusing.get());
    SAX2XMLReaderImpl::setContentHandler(locating.get());
}

HardenedSaxReader::~HardenedSaxReader() = default;

std::unique_ptr<MemBufInputSource> HardenedSaxReader::inPlaceSource(const char* input, std::size_t length,
                                                                    const std::string& forcedEncoding) {
    if (!hasWideUnits(input, length, forcedEncoding)) {
        if (const void* nul = std::memchr(input, '\0', length)) {
            const std::size_t offset = static_cast<std::size_t>(static_cast<const char*>(nul) - input);
            std::size_t line = 1;
            std::size_t lineStart = 0;
            for (std::size_t i = 0; i < offset; ++i) {
                if (input[i] == '\n') {
                    ++line;
                    lineStart = i + 1;
                }
            }
            throw XmlDocumentError("Die XML-Daten enthalten ein NUL-Byte an Position " + std::to_string(offset), line,
                                   offset - lineStart + 1, offset);
        }
    }
    markLength = skippedMarkLength(std::string_view(input, length), forcedEncoding);
    // The byte 0x85 ends a line in a document of XML 1.1, where the parser counts it as a line
    // end: such a document keeps the parser's own byte count.
    offsetsFromLines = sourceOffsets && hasSingleByteUnits(forcedEncoding) && markLength == 0 &&
                       std::memchr(input, '\x85', length) == nullptr;
    setFeature(XMLUni::fgXercesCalculateSrcOfs, sourceOffsets && !offsetsFromLines);
    this->input = input;
    inputLength = length;
    cursorLine = 1;
    cursorLineStart = 0;
    auto source =
        std::make_unique<MemBufInputSource>(reinterpret_cast<const XMLByte*>(input), length, "XML Document", false);
    source->setCopyBufToStream(false);
    if (!forcedEncoding.empty()) source->setEncoding(widen(forcedEncoding).c_str());
    return source;
}

void HardenedSaxReader::setContentHandler(ContentHandler* const handler) { locating->target = handler; }

ContentHandler* HardenedSaxReader::getContentHandler() const { return locating->target; }

void HardenedSaxReader::doctypeDecl(const DTDElementDecl&, const XMLCh* const, const XMLCh* const, const bool,
                                    const bool) {
    // Called for every DOCTYPE, with or without an id or an internal subset, before any of
    // its declarations is read.
    refuse(kDoctypeRefused);
}

void HardenedSaxReader::startElement(const XMLElementDecl& elemDecl, const unsigned int urlId,
                                     const XMLCh* const elemPrefix, const RefVectorOf<XMLAttr>& attrList,
                                     const XMLSize_t attrCount, const bool isEmpty, const bool isRoot) {
    if (depth >= kMaxElementDepth) {
        refuse("Die XML-Daten sind zu tief verschachtelt (mehr als " + std::to_string(kMaxElementDepth) + " Ebenen)");
    }
    // An empty-element tag gets no end call from the scanner.
    if (!isEmpty) ++depth;
    SAX2XMLReaderImpl::startElement(elemDecl, urlId, elemPrefix, attrList, attrCount, isEmpty, isRoot);
}

void HardenedSaxReader::endElement(const XMLElementDecl& elemDecl, const unsigned int urlId, const bool isRoot,
                                   const XMLCh* const elemPrefix) {
    if (depth > 0) --depth;
    SAX2XMLReaderImpl::endElement(elemDecl, urlId, isRoot, elemPrefix);
}

void HardenedSaxReader::resetDocument() {
    depth = 0;
    declaredVersion.clear();
    SAX2XMLReaderImpl::resetDocument();
}

void HardenedSaxReader::XMLDecl(const XMLCh* const versionStr, const XMLCh* const encodingStr,
                                const XMLCh* const standaloneStr, const XMLCh* const actualEncodingStr) {
    declaredVersion = versionStr != nullptr ? versionStr : u"";
    SAX2XMLReaderImpl::XMLDecl(versionStr, encodingStr, standaloneStr, actualEncodingStr);
}

void HardenedSaxReader::refuse(const std::string& message) const {
    const Locator* locator = locating->locator;
    throw XmlDocumentError(message, locator ? locator->getLineNumber() : 0, locator ? locator->getColumnNumber() : 0,
                           currentOffset());
}

std::size_t HardenedSaxReader::currentOffset() const {
    if (!sourceOffsets) return XmlDocumentError::kNoOffset;
    if (offsetsFromLines) return offsetFromLine();
    return markLength + static_cast<std::size_t>(getSrcOffset());
}

// A line ends at a line feed, at a carriage return and at the pair of both; the column counts
// the bytes of the line from 1. The cursor only moves forward: a parse asks for offsets in
// document order.
std::size_t HardenedSaxReader::offsetFromLine() const {
    const Locator* locator = locating->locator;
    if (locator == nullptr) return 0;
    const auto line = static_cast<std::size_t>(locator->getLineNumber());
    const auto column = static_cast<std::size_t>(locator->getColumnNumber());
    if (line < cursorLine) {
        cursorLine = 1;
        cursorLineStart = 0;
    }
    if (line > cursorLine) {
        cursorLineStart = skipLines(cursorLineStart, line - cursorLine);
        cursorLine = line;
    }
    const std::size_t offset = cursorLineStart + (column > 0 ? column - 1 : 0);
    return offset < inputLength ? offset : inputLength;
}

namespace {

#ifdef __SSE2__
// One bit for each of the 16 bytes from `p` that ends a line: a line feed, or a carriage
// return without a line feed after it. The byte after them must exist.
unsigned lineEndMask(const unsigned char* p) {
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
    const __m128i lone = _mm_andnot_si128(_mm_cmpeq_epi8(after, lf), _mm_cmpeq_epi8(here, cr));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(here, lf), lone)));
}
#endif

}  // namespace

// The start of the line `lines` line ends after `from` (the input's end when there are fewer).
// Sixteen bytes at a time where the processor allows it.
std::size_t HardenedSaxReader::skipLines(std::size_t from, std::size_t lines) const {
    const auto* const data = reinterpret_cast<const unsigned char*>(input);
    std::size_t p = from;
#ifdef __SSE2__
    while (lines > 0 && inputLength - p > 16) {
        unsigned mask = lineEndMask(data + p);
        const auto ends = static_cast<std::size_t>(std::popcount(mask));
        if (ends < lines) {
            lines -= ends;
            p += 16;
            continue;
        }
        for (; lines > 1; --lines) mask &= mask - 1;
        return p + static_cast<std::size_t>(std::countr_zero(mask)) + 1;
    }
#endif
    while (lines > 0 && p < inputLength) {
        const unsigned char c = data[p++];
        if (c == '\n' || (c == '\r' && (p == inputLength || data[p] != '\n'))) --lines;
    }
    return p;
}

}  // namespace quba::util::xml
