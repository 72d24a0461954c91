// The partial checkers of the form: dispatchers from an internal field number (the field's
// record index in the field table) to the rules that report on that field, one per rule kind.
// TVCheckFehler_quba_pemox_2016 runs the error rules, TVCheckHinweis_quba_pemox_2016 the hint
// rules, TVCheckAlle_quba_pemox_2016 both (errors first); TVCheckPreliminary_quba_pemox_2016
// runs before the real checker for every requested field and does nothing in this form.
//
// A number without rules, above a checker's highest or negative, runs nothing and throws
// nothing. Each rule's time is logged under its timing name with the requested field's first
// index (0 for an empty index vector). An exception leaving a rule leaves checkField too.
//
// The rule set is borrowed (null until setRegelwerk) and must outlive the checker; one checker
// serves one partial validation.
#pragma once

#include "form_pemox_2016/R_quba_pemox_2016.h"
#include "rules_runtime/ITeilValidierungChecker.h"

#include <cstdint>
#include <vector>

namespace quba_pemox_2016 {

// The error and hint checkers share their dispatch; only the table differs.
class TVCheckTabelle : public tarvelrules_33_0::ITeilValidierungChecker {
public:
    // The rules of one field number, in the order of the full run.
    struct Zeile {
        int32_t nummer;
        const R_quba_pemox_2016::Eintrag* regeln;
        std::size_t anzahl;
    };

    void setRegelwerk(R_quba_pemox_2016* regelwerk) { regelwerk_ = regelwerk; }
    void checkField(MainValidatorController& kontext, int32_t interneFeldnummer,
                    const std::vector<int32_t>& indices) override;

protected:
    TVCheckTabelle(const Zeile* zeilen, std::size_t anzahl) : zeilen_(zeilen), anzahl_(anzahl) {}

private:
    R_quba_pemox_2016* regelwerk_ = nullptr;
    const Zeile* zeilen_;
    std::size_t anzahl_;
};

class TVCheckFehler_quba_pemox_2016 : public TVCheckTabelle {
public:
    TVCheckFehler_quba_pemox_2016();
};

class TVCheckHinweis_quba_pemox_2016 : public TVCheckTabelle {
public:
    TVCheckHinweis_quba_pemox_2016();
};

class TVCheckAlle_quba_pemox_2016 : public tarvelrules_33_0::ITeilValidierungChecker {
public:
    void setRegelwerk(R_quba_pemox_2016* regelwerk);
    // The error checker's rules, then the hint checker's.
    void checkField(MainValidatorController& kontext, int32_t interneFeldnummer,
                    const std::vector<int32_t>& indices) override;

private:
    TVCheckFehler_quba_pemox_2016 fehler_;
    TVCheckHinweis_quba_pemox_2016 hinweis_;
};

class TVCheckPreliminary_quba_pemox_2016 : public tarvelrules_33_0::ITeilValidierungChecker {
public:
    void setRegelwerk(R_quba_pemox_2016* regelwerk) { regelwerk_ = regelwerk; }
    void checkField(MainValidatorController&, int32_t, const std::vector<int32_t>&) override {}

private:
    R_quba_pemox_2016* regelwerk_ = nullptr;
};

}  // namespace quba_pemox_2016
