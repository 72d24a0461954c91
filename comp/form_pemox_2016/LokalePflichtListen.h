// The form's four local mandatory-field lists. Only the list of fields required on the form
// sheet ("VordruckPflichtfeld") has an entry: the creation date and the data supplier's name,
// town, postcode and street. The form's meta object takes a copy of each list while it is built;
// entries added later do not reach it. Each list has an adder; this form calls only the one of
// "VordruckPflichtfeld". Adders append without a test for duplicates and pass on what building the
// record throws (an invalid index range, memory exhaustion), the list keeping its entries.
//
// Each list is a function-local static, created empty on first use and kept until unload. The
// lists are filled and read only while the meta object is built, under its one-time
// initialisation; appending takes no lock. The application argument of the accessors is not read.
#pragma once

#include <string>
#include <vector>

#include "rules_meta/Feldreferenz.h"
#include "rules_meta/MetaLokalePflichtInfo.h"

namespace tarvelrules_33_0 {
class MetaDatenartVZApp;
}

namespace quba_pemox_2016 {

using PflichtListe = std::vector<tarvelrules_33_0::MetaLokalePflichtInfo>;

PflichtListe& additivPflichtfeldListe(const tarvelrules_33_0::MetaDatenartVZApp& app);
PflichtListe& additivPflichtmengeListe(const tarvelrules_33_0::MetaDatenartVZApp& app);
PflichtListe& vordruckPflichtfeldListe(const tarvelrules_33_0::MetaDatenartVZApp& app);
PflichtListe& vordruckPflichtmengeListe(const tarvelrules_33_0::MetaDatenartVZApp& app);

// The list "VordruckPflichtfeld" holding the form's one entry, bound to app. An entry of an
// earlier call (bound to an application that may be gone) is replaced, so however often the meta
// object is built, the list holds the entry once. Throws what parsing the references throws.
PflichtListe& initVordruckPflichtfeldListe(const tarvelrules_33_0::MetaDatenartVZApp& app);

// Appends a rule without condition references for the container named by text to the list
// "VordruckPflichtfeld".
void addVordruckPflichtfeld(const tarvelrules_33_0::MetaDatenartVZApp& app, const std::string& bereich,
                            const std::string& text, std::vector<tarvelrules_33_0::Feldreferenz> pflicht);

// Appends a rule to "AdditivPflichtfeld": when the condition references are present, the
// required ones are mandatory.
void addAdditivPflichtfeld(const tarvelrules_33_0::MetaDatenartVZApp& app, const std::string& bereich1,
                           const std::string& bereich2, std::vector<tarvelrules_33_0::Feldreferenz> bedingung,
                           std::vector<tarvelrules_33_0::Feldreferenz> pflicht);

// Appends a required-set rule (its set flag set) to "AdditivPflichtmenge".
void addAdditivPflichtmenge(const tarvelrules_33_0::MetaDatenartVZApp& app, const std::string& bereich1,
                            const std::string& bereich2, std::vector<tarvelrules_33_0::Feldreferenz> bedingung,
                            std::vector<tarvelrules_33_0::Feldreferenz> pflicht);

// Appends a rule without condition references for the container named by text to the list
// "VordruckPflichtmenge".
void addVordruckPflichtmenge(const tarvelrules_33_0::MetaDatenartVZApp& app, const std::string& bereich,
                             const std::string& text, std::vector<tarvelrules_33_0::Feldreferenz> pflicht);

}  // namespace quba_pemox_2016
