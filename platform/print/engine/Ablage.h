// Where the stand-in engine puts a finished PDF: only a plain file name directly in its output
// folder, written to a new temporary file in that folder, synced and then renamed onto the name
// (quba_host/DateiSchreiben.h). So an entry already at the name (a file, a hard link, a symbolic
// link) is replaced as a whole and never written through, and a PDF that cannot be written
// completely leaves the old entry as it was and no temporary file behind.
#pragma once

#include <string>

namespace quba::host {

// The base name when `name` names a file directly in `ordner` (its directory part equal to the
// folder, trailing slashes of either ignored; the base not empty, "." or ".." and without "\"),
// else "".
std::string basisImOrdner(const std::string& ordner, const std::string& name);

// Writes `inhalt` as `basis` into `ordner`. Answers "" on success, else why it failed.
std::string legeAb(const std::string& ordner, const std::string& basis, const std::string& inhalt);

}  // namespace quba::host
