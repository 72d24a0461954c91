// ValidationLogger: the logger of one validation run, a thin layer over the caller's ILogger
// that adds the rule-run messages (a rule is checked, fires, is not evaluated) and the timing
// lines. No text is built and no clock is read unless the wrapped logger's level query
// answered true.
//
// Ownership: the wrapped logger belongs to the caller and must outlive this object. Not
// thread-safe beyond what the wrapped logger allows.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace tarvelrules_33_0 {

class IDaten;
class IIdentifier;
class ILogger;

class ValidationLogger {
public:
    // A steady-clock reading of startTimer; without value when trace logging is off.
    using Zeitpunkt = std::optional<std::chrono::steady_clock::time_point>;

    explicit ValidationLogger(ILogger& logger);
    ValidationLogger(const ValidationLogger&) = delete;
    ValidationLogger& operator=(const ValidationLogger&) = delete;
    virtual ~ValidationLogger() = default;

    virtual void ruleNotEvaluated(const std::string& regel, const std::string& grund);
    // Asks the data for the identifier's path only when trace logging is on.
    virtual void ruleFires(const std::string& regel, const IIdentifier& identifier, const IDaten& daten);
    virtual void ruleChecked(const std::string& regel);

    virtual void info(const std::string& text);
    virtual void trace(const std::string& text);
    virtual void debug(const std::string& text);
    virtual void error(const std::string& text);
    virtual void fatal(const std::string& text);
    virtual void warn(const std::string& text);

    virtual bool isDebugEnabled() const;
    virtual bool isTraceEnabled() const;
    virtual bool isInfoEnabled() const;
    virtual bool isWarnEnabled() const;
    virtual bool isErrorEnabled() const;
    virtual bool isFatalEnabled() const;

    // A reading of quba::util::currentClock()'s steady clock when trace logging is on, else
    // no value.
    virtual Zeitpunkt startTimer();
    // "<label>: <microseconds> microsec" at trace level; a start without value counts as now.
    virtual void logElapsed(const std::string& label, const Zeitpunkt& start);
    // As logElapsed with "(<count>)" after the label unless the count is 1.
    virtual void logElapsedCount(const std::string& label, int64_t anzahl, const Zeitpunkt& start);

    ILogger& getLogger() const { return logger_; }

private:
    ILogger& logger_;
};

}  // namespace tarvelrules_33_0
