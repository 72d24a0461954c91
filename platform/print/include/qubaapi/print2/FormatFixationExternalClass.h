// FormatFixationExternalClass: a fixation class named by the page description. The engine calls
// fixate once per PDF before the layout, with the fixation's parameters and the export map that
// the layout reads afterwards. The base offers the lookups a fixation needs and exportDataField.
//
// Created by the engine through the object factory; reference-counted (BaseObject). Exceptions
// from fixate fail the PDF.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qubaapi/print2/BaseObject.h"
#include "qubaapi/print2/DataSetServiceQUBADataImpl.h"
#include "qubaapi/print2/FormatState.h"
#include "qubaapi/print2/Variables.h"

namespace quba::print2 {

class QUBA_PRINT_API FormatFixationExternalClass : public BaseObject {
public:
    ~FormatFixationExternalClass() override;

    virtual void fixate(FormatState* state, std::vector<std::string> texts, SimplyTypedMap* parameters,
                        SimplyTypedMap* exports) = 0;
    virtual void fixateEnd(int unused) = 0;
    // Sets `name` in `map` to `prefix` followed by the value of the field `id`; false, and
    // nothing set, when the field is not found.
    virtual bool exportDataField(FormatState* state, const std::string& id, SimplyTypedMap* map,
                                 const std::string& name, bool optional, const std::string& prefix);

    bool getDataSetService(FormatState* state, std::shared_ptr<DataSetServiceQUBADataImpl>& out);
    bool getVariables(FormatState* state, int scope, std::shared_ptr<FormatStateVariables>& out);
};

}  // namespace quba::print2
