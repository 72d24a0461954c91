#include "quba_print/PdfDrucker.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <functional>
#include <memory>

#include "Seitenbeschreibung.h"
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
constexpr double RAND_OBEN = 110;
constexpr double RAND_UNTEN = 70;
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

struct Fehler : std::runtime_error {
    Fehler(int c, const std::string& text) : std::runtime_error(text), code(c) {}
    int code;
};

cairo_status_t inPuffer(void* puffer, const unsigned char* daten, unsigned int laenge) {
    static_cast<std::string*>(puffer)->append(reinterpret_cast<const char*>(daten), laenge);
    return CAIRO_STATUS_SUCCESS;
}

// One PDF being laid out.
class Lauf {
public:
    Lauf(std::vector<std::string>& spur, p2::ObjectFactory& factory, const Knoten& wurzel, iface::IPrintDaten* daten)
        : spur_(spur), factory_(factory), wurzel_(wurzel) {
        zustand_.dienst = std::make_shared<DatenDienst>(daten);
        zustand_.globals = beobachtet(std::make_shared<p2::FormatStateVariables>("global", 1));
        exports_ = p2::BaseIntrusivePtr<p2::SimplyTypedMap>(new p2::SimplyTypedMap);
        exports_->setBeobachter("export", beobachter());
        if (const Knoten* vorlagen = wurzel.kind("formatvorlagen")) {
            for (const Knoten& v : vorlagen->kinder) vorlagen_[v.attribut("name")] = &v;
        }
    }
    ~Lauf() {
        if (cr_) cairo_destroy(cr_);
        if (flaeche_) cairo_surface_destroy(flaeche_);
    }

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
        return pdf_;
    }

private:
    p2::Schreibbeobachter beobachter() {
        return [this](const std::string& s, const std::string& n, const std::string& w) {
            spur_.push_back("variable " + s + " " + n + "=" + w);
        };
    }
    Variablen beobachtet(Variablen v) {
        v->setBeobachter(beobachter());
        return v;
    }

    p2::BaseIntrusivePtr<p2::BaseObject> erzeuge(const std::string& klasse) {
        auto objekt = factory_.create(klasse);
        if (!objekt) throw Fehler(DRUCK_KLASSE, "unbekannte Klasse " + klasse);
        spur_.push_back("erzeugt " + klasse);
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
            spur_.push_back(std::string("aufruf ") + name + " " + a->getName());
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
        spur_.push_back("bedingung " + klasse + (antwort ? " ja" : " nein"));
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

    void schreibe(const std::string& iso, double x, double y, double groesse, bool rechts, bool fett) {
        if (iso.empty()) return;
        const std::string text = iso885915NachUtf8(iso);
        cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               fett ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr_, groesse);
        cairo_text_extents_t ausmass;
        cairo_text_extents(cr_, text.c_str(), &ausmass);
        cairo_move_to(cr_, rechts ? x - ausmass.x_advance : x, y);
        cairo_show_text(cr_, text.c_str());
    }

    // Draws a layout at the current line; `feldtext` is the label of a field or block.
    void zeichne(const std::string& vorlage, const std::string& feldtext, bool fortschreiben) {
        const Knoten* k = inhalt(vorlage);
        if (k == nullptr) return;
        double hoehe = 0;
        for (const Knoten& t : k->kinder) {
            if (t.name == "zeile") {
                hoehe = std::max(hoehe, std::stod("0" + t.attribut("abstand")));
                continue;
            }
            if (t.name != "text") continue;
            const std::string var = t.attribut("var");
            const std::string inhaltText = var.empty() ? t.text : var == "feldtext" ? feldtext : variable(var);
            const double groesse = t.attribut("groesse").empty() ? 9 : std::stod(t.attribut("groesse"));
            const double x = t.attribut("x").empty() ? 50 : std::stod(t.attribut("x"));
            const double y = t.attribut("y").empty() ? y_ : std::stod(t.attribut("y"));
            if (t.attribut("drehung") == "diagonal") {
                cairo_save(cr_);
                cairo_translate(cr_, x, y);
                cairo_rotate(cr_, -0.9);
                cairo_set_source_rgb(cr_, 0.6, 0.6, 0.6);
                schreibe(inhaltText, 0, 0, groesse, false, true);
                cairo_restore(cr_);
                cairo_set_source_rgb(cr_, 0, 0, 0);
                continue;
            }
            schreibe(inhaltText, x, y, groesse, t.attribut("ausrichtung") == "rechts", t.attribut("schrift") == "fett");
            hoehe = std::max(hoehe, groesse + 4);
        }
        if (fortschreiben) y_ += hoehe;
    }

    void neueSeite(bool umbruch) {
        if (umbruch) cairo_show_page(cr_);
        cairo_set_source_rgb(cr_, 0, 0, 0);
        ++seite_;
        y_ = RAND_OBEN;
        const Variablen lokal = zustand_.lokal;
        zustand_.lokal = nullptr;
        const Variablen block = zustand_.block;
        if (!block) zustand_.block = zustand_.globals;
        zeichne("seitenkopf", "", false);
        zeichne("seitenfuss", "", false);
        zeichne("diagonal", "", false);
        zustand_.block = block;
        zustand_.lokal = lokal;
    }

    void platz(double benoetigt) {
        if (y_ + benoetigt > HOEHE - RAND_UNTEN) neueSeite(true);
    }

    void druckeBlock(const Knoten& block, const Variablen& eltern) {
        const Variablen vorher = zustand_.block;
        zustand_.block = beobachtet(std::make_shared<p2::FormatStateVariables>("block", ++kontext_, eltern));
        zustand_.lokal = nullptr;
        p2::FormatTemplateInstanceAbstract element(block.attribut("name"));
        rufe("beginBlock", [&](p2::IteratorAttendant& a) { a.beginBlock(&zustand_, &element); });
        for (const Knoten& k : block.kinder) {
            if (k.name == "statischerinhalt") {
                platz(20);
                zeichne(k.attribut("textvariable") == "block.text" ? block.attribut("vorlageRef") : "erlaeuterung",
                        k.text, true);
            } else if (k.name == "feld") {
                druckeFeld(k);
            } else if (k.name == "block") {
                druckeBlock(k, zustand_.block);
            }
        }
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
            platz(14);
            std::string davor;
            if (zustand_.lokal->getStringVariable("haru.platzDavor", davor)) y_ += std::stod("0" + davor);
            zeichne(feld.attribut("vorlageRef"), text ? text->text : "", true);
            rufe("endField", [&](p2::IteratorAttendant& a) { a.endField(&zustand_, &element, daten); });
            zustand_.dienst->aktuell = nullptr;
            zustand_.lokal = nullptr;
        }
    }

    std::vector<std::string>& spur_;
    p2::ObjectFactory& factory_;
    const Knoten& wurzel_;
    Zustand zustand_;
    p2::BaseIntrusivePtr<p2::SimplyTypedMap> exports_;
    std::vector<p2::BaseIntrusivePtr<p2::IteratorAttendant>> attendants_;
    std::map<std::string, const Knoten*> vorlagen_;
    cairo_surface_t* flaeche_ = nullptr;
    cairo_t* cr_ = nullptr;
    std::string pdf_;
    double y_ = RAND_OBEN;
    int seite_ = 0;
    int kontext_ = 1;
};

// The base name when `name` names a plain file directly in `ordner`, else "".
std::string basisImOrdner(const std::string& ordner, const std::string& name) {
    const std::size_t strich = name.rfind('/');
    const std::string verzeichnis = strich == std::string::npos ? "" : name.substr(0, strich);
    const std::string basis = strich == std::string::npos ? name : name.substr(strich + 1);
    std::string o = ordner;
    while (o.size() > 1 && o.back() == '/') o.pop_back();
    if (verzeichnis != o) return "";
    if (basis.empty() || basis == "." || basis == ".." || basis.find('\\') != std::string::npos) return "";
    return basis;
}

}  // namespace

PdfDrucker::PdfDrucker(std::string ausgabeOrdner) : ordner_(std::move(ausgabeOrdner)) {}
PdfDrucker::~PdfDrucker() = default;

int PdfDrucker::printPdf(iface::IProcessingRequest* request, iface::IPrintDaten* daten, p2::ObjectFactory* factory,
                         const std::string& seitenbeschreibung, bool, int) {
    spur_.push_back("seitenbeschreibung " + std::to_string(std::hash<std::string>{}(seitenbeschreibung)));
    if (factory != nullptr) {
        for (const std::string& name : factory->registeredNames()) spur_.push_back("registriert " + name);
    }
    if (daten == nullptr || factory == nullptr) {
        spur_.push_back("fehler keine Druckdaten");
        return DRUCK_AUSNAHME;
    }
    const std::string name = daten->getPdfFileName();
    const std::string basis = basisImOrdner(ordner_, name);
    if (basis.empty()) {
        spur_.push_back("fehler Dateiname " + name);
        return DRUCK_DATEINAME;
    }
    std::string pdf;
    try {
        const Knoten wurzel = leseSeitenbeschreibung(seitenbeschreibung);
        iface::IControlData* control = request ? request->getControlData() : nullptr;
        Lauf lauf(spur_, *factory, wurzel, daten);
        pdf = lauf.drucke(control != nullptr && control->isVorschau());
    } catch (const Fehler& e) {
        spur_.push_back(std::string("fehler ") + e.what());
        return e.code;
    } catch (const std::exception& e) {
        spur_.push_back(std::string("fehler ") + e.what());
        return DRUCK_AUSNAHME;
    }
    // Written only when complete; a file that cannot be written whole is removed again.
    const int ordner = open(ordner_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordner < 0) return DRUCK_SCHREIBEN;
    const int datei = openat(ordner, basis.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (datei < 0) {
        spur_.push_back("fehler Datei " + name + " nicht zu oeffnen");
        close(ordner);
        return DRUCK_SCHREIBEN;
    }
    std::size_t geschrieben = 0;
    while (geschrieben < pdf.size()) {
        const ssize_t n = write(datei, pdf.data() + geschrieben, pdf.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        geschrieben += static_cast<std::size_t>(n);
    }
    const bool gut = close(datei) == 0 && geschrieben == pdf.size();
    if (!gut) unlinkat(ordner, basis.c_str(), 0);
    close(ordner);
    if (!gut) return DRUCK_SCHREIBEN;
    spur_.push_back("datei " + name);
    dateien_.push_back(name);
    return DRUCK_OK;
}

void druckAufraeumen() {
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace quba::host
