// QimValidator: the per-block step that runs the form's rule set on one payload block through
// the form's validator front, and QimErgebnisAdapter, the result sink that turns every reported
// error and hint into an entry of the request's result set.
//
// The step answers 610001002 when errors were reported, 610001003 when only hints were, 0
// otherwise, and 610001032 (logged) when the validator throws a ValidatorException; any other
// exception passes on. Entries appended stay in the result set in every case. Does not own the
// validator front; keeps every registered application condition alive until it is destroyed.
// Used by one request on the host's calling thread.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "form_pemox_2016/IQZValidator.h"
#include "qubaqim2/ProcessingSteps.h"
#include "qubaqim2/QimApplikationsbedingung.h"
#include "rules_base/IErgebnis.h"
#include "rules_meta/IMetaDatenartVZApp.h"

namespace quba::qim2 {

class QimErgebnisAdapter : public tarvelrules_33_0::IErgebnis {
public:
    QimErgebnisAdapter(const plugin2::iface::IControlData* controlData, const QIMDaten* block,
                       ProcessingResult* results, bool feldnamenEindeutig);

    // Lists the hint; no id is filtered.
    bool addHinweis(const std::string& regel, const std::string& id, const tarvelrules_33_0::IIdentifier& identifier,
                    const std::string& meldung, int32_t kategorie, const tarvelrules_33_0::IdentifierPtrSet&,
                    const tarvelrules_33_0::IdentifierPtrSet&, const tarvelrules_33_0::IdentifierPtrSet&) override;
    // Lists the error and counts it by kategorie (0 omission, 1 value); "testIDNummer" is dropped
    // when the control data suppress it.
    bool addFehler(const std::string& regel, const std::string& id, const tarvelrules_33_0::IIdentifier& identifier,
                   const std::string& meldung, int32_t kategorie, const tarvelrules_33_0::IdentifierPtrSet&,
                   const tarvelrules_33_0::IdentifierPtrSet&, const tarvelrules_33_0::IdentifierPtrSet&) override;
    int32_t getAnzahl(int32_t kategorie) const override;
    // As the forms above; the referenced fields and the sixth parameter are not read.
    virtual bool addHinweis(const std::string& regel, const std::string& id,
                            const tarvelrules_33_0::IIdentifier& identifier,
                            const tarvelrules_33_0::IdentifierPtrSet& refFelder, const std::string& meldung,
                            int32_t kategorie);
    virtual bool addFehler(const std::string& regel, const std::string& id,
                           const tarvelrules_33_0::IIdentifier& identifier,
                           const tarvelrules_33_0::IdentifierPtrSet& refFelder, const std::string& meldung,
                           int32_t kategorie);
    int getHinweisAnzahl() const { return hinweise_; }

    ResultEntry makeEntry(const std::string& regel, const std::string& id,
                          const tarvelrules_33_0::IIdentifier& identifier, const std::string& meldung) const;

private:
    bool feldnamenEindeutig_;
    bool testIdWeglassen_;
    const QIMDaten* block_;
    ProcessingResult* results_;
    int hinweise_ = 0;
    int auslassungsFehler_ = 0;
    int wertFehler_ = 0;
};

class QimValidator : public INutzdatenProcessingStep {
public:
    explicit QimValidator(quba_pemox_2016::IQZValidator* validator) : validator_(validator) {}

    // Hands the run's data to every registered condition, in the order of registration, before
    // the rule set is called.
    int run(plugin2::iface::IControlData* controlData, QIMDaten* block, ProcessingContext* context,
            ProcessingResult* results) override;

    // Registers the condition under the name; a later condition of the same name takes its
    // place in the rule set's map, the earlier one is still kept and still receives the data.
    // Throws std::invalid_argument for a null condition.
    void addApplikationsbedingung(const std::string& name, boost::shared_ptr<QimApplikationsbedingung> bedingung);
    const quba_pemox_2016::IQZValidator::Applikationsbedingungen& getApplikationsbedingungen() const {
        return applikationsbedingungen_;
    }

    // Adds a new identifier (indices 0, 0) for every first-page field of the named container and,
    // depth first, of its sub-containers; the caller owns them. Missing parts are logged, skipped.
    static void collectContainerFields(const std::string& name, const tarvelrules_33_0::IMetaDatenartVZApp& meta,
                                       tarvelrules_33_0::IdentifierPtrSet& felder);

    // The rule kind the control data ask for: 0 errors, 1 hints, 2 both.
    static int regelart(const plugin2::iface::IControlData& controlData);

private:
    quba_pemox_2016::IQZValidator::Applikationsbedingungen applikationsbedingungen_;
    std::vector<boost::shared_ptr<QimApplikationsbedingung>> bedingungsEigner_;
    quba_pemox_2016::IQZValidator* validator_;
};

}  // namespace quba::qim2
