// Test support (used by *_test.cpp files only): an ILogger that records every line with its
// level and answers the level queries from public flags.
#pragma once

#include "rules_base/ILogger.h"

#include <string>
#include <vector>

namespace tarvelrules_33_0::testhilfe {

class ProtokollLogger : public ILogger {
public:
    bool debugAn = false;
    bool traceAn = false;
    bool infoAn = false;
    bool warnAn = false;
    std::vector<std::string> zeilen;  // "<level>: <text>"

    void debug(const std::string& text) override { zeilen.push_back("debug: " + text); }
    void info(const std::string& text) override { zeilen.push_back("info: " + text); }
    void trace(const std::string& text) override { zeilen.push_back("trace: " + text); }
    void warn(const std::string& text) override { zeilen.push_back("warn: " + text); }
    void error(const std::string& text) override { zeilen.push_back("error: " + text); }
    void fatal(const std::string& text) override { zeilen.push_back("fatal: " + text); }
    bool isDebugEnabled() const override { return debugAn; }
    bool isInfoEnabled() const override { return infoAn; }
    bool isTraceEnabled() const override { return traceAn; }
    bool isWarnEnabled() const override { return warnAn; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }
};

}  // namespace tarvelrules_33_0::testhilfe
