// DolvLoggerImpl: the logger of the checks the meta data runs for the sibling interface. With an
// outer logger it forwards every text to it (the outer logger decides itself what it writes) and
// answers the level queries as the outer logger answered them at construction; without one it
// writes lines "<LEVEL>::<text>" to the standard error stream for warn, error and fatal.
//
// Lives on the stack of one call; does not own the outer logger, which must outlive it. Not
// thread-safe; throws nothing of its own.
#pragma once

#include <iosfwd>
#include <string>

#include "rules_base/ILogger.h"

namespace tarvelrules_33_0 {

class DolvLoggerImpl : public ILogger {
public:
    // outer may be null.
    explicit DolvLoggerImpl(ILogger* outer);
    DolvLoggerImpl(const DolvLoggerImpl&) = delete;
    DolvLoggerImpl& operator=(const DolvLoggerImpl&) = delete;
    ~DolvLoggerImpl() override { outer_ = nullptr; }

    void debug(const std::string& text) override;
    void info(const std::string& text) override;
    void trace(const std::string& text) override;
    void warn(const std::string& text) override;
    void error(const std::string& text) override;
    void fatal(const std::string& text) override;

    bool isDebugEnabled() const override { return debug_; }
    bool isInfoEnabled() const override { return info_; }
    bool isTraceEnabled() const override { return trace_; }
    bool isWarnEnabled() const override { return warn_; }
    bool isErrorEnabled() const override { return error_; }
    bool isFatalEnabled() const override { return fatal_; }

private:
    void schreibe(bool an, const char* praefix, const std::string& text);

    std::ostream& stream_;
    bool debug_ = false;
    bool info_ = false;
    bool trace_ = false;
    bool warn_ = true;
    bool error_ = true;
    bool fatal_ = true;
    ILogger* outer_;
};

}  // namespace tarvelrules_33_0
