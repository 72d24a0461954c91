// IFileSystemObject: one file-system entry of the host, created by host factory 3 for a
// plug-in context; the caller deletes it after use. Operations answer 0 on success.
#pragma once

#include <string>

namespace quba::plugin2::iface {

class IFileSystemObject {
public:
    virtual ~IFileSystemObject() = default;

    virtual std::string getPath() const = 0;
    virtual void setPath(const std::string& path) = 0;
    // 1 a file, 2 a directory, 0 nothing there (or anything else).
    virtual int getKind() const = 0;
    // Creates the file; fails when anything exists at the path.
    virtual int createFile() = 0;
    // Removes the file, but only one this object created.
    virtual int removeFile() = 0;
    virtual int readAll(std::string& content) const = 0;
    // mode 0: exists; mode 2: writable.
    virtual bool isAccessible(int mode) const = 0;
};

}  // namespace quba::plugin2::iface
