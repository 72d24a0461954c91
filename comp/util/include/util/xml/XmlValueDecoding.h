// Decoding of a recorded value as XML content: the entity references amp, apos, gt, lt and
// quot (names without regard to case) and decimal or hexadecimal character references resolved
// into ISO-8859-15 bytes; the text of a CDATA section copied as it stands, without resolving
// anything in it; comments and processing instructions left out; everything else, the tags of
// child elements included, copied.
//
// A free function without state.
#pragma once

#include <cstddef>
#include <string>

namespace quba::util::xml {

// The `length` bytes at `start` decoded. A reference that does not resolve, or a code
// point that ISO-8859-15 cannot hold, raises XmlResultSet::ParseException with an empty
// XPath.
std::string decodeXmlValue(const char* start, std::size_t length);

}  // namespace quba::util::xml
