// FormatConditionalAssignmentPredicate: a condition the page description names in a
// "bedingung"; the engine prints an alternative when evaluate answers true. Parameters are the
// condition element's attributes.
//
// Created by the engine through the object factory; reference-counted (BaseObject).
#pragma once

#include <map>
#include <string>

#include "qubaapi/print2/BaseObject.h"
#include "qubaapi/print2/FormatState.h"

namespace quba::print2::formatting::finder {

class QUBA_PRINT_API FormatConditionalAssignmentPredicate : public BaseObject {
public:
    ~FormatConditionalAssignmentPredicate() override;
    virtual bool evaluate(FormatState* state, void* unused) = 0;
    // False and `out` unchanged when absent.
    virtual bool getParameter(const std::string& name, std::string& out) const;
    virtual void setParameters(const std::map<std::string, std::string>& parameters);

private:
    std::map<std::string, std::string> parameters_;
};

}  // namespace quba::print2::formatting::finder
