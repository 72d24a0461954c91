// PdfDrucker: the stand-in print engine. printPdf lays out one PDF of one payload block from a
// page description with the print classes of the given factory and writes it, with cairo's PDF
// surface and the DejaVu Sans font, into the engine's output folder.
//
// The page description is read with the hardened SAX2 reader (no DTD, no entities, bounded
// depth). Elements and attributes read:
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
//       text (x, schrift, groesse, ausrichtung "links"/"rechts", and either var = a variable
//       name or the text content; "feldtext" names the field's label) and zeile (abstand).
//       The layouts "seitenkopf", "seitenfuss" and "diagonal" are drawn on every page; a
//       field's or block's vorlageRef names its layout; "keinDruck" prints nothing.
//   Conditions "Bedingung_istWahr" (variable is "true", "1" or "ja"), "Bedingung_istGesetzt"
//   and "Bedingung_variablenWert" (variable equals varstringwert) are the engine's own; any
//   other is created through the factory.
//
// Variables: scope 1 holds "quba.betriebsmodus" = "2", the print mode (1 preview when the
// control data ask for it, else 2 live), "quba.print.qubaPrintVersion" and the global
// variables; scope 2 is the block being laid out; a field's local scope reads through to its
// block and then to the globals; texts are looked up there and then in the export map.
//
// The file name is the print data's PDF file name. It must name a plain file directly in the
// output folder (its directory the folder, its base not empty, ".", ".." and without a
// separator); the file is opened below the folder with O_NOFOLLOW. Any failure (a bad name,
// an unknown class, an exception of a print class, a write error) gives a non-zero code and
// leaves no file of this call behind.
//
// One engine per program; not thread-safe. The trace is kept for tests.
#pragma once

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

class PdfDrucker : public plugin2::iface::IPdfPrinter {
public:
    explicit PdfDrucker(std::string ausgabeOrdner);
    ~PdfDrucker() override;

    int printPdf(plugin2::iface::IProcessingRequest* request, plugin2::iface::IPrintDaten* daten,
                 print2::ObjectFactory* factory, const std::string& seitenbeschreibung, bool mehrereBloecke,
                 int reserviert) override;

    // One line per event: "registriert K", "erzeugt K", "variable STORE NAME=WERT",
    // "aufruf CALLBACK KOMPONENTE", "bedingung K ja|nein", "seitenbeschreibung HASH",
    // "datei NAME", "fehler TEXT".
    const std::vector<std::string>& spur() const { return spur_; }
    void spurLeeren() { spur_.clear(); }
    // The files written, in order.
    const std::vector<std::string>& dateien() const { return dateien_; }

private:
    std::string ordner_;
    std::vector<std::string> spur_;
    std::vector<std::string> dateien_;
};

// Frees cairo's and fontconfig's caches; call once before the program exits.
void druckAufraeumen();

}  // namespace quba::host
