// Text layout of the stand-in engine with Pango over cairo. Schriften holds the engine's font
// map (DejaVu Sans through fontconfig, 72 dpi, so sizes are PDF points); Satz binds it to the
// cairo context of one PDF; Absatz is one text laid out into a column of a given width: wrapped
// at word or character boundaries, left- or right-aligned, optionally no higher than a given
// height (the last line that fits then ends in an ellipsis). Lines are drawn one by one, so a
// paragraph can be split between pages.
//
// Texts are ISO-8859-15 bytes; each is cut, before it is laid out, to the characters that its
// area can hold at the narrowest glyph, so a very long value costs no more than a full area.
//
// One Schriften per engine, one Satz per PDF, all on one thread. An Absatz must not outlive the
// Satz it was made with, nor a Satz its Schriften or cairo context.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quba::host {

class Schriften {
public:
    Schriften();
    ~Schriften();
    Schriften(const Schriften&) = delete;
    Schriften& operator=(const Schriften&) = delete;

    PangoFontMap* karte() const { return karte_; }

private:
    PangoFontMap* karte_;
};

// One line of a paragraph, in the paragraph's coordinates (points, top-left origin).
struct Zeile {
    PangoLayoutLine* linie;  // owned by the paragraph's layout
    double links;            // left end, alignment included
    double breite;
    double oben;
    double hoehe;
    double grundlinie;       // from the paragraph's top
};

class Absatz {
public:
    Absatz(PangoContext* kontext, const PangoFontDescription* schrift, const std::string& iso, double breite,
           bool rechts, double maxHoehe);
    ~Absatz();
    Absatz(const Absatz&) = delete;
    Absatz& operator=(const Absatz&) = delete;
    Absatz(Absatz&& anderer) noexcept;

    const std::vector<Zeile>& zeilen() const { return zeilen_; }
    double hoehe() const { return zeilen_.empty() ? 0 : zeilen_.back().oben + zeilen_.back().hoehe; }
    // Draws lines [von, bis) so that the top of line `von` is at y; x is the column's left edge.
    void zeichne(cairo_t* cr, double x, double y, std::size_t von, std::size_t bis) const;

private:
    PangoLayout* layout_ = nullptr;
    std::vector<Zeile> zeilen_;
};

class Satz {
public:
    Satz(const Schriften& schriften, cairo_t* cr);
    ~Satz();
    Satz(const Satz&) = delete;
    Satz& operator=(const Satz&) = delete;

    // `breite` and `maxHoehe` in points; breite <= 0: every paragraph on one line (cut to the
    // length of the page's diagonal); maxHoehe <= 0: no limit but the height of a page.
    Absatz setze(const std::string& iso, double groesse, bool fett, double breite, bool rechts, double maxHoehe);

private:
    const PangoFontDescription* schrift(double groesse, bool fett);

    PangoContext* kontext_;
    std::map<std::pair<double, bool>, PangoFontDescription*> schriften_;
};

// At most what an area of `breite` x `hoehe` points can hold of an ISO-8859-15 text at `groesse`
// (counting every character as wide as the narrowest glyph), as UTF-8; a text cut short ends in
// an ellipsis. Control characters other than line breaks and tabs become "?".
std::string textFuerFlaeche(const std::string& iso, double groesse, double breite, double hoehe);

}  // namespace quba::host
