#include "Ablage.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace quba::host {

namespace {

std::string ohneSchraegstrichAmEnde(std::string pfad) {
    while (pfad.size() > 1 && pfad.back() == '/') pfad.pop_back();
    return pfad;
}

std::string grund(const char* was) { return std::string(was) + ": " + std::strerror(errno); }

// Closes a descriptor when it goes out of scope.
struct Deskriptor {
    int fd;
    ~Deskriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::string basisImOrdner(const std::string& ordner, const std::string& name) {
    const std::size_t strich = name.rfind('/');
    const std::string verzeichnis = strich == std::string::npos ? ""
                                    : strich == 0                ? "/"
                                                                 : ohneSchraegstrichAmEnde(name.substr(0, strich));
    const std::string basis = strich == std::string::npos ? name : name.substr(strich + 1);
    if (verzeichnis != ohneSchraegstrichAmEnde(ordner)) return "";
    if (basis.empty() || basis == "." || basis == ".." || basis.find('\\') != std::string::npos) return "";
    return basis;
}

std::string legeAb(const std::string& ordner, const std::string& basis, const std::string& inhalt) {
    const Deskriptor verzeichnis{::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (verzeichnis.fd < 0) return grund(("Ordner " + ordner + " nicht zu oeffnen").c_str());
    // A name of its own per attempt; O_EXCL refuses whatever already stands there.
    static std::atomic<unsigned> zaehler{0};
    std::string temporaer;
    int fd = -1;
    for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
        temporaer = ".pdf-" + std::to_string(::getpid()) + "-" + std::to_string(zaehler++) + ".tmp";
        fd = ::openat(verzeichnis.fd, temporaer.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return grund("Temporaere Datei nicht anzulegen");
    std::string fehler;
    std::size_t geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            fehler = n < 0 ? grund("Schreiben gescheitert") : "Schreiben gescheitert";
            break;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0 && fehler.empty()) fehler = grund("Schliessen gescheitert");
    if (fehler.empty() && ::renameat(verzeichnis.fd, temporaer.c_str(), verzeichnis.fd, basis.c_str()) != 0) {
        fehler = grund(("Umbenennen in " + basis + " gescheitert").c_str());
    }
    if (!fehler.empty()) ::unlinkat(verzeichnis.fd, temporaer.c_str(), 0);
    return fehler;
}

}  // namespace quba::host
