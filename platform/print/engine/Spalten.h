// The columns of one row of a layout: from each text's position, alignment and optional width,
// the left and right edge of the area it is laid out in.
//
// A left-aligned text starts at its x and ends after its width, else before the next column
// to its right, else at the printable area's right edge. A right-aligned text ends at its x and
// starts its width before, else after the column to its left (halfway to a left-aligned text
// without width), else at the printable area's left edge. Columns keep a small gap, and every
// column lies inside the printable area; one that does not fit there has no width.
#pragma once

#include <vector>

namespace quba::host {

struct SpaltenText {
    double x;
    bool rechts;
    double breite;  // <= 0: none given
};

struct Spalte {
    double links;
    double rechts;
    double breite() const { return rechts > links ? rechts - links : 0; }
};

inline constexpr double SPALTENABSTAND = 4;

std::vector<Spalte> spalten(const std::vector<SpaltenText>& texte, double links, double rechts);

}  // namespace quba::host
