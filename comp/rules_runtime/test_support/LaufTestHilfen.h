// Test support (used by *_test.cpp files only): one validation run over the test form with a
// chosen check kind and rule kind, with its rule set, a recording logger and a result sink.
#pragma once

#include "rules_base/ErgebnisFacade.h"
#include "rules_runtime/CheckCommand.h"
#include "testing/KXMLTestHilfen.h"
#include "testing/PruefFormular.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tarvelrules_33_0::pruefformular {

using Logger = test::AufzeichnenderLogger;

// Whether the logger received the line, at any level.
inline bool hatZeile(const Logger& log, const std::string& zeile) {
    return std::any_of(log.zeilen.begin(), log.zeilen.end(), [&](const auto& z) { return z.second == zeile; });
}

inline ValidierungsModus modus(int32_t pruefungsart, int32_t regelart) {
    ValidierungsModus m;
    m.setPruefungsart(pruefungsart);
    m.setRegelart(regelart);
    return m;
}

template <class R = Regelwerk>
struct Lauf {
    Lauf(int32_t pruefungsart, int32_t regelart) : befehl(regelwerk, modus(pruefungsart, regelart), meta(), log) {}

    R regelwerk;
    Logger log;
    ErgebnisFacade ergebnis;
    CheckCommand befehl;
};

// The error ids of the entries, in order.
inline std::vector<std::string> fehlerIds(const ErgebnisFacade& ergebnis) {
    std::vector<std::string> ids;
    for (const ErgebnisEintrag& e : ergebnis.getEintraege()) ids.push_back(e.fehlerId);
    return ids;
}

}  // namespace tarvelrules_33_0::pruefformular
