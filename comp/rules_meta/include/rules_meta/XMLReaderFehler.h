// XMLReaderFehler: one content error found by a payload reader (a stable key and the message to
// show). Readers append such entries to a list owned by the caller and go on reading.
#pragma once

#include <string>

namespace tarvelrules_33_0 {

struct XMLReaderFehler {
    std::string code;  // stable error key, for example "versionNichtGesetzt"
    std::string text;  // message text in the form's encoding
};

}  // namespace tarvelrules_33_0
