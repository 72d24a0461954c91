// Writing a file so that its name holds either the old entry or the complete new content. The
// content goes to a new temporary file in the name's folder (created exclusively, never through
// a link), every write checked; the file is synced, renamed onto the name, and the folder synced.
// On any failure before the rename, an exception included, the temporary file is removed and the
// entry at the name stays as it was. Whatever stands at the name (a file, a hard link, a symbolic
// link) is replaced as a whole, never written through.
//
// Every function answers "" on success, else why it failed, with the system's reason. Safe from
// several threads: each call uses temporary names of its own.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace quba::host {

// Writes `inhalt` as `basis` (a plain name, no "/") into the folder `verzeichnis`. A new file gets `modus` less the
// umask; when a regular file stands at the name, its permission bits go to the new file.
std::string ersetzeImOrdner(const std::string& verzeichnis, const std::string& basis, std::string_view inhalt,
                            mode_t modus);

// Writes `inhalt` to the file `pfad`, in the folder of its directory part ("." without one), as
// ersetzeImOrdner does. An existing regular file that may not be written is refused and stays.
// When `pfad` leads to something that is neither a regular file nor a folder (a device, a FIFO,
// as /dev/full), or is a link into /proc that stands for an open descriptor (as /dev/stdout), it
// is written directly, every write checked, and not replaced.
std::string schreibeDatei(const std::string& pfad, std::string_view inhalt, mode_t modus);

}  // namespace quba::host
