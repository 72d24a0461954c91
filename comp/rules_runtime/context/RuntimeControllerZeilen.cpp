// Date ranges and table rows in the rule context: overlapping ranges, repeated rows, rows that
// leave a gap, and gaps in the first or second indices of a sheet.
#include "rules_runtime/RuntimeController.h"

#include "context/InstanzLauf.h"
#include "rules_base/DatumBereich.h"
#include "rules_base/DatumBereichTeil.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/IndexIteration.h"
#include "rules_base/IndexIterator.h"
#include "rules_checks/DatumBereichText.h"
#include "rules_checks/DatumParser.h"
#include "rules_checks/FormatDefinitionDatumBereich.h"
#include "rules_checks/KonvertierungsInformation.h"
#include "rules_runtime/ValidationState.h"

#include <algorithm>

namespace tarvelrules_33_0 {

namespace {

// 1 when the numbers are not exactly 1 to n, else 2; 2 for no numbers.
Wahrheitswert luecke(const std::set<int32_t>& zahlen) {
    if (zahlen.empty()) {
        return 2;
    }
    // The numbers are distinct, so with a smallest of at least 1 they run from 1 to n exactly when
    // the largest equals their count. {1, 3} has largest 3 but count 2, hence a gap. The second
    // test catches sets such as {0, 2}, where largest and count agree.
    return *zahlen.rbegin() != static_cast<int32_t>(zahlen.size()) || *zahlen.begin() < 1 ? 1 : 2;
}

}  // namespace

// Gives one end of a date range field. A missing value keeps its empty or undetermined flag on the
// resulting KEIN_DATUM.
QIMDate RuntimeController::rangeDate(const RtInternalIdentifier& instance, bool anfang) {
    const QIMString wert = getStringOf(instance);
    if (wert.isEmpty()) {
        return QIMDate(QIMDate::KEIN_DATUM, wert.isLeer(), wert.isUnbestimmt());
    }
    const auto* format =
        dynamic_cast<const FormatDefinitionDatumBereich*>(metaData.getFormatDefinition(instance.getName()));
    // The cast also gives null for a field whose format is not a date range. That yields no date,
    // but without the flags of a missing value.
    if (format == nullptr) {
        return QIMDate(QIMDate::KEIN_DATUM);
    }
    const std::string& datumsformat = format->getDatumsformat();
    const int32_t jahr = metaData.getVZJahr();
    const auto [beginn, ende] = zerlegeDatumBereich(wert.getText(), format->getBereichTrenner(), datumsformat,
                                                    state.getKonvInfo().isStandardDatumsdarstellung(datumsformat), jahr,
                                                    format->getBereichsModus());
    // The same flag picks the text of the bound and tells the parser which end it is, so the two
    // must not drift apart.
    const DatumBereichTeil teil = DatumBereichTeil::ausBool(anfang);
    return QIMDate(static_cast<uint32_t>(parseDatumMitVorgabe(anfang ? beginn : ende, teil, jahr)));
}

QIMDate RuntimeController::rangeStart(const RtInternalIdentifier& instance) { return rangeDate(instance, true); }

QIMDate RuntimeController::rangeEnd(const RtInternalIdentifier& instance) { return rangeDate(instance, false); }

// Compares each filled range with those collected so far, across all templates, and answers 0 at
// the first overlap, else 2. Empty instances and those that cannot be evaluated are passed over.
Wahrheitswert RuntimeController::rangesOverlap(const IterationState& s, const Templates& templates) {
    std::vector<DatumBereich> bereiche;
    for (const RtIdentifierTemplate& tmpl : templates) {
        TemplateIteration iteration(tmpl, s);
        clampToMaxima(iteration);
        if (durchlaufe(iteration, [&](const RtInternalIdentifier& i) {
                if (instanceState(i) != MIT_WERT) {
                    return false;
                }
                DatumBereich bereich(rangeStart(i).getTagNummer(), rangeEnd(i).getTagNummer(), &logger);
                // The comparison comes before the insertion, otherwise a range would meet itself.
                if (bereich.overlapsAny(bereiche)) {
                    return true;
                }
                bereiche.push_back(bereich);
                return false;
            })) {
            return 0;
        }
    }
    return 2;
}

// Only the first instance of a is tested. The templates in b should not cover that same instance,
// because nothing here leaves it out and it would be compared with itself.
Wahrheitswert RuntimeController::rangeOverlapsAny(const IterationState& s, const RtIdentifierTemplate& a,
                                                  const Templates& b) {
    const RtInternalIdentifier erste = TemplateIteration(a, s).firstInstance();
    if (instanceState(erste) != MIT_WERT) {
        return 2;
    }
    const DatumBereich bereich(rangeStart(erste).getTagNummer(), rangeEnd(erste).getTagNummer(), &logger);
    for (const RtIdentifierTemplate& tmpl : b) {
        TemplateIteration iteration(tmpl, s);
        clampToMaxima(iteration);
        iteration.installPrefixFilter(state);
        if (durchlaufe(iteration, [&](const RtInternalIdentifier& i) {
                return instanceState(i) == MIT_WERT &&
                       bereich.overlaps(
                           DatumBereich(rangeStart(i).getTagNummer(), rangeEnd(i).getTagNummer(), &logger));
            })) {
            return 0;
        }
    }
    return 2;
}

namespace {

// One entry of a row: the value of a template's first instance.
struct Zeileneintrag {
    // When false, zahl and text are only defaults and must not be compared.
    bool vorhanden;
    bool alsZahl;
    QIMRationalNumber zahl;
    std::string text;

    // Compared entries stand at the same position and come from the same template, so it is enough
    // to look at alsZahl on this side.
    bool gleich(const Zeileneintrag& other) const { return alsZahl ? zahl == other.zahl : text == other.text; }
};

// The indices identify the row in the result sets, and the entries follow the order of the
// templates.
struct Zeile {
    std::vector<int32_t> indices;
    std::vector<Zeileneintrag> eintraege;
};

// 0 duplicates, 1 possible duplicates, 2 different.
int32_t vergleicheZeilen(const Zeile& a, const Zeile& b) {
    bool alleVorhanden = true;
    for (std::size_t k = 0; k < a.eintraege.size() && k < b.eintraege.size(); ++k) {
        const Zeileneintrag& x = a.eintraege[k];
        const Zeileneintrag& y = b.eintraege[k];
        // A value on one side only makes the rows different. Two missing values do not, but they
        // lower the answer to "possible": 7 and empty against 7 and empty gives 1.
        if (x.vorhanden != y.vorhanden || (x.vorhanden && !x.gleich(y))) {
            return 2;
        }
        alleVorhanden = alleVorhanden && x.vorhanden;
    }
    return alleVorhanden ? 0 : 1;
}

}  // namespace

// The first call compares all rows with each other and stores the outcome under the address of
// cache; later calls only look up their own row. The variable must therefore stay in place between
// calls, and each combination of templates and range needs its own.
Wahrheitswert RuntimeController::rowIsDuplicate(const IterationState& s, const Templates& templates,
                                                int32_t startPosition, int32_t offset, int32_t& cache) {
    auto gespeichert = zeilenVergleiche_.find(&cache);
    // A value of 0 forces a fresh comparison even if an entry for this address is left from
    // earlier use. A missing entry does so even if the value is already 1.
    if (cache == 0 || gespeichert == zeilenVergleiche_.end()) {
        Zeilenvergleich vergleich;
        std::vector<int32_t> unten = s.getIndices();
        std::vector<int32_t> oben = s.getIndices();
        const std::size_t n = unten.size();
        // Positions before startPosition keep the values of the calling state, so the search stays
        // within them. The last position is the row and is opened below in any case. For {-2, 1,
        // 3} and start 2, only the row varies.
        for (std::size_t p = static_cast<std::size_t>(std::max(startPosition, 0)); p + 1 < n; ++p) {
            unten[p] = 1;
            oben[p] = state.maxIndex(static_cast<int32_t>(p));
        }
        if (n > 0) {
            unten[n - 1] = 1;
            oben[n - 1] = state.hoechsteZeile();
        }
        const IndexIteration zeilen(unten, oben, &state, offset);
        std::vector<Zeile> gelesen;
        for (IndexIterator it = zeilen.iterator(); it.hasNext();) {
            const IterationState zeilenZustand = it.next();
            Zeile zeile{zeilenZustand.getIndices(), {}};
            bool gefuellt = false;
            bool auswertbar = true;
            for (const RtIdentifierTemplate& tmpl : templates) {
                const RtInternalIdentifier instanz = TemplateIteration(tmpl, zeilenZustand).firstInstance();
                const int32_t zustand = instanceState(instanz);
                if (zustand == NICHT_AUSWERTBAR) {
                    // One entry that cannot be evaluated takes the whole row out of the
                    // comparison, so it is neither a duplicate nor a possible one.
                    auswertbar = false;
                    break;
                }
                const bool alsZahl = isZahlFeld(instanz.getName());
                const std::string text = zustand == MIT_WERT ? state.convertedValue(instanz) : std::string();
                zeile.eintraege.push_back(Zeileneintrag{
                    zustand == MIT_WERT, alsZahl,
                    alsZahl && zustand == MIT_WERT ? QIMRationalNumber(text) : QIMRationalNumber(), text});
                gefuellt = gefuellt || zustand == MIT_WERT;
            }
            // Rows without any value must go too, or they would all count as possible duplicates
            // of each other.
            if (!auswertbar || !gefuellt) {
                continue;
            }
            for (const Zeile& frueher : gelesen) {
                const int32_t gleichheit = vergleicheZeilen(zeile, frueher);
                if (gleichheit != 2) {
                    auto& menge = gleichheit == 0 ? vergleich.doppelt : vergleich.moeglichDoppelt;
                    // Both rows are marked, so the earlier one is reported as well as its
                    // repetition. A row can end up in both sets through different partners.
                    menge.insert(zeile.indices);
                    menge.insert(frueher.indices);
                }
            }
            // Moved only after the comparisons, which still need the indices and entries of the
            // row.
            gelesen.push_back(std::move(zeile));
        }
        gespeichert = zeilenVergleiche_.insert_or_assign(&cache, std::move(vergleich)).first;
        cache = 1;
    }
    // Certain duplicates are looked up first so that they win over possible ones. A row that was
    // left out above is in neither set and gives 2.
    if (gespeichert->second.doppelt.count(s.getIndices()) != 0) {
        return 0;
    }
    return gespeichert->second.moeglichDoppelt.count(s.getIndices()) != 0 ? 1 : 2;
}

// Answers 1 for a row that holds a value while the row directly above is completely empty. The
// state must have at least three indices, the third being the row.
Wahrheitswert RuntimeController::zeilenNichtAufsteigend(const IterationState& s, const Templates& templates) {
    if (logger.isDebugEnabled()) {
        logger.debug("zeilenNichtAufsteigend");
    }
    const int32_t zeile = s.getIndex(2);
    // Row 1 has nothing above it, and a row without values leaves no gap.
    if (zeile == 1 || anyFilled(s, templates) == 2) {
        return 2;
    }
    std::vector<int32_t> indices = s.getIndices();
    indices[2] = zeile - 1;
    const IterationState vorige(indices, std::string());
    for (const RtIdentifierTemplate& tmpl : templates) {
        // An entry that cannot be evaluated counts against a gap just like a filled one, since the
        // row above is then not known to be empty.
        if (instanceState(TemplateIteration(tmpl, vorige).firstInstance()) != OHNE_WERT) {
            return 2;
        }
    }
    return 1;
}

Wahrheitswert RuntimeController::indexGap(const std::string& sheet, int32_t usb) {
    const ValidationState::VordruckeJeUsb* vordrucke = state.sheetsOf(sheet);
    // In a partial validation, missing numbers are no proof of a gap.
    if (state.isPartialValidation() || vordrucke == nullptr) {
        return 2;
    }
    const auto bereich = vordrucke->find(usb);
    return bereich == vordrucke->end() ? 2 : luecke(bereich->second);
}

// Checks the values behind the groups, not the group numbers: groups 1 and 2 with the values 2 and
// 4 have a gap, because the largest value is 4 for two entries.
Wahrheitswert RuntimeController::groupValueGap(const std::string& sheet) {
    const ValidationState::VordruckeJeUsb* vordrucke = state.sheetsOf(sheet);
    if (state.isPartialValidation() || vordrucke == nullptr) {
        return 2;
    }
    const auto& gruppeZuWert = state.getIndexGruppen().getGruppeZuWert();
    std::set<int32_t> werte;
    for (const auto& eintrag : *vordrucke) {
        const auto wert = gruppeZuWert.find(eintrag.first);
        // A group without a recorded value is left out, not treated as a gap.
        if (wert != gruppeZuWert.end()) {
            werte.insert(wert->second);
        }
    }
    return luecke(werte);
}

// Here 1 means that the second indices of the filled instances run from 1 without a gap. An
// instance that cannot be evaluated makes the answer 2.
Wahrheitswert RuntimeController::secondIndicesContiguous(const IterationState& s, const Templates& templates) {
    std::set<int32_t> zweite;
    for (const RtIdentifierTemplate& tmpl : templates) {
        TemplateIteration iteration(tmpl, s);
        clampToMaxima(iteration);
        iteration.installPrefixFilter(state);
        if (durchlaufe(iteration, [&](const RtInternalIdentifier& i) {
                const int32_t zustand = instanceState(i);
                if (zustand == MIT_WERT && i.getIndices().size() > 1) {
                    zweite.insert(i.getIndices()[1]);
                }
                return zustand == NICHT_AUSWERTBAR;
            })) {
            return 2;
        }
    }
    return !zweite.empty() && luecke(zweite) == 2 ? 1 : 2;
}

}  // namespace tarvelrules_33_0
