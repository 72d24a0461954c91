// A look at the bytes before the root element of a document, for the reader's refusal of
// document type declarations.
//
// A free function without state; it reads only the given bytes.
#pragma once

#include <cstddef>

namespace quba::util::xml {

// The offset of a "<!DOCTYPE" that stands in the prolog (after the XML declaration,
// blanks, comments and processing instructions, before the root element), or
// `length` when there is none. Works on the bytes, so it sees the declarations of
// documents in ASCII-compatible encodings; the parser's DTD callback covers the rest.
std::size_t findDoctype(const char* input, std::size_t length);

}  // namespace quba::util::xml
