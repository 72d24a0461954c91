// A field description of the tests: a plain map from key to value, with a "WertZuordnung" table.
#pragma once

#include <map>
#include <set>
#include <string>

#include <boost/any.hpp>

#include "rules_meta/IMetaFeld.h"

namespace tarvelrules_33_0::testfeld {

class TestFeld : public IMetaFeld {
public:
    // A "Name" entry must hold a std::string; a string literal put into the map as const char*
    // makes the cast throw boost::bad_any_cast.
    explicit TestFeld(std::map<std::string, boost::any> werte) : werte_(std::move(werte)) {
        // The search runs on the member because the parameter has already been moved from.
        const auto name = werte_.find("Name");
        name_ = name == werte_.end() ? std::string() : boost::any_cast<std::string>(name->second);
    }

    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getTypName() const override { return name_; }
    // An unknown key yields the empty leer_ instead of an exception. The reference points into
    // this object, so it must not outlive the field.
    const boost::any& getWert(const std::string& schluessel) const override {
        const auto it = werte_.find(schluessel);
        return it == werte_.end() ? leer_ : it->second;
    }
    const std::string& getKennzahl(uint32_t, uint32_t) const override { return name_; }
    const std::string& getSB(uint32_t, uint32_t) const override { return name_; }
    boost::any getWertParams(const std::string& schluessel, const std::vector<boost::any>& parameter) const override {
        // The first parameter is the target field name and must be a std::string. A target without
        // a table gives an empty map, not an empty any, so the caller's cast to the map type still
        // works. With no parameters the key is looked up like the others.
        if (schluessel == "WertZuordnung" && !parameter.empty()) {
            const auto it = zuordnungen.find(boost::any_cast<std::string>(parameter[0]));
            return it == zuordnungen.end() ? std::map<std::string, std::string>() : it->second;
        }
        return getWert(schluessel);
    }
    std::string convert(const std::string& wert, const DarstellungsInformation&, bool,
                        IDefdatenSteuernummer*) const override {
        return wert;
    }

    // Per target field name, the value table of "WertZuordnung".
    std::map<std::string, std::map<std::string, std::string>> zuordnungen;

private:
    std::map<std::string, boost::any> werte_;
    std::set<std::string> schluessel_;
    std::string name_;
    boost::any leer_;
};

}  // namespace tarvelrules_33_0::testfeld
