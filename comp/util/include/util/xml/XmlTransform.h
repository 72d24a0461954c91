// Transforming reads: the XPath reader copies the input into an output text and writes, in
// place of the content of every element that an entry of a TransformationTable selects,
// what the entry's function makes of that content. Everything else (markup, white space,
// comments, references) passes byte for byte. The query tree is answered in the same pass.
//
// Inside a selected element nothing further is transformed: the element's function gets its
// whole raw content. An XPath ending in an attribute step selects nothing. Only documents in
// which "<" is the byte 0x3C can be transformed (no UTF-16, UTF-32 or EBCDIC): others are
// refused with error code 1. The reader's hardening holds as in readXml (XmlReader.h).
#pragma once

#include <cstddef>
#include <string>

#include "util/xml/TransformationTable.h"
#include "util/xml/XmlParseStateHolder.h"
#include "util/xml/XmlQuery.h"
#include "util/xml/XmlResultSet.h"

namespace quba::util::xml {

// The read of readXml (XmlReader.h) with `stopXPath`, `holder` and `expectedEncoding` as
// there; in transform mode when `output` is given, which the read appends to (after an
// error it holds what was written up to the error). The table records where each new
// content stands in the output. Throws boost::bad_lexical_cast (before parsing) for a bad
// position in the query or in a table entry, what a transformation function throws, and
// std::bad_alloc.
XmlResultSet readXmlTransform(const char* input, std::size_t length, const XmlQuery& root, TransformationTable& table,
                              std::string* output, const std::string& stopXPath, XmlParseStateHolder* holder,
                              const std::string& expectedEncoding);

// The input with `text` as the content of every element that `xpath` selects. The document
// is read in the encoding it declares. Throws std::runtime_error "Fehler beim Transformieren
// der XML-Daten (XPath: ...): " with the reader's message when the document cannot be read,
// and boost::bad_lexical_cast for a bad position in `xpath`.
std::string transformXml(const char* input, std::size_t length, const std::string& xpath, const std::string& text);
std::string transformXml(const std::string& input, const std::string& xpath, const std::string& text);

}  // namespace quba::util::xml
