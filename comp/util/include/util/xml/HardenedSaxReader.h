// The one SAX2 reader set-up for outside input, used by every reader of the project. It
// loads no external DTD, resolves no entity (its resolver refuses every request), bounds
// entity expansion through its own security manager, refuses every document type
// declaration in every encoding the parser accepts, and refuses elements nested deeper than
// kMaxElementDepth. Validation and schema processing are off, namespaces on. Input sources
// made by inPlaceSource read the caller's bytes without copying them and refuse a NUL byte
// in a document of 8-bit or UTF-8 bytes, where the parser would silently stop.
//
// Every refusal is thrown as XmlDocumentError, a SAXParseException with the line, column and
// (with source offsets on) byte offset where it happened; it passes the parser unchanged.
// The caller installs its own content and error handler and must not replace the lexical
// handler or the entity resolver, which the set-up owns. One object per parse, or per
// continued parse: it owns its security manager and handlers, none of which is
// thread-safe. Needs the parser platform to be initialised.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/SecurityManager.hpp>

namespace quba::util::xml {

// At most this many entity expansions per document.
inline constexpr unsigned kEntityExpansionLimit = 100;
// Far beyond the nesting of any payload; deeper elements are refused.
inline constexpr std::size_t kMaxElementDepth = 256;

// The message of a refused document type declaration.
inline constexpr const char* kDoctypeRefused = "Eine DOCTYPE-Deklaration ist in den XML-Daten nicht erlaubt";

// Whether the first bytes show a document of 16- or 32-bit units, as the parser's own probe
// reads them: a UTF-16 or UTF-32 byte order mark, or "<" or "<?" in such units.
bool startsInWideUnits(const char* input, std::size_t length);

// An error of the document with its position. kNoOffset when the byte offset is not known
// (source offsets off).
class XmlDocumentError : public xercesc::SAXParseException {
public:
    static constexpr std::size_t kNoOffset = static_cast<std::size_t>(-1);

    XmlDocumentError(const std::string& message, std::size_t line, std::size_t column, std::size_t offset);
    // A parser error at `offset`.
    XmlDocumentError(const xercesc::SAXParseException& e, std::size_t offset) : SAXParseException(e), offset_(offset) {}

    std::size_t getOffset() const { return offset_; }

private:
    std::size_t offset_;
};

namespace detail {

class RefusingHandler;
class LocatingContentHandler;

// What the reader owns besides the parser: a base of its own, constructed before the parser
// and destroyed after it, so that the parser never points at members that are gone.
struct HardeningParts {
    HardeningParts();
    ~HardeningParts();

    xercesc::SecurityManager securityManager;
    std::unique_ptr<RefusingHandler> refusing;
    std::unique_ptr<LocatingContentHandler> locating;
    std::size_t depth = 0;       // open elements
    std::size_t markLength = 0;  // of the byte order mark the parser skips
    bool sourceOffsets = false;
    std::u16string declaredVersion;  // of the current document's XML declaration
    // Offsets from the locator's line and column, over the input of inPlaceSource: the line
    // the cursor stands in and the offset where that line starts.
    bool offsetsFromLines = false;
    const char* input = nullptr;
    std::size_t inputLength = 0;
    mutable std::size_t cursorLine = 1;
    mutable std::size_t cursorLineStart = 0;
};

}  // namespace detail

class HardenedSaxReader : private detail::HardeningParts, public xercesc::SAX2XMLReaderImpl {
public:
    struct Options {
        bool sourceOffsets = false;      // currentOffset works (costs some speed)
        bool namespacePrefixes = false;  // xmlns attributes are reported as attributes
    };

    explicit HardenedSaxReader(Options options);
    ~HardenedSaxReader() override;
    HardenedSaxReader(const HardenedSaxReader&) = delete;
    HardenedSaxReader& operator=(const HardenedSaxReader&) = delete;

    // A source over `length` bytes at `input`, which must stay alive and unchanged while it
    // is parsed. `forcedEncoding` (empty: none) is the encoding the document is read in.
    // Throws XmlDocumentError for a NUL byte in a document of 8-bit or UTF-8 bytes. The
    // reader's offsets from now on are offsets into these bytes. In an encoding of one byte a
    // character the offsets come from the parser's line and column, which spares it the
    // bookkeeping of a byte count for every character.
    std::unique_ptr<xercesc::MemBufInputSource> inPlaceSource(const char* input, std::size_t length,
                                                              const std::string& forcedEncoding);

    // The caller's content handler; a forwarding handler of the set-up stays installed in
    // the parser, so that the position of every refusal is known.
    void setContentHandler(xercesc::ContentHandler* const handler) override;
    xercesc::ContentHandler* getContentHandler() const override;

    // The parser's calls that the set-up checks first.
    void doctypeDecl(const xercesc::DTDElementDecl& elemDecl, const XMLCh* const publicId, const XMLCh* const systemId,
                     const bool hasIntSubset, const bool hasExtSubset) override;
    void startElement(const xercesc::XMLElementDecl& elemDecl, const unsigned int urlId, const XMLCh* const elemPrefix,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attrList, const XMLSize_t attrCount,
                      const bool isEmpty, const bool isRoot) override;
    void endElement(const xercesc::XMLElementDecl& elemDecl, const unsigned int urlId, const bool isRoot,
                    const XMLCh* const elemPrefix) override;
    void resetDocument() override;
    void XMLDecl(const XMLCh* const versionStr, const XMLCh* const encodingStr, const XMLCh* const standaloneStr,
                 const XMLCh* const actualEncodingStr) override;

    // The version the XML declaration of the document parsed last (or now) gave; empty when it
    // had no declaration or the parse ended before the declaration was complete. The parser
    // keeps the version of a document for the next one that declares none, so a reader that
    // parses several documents must not reuse it after one that was not read as XML 1.0.
    const std::u16string& getDeclaredVersion() const { return declaredVersion; }

    // Throws XmlDocumentError with `message` at the parser's current position.
    [[noreturn]] void refuse(const std::string& message) const;
    // The parser's byte offset into the input now, or XmlDocumentError::kNoOffset without
    // source offsets. (The parser's own offsets leave out a byte order mark it skipped.) Within
    // one parse the offsets asked for never go back, except at its end.
    std::size_t currentOffset() const;

private:
    std::size_t offsetFromLine() const;
    std::size_t skipLines(std::size_t from, std::size_t lines) const;
};

}  // namespace quba::util::xml
