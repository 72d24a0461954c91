// The two parameter keys of the meta data application that evaluate the mandatory-field rules:
// "PflichtFelder" (the fields required for a set of filled fields) and "PflichtmengenPruefung"
// (whether one set of fields is covered by another). Both combine the per-field mandatory lists
// with the local mandatory-field rules stored in the application.
//
// Stateless; the application is only read.
#pragma once

#include <vector>

#include <boost/any.hpp>

namespace tarvelrules_33_0 {

class IMetaAppSicht;

// Parameter 0: IdentifierPtrSet of filled fields. The result holds an IdentifierPtrSet
// of new identifiers (field path, indices, sub-area number) owned by the caller, or is empty
// (no parameter, no or mixed sub-area numbers, any failure). Never throws.
boost::any pflichtFelder(const IMetaAppSicht& app, const std::vector<boost::any>& parameter);

// Parameters: the IdentifierPtrSet to check and the IdentifierPtrSet of filled fields.
// The result holds a bool, or is empty when a set is empty, has mixed sub-area numbers or does
// not cover the other. Throws std::runtime_error for another parameter count,
// std::invalid_argument for a name that is no field, boost::bad_any_cast for another type.
boost::any pflichtmengenPruefung(const IMetaAppSicht& app, const std::vector<boost::any>& parameter);

}  // namespace tarvelrules_33_0
