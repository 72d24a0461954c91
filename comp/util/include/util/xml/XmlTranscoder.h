// Conversions between the XML parser's UTF-16 texts and the plug-in's 8-bit texts, with
// reference-counted handles for a parser transcoder and for a UTF-16 buffer.
//
// The parser's platform must be initialised by the host (or the test program) before any
// function here is called and stay initialised while a handle lives. A transcoder is not
// thread-safe: a TranscoderHandle and its shares belong to one read on one thread. The
// conversions never throw for bad characters (see each function); memory exhaustion
// escapes as std::bad_alloc.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XercesDefs.hpp>

namespace quba::util::xml {

// Shared use of one parser transcoder; the transcoder is deleted with the last share.
// get() gives the raw pointer, which stays owned by the handle.
using TranscoderHandle = std::shared_ptr<xercesc::XMLTranscoder>;

// Shared use of one zero-terminated UTF-16 buffer, released through the parser's
// XMLString::release with the last share. get() gives the raw pointer.
using WideTextHandle = std::shared_ptr<XMLCh>;

// A new transcoder for `encoding` (block size 4096, the parser's memory manager), or null
// when the parser has none for it or runs out of memory. The caller owns the result.
xercesc::XMLTranscoder* makeTranscoder(const char* encoding);

// makeTranscoder wrapped in a handle; an empty handle when there is no transcoder.
TranscoderHandle makeTranscoderHandle(const char* encoding);

// `text` converted to 8 bits with the transcoder. Null or empty text gives "". When the
// text holds a character the encoding cannot represent, the whole text is converted
// unit by unit instead: units below 128 become that byte, every other unit "?". An empty
// handle converts that way too. Parser memory exhaustion gives "".
std::string transcodeToString(const XMLCh* text, const TranscoderHandle& transcoder);

// `length` bytes converted to a zero-terminated UTF-16 text with the transcoder. With an
// empty handle, bytes below 128 become that unit and every other byte "?".
WideTextHandle transcodeFromString(const char* bytes, std::size_t length, const TranscoderHandle& transcoder);

// The same for a zero-terminated text (null counts as empty).
WideTextHandle transcodeFromString(const char* text, const TranscoderHandle& transcoder);

}  // namespace quba::util::xml
