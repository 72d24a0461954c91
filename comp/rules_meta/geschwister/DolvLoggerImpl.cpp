/*
 * Routes log texts either to an outer logger or, without one, to the standard error stream. The
 * level flags are set once in the constructor and decide only what the stream path writes.
 */
#include "rules_meta/DolvLoggerImpl.h"

#include <iostream>

namespace tarvelrules_33_0 {

// With a null outer logger the flags keep their defaults from the class: warn, error and fatal on,
// the others off.
DolvLoggerImpl::DolvLoggerImpl(ILogger* outer) : stream_(std::cerr), outer_(outer) {
    if (outer_ != nullptr) {
        debug_ = outer_->isDebugEnabled();
        info_ = outer_->isInfoEnabled();
        trace_ = outer_->isTraceEnabled();
        warn_ = outer_->isWarnEnabled();
        error_ = outer_->isErrorEnabled();
        fatal_ = outer_->isFatalEnabled();
    }
}

void DolvLoggerImpl::schreibe(bool an, const char* praefix, const std::string& text) {
    if (an) {
        // std::endl flushes, so each line is out before the call returns.
        stream_ << praefix << text << std::endl;
    }
}

void DolvLoggerImpl::debug(const std::string& text) {
    // The copied flag is not consulted when forwarding, so the outer logger gets the text even if
    // isDebugEnabled() returns false.
    outer_ != nullptr ? outer_->debug(text) : schreibe(isDebugEnabled(), "DEBUG::", text);
}
void DolvLoggerImpl::info(const std::string& text) {
    outer_ != nullptr ? outer_->info(text) : schreibe(isInfoEnabled(), "INFO::", text);
}
void DolvLoggerImpl::trace(const std::string& text) {
    outer_ != nullptr ? outer_->trace(text) : schreibe(isTraceEnabled(), "TRACE::", text);
}
void DolvLoggerImpl::warn(const std::string& text) {
    outer_ != nullptr ? outer_->warn(text) : schreibe(isWarnEnabled(), "WARN::", text);
}
void DolvLoggerImpl::error(const std::string& text) {
    outer_ != nullptr ? outer_->error(text) : schreibe(isErrorEnabled(), "ERROR::", text);
}
void DolvLoggerImpl::fatal(const std::string& text) {
    outer_ != nullptr ? outer_->fatal(text) : schreibe(isFatalEnabled(), "FATAL::", text);
}

}  // namespace tarvelrules_33_0
