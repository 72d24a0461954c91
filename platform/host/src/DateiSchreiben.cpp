#include "quba_host/DateiSchreiben.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace quba::host {

namespace {

// `was` with the system's reason for the error number `nummer`.
std::string grund(const std::string& was, int nummer) { return was + ": " + std::strerror(nummer); }

// Closes a descriptor when it goes out of scope.
class Deskriptor {
public:
    explicit Deskriptor(int fd) : fd_(fd) {}
    ~Deskriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    int get() const { return fd_; }
    // Closes now; answers 0 or the error number.
    int schliesse() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// The temporary file: removed when it goes out of scope, unless it was renamed onto its name.
class Temporaer {
public:
    Temporaer(int ordner, std::string name) : ordner_(ordner), name_(std::move(name)) {}
    ~Temporaer() {
        if (!umbenannt_) ::unlinkat(ordner_, name_.c_str(), 0);
    }
    Temporaer(const Temporaer&) = delete;
    Temporaer& operator=(const Temporaer&) = delete;
    const std::string& name() const { return name_; }
    void umbenannt() { umbenannt_ = true; }

private:
    int ordner_;
    std::string name_;
    bool umbenannt_ = false;
};

// The error number of a call that answered `ergebnis`: 0 for success (0 or more), else errno,
// read at once, before a message is built.
int fehlerNr(long ergebnis) { return ergebnis < 0 ? errno : 0; }

// Writes all of `inhalt`; answers 0 or the error number (EIO when nothing could be written).
int schreibeAlles(int fd, std::string_view inhalt) {
    while (!inhalt.empty()) {
        const ssize_t n = ::write(fd, inhalt.data(), inhalt.size());
        const int nummer = fehlerNr(n);
        if (nummer == EINTR) continue;
        if (nummer != 0) return nummer;
        if (n == 0) return EIO;
        inhalt.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// Whether `pfad` is a symbolic link into /proc, as /dev/stdout is: it stands for a descriptor
// the process holds, not for a stored file.
bool istProzessLink(const std::string& pfad) {
    char ziel[7] = {};
    const ssize_t n = ::readlink(pfad.c_str(), ziel, sizeof ziel - 1);
    return n == 6 && std::string_view(ziel, 6) == "/proc/";
}

std::string schreibeDirekt(const std::string& pfad, std::string_view inhalt) {
    Deskriptor fd(::open(pfad.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC));
    if (const int nummer = fehlerNr(fd.get()); nummer != 0) return grund(pfad + " nicht zu oeffnen", nummer);
    if (const int nummer = schreibeAlles(fd.get(), inhalt); nummer != 0) return grund("Schreiben gescheitert", nummer);
    if (const int nummer = fd.schliesse(); nummer != 0) return grund("Schliessen gescheitert", nummer);
    return "";
}

}  // namespace

std::string ersetzeImOrdner(const std::string& verzeichnis, const std::string& basis, std::string_view inhalt,
                            mode_t modus) {
    const Deskriptor ordnerFd(::open(verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (const int nummer = fehlerNr(ordnerFd.get()); nummer != 0) {
        return grund("Ordner " + verzeichnis + " nicht zu oeffnen", nummer);
    }
    const int ordner = ordnerFd.get();
    struct stat bisher {};
    const bool alteDatei =
        ::fstatat(ordner, basis.c_str(), &bisher, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(bisher.st_mode);
    // A name of its own per attempt; O_EXCL refuses whatever already stands there.
    static std::atomic<unsigned> zaehler{0};
    std::string name;
    int fd = -1;
    int nummer = 0;
    for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
        name = ".quba-" + std::to_string(::getpid()) + "-" + std::to_string(zaehler++) + ".tmp";
        fd = ::openat(ordner, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modus);
        nummer = fehlerNr(fd);
        if (nummer != EEXIST) break;
    }
    if (fd < 0) return grund("Temporaere Datei nicht anzulegen", nummer);
    Deskriptor datei(fd);
    Temporaer temporaer(ordner, name);
    if (alteDatei && (nummer = fehlerNr(::fchmod(datei.get(), bisher.st_mode & 0777))) != 0) {
        return grund("Rechte nicht zu uebernehmen", nummer);
    }
    if ((nummer = schreibeAlles(datei.get(), inhalt)) != 0) return grund("Schreiben gescheitert", nummer);
    // Synced before the rename: after a crash the name holds the old file or the whole new one.
    if ((nummer = fehlerNr(::fsync(datei.get()))) != 0) return grund("Synchronisieren gescheitert", nummer);
    if ((nummer = datei.schliesse()) != 0) return grund("Schliessen gescheitert", nummer);
    if ((nummer = fehlerNr(::renameat(ordner, temporaer.name().c_str(), ordner, basis.c_str()))) != 0) {
        return grund("Umbenennen in " + basis + " gescheitert", nummer);
    }
    temporaer.umbenannt();
    // The rename itself is durable only once the folder is synced; some file systems cannot sync
    // a folder at all (EINVAL), which leaves nothing more to do.
    if ((nummer = fehlerNr(::fsync(ordner))) != 0 && nummer != EINVAL) {
        return grund("Ordner nicht zu synchronisieren", nummer);
    }
    return "";
}

std::string schreibeDatei(const std::string& pfad, std::string_view inhalt, mode_t modus) {
    // Only the entry itself counts: a symbolic link to a device is replaced like any other link.
    struct stat ziel {};
    const bool vorhanden = ::lstat(pfad.c_str(), &ziel) == 0;
    if ((vorhanden && !S_ISREG(ziel.st_mode) && !S_ISDIR(ziel.st_mode) && !S_ISLNK(ziel.st_mode)) ||
        istProzessLink(pfad)) {
        return schreibeDirekt(pfad, inhalt);
    }
    const std::size_t strich = pfad.rfind('/');
    const std::string verzeichnis = strich == std::string::npos ? "." : strich == 0 ? "/" : pfad.substr(0, strich);
    const std::string basis = strich == std::string::npos ? pfad : pfad.substr(strich + 1);
    if (basis.empty()) return pfad + " ist ein Ordner";
    // The rename needs only the folder's permission: a file its owner made read-only stays.
    if (vorhanden && S_ISREG(ziel.st_mode)) {
        if (const int nummer = fehlerNr(::eaccess(pfad.c_str(), W_OK)); nummer != 0) {
            return grund(pfad + " nicht beschreibbar", nummer);
        }
    }
    return ersetzeImOrdner(verzeichnis, basis, inhalt, modus);
}

}  // namespace quba::host
