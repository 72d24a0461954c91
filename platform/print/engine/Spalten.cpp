/*
 * Computes the left and right edge of every text of a row in two passes over the same list, each
 * result at its text's index. The second pass reads left edges that the first one has stored, so
 * their order matters.
 */
#include "Spalten.h"

#include <algorithm>

namespace quba::host {

std::vector<Spalte> spalten(const std::vector<SpaltenText>& texte, double links, double rechts) {
    const std::size_t n = texte.size();
    std::vector<Spalte> ergebnis(n);
    // Right-aligned texts first: their left edges bound the left-aligned texts without width.
    for (std::size_t i = 0; i < n; ++i) {
        const SpaltenText& t = texte[i];
        if (!t.rechts) continue;
        double anfang = links;
        if (t.breite > 0) {
            anfang = t.x - t.breite;
        } else {
            for (std::size_t j = 0; j < n; ++j) {
                const SpaltenText& a = texte[j];
                if (j == i || a.x >= t.x) continue;
                // With a left-aligned text at 20 without width and this one at 100, the end counts
                // as (20 + 100) / 2 = 60: this column starts at 64, and the second pass ends the
                // other at 60.
                const double ende = a.rechts ? a.x : a.breite > 0 ? a.x + a.breite : (a.x + t.x) / 2;
                anfang = std::max(anfang, ende + SPALTENABSTAND);
            }
        }
        ergebnis[i] = {std::max(anfang, links), std::min(t.x, rechts)};
    }
    for (std::size_t i = 0; i < n; ++i) {
        const SpaltenText& t = texte[i];
        if (t.rechts) continue;
        double ende = rechts;
        if (t.breite > 0) {
            ende = t.x + t.breite;
        } else {
            for (std::size_t j = 0; j < n; ++j) {
                if (j == i) continue;
                const double anfang = texte[j].rechts ? ergebnis[j].links : texte[j].x;
                // Texts at the same x do not bound each other.
                if (anfang > t.x) ende = std::min(ende, anfang - SPALTENABSTAND);
            }
        }
        ergebnis[i] = {std::max(t.x, links), std::min(ende, rechts)};
    }
    return ergebnis;
}

}  // namespace quba::host
