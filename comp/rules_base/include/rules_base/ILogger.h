// ILogger: the leveled logger of the rules runtime. Callers build a text only after the
// matching is...Enabled query answered true, then pass the finished text.
//
// Ownership: the caller of a validation run owns the logger. Not thread-safe unless an
// implementation says so.
#pragma once

#include <string>

namespace tarvelrules_33_0 {

class ILogger {
public:
    virtual ~ILogger();

    virtual void debug(const std::string& text) = 0;
    virtual void info(const std::string& text) = 0;
    virtual void trace(const std::string& text) = 0;
    virtual void warn(const std::string& text) = 0;
    virtual void error(const std::string& text) = 0;
    virtual void fatal(const std::string& text) = 0;

    virtual bool isDebugEnabled() const = 0;
    virtual bool isInfoEnabled() const = 0;
    virtual bool isTraceEnabled() const = 0;
    virtual bool isWarnEnabled() const = 0;
    virtual bool isErrorEnabled() const = 0;
    virtual bool isFatalEnabled() const = 0;
};

}  // namespace tarvelrules_33_0
