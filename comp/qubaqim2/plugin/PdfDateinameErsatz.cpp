/*
 * Works on a host file-path object that lives only for this call; failure to get the factory or
 * the object is logged at level 4.
 */
#include "plugin/PdfDateinameErsatz.h"

#include <memory>

#include "qubaqim2/HostLog.h"
#include "qubaapi/FactoryLookup.h"
#include "util/StringUtil.h"

namespace quba::qim2 {

namespace iface = plugin2::iface;

std::string pdfDateiname(iface::IPluginContext* kontext, const std::string& muster, const std::string& ticket,
                         bool mehrereBloecke) {
  const auto fabrik = iface::factoryById<iface::FilePathFactory>(iface::kFactoryFilePath);
  if (fabrik == nullptr) {
    logge(4, "Factory fuer Dateipfad-Klasse konnte nicht instanziiert werden");
    return "";
  }
  std::unique_ptr<iface::IFilePath> pfad(fabrik(kontext));
  if (!pfad) {
    logge(4, "Kann Dateipfad-Objekt nicht instanziieren");
    return "";
  }
  pfad->setPath(muster);
  if (mehrereBloecke) {
    // The search runs on the path as the object renders it, so "a_%t.pdf" with ticket "7" becomes
    // "a_7.pdf".
    if (pfad->getPath().find("%t") != std::string::npos) {
      pfad->setPath(util::replaceAll(pfad->getPath(), "%t", ticket));
    } else {
      // Without a placeholder the blocks would share one name: "anm" and ticket "7" give "anm_7".
      std::string verzeichnis, name, endung;
      pfad->split(verzeichnis, name, endung);
      pfad->setPath(verzeichnis);
      pfad->setNameAndExtension(name + "_" + ticket, endung);
    }
  }
  return pfad->getPath();
}

}  // namespace quba::qim2
