/*
 * Gives a new run mode today's date as a day number and turns the numeric check and rule kinds
 * into the names that the test-case record writes.
 */
#include "rules_runtime/ValidierungsModus.h"

#include "rules_checks/Tagesnummer.h"
#include "util/Clock.h"

#include <array>

namespace tarvelrules_33_0 {

namespace {

// Goes through the replaceable clock, so tests can fix the date.
Tagesnummer heute() {
    const quba::util::LocalDateTime jetzt = quba::util::currentClock().now();
    return tagesnummer(jetzt.day, jetzt.month, jetzt.year);
}

// Values outside 0 to 2 give an empty string instead of an exception. It is static, so the
// returned reference stays valid.
const std::string& name(const std::array<std::string, 3>& namen, int32_t art) {
    static const std::string leer;
    return art >= 0 && art < static_cast<int32_t>(namen.size()) ? namen[static_cast<std::size_t>(art)] : leer;
}

}  // namespace

ValidierungsModus::ValidierungsModus() : aktuellesDatumFuerTest_(heute()) {}

const std::string& ValidierungsModus::pruefungsartName(int32_t art) {
    // The position is the number: 1 gives the second name, so reordering changes the output.
    static const std::array<std::string, 3> namen = {"nurFormalOhnePflichtFeldPruefung",
                                                     "gesamtPruefungMitAbbruchBeiFormalenFehlern", "gesamtPruefung"};
    return name(namen, art);
}

const std::string& ValidierungsModus::regelartName(int32_t art) {
    static const std::array<std::string, 3> namen = {"FEHLER", "HINWEIS", "ALLE"};
    return name(namen, art);
}

}  // namespace tarvelrules_33_0
