// The XPath reader's driver (XmlReader.h, XmlTransform.h): sets up parser and handlers,
// runs the progressive parse step by step and turns what it ends with into a result set.
#include "util/xml/XmlReader.h"

#include <new>
#include <stdexcept>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>

#include "util/StringUtil.h"
#include "util/xml/HandlerInstallation.h"
#include "util/xml/WrongEncodingException.h"
#include "util/xml/XmlParseState.h"
#include "util/xml/XmlTransform.h"
#include "xml/XmlEncodingHandler.h"
#include "xml/XmlReaderHandler.h"
#include "xml/XmlReaderHandlerException.h"

namespace quba::util::xml {

using namespace xercesc;

namespace {

// Encodings in which the byte of "<" stands for nothing else, so that a tag's start can be
// found by looking back from the parser's offset.
bool findsTagStarts(const std::string& encoding) {
    // Any other name, the empty one included, gives false, and the read then goes step by step.
    const std::string name = trim(toLower(encoding), kBlanks);
    return name == "iso-8859-15" || name == "iso-8859-1" || name == "utf-8" || name == "us-ascii";
}

// A read that nothing continues parses the document in one call: the handler finds the
// tag starts itself, which spares the parser's step-by-step mode. Returns false (no more
// to come).
bool parseWhole(XmlParseState& state, XmlReaderHandler& handler, const XmlEncodingHandler& encodingHandler) {
    // Must be switched on before the parse: in this mode nobody calls setTokenStart, and the
    // handler ends the read by exception only when it looks for tag starts.
    handler.findTagStarts();
    try {
        // Once a stop was requested, the handler throws XmlReadStopped at the next tag, which is
        // the sole way out of the running call. It is a normal end, so what was recorded up to
        // then counts.
        state.parser->parse(*state.source);
    } catch (const XmlReadStopped&) {
    }
    state.declaredEncoding = encodingHandler.getDeclaredEncoding();
    return false;
}

// Runs the parse steps of one read; returns the result of the last one.
bool parseSteps(XmlParseState& state, XmlReaderHandler& handler, bool startsParse,
                const XmlEncodingHandler& encodingHandler) {
    bool more = state.moreToCome;
    if (startsParse) {
        // The first step consumes the prolog, so the encoding handler has seen the declaration
        // when its name is stored below. A continued read skips this and goes on with the name
        // stored in the state.
        more = state.parser->parseFirst(*state.source, state.scanToken);
        state.declaredEncoding = encodingHandler.getDeclaredEncoding();
    }
    while (more) {
        // Between two steps the parser's offset is where the next token begins. It must be taken
        // before parseNext moves on, and is kept in the state because the next read's handler
        // starts from it.
        state.tokenStart = state.parser->currentOffset();
        handler.setTokenStart(state.tokenStart);
        more = state.parser->parseNext(state.scanToken);
        // Tested after the step, so the token that caused the stop is handled completely. "more"
        // still tells whether the document goes on, and a later read with the same holder resumes
        // at the following token.
        if (handler.isStopRequested()) break;
    }
    return more;
}

std::string parserMessage(const XMLCh* message, const XmlParseState& state) {
    return "\"" + transcodeToString(message, state.transcoder) + "\"";
}

// Transform mode copies the input's bytes around the tags it finds: "<" must be the byte
// 0x3C, as the first bytes and the encoding the input is read in show. (A declared encoding
// is checked when the parser reports it.)
bool transformable(const char* input, std::size_t length, const std::string& expectedEncoding) {
    return !startsWithForeignMarkup(input, length) && (expectedEncoding.empty() || writesAsciiMarkup(expectedEncoding));
}

// `output` given: transform mode with `table`.
XmlResultSet read(const char* input, std::size_t length, const XmlQuery& root, const std::string& stopXPath,
                  XmlParseState& state, bool keepsState, const std::string& expectedEncoding,
                  TransformationTable* table, std::string* output) {
    // A failed parse cannot be resumed: each later read with this state gets the stored error
    // again, without columns.
    if (state.failedCode != 0) {
        return XmlResultSet::errorOnly(state.failedCode, state.failedMessage, false, state.failedOffset);
    }
    // The parser is created by the first read, so its presence marks a continued one.
    const bool startsParse = !state.parser;
    // Address and length are compared, not the contents: offsets kept in the state refer to this
    // very buffer, which the caller must therefore keep alive and unchanged between reads.
    if (!startsParse && (input != state.input || length != state.inputLength)) {
        return XmlResultSet::errorOnly(XmlResultSet::kReaderError,
                                       "Ein fortgesetztes Lesen muss dieselben XML-Daten erhalten wie das erste",
                                       false);
    }
    // Compiles the query and parses the stop path, and may throw on a malformed position. This
    // happens before the state is touched, so a holder stays usable after a faulty query.
    XmlReaderHandler handler(input, length, root, stopXPath, state, keepsState, table, output);
    if (output != nullptr) {
        if (!transformable(input, length, expectedEncoding)) {
            return XmlResultSet::errorOnly(XmlResultSet::kEncodingError, kTransformNeedsAsciiMarkup, false);
        }
        // Results are appended: what the caller's string already holds stays in front of the copy,
        // and recorded match ranges count it in.
        output->reserve(output->size() + length);
    }
    if (startsParse) {
        state.parser = std::make_unique<HardenedSaxReader>(
            HardenedSaxReader::Options{.sourceOffsets = true, .namespacePrefixes = true});
        state.input = input;
        state.inputLength = length;
    }
    XmlEncodingHandler encodingHandler(expectedEncoding, state.transcoder);
    if (output != nullptr) encodingHandler.requireAsciiMarkup();
    // The handlers live for this call, while the parser in a held state outlives it. The
    // installation is declared after them and is thus destroyed before them.
    const HandlerInstallation installation(*state.parser, handler, &encodingHandler);

    XmlResultSet result = XmlResultSet::errorOnly(XmlResultSet::kOk, std::string(), false);
    // A read that ends by an exception not caught below leaves the parse unusable too.
    state.failedCode = XmlResultSet::kReaderError;
    state.failedMessage = "Das fruehere Lesen dieser XML-Daten ist abgebrochen";
    try {
        if (startsParse) {
            // The source is made once and kept in the state, since the parser goes on reading from
            // it in later reads.
            state.source = state.parser->inPlaceSource(input, length, expectedEncoding);
        }
        // Parsing in one call needs both a state that nobody continues and an encoding that allows
        // looking back for "<". Without a holder the state is new, so parseWhole need not ask
        // whether the parse has begun.
        state.moreToCome = !keepsState && findsTagStarts(expectedEncoding)
                               ? parseWhole(state, handler, encodingHandler)
                               : parseSteps(state, handler, startsParse, encodingHandler);
        // Copies the input behind the last replaced content, also after an early stop, so that the
        // output is a complete document.
        handler.finishTransform();
        // Only now is the failure entered above withdrawn.
        state.failedCode = 0;
        state.failedMessage.clear();
        return XmlResultSet::readResult(handler.takeStore(), state.declaredEncoding,
                                        encodingHandler.isEncodingDeclared());
    } catch (const OutOfMemoryException&) {
        // Xerces does not derive its out-of-memory exception from XMLException, hence the separate
        // handler. The failure entered above stays, so a later read with the same holder is
        // refused.
        throw std::bad_alloc();
    } catch (const XMLException& e) {
        result = XmlResultSet::errorOnly(XmlResultSet::kParserError,
                                         "Fehler beim Einlesen der XML-Daten. Code: " + std::to_string(e.getCode()) +
                                             " Nachricht: " + parserMessage(e.getMessage(), state),
                                         encodingHandler.isEncodingDeclared());
    } catch (const SAXParseException& e) {
        std::string message = "Fehler beim Einlesen der XML-Daten in Zeile " + std::to_string(e.getLineNumber()) +
                              " Spalte " + std::to_string(e.getColumnNumber()) +
                              ". Nachricht: " + parserMessage(e.getMessage(), state);
        const bool declared = encodingHandler.isEncodingDeclared();
        // Errors raised through the handler's fatalError carry a byte offset; for others, or an
        // offset beyond the input, 0 is reported.
        const auto* located = dynamic_cast<const XmlDocumentError*>(&e);
        const std::size_t offset = located != nullptr && located->getOffset() <= length ? located->getOffset() : 0;
        // Columns opened before the error are kept and returned along with it, so a caller may
        // find both values and an error in one result.
        result = handler.hasColumns()
                     ? XmlResultSet::readResultWithError(XmlResultSet::kNotWellFormed, message, handler.takeStore(),
                                                         state.declaredEncoding, declared, offset)
                     : XmlResultSet::errorOnly(XmlResultSet::kNotWellFormed, message, declared, offset);
    } catch (const WrongEncodingException& e) {
        result = XmlResultSet::errorOnly(XmlResultSet::kEncodingError, e.what(), encodingHandler.isEncodingDeclared());
    } catch (const XmlReaderHandlerException& e) {
        result = XmlResultSet::errorOnly(XmlResultSet::kReaderError, e.what(), encodingHandler.isEncodingDeclared());
    }
    // Replaces the general message with the actual error, which later reads with this state will
    // repeat.
    state.failedCode = result.getErrorCode();
    state.failedMessage = result.getErrorMessage();
    state.failedOffset = result.getErrorOffset();
    return result;
}

// read with the holder's state, which outlives the read, or with a state of this read alone.
XmlResultSet readHeldOrAlone(const char* input, std::size_t length, const XmlQuery& root, const std::string& stopXPath,
                             XmlParseStateHolder* holder, const std::string& expectedEncoding,
                             TransformationTable* table = nullptr, std::string* output = nullptr) {
    if (holder != nullptr) {
        return read(input, length, root, stopXPath, holder->getState(), true, expectedEncoding, table, output);
    }
    // The state and its parser end with this call; recorded ranges point into the caller's input,
    // not into the state.
    XmlParseState state;
    return read(input, length, root, stopXPath, state, false, expectedEncoding, table, output);
}

template <typename Take>
std::string readFirst(const char* input, std::size_t length, const std::string& xpath, Take take) {
    XmlQuery root;
    // The limit of 1 lets the handler request a stop as soon as the first match is recorded, so
    // the rest of a long document is normally not parsed.
    const int index = root.addChild(XmlQuery(xpath, 1));
    const XmlResultSet result = readXml(input, length, root, std::string(), nullptr, std::string());
    const std::string prefix = "Fehler beim Lesen der XML-Daten (XPath: " + xpath + "): ";
    // An error counts only if the value is missing: a first match found before the document turned
    // out malformed is still returned.
    if (result.hasError() && !result.hasValue(static_cast<std::size_t>(index))) {
        throw std::runtime_error(prefix + result.getErrorMessage());
    }
    try {
        return take(result, static_cast<std::size_t>(index));
    } catch (const XmlResultSet::ParseException& e) {
        throw std::runtime_error(prefix + e.what());
    }
}

}  // namespace

XmlResultSet readXml(const char* input, std::size_t length, const XmlQuery& root, const std::string& expectedEncoding) {
    return readXml(input, length, root, std::string(), nullptr, expectedEncoding);
}

XmlResultSet readXml(const char* input, std::size_t length, const XmlQuery& root, const std::string& stopXPath,
                     XmlParseStateHolder* holder, const std::string& expectedEncoding) {
    return readHeldOrAlone(input, length, root, stopXPath, holder, expectedEncoding);
}

// With a null output nothing is transformed and the call is a plain read, though the table's paths
// are still parsed.
XmlResultSet readXmlTransform(const char* input, std::size_t length, const XmlQuery& root, TransformationTable& table,
                              std::string* output, const std::string& stopXPath, XmlParseStateHolder* holder,
                              const std::string& expectedEncoding) {
    return readHeldOrAlone(input, length, root, stopXPath, holder, expectedEncoding, &table, output);
}

std::string readXmlValue(const char* input, std::size_t length, const std::string& xpath) {
    return readFirst(input, length, xpath,
                     [](const XmlResultSet& result, std::size_t index) { return result.getValue(index); });
}

std::string readXmlValue(const std::string& input, const std::string& xpath) {
    return readXmlValue(input.data(), input.size(), xpath);
}

// Returns the input's bytes as they stand between the tags: an entity such as "&amp;" stays five
// characters long.
std::string readXmlRawValue(const char* input, std::size_t length, const std::string& xpath) {
    return readFirst(input, length, xpath, [](const XmlResultSet& result, std::size_t index) {
        const char* start = nullptr;
        std::size_t rawLength = 0;
        // The range points into the input, so it is copied into a string of its own. When there is
        // no raw value the result is empty, which a caller cannot tell from an empty element.
        return result.getRawValue(index, start, rawLength) ? std::string(start, rawLength) : std::string();
    });
}

std::string readXmlRawValue(const std::string& input, const std::string& xpath) {
    return readXmlRawValue(input.data(), input.size(), xpath);
}

}  // namespace quba::util::xml
