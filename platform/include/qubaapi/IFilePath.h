// IFilePath: a file path of the host, created by host factory 2 for a plug-in context; the
// caller deletes it after use.
#pragma once

#include <string>

namespace quba::plugin2::iface {

class IFilePath {
public:
    virtual ~IFilePath() = default;

    virtual void setPath(const std::string& path) = 0;
    virtual std::string getPath() const = 0;
    // Splits the path into directory (with its trailing separator), name and extension (with
    // its dot); each part may be empty.
    virtual void split(std::string& directory, std::string& name, std::string& extension) const = 0;
    // Replaces the name and the extension, keeping the directory.
    virtual void setNameAndExtension(const std::string& name, const std::string& extension) = 0;
};

}  // namespace quba::plugin2::iface
