// PdfDrucker: the stand-in print engine. printPdf lays out one PDF of one payload block from a
// page description with the print classes of the given factory and writes it, with cairo's PDF
// surface, Pango's text layout and the DejaVu Sans font, into the engine's output folder.
//
// The page description is read with the hardened SAX2 reader (no DTD, no entities, bounded
// depth) and its tree kept while the next call brings the same text. Elements and attributes
// read:
//   qubaprint
//     konfigurationen/konfiguration (the first one)/komponente (name, klasse) with
//       variable (varname, varstringwert); klasse "FormatTemplateRendererIndexed" is the
//       engine's own renderer, whose variable "benutzeKomponenten" names the attendants, in
//       order; every other klasse is created through the factory.
//     fixierungen/fixierungsklasse (klassenname) with variable (varname, varstringwert) as
//       parameters, globalevariablen/variable (varname, varstringwert) as global variables.
//     laufdaten/vordruck (name) with nested block (name, uid, vorlageRef) holding
//       statischerinhalt (textvariable "block.text" or "erlaeuternderText", text content) and
//       feld (id, vorlageRef, zeilennummer) with textvariable "feldtext" (text content).
//     formatvorlagen/vorlage (name) or bedingtevorlage (name) of alternative elements, each
//       with a first bedingung (auswerten, varname, varstringwert) and then the content:
//       text (x, y, breite, schrift "fett", groesse, ausrichtung "links"/"rechts",
//       drehung "diagonal", wennGesetzt = a variable name: the text prints only while that
//       variable is set, and either var = a variable name or the text content; "feldtext"
//       names the field's label) and zeile (abstand). The layouts "seitenkopf", "seitenfuss"
//       and "diagonal" are drawn on every page; a field's or block's vorlageRef names its
//       layout; "keinDruck" prints nothing.
//   Conditions "Bedingung_istWahr" (variable is "true", "1" or "ja"), "Bedingung_istGesetzt"
//   and "Bedingung_variablenWert" (variable equals varstringwert) are the engine's own; any
//   other is created through the factory.
//
// Layout: texts without y form rows; a zeile ends a row, its abstand the row's least height. A
// text is laid out into its column (Spalten.h: its breite, or up to the next column, or up to the
// printable area's right edge), wrapped onto as many lines as it needs (a column narrower than 1.2
// times the text's size, too narrow for its widest glyph, shows nothing); a row is as high as its
// highest text, and what follows moves down by that. The page parts flow from the top of the
// printable area and end at half the page, the rest of a text that does not fit there is left out;
// the run data follow below them, and a row that does not fit on the page continues line by line
// on the next one. A block's static contents (its heading, an explanatory text) print only
// before the first field of the block or of a block inside it that prints something (a field
// whose layout is "keinDruck", or whose texts are all empty, prints nothing); they then go onto
// the page together with that field's first row, and all start the next page when they do not
// fit below the run data already there. A text with y stays at that height (the top of its
// first line) and is cut to what fits above the printable area's bottom edge; a diagonal text is
// made smaller until it fits the printable area. Nothing is drawn outside the printable area, and no text is laid out beyond
// what its area can hold. Texts of the page description stay laid out for the next PDFs;
// fontconfig, from the first engine of the process on, knows only the two DejaVu Sans files
// (Textsatz.h).
//
// Variables: scope 1 holds "quba.betriebsmodus" = "2", the print mode (1 preview when the
// control data ask for it, else 2 live), "quba.print.qubaPrintVersion" and the global
// variables; scope 2 is the block being laid out; a field's local scope reads through to its
// block and then to the globals; texts are looked up there and then in the export map.
//
// The file name is the print data's PDF file name: ISO-8859-15 text as the plug-in builds it,
// converted to UTF-8, the file system's encoding, as the host's file-system object converts it.
// It must name a plain file directly in the output folder (its directory the folder, its base
// not empty, ".", ".." and without "\"); the PDF goes to a new temporary file in the folder and
// is then renamed onto the name (Ablage.h). Any failure (a bad name, an unknown class, an
// exception of a print class, a write error) gives a non-zero code, is logged at level 4 with
// its cause to the host logger (factory 8), and leaves no file of this call behind. A text not
// drawn because its column is too narrow is logged at level 4 with its layout, its field and
// its variable or text.
//
// One engine per program; not thread-safe. The trace is kept only when asked for, for tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qubaapi/IPdfPrinter.h"

namespace quba::host {

// Codes of printPdf.
inline constexpr int DRUCK_OK = 0;
inline constexpr int DRUCK_DATEINAME = 1;
inline constexpr int DRUCK_SEITENBESCHREIBUNG = 2;
inline constexpr int DRUCK_KLASSE = 3;
inline constexpr int DRUCK_AUSNAHME = 4;
inline constexpr int DRUCK_SCHREIBEN = 5;

struct Knoten;
class Schriften;

class PdfDrucker : public plugin2::iface::IPdfPrinter {
public:
    // With `mitSpur` every call adds to the trace.
    explicit PdfDrucker(std::string ausgabeOrdner, bool mitSpur = false);
    ~PdfDrucker() override;
    PdfDrucker(const PdfDrucker&) = delete;
    PdfDrucker& operator=(const PdfDrucker&) = delete;

    int printPdf(plugin2::iface::IProcessingRequest* request, plugin2::iface::IPrintDaten* daten,
                 print2::ObjectFactory* factory, const std::string& seitenbeschreibung, bool mehrereBloecke,
                 int reserviert) override;

    // One line per event: "registriert K", "erzeugt K", "variable STORE NAME=WERT",
    // "aufruf CALLBACK KOMPONENTE", "bedingung K ja|nein", "seitenbeschreibung HASH",
    // "datei NAME", "fehler TEXT". Empty without `mitSpur`.
    const std::vector<std::string>& spur() const { return spur_; }
    void spurLeeren() { spur_.clear(); }
    // The files written, in order, as UTF-8 names.
    const std::vector<std::string>& dateien() const { return dateien_; }

private:
    const Knoten& baum(const std::string& seitenbeschreibung);
    int scheitert(int code, const std::string& name, const std::string& grund);

    std::string ordner_;
    bool mitSpur_;
    std::vector<std::string> spur_;
    std::vector<std::string> dateien_;
    // The last page description read, and its tree.
    std::string beschreibung_;
    std::unique_ptr<Knoten> baum_;
    std::unique_ptr<Schriften> schriften_;
};

// Frees cairo's and fontconfig's caches; call once before the program exits, after the last
// engine is gone.
void druckAufraeumen();

}  // namespace quba::host
