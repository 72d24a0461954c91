/*
 * Prepares and drives the PDF output. The page description comes first from the host settings, and
 * the compressed built-in one is inflated when those give no text. The print driver then takes the
 * finished description, checks the request, its control data and the printer, and calls the
 * printer once for each block with a fresh PrintDaten view and a file name of its own. The two
 * functions share no state, so the caller has to fetch the description before printing.
 */
#include "PrintUtils.h"

#include <exception>
#include <memory>

#include <zlib.h>

#include "PrintDaten.h"
#include "qubaapi/FactoryLookup.h"
#include "qubaqim2/HostLog.h"
#include "qubaqim2/QIMNutzdatenListe.h"

namespace quba::qim2::PrintUtils {

namespace iface = plugin2::iface;

const std::string DRUCKVORLAGE_SCHLUESSEL = "ZQUZUFUHIOTTIEIZURUSIUUHIEUDUWUIUZ";

namespace {

// The template setting's text; a text without an XML declaration is read as a file path.
void externeVorlage(iface::IPluginContext* kontext, std::string& text) {
    const auto settingsFabrik = iface::factoryById<iface::SettingsFactory>(iface::kFactorySettings);
    // Only logged here: the null factory leads to null settings below, where the function logs
    // again and returns.
    if (settingsFabrik == nullptr) {
        logge(4, "Factory fuer QUBA-Einstellungen koennen nicht instanziiert werden");
    }
    iface::ISettings* settings = settingsFabrik ? settingsFabrik(kontext) : nullptr;
    if (settings == nullptr) {
        logge(4, "Kann Objekt fuer QUBA-Einstellungen nicht instanziieren");
        return;
    }
    if (settings->getString(DRUCKVORLAGE_SCHLUESSEL, text) != 0) {
        logge(4, "Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
    }
    // The declaration may stand anywhere in the text, so leading bytes such as a byte order mark
    // do not turn an inline description into a path.
    if (text.find("<?xml") != std::string::npos) return;
    const auto dateiFabrik = iface::factoryById<iface::FileSystemFactory>(iface::kFactoryFileSystem);
    std::unique_ptr<iface::IFileSystemObject> datei(dateiFabrik ? dateiFabrik(kontext) : nullptr);
    if (!datei) {
        logge(4, "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
        return;
    }
    // From here on the setting is treated as a path, and on success the file's content replaces
    // that path in `text`.
    datei->setPath(text);
    if (datei->getKind() != 1) return;
    logge(2,
          "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. Interpretiere sie als "
          "Dateipfad.");
    if (datei->readAll(text) != 0) {
        logge(4, logText("Die Druckvorlage \"", datei->getPath(), "\" konnte nicht gelesen werden"));
    }
}

}  // namespace

bool getPageDescription(iface::IPluginContext* kontext, const unsigned char* komprimiert, int groesse,
                        const DruckvorlageInformation& information, std::string& text) {
    // Cleared first, because a non-empty text after the settings lookup is what marks an external
    // description; old content of the caller would be mistaken for one.
    text.clear();
    externeVorlage(kontext, text);
    if (!text.empty()) {
        logge(2, "quba::qim2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet");
        return true;
    }
    // The sizes are checked before the casts below: a negative int converted to an unsigned type
    // would become an enormous length.
    if (komprimiert == nullptr || groesse <= 0 || information.unkomprimierteGroesse <= 0) return false;
    // The declared size is the upper limit for inflating, 90432 bytes for the built-in descriptor.
    // If the description grows beyond it, uncompress fails, so the descriptor must be kept in step
    // with the compressed data.
    text.resize(static_cast<std::size_t>(information.unkomprimierteGroesse));
    // Works in both directions: it goes in as the buffer's capacity and comes back as the number
    // of bytes written, to which the text is shortened at the end.
    uLongf laenge = static_cast<uLongf>(text.size());
    const int ergebnis =
        uncompress(reinterpret_cast<Bytef*>(text.data()), &laenge, komprimiert, static_cast<uLong>(groesse));
    // Only what zlib wrote is the description: no zero bytes after it, none at all on failure.
    if (ergebnis != Z_OK) {
        text.clear();
        return false;
    }
    text.resize(laenge);
    return true;
}

int printNutzdaten(iface::IPluginContext* kontext, iface::IProcessingRequest* request, iface::IPdfPrinter* printer,
                   print2::ObjectFactory& factory, iface::IDefdaten* defdaten, const std::string& seitenbeschreibung,
                   const IFormularFront* validator, bool nurErsterBlock, const PdfDateinameFunktion& dateiname) {
    // The cast answers null both for absent payload data and for a list of another type, so both
    // cases end with the same code.
    auto* liste = request ? dynamic_cast<QIMNutzdatenListe*>(request->getNutzdaten()) : nullptr;
    if (liste == nullptr) {
        logge(4, "Keine Nutzdaten vorhanden");
        return RC_DRUCK_KEINE_NUTZDATEN;
    }
    iface::IControlData* control = request->getControlData();
    if (control == nullptr || printer == nullptr) {
        logge(4, control == nullptr ? "Keine Steuerdaten fuer den Druck vorhanden" : "Kein PDF-Drucker vorhanden");
        return RC_INTERNER_FEHLER;
    }
    int n = static_cast<int>(liste->size());
    // Lowering n here also changes what the blocks are told: of three blocks one is printed, with
    // a block count of 1 and a file name formed as for a single block. An empty list keeps n at 0,
    // skips the loop and returns 0.
    if (nurErsterBlock && n > 1) {
        logge(2, logText("Druck erfolgt nur fuer den ersten von ", n, " Nutzdatenbloecken"));
        n = 1;
    }
    logge(2, logText("Beginne PDF-Erstellung von ", n, " Nutzdatenbloecken"));
    const bool mehrere = n > 1;
    for (int i = 0; i < n; ++i) {
        QIMDaten* block = liste->at(static_cast<std::size_t>(i));
        // The name is determined per block, so a failure at a later block ends the run after the
        // earlier blocks have already been handed to the printer.
        const std::string name = dateiname(kontext, control->getPdfFileName(), block->getNutzdatenTicket(), mehrere);
        if (name.empty()) {
            logge(4, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
            logge(2, "Beende PDF-Erstellung: Fehler sind aufgetreten");
            return RC_INTERNER_FEHLER;
        }
        // Lives for this pass of the loop only, so the printer must not keep the pointer it is
        // given. The index counts from 0, as do the log messages.
        PrintDaten daten(block, i, n, validator, control, name, defdaten);
        logge(1, logText("Beginn PDF-Erstellung des ", i, "-ten Nutzdatenblocks"));
        int code = 0;
        try {
            code = printer->printPdf(request, &daten, &factory, seitenbeschreibung, mehrere, 0);
        } catch (const std::exception& e) {
            logge(4, logText("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ", e.what()));
            logge(2, "Beende PDF-Erstellung: Fehler sind aufgetreten");
            return RC_DRUCK_KEINE_NUTZDATEN;
        }
        // The printer's own code is returned unchanged and the remaining blocks are not printed.
        if (code != 0) {
            logge(4, logText("Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = ", code));
            logge(2, "Beende PDF-Erstellung: Fehler sind aufgetreten");
            return code;
        }
        logge(1, logText("Beende PDF-Erstellung des ", i, "-ten Nutzdatenblocks: Keine Fehler"));
    }
    logge(2, "Beende PDF-Erstellung: Keine Fehler");
    return 0;
}

}  // namespace quba::qim2::PrintUtils
