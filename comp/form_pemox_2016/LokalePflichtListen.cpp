/*
 * Keeps four process-wide lists of mandatory-field rules and fills the one for the form sheet.
 * Each adder builds a record from the application and the moved-in references and appends it to
 * the list its accessor returns. initVordruckPflichtfeldListe goes through the same adder after
 * parsing the fixed reference text.
 */
#include "LokalePflichtListen.h"

#include <utility>

#include "FeldReferenzListe.h"
#include "rules_meta/MetaDatenartVZApp.h"

namespace quba_pemox_2016 {

using tarvelrules_33_0::MetaDatenartVZApp;

namespace {

// Parsed at run time, so a malformed piece shows up as an exception from
// initVordruckPflichtfeldListe, not as a compile error.
const char* const VORDRUCK_PFLICHTFELDER =
    "Erstellungsdatum[1,1];Name_0[1,1,1];Ort_0[1,1,1];PLZ_0[1,1,1];Strasse[1,1,1]";

}  // namespace

// Calls with different applications return the same list; only the records themselves are bound to
// one.
PflichtListe& additivPflichtfeldListe(const MetaDatenartVZApp&) {
    static PflichtListe liste;
    return liste;
}

PflichtListe& additivPflichtmengeListe(const MetaDatenartVZApp&) {
    static PflichtListe liste;
    return liste;
}

PflichtListe& vordruckPflichtfeldListe(const MetaDatenartVZApp&) {
    static PflichtListe liste;
    return liste;
}

PflichtListe& vordruckPflichtmengeListe(const MetaDatenartVZApp&) {
    static PflichtListe liste;
    return liste;
}

PflichtListe& initVordruckPflichtfeldListe(const MetaDatenartVZApp& app) {
    // Parsing comes before clear(), so a reference that fails to parse leaves the earlier entry in
    // place.
    std::vector<tarvelrules_33_0::Feldreferenz> pflicht = parseFeldReferenzListe(VORDRUCK_PFLICHTFELDER);
    PflichtListe& liste = vordruckPflichtfeldListe(app);
    liste.clear();
    addVordruckPflichtfeld(app, "0-0", "Anmeldungssteuern", std::move(pflicht));
    return liste;
}

void addVordruckPflichtfeld(const MetaDatenartVZApp& app, const std::string& bereich, const std::string& text,
                            std::vector<tarvelrules_33_0::Feldreferenz> pflicht) {
    // The constructor takes the text before the range, the reverse of this function's parameters;
    // both are strings, so a swap would still compile.
    vordruckPflichtfeldListe(app).push_back(
        tarvelrules_33_0::MetaLokalePflichtInfo(app, std::move(pflicht), text, bereich));
}

void addAdditivPflichtfeld(const MetaDatenartVZApp& app, const std::string& bereich1, const std::string& bereich2,
                           std::vector<tarvelrules_33_0::Feldreferenz> bedingung,
                           std::vector<tarvelrules_33_0::Feldreferenz> pflicht) {
    additivPflichtfeldListe(app).push_back(
        tarvelrules_33_0::MetaLokalePflichtInfo(app, std::move(bedingung), std::move(pflicht), bereich1, bereich2));
}

void addAdditivPflichtmenge(const MetaDatenartVZApp& app, const std::string& bereich1, const std::string& bereich2,
                            std::vector<tarvelrules_33_0::Feldreferenz> bedingung,
                            std::vector<tarvelrules_33_0::Feldreferenz> pflicht) {
    // The Unbedingt tag selects the constructor that sets the set flag. Without it the call would
    // build the same kind of rule as addAdditivPflichtfeld. The rule counts as unconditional only
    // if bedingung is empty as well.
    additivPflichtmengeListe(app).push_back(
        tarvelrules_33_0::MetaLokalePflichtInfo(tarvelrules_33_0::MetaLokalePflichtInfo::Unbedingt{}, app,
                                                std::move(bedingung), std::move(pflicht), bereich1, bereich2));
}

void addVordruckPflichtmenge(const MetaDatenartVZApp& app, const std::string& bereich, const std::string& text,
                             std::vector<tarvelrules_33_0::Feldreferenz> pflicht) {
    vordruckPflichtmengeListe(app).push_back(
        tarvelrules_33_0::MetaLokalePflichtInfo(app, std::move(pflicht), text, bereich));
}

}  // namespace quba_pemox_2016
