// UstIdNrValidatorRegistry: the member-state validators of VAT identification numbers, keyed by
// the two-letter prefix of the number ("EL" for Greece, "GB" for the United Kingdom). Keys are
// compared exactly: a prefix in lower case finds nothing.
//
// One instance in the process, created on first use under thread-safe one-time initialisation;
// it owns its validators and deletes them at unload. Read-only after construction.
#pragma once

#include "ustid/IUstIdNrValidator.h"

#include <map>
#include <memory>
#include <string>

namespace tarvelrules_33_0 {

class UstIdNrValidatorRegistry {
public:
    static const UstIdNrValidatorRegistry& instanz();

    UstIdNrValidatorRegistry(const UstIdNrValidatorRegistry&) = delete;
    UstIdNrValidatorRegistry& operator=(const UstIdNrValidatorRegistry&) = delete;

    // The validator of the key, or null when no state is registered under it. The validator
    // stays valid until unload.
    const IUstIdNrValidator* findeValidator(const std::string& kennung) const;

    std::size_t size() const { return validatoren_.size(); }

private:
    UstIdNrValidatorRegistry();
    void fuegeEin(std::unique_ptr<IUstIdNrValidator> validator);

    std::map<std::string, std::unique_ptr<IUstIdNrValidator>> validatoren_;
};

}  // namespace tarvelrules_33_0
