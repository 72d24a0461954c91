/*
 * Checks as plain text that a PDF's path lies directly in the output folder, then writes it there
 * under the base name the check returned.
 */
#include "Ablage.h"

#include "quba_host/DateiSchreiben.h"

namespace quba::host {

namespace {

// Stops at one character so the root "/" survives; "/out//" becomes "/out".
std::string ohneSchraegstrichAmEnde(std::string pfad) {
    while (pfad.size() > 1 && pfad.back() == '/') pfad.pop_back();
    return pfad;
}

}  // namespace

std::string basisImOrdner(const std::string& ordner, const std::string& name) {
    const std::size_t strich = name.rfind('/');
    const std::string verzeichnis = strich == std::string::npos ? ""
                                    : strich == 0               ? "/"
                                                                : ohneSchraegstrichAmEnde(name.substr(0, strich));
    const std::string basis = strich == std::string::npos ? name : name.substr(strich + 1);
    // No path is resolved, so "/out/./a.pdf" does not match "/out", and a name without a slash
    // matches only an empty folder.
    if (verzeichnis != ohneSchraegstrichAmEnde(ordner)) return "";
    if (basis.empty() || basis == "." || basis == ".." || basis.find('\\') != std::string::npos) return "";
    return basis;
}

std::string legeAb(const std::string& ordner, const std::string& basis, const std::string& inhalt) {
    return ersetzeImOrdner(ordner, basis, inhalt, 0644);
}

}  // namespace quba::host
