/*
 * Runs the rules of one form, either in a full pass over the document or for a given list of
 * fields. Both entry methods reject an unsupported rule kind before they run a rule. The full pass
 * walks static tables of member function pointers, the document rules first and then those of an
 * instance, and times each call. The field pass hands each field to checker objects that call back
 * into this rule set. The conditions sit in a constant Regelsatz, built once in the constructor,
 * which the rule methods only read.
 */
#include "form_pemox_2016/R_quba_pemox_2016.h"

#include "regeln/Regelsatz.h"
#include "regeln/TVCheck_quba_pemox_2016.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_runtime/MainValidatorController.h"
#include "rules_runtime/ValidierungsModus.h"

#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

namespace quba_pemox_2016 {

namespace {

using R = R_quba_pemox_2016;

// Group W: the rules of the whole document, run once with {0}.
const R::Eintrag WURZEL[] = {
    {"Erstellungsdatum_Pflichtfeld", &R::Erstellungsdatum_Pflichtfeld},
    {"Name_Pflichtfeld", &R::Name_Pflichtfeld},
    {"Strasse_Pflichtfeld", &R::Strasse_Pflichtfeld},
    {"PLZ_Pflichtfeld", &R::PLZ_Pflichtfeld},
    {"Ort_Pflichtfeld", &R::Ort_Pflichtfeld},
    {"Pemox_Df_oder_Svz", &R::Pemox_Df_oder_Svz},
};

// Group I: the hint and the error rules of one "Anmeldungssteuern" instance.
const R::Eintrag INSTANZ_HINWEISE[] = {
    {"Pemox_Zeitraum_Zukunft", &R::Pemox_Zeitraum_Zukunft},
    {"Pemox_Zeitraum_nicht_beendet", &R::Pemox_Zeitraum_nicht_beendet},
};

// Entries are evaluated from top to bottom. The text is the name laufe writes to the timing log
// and can differ from the method: the tax number rules of Df and Svz are told apart there by the
// endings 0 and 1.
const R::Eintrag INSTANZ_FEHLER[] = {
    {"Pemox_Laenge_Kz09", &R::Pemox_Laenge_Kz09},
    {"Df_Kz09_Laenge", &R::Df_Kz09_Laenge},
    {"Svz_Kz09_Laenge", &R::Svz_Kz09_Laenge},
    {"Pemox_Zeitraum_Pflichtfeld", &R::Pemox_Zeitraum_Pflichtfeld},
    {"Pemox_Jahr_Pflichtfeld", &R::Pemox_Jahr_Pflichtfeld},
    {"Pemox_Jahr_gleich_VZ", &R::Pemox_Jahr_gleich_VZ},
    {"Pemox_Steuernummer_Pflichtfeld", &R::Pemox_Steuernummer_Pflichtfeld},
    {"Pemox_Kz09_Pflichtfeld", &R::Pemox_Kz09_Pflichtfeld},
    {"Pemox_Kz35_36_Gemeinsam", &R::Pemox_Kz35_36_Gemeinsam},
    {"Pemox_Kz46_47_Gemeinsam", &R::Pemox_Kz46_47_Gemeinsam},
    {"Pemox_Kz52_53_Gemeinsam", &R::Pemox_Kz52_53_Gemeinsam},
    {"Pemox_Kz73_74_Gemeinsam", &R::Pemox_Kz73_74_Gemeinsam},
    {"Pemox_Kz76_80_Gemeinsam", &R::Pemox_Kz76_80_Gemeinsam},
    {"Pemox_Kz78_79_Gemeinsam", &R::Pemox_Kz78_79_Gemeinsam},
    {"Pemox_Kz83_Gesamtsaldo_Pflichtfeld", &R::Pemox_Kz83_Gesamtsaldo_Pflichtfeld},
    {"Pemox_Kz84_85_Gemeinsam", &R::Pemox_Kz84_85_Gemeinsam},
    {"Pemox_Kz95_98_Gemeinsam", &R::Pemox_Kz95_98_Gemeinsam},
    {"Pemox_Kz94_96_Gemeinsam", &R::Pemox_Kz94_96_Gemeinsam},
    {"Steuernummer_Pflichtfeld_0", &R::Df_Steuernummer_Pflichtfeld},
    {"Df_Kz09_Pflichtfeld", &R::Df_Kz09_Pflichtfeld},
    {"Df_Jahr_Pflichtfeld", &R::Df_Jahr_Pflichtfeld},
    {"Df_Jahr_gleich_VZ", &R::Df_Jahr_gleich_VZ},
    {"Steuernummer_Pflichtfeld_1", &R::Svz_Steuernummer_Pflichtfeld},
    {"Svz_Kz09_Pflichtfeld", &R::Svz_Kz09_Pflichtfeld},
    {"Svz_Kz38_Pflichtfeld", &R::Svz_Kz38_Pflichtfeld},
    {"Svz_Jahr_Pflichtfeld", &R::Svz_Jahr_Pflichtfeld},
    {"Svz_Jahr_gleich_VZ", &R::Svz_Jahr_gleich_VZ},
};

// The highest index of "/Anmeldungssteuern" in the container table.
constexpr int32_t MAX_ANMELDUNGSSTEUERN = 1;

// Both ends of the range are allowed. The callers need this check first, because their != tests
// and the final else would treat an unknown kind as a request for all rules.
void pruefeRegelart(int32_t regelart) {
    if (regelart < ValidierungsModus::FEHLER || regelart > ValidierungsModus::ALLE) {
        throw std::runtime_error("Regelart " + std::to_string(regelart) + " wird nicht unterstuetzt.");
    }
}

}  // namespace

// The document rules keep references to lists inside listen, so listen must be declared before the
// rule groups: members are constructed in declaration order and destroyed in reverse.
Regelsatz::Regelsatz() : dokument(listen), pemox(listen), zeitraum(listen) {}

R_quba_pemox_2016::R_quba_pemox_2016(const tarvelrules_33_0::IMetaDataValidierung& metaValidierung)
    : metaValidierung_(metaValidierung), regeln_(std::make_unique<const Regelsatz>()) {}

// Defined here because the unique_ptr can delete a Regelsatz only where that type is complete.
R_quba_pemox_2016::~R_quba_pemox_2016() = default;

void R_quba_pemox_2016::prepare(MainValidatorController&) {}

// Passes the same indices to each method of the table. An exception that leaves a rule ends the
// run, so neither its timing nor the remaining entries follow.
void R_quba_pemox_2016::laufe(MainValidatorController& kontext, const Eintrag* regeln, std::size_t anzahl,
                              const Indices& indices) {
    // An empty index vector has no first index to log.
    const int64_t zaehler = indices.empty() ? 0 : indices.front();
    MainValidatorController::Zeitpunkt start;
    for (std::size_t i = 0; i < anzahl; ++i) {
        // The clock is set before the first rule and again after a log entry if another rule
        // follows, so logging does not count towards the next rule. Three rules give three starts
        // and three log entries.
        if (i == 0) kontext.startTiming(start);
        (this->*regeln[i].methode)(kontext, indices);
        kontext.logTiming(regeln[i].zeitname, zaehler, start);
        if (i + 1 < anzahl) kontext.startTiming(start);
    }
}

void R_quba_pemox_2016::checkAll(MainValidatorController& kontext, const ValidierungsModus& modus) {
    const int32_t regelart = modus.getRegelart();
    pruefeRegelart(regelart);
    if (regelart != ValidierungsModus::HINWEIS) {
        laufe(kontext, WURZEL, std::size(WURZEL), {0});
    }
    // An answer of 2 means there is no instance; the document rules have already run by then. With
    // instance 1 present, an error run calls 6 + 27 = 33 rules, a hint run 2 and a full run 35.
    if (kontext.existsInstance("Anmeldungssteuern", 0, 0) == 2) return;
    for (int32_t i = 1; i <= MAX_ANMELDUNGSSTEUERN; ++i) {
        if (kontext.existsInstance("Anmeldungssteuern", i, 0) == 2) continue;
        const Indices instanz{i};
        if (regelart != ValidierungsModus::FEHLER) {
            laufe(kontext, INSTANZ_HINWEISE, std::size(INSTANZ_HINWEISE), instanz);
        }
        if (regelart != ValidierungsModus::HINWEIS) {
            laufe(kontext, INSTANZ_FEHLER, std::size(INSTANZ_FEHLER), instanz);
        }
    }
}

void R_quba_pemox_2016::check(MainValidatorController& kontext, const ValidierungsModus& modus,
                              const RelevanteMuster& muster) {
    const int32_t regelart = modus.getRegelart();
    pruefeRegelart(regelart);
    std::unique_ptr<tarvelrules_33_0::ITeilValidierungChecker> checker;
    if (regelart == ValidierungsModus::FEHLER) {
        auto c = std::make_unique<TVCheckFehler_quba_pemox_2016>();
        // Set through the concrete type, before the pointer moves into the interface pointer.
        c->setRegelwerk(this);
        checker = std::move(c);
    } else if (regelart == ValidierungsModus::HINWEIS) {
        auto c = std::make_unique<TVCheckHinweis_quba_pemox_2016>();
        c->setRegelwerk(this);
        checker = std::move(c);
    } else {
        auto c = std::make_unique<TVCheckAlle_quba_pemox_2016>();
        c->setRegelwerk(this);
        checker = std::move(c);
    }
    // The preliminary checks of all fields finish before the first rule check starts, so the two
    // loops must stay separate. An empty muster runs neither, though the rule kind is still
    // validated.
    TVCheckPreliminary_quba_pemox_2016 vorab;
    vorab.setRegelwerk(this);
    for (const auto& [name, identifier] : muster) {
        vorab.checkField(kontext, metaValidierung_.getValidierung(name), identifier.getIndices());
    }
    for (const auto& [name, identifier] : muster) {
        checker->checkField(kontext, metaValidierung_.getValidierung(name), identifier.getIndices());
    }
}

}  // namespace quba_pemox_2016
