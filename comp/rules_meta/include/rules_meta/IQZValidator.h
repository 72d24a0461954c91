// IQZValidator: the validator front of a generated form's rule set, the entry point for
// everything outside the rules runtime: the full and the partial validation of one payload block,
// the form's meta data and its properties.
//
// Every failure of a validation is an exception derived from the standard exception. The data,
// the application conditions, the relevant identifiers, the result sink, the mode and the logger
// belong to the caller and must outlive the call. The meta data returned by getMeta lives as long
// as the process. Implementations say what they allow between threads.
#pragma once

#include <map>
#include <string>

#include <boost/any.hpp>

#include "rules_base/IIdentifier.h"

namespace tarvelrules_33_0 {

class IApplikationsBed;
class IDaten;
class IErgebnis;
class ILogger;
class IMetaDatenartVZApp;
class ValidierungsModus;

class IQZValidator {
public:
    // Condition name to the caller's application condition.
    using Anwendungskontext = std::map<std::string, IApplikationsBed*>;

    virtual ~IQZValidator() = default;

    // Checks every field formally, then runs the rules of the mode's rule kind; every error and
    // hint goes to the sink.
    virtual void checkAll(const IDaten& daten, const Anwendungskontext& anwendungsKontext, IErgebnis& ergebnis,
                          const ValidierungsModus& modus, ILogger& logger) = 0;
    // The same for the relevant fields only (identifiers owned by the caller).
    virtual void check(const IDaten& daten, const IdentifierPtrSet& relevanteFelder,
                       const Anwendungskontext& anwendungsKontext, IErgebnis& ergebnis, const ValidierungsModus& modus,
                       ILogger& logger) = 0;
    // The form's meta data, built on first use.
    virtual const IMetaDatenartVZApp& getMeta() = 0;
    // A form property by key, without building the meta data.
    virtual boost::any getProperty(const std::string& schluessel) const = 0;
};

}  // namespace tarvelrules_33_0
