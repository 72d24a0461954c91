// LoggerImpl: ILogger that drops everything; every level query answers false, so callers never
// build a log text against it. Stateless; safe to share.
#pragma once

#include "rules_base/ILogger.h"

namespace tarvelrules_33_0 {

class LoggerImpl : public ILogger {
public:
    LoggerImpl() = default;
    ~LoggerImpl() override = default;

    void debug(const std::string&) override {}
    void info(const std::string&) override {}
    void trace(const std::string&) override {}
    void warn(const std::string&) override {}
    void error(const std::string&) override {}
    void fatal(const std::string&) override {}

    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }
};

}  // namespace tarvelrules_33_0
