// CheckCommand: one validation run of one payload block against one form. The formal phase checks
// every field value against its format definition and stores the converted values in the run
// state; then, depending on the mode's check kind, the form's rules of the mode's rule kind run,
// all of them (checkAll) or those that report on a set of relevant fields (check).
//
// Check kinds: 0 formal phase only; 1 rules only when the formal phase of this run reported no
// error of kategorie 1 beyond the accepted test identification numbers; 2 formal phase, then
// rules. Rule kind 1 (hints only) reports no formal error.
//
// Ownership: the rule set, the meta data view, the logger, the data, the application conditions,
// the relevant identifiers and the result sink belong to the caller and must outlive the run. One
// object serves one call of checkAll or check on the caller's thread; a second call on the same
// object is not supported. Failures of the formal phase, the rules or the application conditions
// propagate as exceptions; the sink keeps what was reported before.
#pragma once

#include "rules_base/IdentifierZeigerMenge.h"
#include "rules_base/RtInternalIdentifier.h"
#include "rules_base/ValidationLogger.h"
#include "rules_checks/KonvertierungsInformation.h"
#include "rules_runtime/IFormalerFehlerMelder.h"
#include "rules_runtime/ValidationState.h"
#include "rules_runtime/ValidierungsModus.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace tarvelrules_33_0 {

class IApplikationsBed;
class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class ILogger;
class IMetaDataValidierung;
class IValidatorIntern;

class CheckCommand : public IFormalerFehlerMelder {
public:
    using Applikationsbedingungen = std::map<std::string, IApplikationsBed*>;

    CheckCommand(IValidatorIntern& regelwerk, const ValidierungsModus& modus, const IMetaDataValidierung& meta,
                 ILogger& logger);
    // The default mode, with the data fixed now (for callers that run the formal phase alone).
    CheckCommand(IValidatorIntern& regelwerk, const IMetaDataValidierung& meta, ILogger& logger, const IDaten& daten);
    CheckCommand(const CheckCommand&) = delete;
    CheckCommand& operator=(const CheckCommand&) = delete;
    ~CheckCommand() override;

    // The full run.
    void checkAll(const IDaten& daten, const Applikationsbedingungen& bedingungen, IErgebnis& ergebnis);
    // The partial run for the relevant identifiers (owned by the caller). Identifiers whose name
    // the form does not know are reported with formal error 78.
    void check(const IDaten& daten, const IdentifierPtrSet& relevante, const Applikationsbedingungen& bedingungen,
               IErgebnis& ergebnis);

    // The formal phase over the run state's data, restricted to the relevant field identifiers
    // (internal form; null or empty: every entry). Called once per run.
    void formalePruefung(const std::set<RtInternalIdentifier>* relevante, IErgebnis& ergebnis);

    // The formal-error report of the run: logs it (info level), fills "<fieldName>" with the
    // field's path and reports it with the rule name "formalePruefung". Does nothing when the
    // run reports no formal errors (rule kind 1).
    void meldeFormalenFehler(IErgebnis& ergebnis, const IIdentifier& identifier, const std::string& fehlerId,
                             const std::string& meldung, int32_t kategorie) override;
    // The same without the log line, always with kategorie 1.
    void meldeFormalenFehler(IErgebnis& ergebnis, const IIdentifier& identifier, const std::string& fehlerId,
                             const std::string& meldung);

    ValidationState& getState() { return pruefStatus_; }
    const ValidationState& getState() const { return pruefStatus_; }
    ValidationLogger& getLogger() { return logger_; }
    const ValidierungsModus& getModus() const { return modus_; }
    const KonvertierungsInformation& getKonvInfo() const { return konvInfo_; }
    bool isFormaleFehlerMelden() const { return formaleFehlerMelden_; }
    // Values whose format check answered "test identification number" in this run.
    int32_t getTestIdAnzahl() const { return testIdAnzahl_; }
    // The largest maximum sub-area number of the fields the formal phase examined; -1 for none.
    int32_t getHoechsteMaxUsb() const { return hoechsteMaxUsb_; }

private:
    friend class FormalePhase;

    // Whether the rules run after the formal phase; vorher is the sink's count of kategorie 1
    // before this run reported anything.
    bool regelnLaufen(const IErgebnis& ergebnis, int32_t vorher);
    // The relevant field identifiers of a partial run (internal form); marks the unknown ones.
    std::set<RtInternalIdentifier> sammleRelevante(const IdentifierPtrSet& relevante);
    void setzeUsbUnvollstaendig(const std::set<RtInternalIdentifier>& relevante);
    std::map<std::string, RtInternalIdentifier> baueMuster(const std::set<RtInternalIdentifier>& relevante);

    ValidierungsModus modus_;
    KonvertierungsInformation konvInfo_;
    ValidationState pruefStatus_;
    IDefdatenSteuernummer* steuernummerDaten_;
    IValidatorIntern& regelwerk_;
    bool formaleFehlerMelden_;
    const IMetaDataValidierung& meta_;
    ValidationLogger logger_;
    int32_t testIdAnzahl_ = 0;
    int32_t hoechsteMaxUsb_ = -1;
};

}  // namespace tarvelrules_33_0
