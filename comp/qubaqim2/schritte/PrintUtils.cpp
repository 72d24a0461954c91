/*
 * Builds the PDF path from a pattern, working the payload ticket into it when there are several
 * blocks. The path object comes from a host factory, and an empty string tells the caller that no
 * usable name could be made.
 */
#include "qubaqim2/PrintUtils.h"

#include <memory>

#include "qubaapi/FactoryLookup.h"
#include "qubaqim2/HostLog.h"
#include "util/StringUtil.h"
#include "util/TicketName.h"

namespace quba::qim2::PrintUtils {

namespace iface = plugin2::iface;

// An empty error text means the ticket passed, the same test getPdfFileName applies.
bool istSichererTicketName(const std::string& ticket) { return util::ticketFehler(ticket).empty(); }

std::string getPdfFileName(iface::IPluginContext* kontext, const std::string& muster, const std::string& ticket,
                           bool mehrereBloecke) {
    const auto fabrik = iface::factoryById<iface::FilePathFactory>(iface::kFactoryFilePath);
    if (fabrik == nullptr) {
        logge(4, "Factory fuer Dateipfad-Klasse konnte nicht instanziiert werden");
        return std::string();
    }
    // The caller of the factory owns the object; unique_ptr releases it on each return below.
    const std::unique_ptr<iface::IFilePath> pfad(fabrik(kontext));
    if (pfad == nullptr) {
        logge(4, "Kann Dateipfad-Objekt nicht instanziieren");
        return std::string();
    }
    // The ticket is outside input: it must not lead the name out of the pattern's folder.
    if (const std::string fehler = mehrereBloecke ? util::ticketFehler(ticket) : ""; !fehler.empty()) {
        logge(4,
              "Das Ticket \"" + util::ticketLesbar(ticket) + "\" kann nicht Teil des PDF-Dateinamens sein: " + fehler);
        return std::string();
    }
    pfad->setPath(muster);
    // A single block uses the pattern unchanged, so its ticket is not checked either. With ticket
    // A1, "druck%t.pdf" becomes "druckA1.pdf", while "druck.pdf" has no placeholder and gets
    // "druck_A1" as its name.
    if (mehrereBloecke) {
        const std::string text = pfad->getPath();
        if (text.find("%t") != std::string::npos) {
            pfad->setPath(util::replaceAll(text, "%t", ticket));
        } else {
            std::string verzeichnis, name, endung;
            pfad->split(verzeichnis, name, endung);
            pfad->setPath(verzeichnis);
            pfad->setNameAndExtension(name + "_" + ticket, endung);
        }
    }
    return pfad->getPath();
}

}  // namespace quba::qim2::PrintUtils
