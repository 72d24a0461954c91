// PemoxVorbereitung: the form's print preparation, the fixation class the page description
// names "PemoxVorbereitung". fixate exports, through a fresh BaseFixation2 per call, the
// print-state variables and the form's data: taxpayers' names, tax office, the three sender
// blocks, sub-case code, period, tax number and output file name.
//
// Created by the engine through the object factory; holds no data. Exceptions of the common
// fixation (PrintException) leave fixate.
#pragma once

#include <string>
#include <vector>

#include "qubaapi/print2/FormatFixationExternalClass.h"

namespace quba::pemox {

// The fixed name of the plug-in library in "quba.print.PluginName".
extern const std::string DRUCK_PLUGIN_NAME;

class PemoxVorbereitung : public print2::FormatFixationExternalClass {
public:
    void fixate(print2::FormatState* state, std::vector<std::string> texts, print2::SimplyTypedMap* parameters,
                print2::SimplyTypedMap* exports) override;
    void fixateEnd(int) override {}
};

}  // namespace quba::pemox
