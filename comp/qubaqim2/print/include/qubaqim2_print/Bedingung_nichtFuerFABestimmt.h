// Print conditions. Basic_Bedingung gives the two lookups every condition needs;
// Bedingung_nichtFuerFABestimmt answers whether the print is not meant for the tax office: not
// in server mode, not a document of type "FZD", and a print mode other than live or a print
// that counts as signed.
//
// Created by the engine through the object factory; no data. Never throws: a missing store,
// service or signed flag answers false with a level-4 line.
#pragma once

#include <memory>

#include "qubaapi/print2/DataSetServiceQUBADataImpl.h"
#include "qubaapi/print2/FormatConditionalAssignmentPredicate.h"

namespace quba::print2 {

class Basic_Bedingung : public formatting::finder::FormatConditionalAssignmentPredicate {
public:
    bool findDataSetService(FormatState* state, std::shared_ptr<DataSetServiceQUBADataImpl>& out);
    bool getVariablen(FormatState* state, int scope, std::shared_ptr<FormatStateVariables>& out);
};

class Bedingung_nichtFuerFABestimmt : public Basic_Bedingung {
public:
    bool evaluate(FormatState* state, void* unused) override;
};

}  // namespace quba::print2
