// AusnahmeGrenze: the boundary between the host and the plug-in's operations. The host loads the
// library by name and cannot be relied on to survive an exception thrown into it, so every
// operation the host calls runs behind this boundary: an exception it lets through is logged at
// level 4 ("Unerwarteter Fehler in <operation>: <text>") and the operation answers its fallback
// instead (a return code, false or null).
//
// Free functions without state; safe from any thread as far as the host logger is.
#pragma once

#include <utility>

namespace quba::qim2 {

// Logs the exception that is being handled. Call only inside a catch block. Never throws.
void loggeAusnahme(const char* operation) noexcept;

// What f answers, or ersatz when f throws.
template <typename T, typename F>
T ohneAusnahme(const char* operation, T ersatz, F&& f) noexcept {
    try {
        return std::forward<F>(f)();
    } catch (...) {
        loggeAusnahme(operation);
    }
    return ersatz;
}

// Runs f; an exception it throws ends it.
template <typename F>
void ohneAusnahme(const char* operation, F&& f) noexcept {
    try {
        std::forward<F>(f)();
    } catch (...) {
        loggeAusnahme(operation);
    }
}

}  // namespace quba::qim2
