// TarvelRulesException: base of the rules runtime's own exceptions. A standard runtime error whose
// what() text is the message, carrying three context texts for handlers: the application, the
// period or version, and the data kind of the form (empty when the thrower has no meta data).
// No code formats the context into the message. Copyable; thrown by value.
#pragma once

#include <stdexcept>
#include <string>

namespace tarvelrules_33_0 {

class TarvelRulesException : public std::runtime_error {
public:
    TarvelRulesException(const std::string& anwendung, const std::string& zeitraum, const std::string& datenart,
                         const std::string& meldung);
    TarvelRulesException(const TarvelRulesException&) = default;
    TarvelRulesException& operator=(const TarvelRulesException&) = default;
    ~TarvelRulesException() override;

    // The message, exactly as what() gives it.
    virtual std::string toString() const;

    // The meta data value "Anwendung".
    const std::string& getAnwendung() const { return anwendung_; }
    // The meta data value "VZ", or "AppVersion" for a form without period.
    const std::string& getZeitraum() const { return zeitraum_; }
    // The meta data value "Datenart".
    const std::string& getDatenart() const { return datenart_; }

private:
    std::string anwendung_;
    std::string zeitraum_;
    std::string datenart_;
};

}  // namespace tarvelrules_33_0
