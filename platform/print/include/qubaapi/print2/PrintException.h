// PrintException: a failure of a print class, with the source file and line of the throw. The
// engine catches it and fails the PDF. PrintUtil_splitStringX splits a text at any of the
// separator characters, keeping empty parts.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "qubaapi/print2/BaseObject.h"

namespace quba::print2 {

class QUBA_PRINT_API PrintException : public std::runtime_error {
public:
    PrintException(const std::string& message, std::string file, int line);
    ~PrintException() override;
    const std::string& getFile() const { return file_; }
    int getLine() const { return line_; }

private:
    std::string file_;
    int line_;
};

QUBA_PRINT_API void PrintUtil_splitStringX(const std::string& text, const std::string& separators,
                                           std::vector<std::string>& out);

}  // namespace quba::print2
