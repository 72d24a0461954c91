// HostFilePath and HostFileSystemObject: the host's file path and file-system objects over
// POSIX calls. A path splits at its last "/" or "\"; a file is created exclusively and never
// through a symbolic link, and removeFile removes only the file this object created: the name
// is unlinked only while it still stands for that file (same device and inode), so a file that
// another run has put at the name since stays. Between that test and the unlink is a short gap
// that POSIX calls cannot close.
//
// Encodings: the PDF names that the plug-in builds are ISO-8859-15 text, the file system's
// names UTF-8. The access test, createFile and removeFile, which the plug-in uses for PDF names,
// convert the path to UTF-8; getKind and readAll, which it uses for the print template's path
// from the settings (given in the file system's encoding), take the path as it is. getPath
// answers the path as set.
//
// One object per use; not thread-safe.
#pragma once

#include <sys/types.h>

#include <string>

#include "qubaapi/IFilePath.h"
#include "qubaapi/IFileSystemObject.h"

namespace quba::host {

class HostFilePath : public plugin2::iface::IFilePath {
public:
    void setPath(const std::string& path) override { path_ = path; }
    std::string getPath() const override { return path_; }
    void split(std::string& directory, std::string& name, std::string& extension) const override;
    void setNameAndExtension(const std::string& name, const std::string& extension) override;

private:
    std::string path_;
};

class HostFileSystemObject : public plugin2::iface::IFileSystemObject {
public:
    std::string getPath() const override { return path_; }
    void setPath(const std::string& path) override;
    int getKind() const override;
    int createFile() override;
    int removeFile() override;
    int readAll(std::string& content) const override;
    bool isAccessible(int mode) const override;

private:
    std::string path_;
    // The file createFile made, while it may still be removed.
    bool erstellt_ = false;
    dev_t geraet_ = 0;
    ino_t knoten_ = 0;
};

}  // namespace quba::host
