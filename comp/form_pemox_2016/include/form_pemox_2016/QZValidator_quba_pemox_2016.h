// QZValidator_quba_pemox_2016: the validator front of the 2016 advance return. On the first call
// that needs them it takes the form's meta object and creates the rule set, once (a failed
// initialisation is retried by the next call); each validation builds one CheckCommand over them,
// runs it and discards it. With debug logging on, the call and everything it reported are
// written as a test case, also when the run fails.
//
// Failures: every exception of a run is logged at error level (when enabled) and rethrown
// unchanged; a failure of the initialisation reaches the caller unlogged. getProperty answers
// from the form's constants without initialising anything.
//
// Ownership: owns the rule set; the meta object is the process-wide one. The initialisation is
// safe against concurrent first calls; after it, runs on several threads only read the front.
#pragma once

#include "form_pemox_2016/IQZValidator.h"

#include <memory>
#include <mutex>

namespace tarvelrules_33_0 {
class IMetaDataValidierung;
}

namespace quba_pemox_2016 {

class R_quba_pemox_2016;

class QZValidator_quba_pemox_2016 : public IQZValidator {
public:
    QZValidator_quba_pemox_2016();
    QZValidator_quba_pemox_2016(const QZValidator_quba_pemox_2016&) = delete;
    QZValidator_quba_pemox_2016& operator=(const QZValidator_quba_pemox_2016&) = delete;
    ~QZValidator_quba_pemox_2016() override;

    void checkAll(const tarvelrules_33_0::IDaten& daten, const Applikationsbedingungen& anwendungsKontext,
                  tarvelrules_33_0::IErgebnis& ergebnis, tarvelrules_33_0::ValidierungsModus& modus,
                  tarvelrules_33_0::ILogger& logger) override;
    void check(const tarvelrules_33_0::IDaten& daten, const tarvelrules_33_0::IdentifierPtrSet& relevanteFelder,
               const Applikationsbedingungen& anwendungsKontext, tarvelrules_33_0::IErgebnis& ergebnis,
               tarvelrules_33_0::ValidierungsModus& modus, tarvelrules_33_0::ILogger& logger) override;
    const tarvelrules_33_0::IMetaDatenartVZApp& getMeta() override;
    // Throws std::runtime_error "Der Schlüssel wird nicht unterstützt!" for an unknown key.
    boost::any getProperty(const std::string& schluessel) override;

    // Whether the meta object and the rule set have been set up (they are only on first need).
    bool istInitialisiert() const { return regelwerk_ != nullptr; }

private:
    void initRegelwerk();

    std::once_flag einmal_;
    const tarvelrules_33_0::IMetaDatenartVZApp* meta_ = nullptr;
    const tarvelrules_33_0::IMetaDataValidierung* metaValidierung_ = nullptr;
    std::unique_ptr<R_quba_pemox_2016> regelwerk_;
};

}  // namespace quba_pemox_2016
