// Meta_quba_pemox_2016: the form's meta data as one object. It builds the meta data application
// from the form's tables, completes it with the S-XML writer and reader, the four local
// mandatory-field lists and the allowed characters, and answers every query by handing it to
// that application. getProperty answers the form's properties from constants alone.
//
// getInstance builds the process-wide object on first use under thread-safe one-time
// initialisation and keeps it until exit; read-only afterwards, so concurrent queries are safe. A
// failed construction passes the exception to the caller and the next call tries again. Queries
// fail as the application fails (SchluesselNichtDefiniertException for an unknown key).
#pragma once

#include <set>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules_meta/IMetaDatenartVZApp.h"
#include "rules_meta/MetaDatenartVZApp.h"

namespace quba_pemox_2016 {

class Meta_quba_pemox_2016 : public tarvelrules_33_0::IMetaDatenartVZApp {
public:
    // The process-wide instance.
    static const tarvelrules_33_0::IMetaDatenartVZApp& getInstance();

    // The form's properties ("Datenart", "VZ", "Dezimaltrenner", ...), without building the meta
    // data. Throws std::runtime_error "Der Schlüssel wird nicht unterstützt!" for another key.
    static boost::any getProperty(const std::string& schluessel);

    // Builds and completes the meta data; throws what the application throws.
    Meta_quba_pemox_2016();
    Meta_quba_pemox_2016(const Meta_quba_pemox_2016&) = delete;
    Meta_quba_pemox_2016& operator=(const Meta_quba_pemox_2016&) = delete;
    ~Meta_quba_pemox_2016() override = default;

    const std::set<std::string>& getSchluessel() const override { return app_.getSchluessel(); }
    const std::string& getTypName() const override { return app_.getTypName(); }
    const boost::any& getWert(const std::string& schluessel) const override { return app_.getWert(schluessel); }
    boost::any getWertParams(const std::string& schluessel, const std::vector<boost::any>& parameter) const override {
        return app_.getWertParams(schluessel, parameter);
    }
    bool istQuelldatenart() const override { return false; }

    // The embedded application, for its typed lookups and its validation view.
    const tarvelrules_33_0::MetaDatenartVZApp& getMetaDatenartVZApp() const { return app_; }

private:
    tarvelrules_33_0::MetaDatenartVZApp app_;
};

}  // namespace quba_pemox_2016
