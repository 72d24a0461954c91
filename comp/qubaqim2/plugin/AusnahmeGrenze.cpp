#include "AusnahmeGrenze.h"

#include <exception>
#include <string>

#include "qubaqim2/HostLog.h"

namespace quba::qim2 {

void loggeAusnahme(const char* operation) noexcept {
    try {
        std::string text = "unbekannte Ausnahme";
        try {
            throw;
        } catch (const std::exception& e) {
            text = e.what();
        } catch (...) {
        }
        logge(4, std::string("Unerwarteter Fehler in ") + operation + ": " + text);
    } catch (...) {
        // Without memory for the message there is nothing left to report it with.
    }
}

}  // namespace quba::qim2
