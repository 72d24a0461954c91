#include "quba_print/PdfDrucker.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <functional>
#include <locale>
#include <map>
#include <memory>
#include <sstream>
#include <utility>

#include "Ablage.h"
#include "Seitenbeschreibung.h"
#include "Spalten.h"
#include "Textsatz.h"
#include "quba_host/Iso885915Text.h"
#include "qubaapi/FactoryLookup.h"
#include "qubaapi/print2/DataSetServiceQUBADataImpl.h"
#include "qubaapi/print2/FormatConditionalAssignmentPredicate.h"
#include "qubaapi/print2/FormatFixationExternalClass.h"
#include "qubaapi/print2/IteratorAttendant.h"
#include "qubaapi/print2/ObjectFactory.h"
#include "qubaapi/print2/PrintException.h"
#include "qubaapi/print2/PrintNames.h"

namespace quba::host {

namespace iface = plugin2::iface;
namespace p2 = print2;
using Variablen = std::shared_ptr<p2::FormatStateVariables>;

namespace {

constexpr double BREITE = 595.28;
constexpr double HOEHE = 841.89;
// The printable area.
constexpr double DRUCK_LINKS = 36;
constexpr double DRUCK_RECHTS = BREITE - 36;
constexpr double DRUCK_OBEN = 28;
constexpr double DRUCK_UNTEN = HOEHE - 28;
// The page parts end at half the page at the latest, the run data above the page's foot.
constexpr double KOPF_UNTEN = HOEHE / 2;
constexpr double LAUF_UNTEN = HOEHE - 70;
// Space below every row of texts.
constexpr double ZEILENZUSCHLAG = 2;
// A column narrower than this many times the text's size cannot hold its widest glyph.
constexpr double MINDESTBREITE = 1.2;
// The angle of a diagonal text.
constexpr double DREHUNG = -0.9;
const char* const VERSION_DRUCK = "5, 2, 1, 0";

// The data set service of one PDF: the block's view and its fields by identifier.
class DatenDienst : public p2::DataSetServiceQUBADataImpl {
public:
    explicit DatenDienst(iface::IPrintDaten* daten) : daten_(daten) {}
    iface::IPrintDaten* getPrintDaten() override { return daten_; }
    bool getDataField(const std::string& identifier, p2::BaseIntrusivePtr<p2::DataField>& out) override {
        auto felder = felderZu(identifier);
        if (felder.empty()) return false;
        out = felder.front();
        return true;
    }
    p2::BaseIntrusivePtr<p2::DataField> getCurrentDataField() override { return aktuell; }

    // Every stored instance of the field, in the block's order.
    std::vector<p2::BaseIntrusivePtr<p2::DataField>> felderZu(const std::string& id) {
        std::vector<p2::BaseIntrusivePtr<p2::DataField>> felder;
        if (daten_ == nullptr) return felder;
        std::unique_ptr<iface::IPrintDatenIterator> it(daten_->getIterator());
        for (; it && it->hasNext(); it->next()) {
            const iface::IPrintIdentifier& kennung = it->getIdentifier();
            if (kennung.getName() != id) continue;
            p2::BaseIntrusivePtr<p2::DataItemDataField> feld(new p2::DataItemDataField);
            feld->identifier = id;
            feld->wert = it->getWert();
            feld->formatName = daten_->getFeldtyp(&kennung);
            feld->formatText = daten_->getFormat(&kennung);
            feld->nachkommastellen = daten_->getNachkommastellen(&kennung);
            feld->datumFormat = feld->formatText;
            feld->vordefiniertName = feld->formatName == "Vordefiniert" ? feld->formatText : "";
            if (feld->formatName != "Zahl" && feld->formatName != "Datum" && feld->formatName != "Enumeration" &&
                feld->formatName != "Ja" && feld->formatName != "JaNein" && feld->formatName != "String" &&
                feld->formatName != "DatumBereich" && feld->vordefiniertName.empty()) {
                feld->vordefiniertName = feld->formatName;
            }
            feld->kennzahl = daten_->getKennzahl(&kennung);
            feld->mitKennzahl = !feld->kennzahl.empty();
            feld->sachbereich = daten_->getSachbereich(&kennung);
            feld->mitSachbereich = !feld->sachbereich.empty();
            p2::BaseIntrusivePtr<p2::AbstractDataItem> item(new p2::AbstractDataItem);
            item->identification = id;
            item->wert = feld->wert;
            namespace d = p2::DataItemSetQUBAData2;
            item->eigenschaften = {{d::PROPERTY_FELDKENNUNG, id},
                                   {d::PROPERTY_WERT, feld->wert},
                                   {d::PROPERTY_WERTLAENGE, static_cast<unsigned>(feld->wert.size())},
                                   {d::PROPERTY_KENNZAHL, feld->kennzahl},
                                   {d::PROPERTY_FORMAT, feld->formatText},
                                   {d::PROPERTY_ANZAHLNACHKOMMASTELLEN, feld->nachkommastellen}};
            feld->item = item;
            felder.emplace_back(feld);
        }
        return felder;
    }

    p2::BaseIntrusivePtr<p2::DataField> aktuell;

private:
    iface::IPrintDaten* daten_;
};

// The format state of the element being laid out.
class Zustand : public p2::FormatState {
public:
    Variablen globals;
    Variablen block;
    Variablen lokal;
    std::shared_ptr<DatenDienst> dienst;

    Variablen getLocalVariables(int) override { return lokal ? lokal : block; }
    Variablen getVariables(int scope) override { return scope == 1 ? globals : scope == 2 ? block : nullptr; }
    std::shared_ptr<p2::FormatStateService> getService(const std::string& name) override {
        return name == p2::DataSetServiceQUBADataImplName ? dienst : nullptr;
    }
};

// A message to the host logger (factory 8), dropped without one.
void logge(int stufe, const std::string& text) {
    if (const auto fabrik = iface::factoryById<iface::LoggerFactory>(iface::kFactoryLogger)) {
        if (iface::IHostLogger* logger = fabrik()) logger->log(stufe, text);
    }
}

// A length in points, in plain decimal.
std::string punkte(double wert) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << wert << " pt";
    return text.str();
}

struct Fehler : std::runtime_error {
    Fehler(int c, const std::string& text) : std::runtime_error(text), code(c) {}
    int code;
};

cairo_status_t inPuffer(void* puffer, const unsigned char* daten, unsigned int laenge) {
    static_cast<std::string*>(puffer)->append(reinterpret_cast<const char*>(daten), laenge);
    return CAIRO_STATUS_SUCCESS;
}

// A number attribute; empty, malformed or not finite gives `vorgabe`, and the value is kept
// within a range where page arithmetic stays exact.
double zahl(const std::string& text, double vorgabe) {
    if (text.empty()) return vorgabe;
    char* ende = nullptr;
    const double wert = std::strtod(text.c_str(), &ende);
    if (ende == text.c_str() || *ende != '\0' || !std::isfinite(wert)) return vorgabe;
    return std::clamp(wert, -10000.0, 10000.0);
}

// Where a layout is drawn: rows of the run data break onto further pages; rows of the page
// parts stay on their page.
enum class Bereich { Lauf, Seite };

// One text of a row, laid out in its column.
struct Gesetzt {
    std::shared_ptr<const Absatz> absatz;
    Spalte spalte;
};

// A text of a layout, and whether it recurs in every PDF of the page description: its own
// text, a field's or block's label, a global variable.
struct Inhalt {
    std::string text;
    bool wiederkehrend;
};

// A text element of a layout with its content, taken when the layout is set.
struct Quelle {
    const Knoten* knoten;
    Inhalt inhalt;
};

// One row of a layout, set and not yet drawn: its texts, the height of the highest, and how far
// the row moves what follows down.
struct Reihe {
    std::vector<Gesetzt> texte;
    double hoehe;
    double vorschub;
};

// A layout set for drawing: its rows in order and its texts at a given height (and diagonal).
struct Satz {
    std::string vorlage;
    std::vector<Reihe> reihen;
    std::vector<Quelle> fest;
    // Whether drawing it puts anything on the page.
    bool druckt() const {
        return !fest.empty() || std::any_of(reihen.begin(), reihen.end(), [](const Reihe& r) { return !r.texte.empty(); });
    }
    // The height from its top to the foot of its first row with texts.
    double bisErsteReihe() const {
        double hoehe = 0;
        for (const Reihe& r : reihen) {
            if (!r.texte.empty()) return hoehe + r.hoehe;
            hoehe += r.vorschub;
        }
        return hoehe;
    }
    double vorschub() const {
        double summe = 0;
        for (const Reihe& r : reihen) summe += r.vorschub;
        return summe;
    }
};

// One PDF being laid out.
class Lauf {
public:
    Lauf(std::vector<std::string>* spur, p2::ObjectFactory& factory, const Knoten& wurzel, iface::IPrintDaten* daten,
         Schriften& schriften)
        : spur_(spur), factory_(factory), wurzel_(wurzel), schriften_(schriften) {
        zustand_.dienst = std::make_shared<DatenDienst>(daten);
        zustand_.globals = beobachtet(std::make_shared<p2::FormatStateVariables>("global", 1));
        exports_ = p2::BaseIntrusivePtr<p2::SimplyTypedMap>(new p2::SimplyTypedMap);
        if (spur_ != nullptr) exports_->setBeobachter("export", beobachter());
        if (const Knoten* vorlagen = wurzel.kind("formatvorlagen")) {
            for (const Knoten& v : vorlagen->kinder) vorlagen_[v.attribut("name")] = &v;
        }
    }
    ~Lauf() {
        if (cr_) cairo_destroy(cr_);
        if (flaeche_) cairo_surface_destroy(flaeche_);
    }
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;

    std::string drucke(bool vorschau) {
        Variablen& g = zustand_.globals;
        g->setStringVariable("quba.betriebsmodus", "2");
        g->setIntVariable(p2::QUBAPRINT2_CONTEXT_PRINT_MODE, vorschau ? 1 : 2);
        g->setStringVariable("quba.print.qubaPrintVersion", VERSION_DRUCK);
        komponenten();
        fixierung();
        flaeche_ = cairo_pdf_surface_create_for_stream(inPuffer, &pdf_, BREITE, HOEHE);
        cr_ = cairo_create(flaeche_);
        neueSeite(false);
        if (const Knoten* lauf = wurzel_.kind("laufdaten")) {
            for (const Knoten& vordruck : lauf->kinder) {
                if (vordruck.name != "vordruck") continue;
                zustand_.block = beobachtet(std::make_shared<p2::FormatStateVariables>("block", ++kontext_, g));
                p2::FormatTemplateInstanceAbstract element(vordruck.attribut("name"));
                rufe("beginIteration", [&](p2::IteratorAttendant& a) { a.beginIteration(&zustand_, &element); });
                rufe("beginPrintout", [&](p2::IteratorAttendant& a) { a.beginPrintout(&zustand_, &element, 1); });
                for (const Knoten& block : vordruck.kinder) {
                    if (block.name == "block") druckeBlock(block, zustand_.block);
                }
                rufe("endPrintout", [&](p2::IteratorAttendant& a) { a.endPrintout(&zustand_, &element); });
                rufe("endIteration", [&](p2::IteratorAttendant& a) { a.endIteration(&zustand_, &element); });
            }
        }
        cairo_show_page(cr_);
        cairo_destroy(cr_);
        cr_ = nullptr;
        cairo_surface_finish(flaeche_);
        const cairo_status_t status = cairo_surface_status(flaeche_);
        cairo_surface_destroy(flaeche_);
        flaeche_ = nullptr;
        if (status != CAIRO_STATUS_SUCCESS) throw Fehler(DRUCK_SCHREIBEN, cairo_status_to_string(status));
        return std::move(pdf_);
    }

private:
    void spur(std::string zeile) {
        if (spur_ != nullptr) spur_->push_back(std::move(zeile));
    }
    p2::Schreibbeobachter beobachter() {
        return [this](const std::string& s, const std::string& n, const std::string& w) {
            spur("variable " + s + " " + n + "=" + w);
        };
    }
    Variablen beobachtet(Variablen v) {
        if (spur_ != nullptr) v->setBeobachter(beobachter());
        return v;
    }

    p2::BaseIntrusivePtr<p2::BaseObject> erzeuge(const std::string& klasse) {
        auto objekt = factory_.create(klasse);
        if (!objekt) throw Fehler(DRUCK_KLASSE, "unbekannte Klasse " + klasse);
        spur("erzeugt " + klasse);
        return objekt;
    }

    static std::map<std::string, std::string> variablenVon(const Knoten& k) {
        std::map<std::string, std::string> v;
        for (const Knoten& c : k.kinder) {
            if (c.name == "variable") v[c.attribut("varname")] = c.attribut("varstringwert");
        }
        return v;
    }

    void komponenten() {
        const Knoten* konfigurationen = wurzel_.kind("konfigurationen");
        const Knoten* konfiguration = konfigurationen ? konfigurationen->kind("konfiguration") : nullptr;
        if (konfiguration == nullptr) return;
        std::map<std::string, p2::BaseIntrusivePtr<p2::IteratorAttendant>> nachName;
        std::string benutzt;
        for (const Knoten& k : konfiguration->kinder) {
            if (k.name != "komponente") continue;
            const auto variablen = variablenVon(k);
            if (k.attribut("klasse") == "FormatTemplateRendererIndexed") {
                const auto it = variablen.find("benutzeKomponenten");
                if (it != variablen.end()) benutzt = it->second;
                continue;
            }
            auto objekt = erzeuge(k.attribut("klasse"));
            p2::BaseIntrusivePtr<p2::IteratorAttendant> attendant(dynamic_cast<p2::IteratorAttendant*>(objekt.get()));
            if (!attendant) throw Fehler(DRUCK_KLASSE, "keine Komponente: " + k.attribut("klasse"));
            attendant->setName(k.attribut("name"));
            for (const auto& [n, w] : variablen) attendant->getVariables()->setStringVariable(n, w);
            nachName[k.attribut("name")] = attendant;
        }
        if (benutzt.empty()) return;
        std::vector<std::string> namen;
        p2::PrintUtil_splitStringX(benutzt, ",", namen);
        for (const std::string& name : namen) {
            const auto it = nachName.find(name);
            if (it == nachName.end()) throw Fehler(DRUCK_KLASSE, "unbekannte Komponente " + name);
            attendants_.push_back(it->second);
        }
    }

    void fixierung() {
        const Knoten* fixierungen = wurzel_.kind("fixierungen");
        const Knoten* klasse = fixierungen ? fixierungen->kind("fixierungsklasse") : nullptr;
        if (klasse == nullptr) return;
        if (const Knoten* globale = klasse->kind("globalevariablen")) {
            for (const auto& [n, w] : variablenVon(*globale)) zustand_.globals->setStringVariable(n, w);
        }
        auto objekt = erzeuge(klasse->attribut("klassenname"));
        auto* fixierung = dynamic_cast<p2::FormatFixationExternalClass*>(objekt.get());
        if (fixierung == nullptr) throw Fehler(DRUCK_KLASSE, "keine Fixierung: " + klasse->attribut("klassenname"));
        p2::BaseIntrusivePtr<p2::SimplyTypedMap> parameter(new p2::SimplyTypedMap);
        for (const auto& [n, w] : variablenVon(*klasse)) parameter->setStringVariable(n, w);
        zustand_.block = zustand_.globals;
        fixierung->fixate(&zustand_, {}, parameter.get(), exports_.get());
        fixierung->fixateEnd(0);
        zustand_.block = nullptr;
    }

    void rufe(const char* name, const std::function<void(p2::IteratorAttendant&)>& aufruf) {
        for (const auto& a : attendants_) {
            spur(std::string("aufruf ") + name + " " + a->getName());
            aufruf(*a);
        }
    }

    std::string variable(const std::string& name) {
        std::string wert;
        const Variablen v = zustand_.getLocalVariables(2);
        if (v && v->getStringVariable(name, wert)) return wert;
        if (zustand_.globals->getStringVariable(name, wert)) return wert;
        int zahl = 0;
        if (v && v->getIntVariable(name, zahl)) return std::to_string(zahl);
        exports_->getStringVariable(name, wert);
        return wert;
    }

    bool bedingung(const Knoten& b) {
        const std::string klasse = b.attribut("auswerten");
        bool antwort = false;
        std::string wert;
        const std::string name = b.attribut("varname");
        const bool gesetzt = !(wert = variable(name)).empty();
        if (klasse == "Bedingung_istWahr") {
            antwort = wert == "true" || wert == "1" || wert == "ja";
        } else if (klasse == "Bedingung_istGesetzt") {
            antwort = gesetzt;
        } else if (klasse == "Bedingung_variablenWert") {
            antwort = wert == b.attribut("varstringwert");
        } else {
            auto objekt = erzeuge(klasse);
            auto* praedikat = dynamic_cast<p2::formatting::finder::FormatConditionalAssignmentPredicate*>(objekt.get());
            if (praedikat == nullptr) throw Fehler(DRUCK_KLASSE, "keine Bedingung: " + klasse);
            praedikat->setParameters(b.attribute);
            antwort = praedikat->evaluate(&zustand_, nullptr);
        }
        spur("bedingung " + klasse + (antwort ? " ja" : " nein"));
        return antwort;
    }

    // The content of a layout: a plain one, or the first alternative whose condition holds.
    const Knoten* inhalt(const std::string& name) {
        const auto it = vorlagen_.find(name);
        if (it == vorlagen_.end()) return nullptr;
        if (it->second->name != "bedingtevorlage") return it->second;
        for (const Knoten& alternative : it->second->kinder) {
            const Knoten* b = alternative.kind("bedingung");
            if (alternative.name == "alternative" && (b == nullptr || bedingung(*b))) return &alternative;
        }
        return nullptr;
    }

    Inhalt textVon(const Knoten& t, const std::string& feldtext) {
        const std::string var = t.attribut("var");
        if (var.empty()) return {t.text, true};
        if (var == "feldtext") return {feldtext, true};
        const std::string wert = variable(var);
        std::string global;
        return {wert, zustand_.globals->getStringVariable(var, global) && global == wert};
    }
    // A text with wennGesetzt prints only while that variable is set.
    bool bedingtGesetzt(const Knoten& t) {
        const std::string name = t.attribut("wennGesetzt");
        return name.empty() || !variable(name).empty();
    }
    static double groesseVon(const Knoten& t) { return std::clamp(zahl(t.attribut("groesse"), 9), 1.0, 200.0); }
    static bool fett(const Knoten& t) { return t.attribut("schrift") == "fett"; }
    static SpaltenText lageVon(const Knoten& t) {
        return {zahl(t.attribut("x"), 50), t.attribut("ausrichtung") == "rechts", zahl(t.attribut("breite"), 0)};
    }

    // Sets a layout for drawing at the current line; `feldtext` is the label of a field or block.
    // Conditions and variables are read now; the rows are set as high as they may be where they
    // will be drawn: the page parts down to half the page, the run data the run data of a page.
    Satz setze(const std::string& vorlage, const std::string& feldtext, Bereich bereich) {
        Satz satz;
        const Knoten* k = inhalt(vorlage);
        if (k == nullptr) return satz;
        satz.vorlage = vorlage;
        const std::string aeussere = std::exchange(vorlage_, vorlage);
        double y = y_;
        std::vector<Quelle> reihe;
        auto schliesse = [&](double mindestens) {
            const double grenze = bereich == Bereich::Seite ? KOPF_UNTEN - y : LAUF_UNTEN - laufOben_;
            if (grenze <= 0) return;
            Reihe r{setzeSpalten(reihe, grenze), 0, 0};
            for (const Gesetzt& g : r.texte) r.hoehe = std::max(r.hoehe, g.absatz->hoehe());
            r.vorschub = std::max(mindestens, r.texte.empty() ? 0 : r.hoehe + ZEILENZUSCHLAG);
            if (bereich == Bereich::Seite) y = std::min(y + r.vorschub, KOPF_UNTEN);
            satz.reihen.push_back(std::move(r));
        };
        for (const Knoten& t : k->kinder) {
            if (t.name == "zeile") {
                schliesse(zahl(t.attribut("abstand"), 0));
                reihe.clear();
            } else if (t.name == "text" && bedingtGesetzt(t)) {
                Quelle q{&t, textVon(t, feldtext)};
                (t.attribut("y").empty() && t.attribut("drehung").empty() ? reihe : satz.fest).push_back(std::move(q));
            }
        }
        if (!reihe.empty()) schliesse(0);
        vorlage_ = aeussere;
        return satz;
    }

    void zeichne(const Satz& satz, Bereich bereich) {
        // Page parts drawn at a page break inside this layout set their own name meanwhile.
        const std::string aeussere = std::exchange(vorlage_, satz.vorlage);
        for (const Reihe& r : satz.reihen) zeichneReihe(r, bereich);
        zeichneFest(satz.fest);
        vorlage_ = aeussere;
    }

    // A text whose column is too narrow for any glyph is not drawn; the host learns which.
    void meldeZuSchmal(const Knoten& t, double breite, double mindestens) const {
        const std::string var = t.attribut("var");
        std::string wo = "Vorlage \"" + vorlage_ + "\"";
        if (zustand_.dienst->aktuell) wo += ", Feld \"" + zustand_.dienst->aktuell->identifier + "\"";
        wo += var.empty() ? ", Text \"" + t.text + "\"" : ", Variable \"" + var + "\"";
        logge(4, "Text nicht gedruckt, seine Spalte ist zu schmal (" + punkte(breite) + ", mindestens " +
                     punkte(mindestens) + "): " + wo);
    }

    // The texts of one row, each laid out in its column no higher than `grenze`; texts that show
    // nothing (empty, a column too narrow, no line that fits) are left out.
    std::vector<Gesetzt> setzeSpalten(const std::vector<Quelle>& texte, double grenze) {
        std::vector<SpaltenText> lagen;
        for (const Quelle& t : texte) lagen.push_back(lageVon(*t.knoten));
        const std::vector<Spalte> sp = spalten(lagen, DRUCK_LINKS, DRUCK_RECHTS);
        std::vector<Gesetzt> gesetzt;
        for (std::size_t i = 0; i < texte.size(); ++i) {
            const Inhalt& inhalt = texte[i].inhalt;
            const Knoten& t = *texte[i].knoten;
            const double groesse = groesseVon(t);
            if (inhalt.text.empty()) continue;
            if (sp[i].breite() < MINDESTBREITE * groesse) {
                meldeZuSchmal(t, sp[i].breite(), MINDESTBREITE * groesse);
                continue;
            }
            auto absatz = schriften_.setze(inhalt.text, groesse, fett(t), sp[i].breite(), lagen[i].rechts, grenze,
                                           inhalt.wiederkehrend);
            if (!absatz->zeilen().empty()) gesetzt.push_back({std::move(absatz), sp[i]});
        }
        return gesetzt;
    }

    // A row at the current line. In the run data a row that does not fit continues line by line
    // on the next page.
    void zeichneReihe(const Reihe& reihe, Bereich bereich) {
        const std::vector<Gesetzt>& gesetzt = reihe.texte;
        if (bereich == Bereich::Seite || y_ + reihe.hoehe <= LAUF_UNTEN) {
            for (const Gesetzt& g : gesetzt) g.absatz->zeichne(cr_, g.spalte.links, y_, 0, g.absatz->zeilen().size());
            y_ = bereich == Bereich::Seite ? std::min(y_ + reihe.vorschub, KOPF_UNTEN) : y_ + reihe.vorschub;
            return;
        }
        std::vector<std::size_t> naechste(gesetzt.size(), 0);
        for (bool neu = false;; neu = true) {
            const double frei = LAUF_UNTEN - y_;
            double belegt = 0;
            bool fertig = true, gezeichnet = false;
            for (std::size_t i = 0; i < gesetzt.size(); ++i) {
                const std::vector<Zeile>& zeilen = gesetzt[i].absatz->zeilen();
                const std::size_t von = naechste[i];
                if (von >= zeilen.size()) continue;
                const double oben = zeilen[von].oben;
                std::size_t bis = von;
                while (bis < zeilen.size() && zeilen[bis].oben + zeilen[bis].hoehe - oben <= frei + 0.01) ++bis;
                if (bis > von) {
                    gesetzt[i].absatz->zeichne(cr_, gesetzt[i].spalte.links, y_, von, bis);
                    belegt = std::max(belegt, zeilen[bis - 1].oben + zeilen[bis - 1].hoehe - oben);
                    gezeichnet = true;
                }
                naechste[i] = bis;
                fertig = fertig && bis == zeilen.size();
            }
            if (fertig) {
                y_ += belegt + ZEILENZUSCHLAG;
                return;
            }
            // A line higher than a whole page's run data is left out.
            if (neu && !gezeichnet) return;
            neueSeite(true);
        }
    }

    // Texts at a given height (and diagonal texts): each cut to what fits above the bottom of
    // the printable area; columns among the texts of the same height.
    void zeichneFest(const std::vector<Quelle>& fest) {
        std::map<std::string, std::vector<Quelle>> nachHoehe;
        for (const Quelle& t : fest) {
            if (t.knoten->attribut("drehung") == "diagonal") {
                zeichneDiagonal(*t.knoten, t.inhalt);
            } else {
                nachHoehe[t.knoten->attribut("y")].push_back(t);
            }
        }
        for (const auto& [hoehenText, texte] : nachHoehe) {
            const double y = std::max(zahl(hoehenText, y_), DRUCK_OBEN);
            if (y >= DRUCK_UNTEN) continue;
            for (const Gesetzt& g : setzeSpalten(texte, DRUCK_UNTEN - y)) {
                g.absatz->zeichne(cr_, g.spalte.links, y, 0, g.absatz->zeilen().size());
            }
        }
    }

    // A text turned by the diagonal's angle about its top-left corner, made smaller until it
    // lies inside the printable area; not drawn when its corner lies outside.
    void zeichneDiagonal(const Knoten& t, const Inhalt& inhalt) {
        if (inhalt.text.empty()) return;
        const double x = zahl(t.attribut("x"), 50);
        const double y = zahl(t.attribut("y"), y_);
        const auto absatz = schriften_.setze(inhalt.text, groesseVon(t), fett(t), 0, false, 0, inhalt.wiederkehrend);
        double breite = 0;
        for (const Zeile& z : absatz->zeilen()) breite = std::max(breite, z.links + z.breite);
        const double c = std::cos(DREHUNG), s = std::sin(DREHUNG);
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
        for (const auto& [u, v] : {std::pair{breite, 0.0}, {0.0, absatz->hoehe()}, {breite, absatz->hoehe()}}) {
            minX = std::min(minX, u * c - v * s);
            maxX = std::max(maxX, u * c - v * s);
            minY = std::min(minY, u * s + v * c);
            maxY = std::max(maxY, u * s + v * c);
        }
        double massstab = 1;
        if (maxX > 0) massstab = std::min(massstab, (DRUCK_RECHTS - x) / maxX);
        if (minX < 0) massstab = std::min(massstab, (x - DRUCK_LINKS) / -minX);
        if (maxY > 0) massstab = std::min(massstab, (DRUCK_UNTEN - y) / maxY);
        if (minY < 0) massstab = std::min(massstab, (y - DRUCK_OBEN) / -minY);
        if (massstab <= 0 || x < DRUCK_LINKS || x > DRUCK_RECHTS || y < DRUCK_OBEN || y > DRUCK_UNTEN) return;
        cairo_save(cr_);
        cairo_translate(cr_, x, y);
        cairo_rotate(cr_, DREHUNG);
        cairo_scale(cr_, massstab, massstab);
        cairo_set_source_rgb(cr_, 0.6, 0.6, 0.6);
        absatz->zeichne(cr_, 0, 0, 0, absatz->zeilen().size());
        cairo_restore(cr_);
    }

    void neueSeite(bool umbruch) {
        if (umbruch) cairo_show_page(cr_);
        cairo_set_source_rgb(cr_, 0, 0, 0);
        ++seite_;
        y_ = DRUCK_OBEN;
        const Variablen lokal = zustand_.lokal;
        zustand_.lokal = nullptr;
        const Variablen block = zustand_.block;
        if (!block) zustand_.block = zustand_.globals;
        for (const char* teil : {"seitenkopf", "seitenfuss", "diagonal"}) zeichne(setze(teil, "", Bereich::Seite), Bereich::Seite);
        laufOben_ = y_;
        zustand_.block = block;
        zustand_.lokal = lokal;
    }

    void platz(double benoetigt) {
        if (y_ + benoetigt > LAUF_UNTEN) neueSeite(true);
    }

    // A block's headings and texts wait until a field of the block prints; those of a block in
    // which none printed are dropped with the block.
    void druckeBlock(const Knoten& block, const Variablen& eltern) {
        const Variablen vorher = zustand_.block;
        zustand_.block = beobachtet(std::make_shared<p2::FormatStateVariables>("block", ++kontext_, eltern));
        zustand_.lokal = nullptr;
        p2::FormatTemplateInstanceAbstract element(block.attribut("name"));
        rufe("beginBlock", [&](p2::IteratorAttendant& a) { a.beginBlock(&zustand_, &element); });
        const std::size_t offen = koepfe_.size();
        for (const Knoten& k : block.kinder) {
            if (k.name == "statischerinhalt") {
                koepfe_.push_back(setze(
                    k.attribut("textvariable") == "block.text" ? block.attribut("vorlageRef") : "erlaeuterung", k.text,
                    Bereich::Lauf));
            } else if (k.name == "feld") {
                druckeFeld(k);
            } else if (k.name == "block") {
                druckeBlock(k, zustand_.block);
            }
        }
        if (koepfe_.size() > offen) koepfe_.resize(offen);
        zustand_.lokal = nullptr;
        rufe("endBlock", [&](p2::IteratorAttendant& a) { a.endBlock(&zustand_, &element); });
        zustand_.block = vorher;
    }

    void druckeFeld(const Knoten& feld) {
        const Knoten* text = feld.kind("textvariable");
        for (const auto& daten : zustand_.dienst->felderZu(feld.attribut("id"))) {
            zustand_.lokal = beobachtet(std::make_shared<p2::FormatStateVariables>("feld", ++kontext_, zustand_.block));
            zustand_.dienst->aktuell = daten;
            p2::FormatTemplateInstanceAbstract element(feld.attribut("vorlageRef"));
            rufe("beginField", [&](p2::IteratorAttendant& a) { a.beginField(&zustand_, &element, daten); });
            const Satz satz = setze(feld.attribut("vorlageRef"), text ? text->text : "", Bereich::Lauf);
            if (satz.druckt()) {
                std::string davor;
                const double abstand =
                    zustand_.lokal->getStringVariable("haru.platzDavor", davor) ? std::max(zahl(davor, 0), 0.0) : 0;
                druckeKoepfe(abstand + satz.bisErsteReihe());
                y_ += abstand;
                zeichne(satz, Bereich::Lauf);
            }
            rufe("endField", [&](p2::IteratorAttendant& a) { a.endField(&zustand_, &element, daten); });
            zustand_.dienst->aktuell = nullptr;
            zustand_.lokal = nullptr;
        }
    }

    // Draws the waiting headings before a field that needs `danach` points down to the foot of
    // its first row. Headings and that row start the next page together when they do not both
    // fit below the run data already on this one.
    void druckeKoepfe(double danach) {
        if (koepfe_.empty()) {
            platz(14);
            return;
        }
        double noetig = danach;
        for (const Satz& kopf : koepfe_) noetig += kopf.vorschub();
        if (y_ + noetig > LAUF_UNTEN && y_ > laufOben_) neueSeite(true);
        for (const Satz& kopf : koepfe_) zeichne(kopf, Bereich::Lauf);
        koepfe_.clear();
    }

    std::vector<std::string>* spur_;
    p2::ObjectFactory& factory_;
    const Knoten& wurzel_;
    Schriften& schriften_;
    Zustand zustand_;
    p2::BaseIntrusivePtr<p2::SimplyTypedMap> exports_;
    std::vector<p2::BaseIntrusivePtr<p2::IteratorAttendant>> attendants_;
    std::map<std::string, const Knoten*> vorlagen_;
    // Headings and texts of the open blocks that wait for a field that prints, outermost first.
    std::vector<Satz> koepfe_;
    // The layout being drawn.
    std::string vorlage_;
    cairo_surface_t* flaeche_ = nullptr;
    cairo_t* cr_ = nullptr;
    std::string pdf_;
    double y_ = DRUCK_OBEN;
    // Where the run data begin below the page parts.
    double laufOben_ = DRUCK_OBEN;
    int seite_ = 0;
    int kontext_ = 1;
};

}  // namespace

PdfDrucker::PdfDrucker(std::string ausgabeOrdner, bool mitSpur)
    : ordner_(std::move(ausgabeOrdner)), mitSpur_(mitSpur), schriften_(std::make_unique<Schriften>()) {}
PdfDrucker::~PdfDrucker() = default;

const Knoten& PdfDrucker::baum(const std::string& seitenbeschreibung) {
    if (!baum_ || seitenbeschreibung != beschreibung_) {
        baum_.reset();
        beschreibung_.clear();
        baum_ = std::make_unique<Knoten>(leseSeitenbeschreibung(seitenbeschreibung));
        beschreibung_ = seitenbeschreibung;
    }
    return *baum_;
}

int PdfDrucker::scheitert(int code, const std::string& name, const std::string& grund) {
    if (mitSpur_) spur_.push_back("fehler " + grund);
    logge(4, "PDF-Erstellung" + (name.empty() ? std::string() : " von " + name) + " gescheitert (Code " +
                 std::to_string(code) + "): " + grund);
    return code;
}

int PdfDrucker::printPdf(iface::IProcessingRequest* request, iface::IPrintDaten* daten, p2::ObjectFactory* factory,
                         const std::string& seitenbeschreibung, bool, int) {
    if (mitSpur_) {
        spur_.push_back("seitenbeschreibung " + std::to_string(std::hash<std::string>{}(seitenbeschreibung)));
        if (factory != nullptr) {
            for (const std::string& name : factory->registeredNames()) spur_.push_back("registriert " + name);
        }
    }
    if (daten == nullptr || factory == nullptr) return scheitert(DRUCK_AUSNAHME, "", "keine Druckdaten");
    // The plug-in's name is ISO-8859-15 text, the file system's names are UTF-8; messages to
    // the host logger keep the plug-in's text.
    const std::string name = daten->getPdfFileName();
    const std::string datei = iso885915NachUtf8(name);
    const std::string basis = basisImOrdner(ordner_, datei);
    if (basis.empty()) {
        return scheitert(DRUCK_DATEINAME, name, "Dateiname " + name + " liegt nicht im Ausgabeordner " + ordner_);
    }
    std::string pdf;
    try {
        const Knoten& wurzel = baum(seitenbeschreibung);
        iface::IControlData* control = request ? request->getControlData() : nullptr;
        Lauf lauf(mitSpur_ ? &spur_ : nullptr, *factory, wurzel, daten, *schriften_);
        pdf = lauf.drucke(control != nullptr && control->isVorschau());
    } catch (const Fehler& e) {
        return scheitert(e.code, name, e.what());
    } catch (const std::exception& e) {
        return scheitert(DRUCK_AUSNAHME, name, e.what());
    }
    const std::string fehler = legeAb(ordner_, basis, pdf);
    if (!fehler.empty()) return scheitert(DRUCK_SCHREIBEN, name, fehler);
    if (mitSpur_) spur_.push_back("datei " + datei);
    dateien_.push_back(datei);
    return DRUCK_OK;
}

void druckAufraeumen() {
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace quba::host
