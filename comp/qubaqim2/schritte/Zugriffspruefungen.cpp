// The print-access check and the inserted-field check.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include <boost/any.hpp>

#include "qubaapi/FactoryLookup.h"
#include "qubaqim2/HostLog.h"
#include "qubaqim2/PrintUtils.h"
#include "qubaqim2/PruefSchritte.h"
#include "qubaqim2/QIMNutzdatenListe.h"
#include "rules_base/UniversalStringTranscoder.h"
#include "rules_meta/IMetaFeld.h"
#include "rules_meta/RtMetaFeldUtil.h"
#include "schritte/EigeneListe.h"

namespace quba::qim2 {

namespace iface = plugin2::iface;

namespace {

const std::string NICHT_BESCHREIBBAR = "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: ";

// Changes only A to Z, so other ISO-8859-15 bytes stay as they are and the result does not depend
// on the locale. "n_A1.pdf" and "n_a1.pdf" both give "n_a1.pdf".
std::string kleinASCII(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

// Whether an existing file opens for reading and writing; closed at once. The name is 8-bit
// (ISO-8859-15) text; the file system's names are UTF-8, as the host's file-system object
// converts them too.
bool oeffnetZumSchreiben(const std::string& name) {
    const tarvelrules_33_0::UniversalStringTranscoder iso(false);
    const tarvelrules_33_0::UniversalStringTranscoder utf8(true);
    // Goes through the transcoder's wide form: the single byte 0xFC is read as one character and
    // written as the two bytes 0xC3 0xBC.
    const std::string pfad = utf8.fromXMLCh(iso.toXMLCh(name).c_str());
    // Without O_CREAT and O_TRUNC the content of an existing PDF is left alone. O_NOFOLLOW refuses
    // a symbolic link as the last path component, and O_NONBLOCK keeps the call from waiting on a
    // special file.
    const int fd = ::open(pfad.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace

// Works in two passes: first it settles the names of all blocks, then it tries each one on disk. A
// bad ticket or a clash of names therefore ends the step before any file is created.
int CheckPrintWriteAccess::run(iface::IProcessingRequest* request, ProcessingContext* context, ProcessingResult*) {
    iface::IControlData* steuerung = request->getControlData();
    if (!steuerung->isPrintRequested()) return 0;
    QIMNutzdatenListe* liste = eigeneListe(request);
    if (liste == nullptr) return RC_FALSCHE_NUTZDATEN;
    const auto fabrik = iface::factoryById<iface::FileSystemFactory>(iface::kFactoryFileSystem);
    if (fabrik == nullptr) {
        logge(4, "Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
        return RC_INTERN;
    }
    // Owned here, so every return below frees it.
    const std::unique_ptr<iface::IFileSystemObject> datei(fabrik(context->getPluginContext()));
    if (datei == nullptr) {
        logge(4, "Dateisystemobjekt kann nicht instanziiert werden");
        return RC_INTERN;
    }
    const std::size_t n = liste->size();
    const std::string muster = steuerung->getPdfFileName();
    std::vector<std::string> namen;
    // Names equal but for ASCII case would share one file on a case-insensitive file system.
    std::map<std::string, std::string> nachKlein;
    for (std::size_t i = 0; i < n; ++i) {
        // The last argument says whether the ticket must enter the name. With one block the
        // pattern is used unchanged.
        const std::string name =
            PrintUtils::getPdfFileName(context->getPluginContext(), muster, liste->at(i)->getNutzdatenTicket(), n > 1);
        if (name.empty()) {
            logge(4, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
            return RC_INTERN;
        }
        // emplace keeps the entry that is already there, so on a clash it->second is the name of
        // the earlier block and the log can show both.
        const auto [it, neu] = nachKlein.emplace(kleinASCII(name), name);
        if (!neu) {
            logge(4, NICHT_BESCHREIBBAR + it->second + ", " + name);
            return RC_PDF_NICHT_SCHREIBBAR;
        }
        namen.push_back(name);
    }
    for (const std::string& name : namen) {
        // One object serves all names, so the path has to be set before each query.
        datei->setPath(name);
        // Mode 0 asks whether the file exists and mode 2 whether it may be written. The real open
        // comes on top, because a directory can pass the permission query and still not be
        // writable as a file.
        if (datei->isAccessible(0)) {
            if (!datei->isAccessible(2) || !oeffnetZumSchreiben(name)) {
                logge(4, NICHT_BESCHREIBBAR + name);
                return RC_PDF_NICHT_SCHREIBBAR;
            }
        } else if (datei->createFile() != 0) {
            logge(4, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: " + name);
            return RC_PDF_NICHT_SCHREIBBAR;
        } else {
            // Reached only for a file that createFile has just made, so an existing PDF is never
            // deleted.
            datei->removeFile();
        }
    }
    return 0;
}

// Visits every field even after a hit, so that the log names all marked fields and not just the
// first. Unknown fields are logged and skipped without changing the return code.
int CheckEingefuegtKennzeichen::run(iface::IControlData*, QIMDaten* block, ProcessingContext*, ProcessingResult*) {
    const auto iterator = block->iterator();
    bool gefunden = false;
    // Lives outside the try block so that the handler can name the field being looked at.
    std::string name;
    try {
        for (; iterator->hasNext(); iterator->next()) {
            name = iterator->getIdentifier().getName();
            const tarvelrules_33_0::IMetaFeld* feld = tarvelrules_33_0::getMetaFeld(name, *meta_);
            if (feld == nullptr) {
                logge(
                    3,
                    "Unbekanntes Feld \"" + name +
                        "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.");
                continue;
            }
            const std::string kennzeichen = boost::any_cast<std::string>(feld->getWert("EingefuegtKennzeichen"));
            if (kennzeichen == "J" || kennzeichen == "P") {
                logge(4,
                      "Nutzdaten enthalten das Feld \"" + name + "\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\"");
                gefunden = true;
            }
        }
    } catch (const std::runtime_error& e) {
        logge(4, "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"" + name + "\" : " + e.what());
        return RC_INTERN;
    }
    return gefunden ? RC_EINGEFUEGTES_FELD : 0;
}

}  // namespace quba::qim2
