// Test support (used by *_test.cpp files only): the text of the exception a call throws.
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace tarvelrules_33_0::testhilfe {

// The text of the standard exception the call throws, or "(kein Fehler)".
inline std::string fehlerText(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(kein Fehler)";
}

}  // namespace tarvelrules_33_0::testhilfe
