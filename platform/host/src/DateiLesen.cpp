#include "quba_host/DateiLesen.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace quba::host {

namespace {

[[noreturn]] void nichtLesbar(const std::string& name) { throw std::runtime_error("Datei nicht lesbar: " + name); }

[[noreturn]] void zuGross(const std::string& name, std::size_t grenze) {
    throw std::runtime_error("Eingabe zu gross: " + name + " (Grenze: " + std::to_string(grenze) + " Bytes)");
}

}  // namespace

std::string liesGanz(int fd, const std::string& name, std::size_t grenze, const VorDemLesen& pruefe) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) nichtLesbar(name);
    if (pruefe) pruefe(info);
    // One byte beyond the known size shows the end without growing the text; a file that grows
    // meanwhile, or an input of unknown size, grows it step by step, never beyond the limit.
    std::size_t groesse = 0;
    if (S_ISREG(info.st_mode) && info.st_size > 0) {
        if (static_cast<std::size_t>(info.st_size) > grenze) zuGross(name, grenze);
        groesse = static_cast<std::size_t>(info.st_size) + 1;
    }
    std::string text(groesse, '\0');
    std::size_t gelesen = 0;
    for (;;) {
        if (gelesen == text.size()) {
            if (gelesen > grenze) zuGross(name, grenze);
            // Doubling, and one byte past the limit as the last step: a step from the limit
            // itself would let the string double its room beyond it.
            const std::size_t doppelt = std::max<std::size_t>(2 * text.size(), 65536);
            text.resize(doppelt < grenze ? doppelt : grenze + 1);
        }
        const ssize_t n = ::read(fd, text.data() + gelesen, text.size() - gelesen);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) nichtLesbar(name);
        if (n == 0) break;
        gelesen += static_cast<std::size_t>(n);
    }
    if (gelesen > grenze) zuGross(name, grenze);
    text.resize(gelesen);
    return text;
}

std::string liesDatei(const std::string& pfad, std::size_t grenze, const VorDemLesen& pruefe) {
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) nichtLesbar(pfad);
    try {
        std::string text = liesGanz(fd, pfad, grenze, pruefe);
        ::close(fd);
        return text;
    } catch (...) {
        ::close(fd);
        throw;
    }
}

}  // namespace quba::host
