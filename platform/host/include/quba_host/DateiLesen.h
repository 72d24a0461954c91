// Reading an input whole, up to a limit far above any real document. A regular file's size is
// known before it is read, and a larger one is refused at once; any other input (a pipe, a
// device) is read until it ends or passes the limit. Memory stays bounded by the limit. An input
// that cannot be read (a closed descriptor, a folder, a failing read) is an error, never empty.
//
// The functions throw std::runtime_error: "Datei nicht lesbar: <name>" when the input cannot be
// read, "Eingabe zu gross: <name> (Grenze: <limit> Bytes)" past the limit. Safe from several
// threads on different descriptors.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <functional>
#include <string>

namespace quba::host {

// The limit of every input: 1 GiB.
inline constexpr std::size_t kEingabeGrenze = std::size_t{1} << 30;

// Called with the input's status before anything is read; may throw to refuse the input.
using VorDemLesen = std::function<void(const struct stat&)>;

// Reads the open descriptor `fd` to its end (the descriptor stays open); `name` names it in
// messages.
std::string liesGanz(int fd, const std::string& name, std::size_t grenze = kEingabeGrenze,
                     const VorDemLesen& pruefe = {});

// Opens `pfad` for reading and reads it as liesGanz does.
std::string liesDatei(const std::string& pfad, std::size_t grenze = kEingabeGrenze, const VorDemLesen& pruefe = {});

}  // namespace quba::host
