// Text layout of the stand-in engine with Pango over cairo. Schriften holds the engine's font
// map and layout context (DejaVu Sans, 72 dpi, so sizes are PDF points, no hinting) and lays out
// texts; an Absatz is one text laid out into a column of a given width: wrapped at word or
// character boundaries (never hyphenated), left- or right-aligned, optionally no higher than a
// given height (the last line that fits then ends in an ellipsis). Every text is laid out at one
// size of the font and drawn scaled to its own, so each weight needs one font only. Lines are
// drawn one by one, so a paragraph can be split between pages, onto any cairo context without a
// transformation.
//
// Texts are ISO-8859-15 bytes; each is cut, before it is laid out, to the characters that its
// area can hold at the narrowest glyph, so a very long value costs no more than a full area.
// Texts marked as recurring (those of the page description) are kept laid out for the next
// PDFs, up to a fixed number; then the kept ones are dropped and collecting starts again.
//
// Fontconfig's current configuration is, from the first Schriften of the process on, one that
// knows only the two DejaVu Sans files (when they are installed; else fontconfig's own).
//
// One Schriften per engine, on one thread. An Absatz keeps what it needs alive.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace quba::host {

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
    Absatz(PangoContext* kontext, const PangoFontDescription* schrift, const std::string& iso, double groesse,
           double breite, bool rechts, double maxHoehe);
    ~Absatz();
    Absatz(const Absatz&) = delete;
    Absatz& operator=(const Absatz&) = delete;

    const std::vector<Zeile>& zeilen() const { return zeilen_; }
    double hoehe() const { return zeilen_.empty() ? 0 : zeilen_.back().oben + zeilen_.back().hoehe; }
    // Draws lines [von, bis) so that the top of line `von` is at y; x is the column's left edge.
    void zeichne(cairo_t* cr, double x, double y, std::size_t von, std::size_t bis) const;

private:
    PangoLayout* layout_;
    double massstab_;
    std::vector<Zeile> zeilen_;
};

class Schriften {
public:
    Schriften();
    ~Schriften();
    Schriften(const Schriften&) = delete;
    Schriften& operator=(const Schriften&) = delete;

    // `breite` and `maxHoehe` in points; breite <= 0: every paragraph on one line (cut to the
    // length of the page's diagonal); maxHoehe <= 0: no limit but the height of a page.
    // `wiederkehrend`: the text recurs in later PDFs, keep it laid out.
    std::shared_ptr<const Absatz> setze(const std::string& iso, double groesse, bool fett, double breite, bool rechts,
                                        double maxHoehe, bool wiederkehrend);

private:
    const PangoFontDescription* schrift(bool fett);

    using Schluessel = std::tuple<std::string, double, bool, double, bool, double>;
    PangoFontMap* karte_;
    PangoContext* kontext_;
    PangoFontDescription* normal_ = nullptr;
    PangoFontDescription* fett_ = nullptr;
    std::map<Schluessel, std::shared_ptr<const Absatz>> gesetzt_;
};

// At most what an area of `breite` x `hoehe` points can hold of an ISO-8859-15 text at `groesse`
// (counting every character as wide as the narrowest glyph), as UTF-8; a text cut short ends in
// an ellipsis. Control characters other than line breaks and tabs become "?".
std::string textFuerFlaeche(const std::string& iso, double groesse, double breite, double hoehe);

}  // namespace quba::host
