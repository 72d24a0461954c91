// The XPath reader: reads an XML text in one pass and answers a whole query tree at once,
// recording each match as a byte range of the input (nothing is copied or decoded until a
// value is asked of the result set).
//
// The input is not copied: it must stay alive and unchanged while the result set or any
// set derived from it is used. Errors of the document come back inside the result set
// (XmlResultSet::getErrorCode, with the byte offset in getErrorOffset); the functions
// throw only what each says. A DOCTYPE, in any encoding, and a NUL byte in a document of
// 8-bit or UTF-8 bytes are refused as errors of the document, and no DTD or external
// entity is ever read.
// Every call uses only objects it makes itself, the caller's query and input and, when
// given, the holder: calls on different threads with different holders are independent.
// The XML parser's platform must be initialised by the caller.
#pragma once

#include <cstddef>
#include <string>

#include "util/xml/XmlParseStateHolder.h"
#include "util/xml/XmlQuery.h"
#include "util/xml/XmlResultSet.h"

namespace quba::util::xml {

// Reads `length` bytes at `input` for every XPath of `root`. With `expectedEncoding` not
// empty the input is decoded in that encoding, and a declaration naming another one gives
// error code 1. Throws boost::bad_lexical_cast (before parsing) for an XPath position that
// is not a plain integer and std::bad_alloc when the parser runs out of memory.
XmlResultSet readXml(const char* input, std::size_t length, const XmlQuery& root, const std::string& expectedEncoding);

// The same, ending the read at the start of the first element that `stopXPath` matches
// (empty: no stop path). With a holder the read keeps its parse state there and goes on
// where the last read with it stopped; it must be given the same input each time.
XmlResultSet readXml(const char* input, std::size_t length, const XmlQuery& root, const std::string& stopXPath,
                     XmlParseStateHolder* holder, const std::string& expectedEncoding);

// The first match of `xpath`, decoded; "" when it matches nothing. The read ends with the
// first match. Throws std::runtime_error when the document cannot be read up to it or the
// value cannot be decoded, and boost::bad_lexical_cast for a bad position in `xpath`.
std::string readXmlValue(const char* input, std::size_t length, const std::string& xpath);
std::string readXmlValue(const std::string& input, const std::string& xpath);

// The first match of `xpath` as the input holds it, without decoding; otherwise as
// readXmlValue.
std::string readXmlRawValue(const char* input, std::size_t length, const std::string& xpath);
std::string readXmlRawValue(const std::string& input, const std::string& xpath);

}  // namespace quba::util::xml
