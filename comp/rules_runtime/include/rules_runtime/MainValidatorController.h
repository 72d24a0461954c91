// MainValidatorController: the rule context of one rule phase of a validation run. Beyond the
// reading and predicates of RuntimeController it knows the rule that is running, turns findings
// into reports to the result sink (resolved field identifier, expanded message, the rule's
// referenced fields), reports evaluation failures and formal errors found by rules, evaluates
// named application conditions and computes the relevant-index mask of a partial run.
//
// Messages carry placeholders between '$' signs: "$$" gives "$", "#Usb", "#LfdNr.AnlageNBez",
// "#<n>", "#<n>+<k>", "#<n>-<k>", "#<template>" expand to numbers or labels, a field template to
// "$" + its path + "$", "<template>.Wert" to the value as the payload gave it, and a template
// with "->" to its converted attribute value. A position the state does not have expands to "?".
//
// Created on the stack by the CheckCommand for one rule phase; every reference is the run's and
// must outlive it. Not thread-safe.
#pragma once

#include "rules_runtime/IFormalerFehlerMelder.h"
#include "rules_runtime/RuntimeController.h"

#include <cstdint>
#include <exception>
#include <string>

namespace tarvelrules_33_0 {

class MainValidatorController : public RuntimeController {
public:
    MainValidatorController(IErgebnis& ergebnis, ValidationState& state, ValidationLogger& logger,
                            const ValidierungsModus& modus, const IMetaDataValidierung& metaData,
                            IFormalerFehlerMelder& checkCommand);
    ~MainValidatorController() override;

    // Called at the start of every rule method; regelart 0 is an error rule, 1 a hint rule. A
    // flag of 0 makes reported identifiers take their sub-area number from the state.
    void setCurrentRule(const std::string& regel, const int32_t& regelart, int32_t flag);
    // Reports one finding of the current rule with kategorie 1.
    void report(const std::string& feld, const IterationState& state, const std::string& fehlerId,
                const std::string& meldung);
    // Reports an evaluation failure of the current rule with kategorie 1.
    void reportException(const std::string& feld, const IterationState& state, const std::string& fehlerId,
                         const std::exception& fehler);
    void ruleNotEvaluated(const std::string& grund) override;
    void ruleChecked(const std::string& regel);
    // 0 when the named condition holds for the identifier, 2 otherwise. Throws ValidatorException
    // when the condition is missing or fails.
    Wahrheitswert evaluateApplicationCondition(const std::string& name, const RtInternalIdentifier& identifier);
    // Reports formal error `nummer` of the catalogue for the field at the state, as the formal
    // phase does, and excludes the field from further rules.
    void reportFormalError(const std::string& feld, const IterationState& state, const std::string& fehlerId,
                           int32_t nummer, int32_t kategorie);
    // Before a partial run's rules: the mask of the dimensions the relevant identifiers leave
    // open; sets the run state's partial-validation flag.
    void computeRelevantIndexMask();

    // The message template with every placeholder expanded at the state.
    std::string expandMessage(const std::string& meldung, const IterationState& state);

    const std::string& getRegel() const { return regel_; }
    int32_t getRegelart() const { return regelart_; }
    bool isUsbUnveraendert() const { return usbUnveraendert_; }

private:
    void melde(const std::string& feld, const IterationState& s, const std::string& fehlerId,
               const std::string& meldung, int32_t kategorie);
    std::string expandPlaceholder(const std::string& platzhalter, const IterationState& s);
    [[noreturn]] void throwRuleException(const std::string& meldung) const;

    std::string regel_;
    bool usbUnveraendert_ = false;
    int32_t regelart_ = 0;
    IFormalerFehlerMelder& checkCommand_;
};

}  // namespace tarvelrules_33_0
