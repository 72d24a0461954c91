// Helpers for lists and maps of identifiers: parsing "name[i,j];name2[k]" lists, converting
// between the identifier forms and checking index counts. Stateless; safe to call from any
// thread on objects the caller does not share.
#pragma once

#include "rules_base/IIdentifier.h"
#include "rules_base/RtInternalIdentifier.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {

// Appends one identifier (name, indices, sub-area -2) per ';'-separated item "name[i,j,...]";
// nothing for "". Throws boost::bad_lexical_cast for an index that is not a decimal integer and
// std::invalid_argument for an item without "[...]".
void parseInternalIdentifierList(const std::string& text, std::vector<RtInternalIdentifier>& out);
// The same items as RtExternalIdentifier objects, owned by the caller.
void parseExternalIdentifierList(const std::string& text, std::vector<std::unique_ptr<IIdentifier>>& out);

// For each identifier, in order, an RtExternalIdentifier with the same name, indices and sub-area
// number whose index at position is value (std::out_of_range when there is no such index).
void toExternalIdentifiers(const std::vector<RtInternalIdentifier>& identifiers, int32_t value, std::size_t position,
                           std::vector<std::unique_ptr<IIdentifier>>& out);

// Copies every entry with the key turned into an RtInternalIdentifier (name, indices, sub-area).
void toInternalValueMap(const std::map<const IIdentifier*, std::string>& in,
                        std::map<RtInternalIdentifier, std::string>& out);

// True when an element equals identifier in name, sub-area number and every index.
bool setContainsIdentifier(const IdentifierPtrSet& set, const IIdentifier& identifier);

// The expected number of indices is 2 for unique field names, else the number of '/' in the
// name; any other count throws std::runtime_error.
void checkIndexCount(const IIdentifier& identifier, bool feldnamenEindeutig);

// The largest index, at least 1.
int32_t maxIndex(const IIdentifier& identifier);
int32_t maxIndex(const RtInternalIdentifier& identifier);

}  // namespace tarvelrules_33_0
