#include "Textsatz.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "quba_host/Iso885915Text.h"

namespace quba::host {

namespace {

// The narrowest glyph of the font used is wider than a fifth of its size; a line is never
// lower than the size.
constexpr double SCHMALSTES_ZEICHEN = 0.2;
// Longest line of a text that does not wrap: the page's diagonal.
constexpr double DIAGONALE = 1030;
constexpr double SEITENHOEHE = 842;
constexpr std::size_t HOECHSTENS = 1u << 20;
// Texts kept laid out at the most.
constexpr std::size_t GEMERKT = 512;
// Every text is laid out at this size and drawn scaled to its own: one font per weight.
constexpr double GRUNDGROESSE = 10;
const char* const SCHRIFTDATEIEN[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};

// Fontconfig with the two fonts the engine uses and nothing else: no system configuration to
// read, no other font to consider. Once per process, before the first font map.
void nurDieEigenenSchriften() {
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        FcConfig* konfiguration = FcConfigCreate();
        bool alle = konfiguration != nullptr;
        for (const char* datei : SCHRIFTDATEIEN) {
            alle = alle && FcConfigAppFontAddFile(konfiguration, reinterpret_cast<const FcChar8*>(datei));
        }
        if (alle) FcConfigSetCurrent(konfiguration);
        if (konfiguration != nullptr) FcConfigDestroy(konfiguration);
    });
}

}  // namespace

Schriften::Schriften() {
    nurDieEigenenSchriften();
    karte_ = pango_cairo_font_map_new();
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(karte_), 72);
    kontext_ = pango_font_map_create_context(karte_);
    cairo_font_options_t* optionen = cairo_font_options_create();
    // Positions as the font's outlines give them, not fitted to a pixel grid.
    cairo_font_options_set_hint_metrics(optionen, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(optionen, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(kontext_, optionen);
    cairo_font_options_destroy(optionen);
    pango_context_set_round_glyph_positions(kontext_, FALSE);
}

Schriften::~Schriften() {
    gesetzt_.clear();
    for (PangoFontDescription* s : {normal_, fett_}) {
        if (s != nullptr) pango_font_description_free(s);
    }
    g_object_unref(kontext_);
    g_object_unref(karte_);
}

std::string textFuerFlaeche(const std::string& iso, double groesse, double breite, double hoehe) {
    const double g = std::max(groesse, 1.0);
    const auto jeZeile = static_cast<std::size_t>(std::min(breite / (SCHMALSTES_ZEICHEN * g), 1e6)) + 1;
    const auto zeilen = static_cast<std::size_t>(std::min(hoehe / g, 1e6)) + 1;
    std::string teil;
    std::size_t zeile = 0, spalte = 0, i = 0;
    for (; i < iso.size() && zeile < zeilen && teil.size() < HOECHSTENS; ++i) {
        const auto c = static_cast<unsigned char>(iso[i]);
        if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < iso.size() && iso[i + 1] == '\n') teil += iso[i++];
            teil += iso[i];
            ++zeile;
            spalte = 0;
            continue;
        }
        const bool steuerzeichen = (c < 0x20 && c != '\t') || (c >= 0x7F && c < 0xA0);
        teil += steuerzeichen ? '?' : iso[i];
        if (++spalte == jeZeile) {
            ++zeile;
            spalte = 0;
        }
    }
    std::string utf8 = iso885915NachUtf8(teil);
    if (i < iso.size()) utf8 += "\342\200\246";
    return utf8;
}

Absatz::Absatz(PangoContext* kontext, const PangoFontDescription* schrift, const std::string& iso, double groesse,
               double breite, bool rechts, double maxHoehe)
    : layout_(pango_layout_new(kontext)), massstab_(groesse / GRUNDGROESSE) {
    pango_layout_set_font_description(layout_, schrift);
    // A word broken between lines gets no hyphen: the page shows the value's characters only.
    PangoAttrList* attribute = pango_attr_list_new();
    pango_attr_list_insert(attribute, pango_attr_insert_hyphens_new(FALSE));
    pango_layout_set_attributes(layout_, attribute);
    pango_attr_list_unref(attribute);
    // Laid out at the font's one size and drawn scaled: widths and heights in its units.
    if (breite > 0) {
        pango_layout_set_width(layout_, static_cast<int>(breite / massstab_ * PANGO_SCALE));
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout_, rechts ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT);
        if (maxHoehe > 0) {
            pango_layout_set_height(layout_, static_cast<int>(maxHoehe / massstab_ * PANGO_SCALE));
            pango_layout_set_ellipsize(layout_, PANGO_ELLIPSIZE_END);
        }
    }
    const std::string text = breite > 0 ? textFuerFlaeche(iso, groesse, breite, maxHoehe > 0 ? maxHoehe : SEITENHOEHE)
                                        : textFuerFlaeche(iso, groesse, DIAGONALE, groesse);
    pango_layout_set_text(layout_, text.data(), static_cast<int>(text.size()));
    const double k = massstab_ / PANGO_SCALE;
    PangoLayoutIter* it = pango_layout_get_iter(layout_);
    do {
        PangoRectangle logisch;
        pango_layout_iter_get_line_extents(it, nullptr, &logisch);
        const Zeile z{pango_layout_iter_get_line_readonly(it), logisch.x * k, logisch.width * k, logisch.y * k,
                      logisch.height * k, pango_layout_iter_get_baseline(it) * k};
        // Pango shows at least one line; a line that does not fit the height is dropped here.
        if (maxHoehe > 0 && z.oben + z.hoehe > maxHoehe + 0.01) break;
        zeilen_.push_back(z);
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
}

Absatz::~Absatz() { g_object_unref(layout_); }

void Absatz::zeichne(cairo_t* cr, double x, double y, std::size_t von, std::size_t bis) const {
    bis = std::min(bis, zeilen_.size());
    if (von >= bis) return;
    const double verschiebung = zeilen_[von].oben;
    for (std::size_t i = von; i < bis; ++i) {
        const Zeile& z = zeilen_[i];
        cairo_save(cr);
        cairo_translate(cr, x + z.links, y + z.grundlinie - verschiebung);
        cairo_scale(cr, massstab_, massstab_);
        cairo_move_to(cr, 0, 0);
        pango_cairo_show_layout_line(cr, z.linie);
        cairo_restore(cr);
    }
}

const PangoFontDescription* Schriften::schrift(bool fett) {
    PangoFontDescription*& s = fett ? fett_ : normal_;
    if (s == nullptr) {
        s = pango_font_description_new();
        pango_font_description_set_family_static(s, "DejaVu Sans");
        pango_font_description_set_weight(s, fett ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_absolute_size(s, GRUNDGROESSE * PANGO_SCALE);
    }
    return s;
}

std::shared_ptr<const Absatz> Schriften::setze(const std::string& iso, double groesse, bool fett, double breite,
                                               bool rechts, double maxHoehe, bool wiederkehrend) {
    if (!wiederkehrend) return std::make_shared<const Absatz>(kontext_, schrift(fett), iso, groesse, breite, rechts, maxHoehe);
    Schluessel schluessel{iso, groesse, fett, breite, rechts, maxHoehe};
    const auto it = gesetzt_.find(schluessel);
    if (it != gesetzt_.end()) return it->second;
    if (gesetzt_.size() >= GEMERKT) gesetzt_.clear();
    auto absatz = std::make_shared<const Absatz>(kontext_, schrift(fett), iso, groesse, breite, rechts, maxHoehe);
    gesetzt_.emplace(std::move(schluessel), absatz);
    return absatz;
}

}  // namespace quba::host
