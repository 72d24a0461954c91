// Creates the SAX2 parser of the XPath reader with its features: source offsets on,
// schema and validation off, namespaces and namespace prefixes on, no schema loading,
// and hardened against outside documents (no external DTD, no default entity resolution,
// entity expansion bounded by `securityManager`).
//
// The caller owns the parser and keeps `securityManager` alive as long as the parser; the
// manager is not thread-safe, so each parser gets its own. Handlers are not set here.
#pragma once

#include <memory>

#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/SecurityManager.hpp>

namespace quba::util::xml {

// At most this many entity expansions per document.
inline constexpr unsigned kEntityExpansionLimit = 100;

std::unique_ptr<xercesc::SAX2XMLReader> createReaderParser(
    xercesc::SecurityManager& securityManager);

}  // namespace quba::util::xml
