/*
 * Validation requests for the form are answered here with a rule set that is built on first need
 * and then shared by later calls. A full or partial run first makes sure the rule set exists, then
 * goes through two nested wrappers to a CheckCommand created for that run. The outer wrapper
 * handles the debug test case, the inner one logs failures. Reading a property needs none of this
 * and leaves the validator unbuilt.
 */
#include "form_pemox_2016/QZValidator_quba_pemox_2016.h"

#include "Meta_quba_pemox_2016.h"
#include "form_pemox_2016/R_quba_pemox_2016.h"
#include "rules_base/ErgebnisWrapper.h"
#include "rules_base/ILogger.h"
#include "rules_runtime/CheckCommand.h"
#include "rules_runtime/TestfallProtokoll.h"

#include <exception>
#include <string>

namespace quba_pemox_2016 {

using namespace tarvelrules_33_0;

namespace {

// Runs the validation; logs an escaping exception (when error logging is on) and rethrows it.
template <class Lauf>
void validiere(const char* methode, ILogger& logger, Lauf&& lauf) {
    try {
        lauf();
    } catch (const std::exception& fehler) {
        // The level is asked first, so the message is not put together when error logging is off;
        // the exception goes on to the caller either way.
        if (logger.isErrorEnabled()) {
            logger.error(std::string("Unerwarteter Fehler in Validator_quba_pemox_2016::") + methode +
                         "(): " + fehler.what());
        }
        // A bare throw passes on the original exception object, so the caller still sees its real
        // type.
        throw;
    } catch (...) {
        if (logger.isErrorEnabled()) {
            logger.error(std::string("Unbekannte exception in Validator_quba_pemox_2016::") + methode + "().");
        }
        throw;
    }
}

// With debug logging on, the run reports through a recording wrapper and the call is written as
// a test case afterwards, also when the run throws.
template <class Lauf>
void mitTestfall(const IDaten& daten, const IdentifierPtrSet& relevante,
                 const IQZValidator::Applikationsbedingungen& bedingungen, IErgebnis& ergebnis,
                 const ValidierungsModus& modus, ILogger& logger, const IMetaDataValidierung& meta, int32_t methode,
                 Lauf&& lauf) {
    if (!logger.isDebugEnabled()) {
        lauf(ergebnis);
        return;
    }
    // The run gets the wrapper in place of the caller's result object; findings still reach the
    // caller, and the protocol can read them from the wrapper.
    ErgebnisWrapper wrapper(ergebnis);
    TestfallProtokoll protokoll(daten, wrapper, relevante, bedingungen, modus, logger, meta, methode);
    try {
        lauf(wrapper);
    } catch (...) {
        // The failure has already been logged by the inner wrapper at this point, so the error
        // line comes before the test case.
        protokoll.schreibe();
        throw;
    }
    protokoll.schreibe();
}

}  // namespace

QZValidator_quba_pemox_2016::QZValidator_quba_pemox_2016() = default;

QZValidator_quba_pemox_2016::~QZValidator_quba_pemox_2016() = default;

void QZValidator_quba_pemox_2016::initRegelwerk() {
    // Concurrent first calls wait here until one of them has finished building. If building
    // throws, the flag stays unset and the next call tries again.
    std::call_once(einmal_, [this] {
        const IMetaDatenartVZApp& meta = Meta_quba_pemox_2016::getInstance();
        const IMetaDataValidierung& validierung =
            static_cast<const Meta_quba_pemox_2016&>(meta).getMetaDatenartVZApp().getMetaDataValidierung();
        // The rule set is built into a local first, so a throwing constructor leaves all three
        // members untouched.
        auto regelwerk = std::make_unique<R_quba_pemox_2016>(validierung);
        meta_ = &meta;
        metaValidierung_ = &validierung;
        regelwerk_ = std::move(regelwerk);
    });
}

void QZValidator_quba_pemox_2016::checkAll(const IDaten& daten, const Applikationsbedingungen& anwendungsKontext,
                                           IErgebnis& ergebnis, ValidierungsModus& modus, ILogger& logger) {
    // This must come before the lambda and the metadata are used, as both dereference members set
    // here. It stands outside the wrappers, so a failure while building is neither logged nor
    // written as a test case.
    initRegelwerk();
    // A full run has no list of relevant fields, so the protocol gets an empty set.
    const IdentifierPtrSet keine;
    mitTestfall(daten, keine, anwendungsKontext, ergebnis, modus, logger, *metaValidierung_,
                TestfallProtokoll::METHODE_CHECK_ALL, [&](IErgebnis& senke) {
                    validiere("checkAll", logger, [&] {
                        // The command is local to the run, while the rule set it refers to is
                        // shared between runs.
                        CheckCommand befehl(*regelwerk_, modus, *metaValidierung_, logger);
                        befehl.checkAll(daten, anwendungsKontext, senke);
                    });
                });
}

void QZValidator_quba_pemox_2016::check(const IDaten& daten, const IdentifierPtrSet& relevanteFelder,
                                        const Applikationsbedingungen& anwendungsKontext, IErgebnis& ergebnis,
                                        ValidierungsModus& modus, ILogger& logger) {
    initRegelwerk();
    mitTestfall(daten, relevanteFelder, anwendungsKontext, ergebnis, modus, logger, *metaValidierung_,
                TestfallProtokoll::METHODE_CHECK, [&](IErgebnis& senke) {
                    validiere("check", logger, [&] {
                        CheckCommand befehl(*regelwerk_, modus, *metaValidierung_, logger);
                        befehl.check(daten, relevanteFelder, anwendungsKontext, senke);
                    });
                });
}

const IMetaDatenartVZApp& QZValidator_quba_pemox_2016::getMeta() {
    // Asking for the metadata builds the whole rule set too, because meta_ is filled in the same
    // step.
    initRegelwerk();
    return *meta_;
}

boost::any QZValidator_quba_pemox_2016::getProperty(const std::string& schluessel) {
    return Meta_quba_pemox_2016::getProperty(schluessel);
}

}  // namespace quba_pemox_2016
