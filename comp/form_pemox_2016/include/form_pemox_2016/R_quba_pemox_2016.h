// R_quba_pemox_2016: the form's rule set as the validation run sees it. It holds the form's 35
// rule methods, the runners that call them in their fixed order for a rule kind (0 errors,
// 1 hints, 2 both) and the partial validation, which hands each requested field's internal
// field number to the partial checker of the rule kind.
//
// Full run: the six rules of the whole document (group W) run once with the index vector {0},
// whatever the instance test answers; the rules of an "Anmeldungssteuern" instance (group I,
// two hints, then 27 error rules) run per instance that exists. Each rule's time is logged.
//
// Rule methods take the rule context and an index vector that they do not read; evaluation
// errors inside a rule become its report. A rule kind other than 0, 1 and 2 throws
// std::runtime_error "Regelart <n> wird nicht unterstuetzt." before any rule runs; any other
// exception leaving a rule leaves the runner too.
//
// The constructor builds the templates, lists and maps of all rules once; rule calls only read
// them and keep nothing between calls, so calls on several threads with their own contexts are
// safe.
//
// Ownership: the meta data view is borrowed and must outlive the rule set.
#pragma once

#include "rules_runtime/IValidatorIntern.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tarvelrules_33_0 {
class IMetaDataValidierung;
}

namespace quba_pemox_2016 {

struct Regelsatz;

using tarvelrules_33_0::MainValidatorController;
using tarvelrules_33_0::ValidierungsModus;

class R_quba_pemox_2016 : public tarvelrules_33_0::IValidatorIntern {
public:
    using Indices = std::vector<int32_t>;
    using Regelmethode = void (R_quba_pemox_2016::*)(MainValidatorController&, const Indices&);

    // A rule as the runners and checkers call it: its timing name and its method.
    struct Eintrag {
        const char* zeitname;
        Regelmethode methode;
    };

    // The view answers the internal field numbers of partial validation.
    explicit R_quba_pemox_2016(const tarvelrules_33_0::IMetaDataValidierung& metaValidierung);
    R_quba_pemox_2016(const R_quba_pemox_2016&) = delete;
    R_quba_pemox_2016& operator=(const R_quba_pemox_2016&) = delete;
    ~R_quba_pemox_2016() override;

    // Nothing to prepare in this form.
    void prepare(MainValidatorController& kontext) override;
    void checkAll(MainValidatorController& kontext, const ValidierungsModus& modus) override;
    // Every field passes the preliminary checker first, then each reaches the checker of the rule
    // kind once, in map order. A name the form does not know throws the meta data's
    // std::invalid_argument.
    void check(MainValidatorController& kontext, const ValidierungsModus& modus,
               const RelevanteMuster& muster) override;

    // Runs the rules in order with the index vector, logging each one's time.
    void laufe(MainValidatorController& kontext, const Eintrag* regeln, std::size_t anzahl, const Indices& indices);

    // Root, sender and case rules of the whole document.
    void Erstellungsdatum_Pflichtfeld(MainValidatorController& kontext, const Indices& indices);
    void Name_Pflichtfeld(MainValidatorController& kontext, const Indices& indices);
    void Strasse_Pflichtfeld(MainValidatorController& kontext, const Indices& indices);
    void PLZ_Pflichtfeld(MainValidatorController& kontext, const Indices& indices);
    void Ort_Pflichtfeld(MainValidatorController& kontext, const Indices& indices);
    void Pemox_Df_oder_Svz(MainValidatorController& kontext, const Indices& indices);

    // Hints on the return period.
    void Pemox_Zeitraum_Zukunft(MainValidatorController& kontext, const Indices& indices);
    void Pemox_Zeitraum_nicht_beendet(MainValidatorController& kontext, const Indices& indices);

    // Advance return.
    void Pemox_Laenge_Kz09(MainValidatorController& kontext, const Indices& indices);
    void Pemox_Zeitraum_Pflichtfeld(MainValidatorController& kontext, const Indices& indices);
    void Pemox_Jahr_Pflichtfeld(MainValidatorController& kontext, const Indices& indices);
    void Pemox_Jahr_gleich_VZ(MainValidatorController& kontext, const Indices& indices);
    void Pemox_Steuernummer_Pflichtfeld(MainValidatorController& kontext, const Indices& indices);
    void Pemox_Kz09_Pflichtfeld(MainValidatorController& kontext, const Indices& indices);
    void Pemox_Kz35_36_Gemeinsam(MainValidatorController& kontext, const Indices& indices);
    void Pemox_Kz46_47_Gemeinsam(MainValidatorController& kontext, const Indices& indices);
    void Pemox_Kz52_53_Gemeinsam(MainValidatorController& kontext, const Indices& indices);
    void Pemox_Kz73_74_Gemeinsam(MainValidatorController& kontext, const Indices& indices);
    void Pemox_Kz76_80_Gemeinsam(MainValidatorController& kontext, const Indices& indices);
    void Pemox_Kz78_79_Gemeinsam(MainValidatorController& kontext, const Indices& indices);
    void Pemox_Kz83_Gesamtsaldo_Pflichtfeld(MainValidatorController& kontext, const Indices& indices);
    void Pemox_Kz84_85_Gemeinsam(MainValidatorController& kontext, const Indices& indices);
    void Pemox_Kz95_98_Gemeinsam(MainValidatorController& kontext, const Indices& indices);
    void Pemox_Kz94_96_Gemeinsam(MainValidatorController& kontext, const Indices& indices);

    // Deadline extension and special advance payment. The two "Steuernummer_Pflichtfeld" rules
    // share their name; their methods carry the case they belong to.
    void Df_Kz09_Laenge(MainValidatorController& kontext, const Indices& indices);
    void Svz_Kz09_Laenge(MainValidatorController& kontext, const Indices& indices);
    void Df_Steuernummer_Pflichtfeld(MainValidatorController& kontext, const Indices& indices);
    void Df_Kz09_Pflichtfeld(MainValidatorController& kontext, const Indices& indices);
    void Df_Jahr_Pflichtfeld(MainValidatorController& kontext, const Indices& indices);
    void Df_Jahr_gleich_VZ(MainValidatorController& kontext, const Indices& indices);
    void Svz_Steuernummer_Pflichtfeld(MainValidatorController& kontext, const Indices& indices);
    void Svz_Kz09_Pflichtfeld(MainValidatorController& kontext, const Indices& indices);
    void Svz_Kz38_Pflichtfeld(MainValidatorController& kontext, const Indices& indices);
    void Svz_Jahr_Pflichtfeld(MainValidatorController& kontext, const Indices& indices);
    void Svz_Jahr_gleich_VZ(MainValidatorController& kontext, const Indices& indices);

private:
    const tarvelrules_33_0::IMetaDataValidierung& metaValidierung_;
    std::unique_ptr<const Regelsatz> regeln_;  // read-only after construction
};

}  // namespace quba_pemox_2016
