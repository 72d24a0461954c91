#include "quba_host/HostDateien.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "quba_host/Iso885915Text.h"

namespace quba::host {
namespace {

// Position after the last separator, 0 when there is none.
std::size_t nameBeginn(const std::string& path) {
    const std::size_t pos = path.find_last_of("/\\");
    return pos == std::string::npos ? 0 : pos + 1;
}

// 1 a file, 2 a folder, 0 anything else or nothing; a symbolic link is not followed.
int artVon(const std::string& pfad) {
    struct stat info {};
    if (pfad.empty() || ::lstat(pfad.c_str(), &info) != 0) return 0;
    if (S_ISREG(info.st_mode)) return 1;
    if (S_ISDIR(info.st_mode)) return 2;
    return 0;
}

}  // namespace

void HostFilePath::split(std::string& directory, std::string& name, std::string& extension) const {
    const std::size_t beginn = nameBeginn(path_);
    directory = path_.substr(0, beginn);
    const std::string rest = path_.substr(beginn);
    const std::size_t punkt = rest.find_last_of('.');
    if (punkt == std::string::npos || punkt == 0) {
        name = rest;
        extension.clear();
    } else {
        name = rest.substr(0, punkt);
        extension = rest.substr(punkt);
    }
}

void HostFilePath::setNameAndExtension(const std::string& name, const std::string& extension) {
    path_ = path_.substr(0, nameBeginn(path_)) + name + extension;
}

void HostFileSystemObject::setPath(const std::string& path) {
    path_ = path;
    erstellt_ = false;
}

int HostFileSystemObject::getKind() const { return artVon(path_); }

int HostFileSystemObject::createFile() {
    if (path_.empty()) return 1;
    const int fd = ::open(iso885915NachUtf8(path_).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return 1;
    struct stat info {};
    const bool bekannt = ::fstat(fd, &info) == 0;
    ::close(fd);
    // Without its identity the file cannot be told from another one at the name later; it
    // stays rather than risk removing someone else's.
    if (!bekannt) return 0;
    erstellt_ = true;
    geraet_ = info.st_dev;
    knoten_ = info.st_ino;
    return 0;
}

int HostFileSystemObject::removeFile() {
    if (!erstellt_) return 1;
    const std::string pfad = iso885915NachUtf8(path_);
    struct stat info {};
    if (::lstat(pfad.c_str(), &info) != 0 || info.st_dev != geraet_ || info.st_ino != knoten_) {
        erstellt_ = false;
        return 1;
    }
    if (::unlink(pfad.c_str()) != 0) return 1;
    erstellt_ = false;
    return 0;
}

int HostFileSystemObject::readAll(std::string& content) const {
    if (getKind() != 1) return 1;
    std::ifstream datei(path_, std::ios::binary);
    if (!datei) return 1;
    content.assign(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
    return datei.bad() ? 1 : 0;
}

bool HostFileSystemObject::isAccessible(int mode) const {
    if (path_.empty()) return false;
    const std::string pfad = iso885915NachUtf8(path_);
    if (mode == 0) return artVon(pfad) != 0;
    if (mode == 2) {
        // An existing file is opened for writing without creating or following anything.
        const int fd = ::open(pfad.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return false;
        ::close(fd);
        return true;
    }
    return false;
}

}  // namespace quba::host
