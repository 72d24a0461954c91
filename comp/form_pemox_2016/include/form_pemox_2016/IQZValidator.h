// IQZValidator: the entry point of a generated form's rule set for everything outside the rules
// runtime. checkAll validates one payload block completely, check only for the given fields;
// both report errors and hints to the result sink and fail by exception. getMeta answers the
// form's meta data, getProperty one of the form's properties.
//
// Ownership: everything passed in belongs to the caller and must outlive the call; the meta
// data returned by getMeta live as long as the process.
#pragma once

#include "rules_base/IdentifierZeigerMenge.h"

#include <map>
#include <string>

#include <boost/any.hpp>

namespace tarvelrules_33_0 {
class IApplikationsBed;
class IDaten;
class IErgebnis;
class ILogger;
class IMetaDatenartVZApp;
class ValidierungsModus;
}  // namespace tarvelrules_33_0

namespace quba_pemox_2016 {

class IQZValidator {
public:
    using Applikationsbedingungen = std::map<std::string, tarvelrules_33_0::IApplikationsBed*>;

    virtual ~IQZValidator() = default;

    virtual void checkAll(const tarvelrules_33_0::IDaten& daten, const Applikationsbedingungen& anwendungsKontext,
                          tarvelrules_33_0::IErgebnis& ergebnis, tarvelrules_33_0::ValidierungsModus& modus,
                          tarvelrules_33_0::ILogger& logger) = 0;
    virtual void check(const tarvelrules_33_0::IDaten& daten, const tarvelrules_33_0::IdentifierPtrSet& relevanteFelder,
                       const Applikationsbedingungen& anwendungsKontext, tarvelrules_33_0::IErgebnis& ergebnis,
                       tarvelrules_33_0::ValidierungsModus& modus, tarvelrules_33_0::ILogger& logger) = 0;
    virtual const tarvelrules_33_0::IMetaDatenartVZApp& getMeta() = 0;
    virtual boost::any getProperty(const std::string& schluessel) = 0;
};

}  // namespace quba_pemox_2016
