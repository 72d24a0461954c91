#include "qubaqim2/TraceScope.h"

#include <string>

#include "qubaqim2/HostLog.h"

namespace quba::qim2 {

TraceScope::TraceScope(int level, const char* name) : logger_(getLogger()), level_(level), name_(name) {
    if (logger_ != nullptr) logger_->log(level_, std::string("{{ Einstieg >>") + name_ + "<<");
}

TraceScope::~TraceScope() {
    try {
        if (logger_ != nullptr) logger_->log(level_, std::string("}} Ausstieg >>") + name_ + "<<");
    } catch (...) {
        // A destructor that may run during unwinding lets nothing escape.
    }
}

}  // namespace quba::qim2
