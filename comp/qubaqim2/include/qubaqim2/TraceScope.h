// TraceScope: marks the entry and the exit of a function in the host log, at one level:
// "{{ Einstieg >>name<<" when constructed, "}} Ausstieg >>name<<" when destroyed, also when
// the function is left through an exception. The name must outlive the scope.
#pragma once

#include "qubaapi/IHostLogger.h"

namespace quba::qim2 {

class TraceScope {
public:
    TraceScope(int level, const char* name);
    ~TraceScope();
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    plugin2::iface::IHostLogger* logger_;
    int level_;
    const char* name_;
};

}  // namespace quba::qim2
