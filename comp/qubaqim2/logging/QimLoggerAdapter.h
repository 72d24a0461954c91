// QimLoggerAdapter: the rules runtime's ILogger over the host logger. Every text gets the
// prefix "QIM  "; debug and info go to host level 1, trace to 0, warn to 3, error and fatal
// to 4. Debug and trace are enabled only when the host's settings switch them on; the other
// levels always are. The switch is read once, when the adapter is made, since the rules runtime
// asks for it before every larger message; a change of the setting reaches the next adapter.
//
// The settings object (host factory 1, looked up once per process) is created with the
// plug-in context and belongs to the host. One adapter per reading or validation; not
// thread-safe.
#pragma once

#include <string>

#include "qubaapi/IPluginContext.h"
#include "rules_base/ILogger.h"

namespace quba::qim2 {

class QimLoggerAdapter : public tarvelrules_33_0::ILogger {
public:
    explicit QimLoggerAdapter(plugin2::iface::IPluginContext* kontext);

    void debug(const std::string& text) override;
    void info(const std::string& text) override;
    void trace(const std::string& text) override;
    void warn(const std::string& text) override;
    void error(const std::string& text) override;
    void fatal(const std::string& text) override;

    bool isDebugEnabled() const override { return debug_; }
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return isDebugEnabled(); }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

    // The settings key of the debug switch, as the host receives it (scrambled).
    static const std::string DEBUG_SCHLUESSEL;

private:
    bool debug_;  // the host's debug switch when the adapter was made
};

}  // namespace quba::qim2
