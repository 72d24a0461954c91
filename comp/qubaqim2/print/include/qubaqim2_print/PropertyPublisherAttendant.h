// PropertyPublisherAttendant: publishes every property of a field's data item as a print
// variable of the field, under the property's own name (mode 1, "DURCHREICHEN") or under a
// mapped "feld." name (mode 2, "MAPPING", chosen by the component variable "exportModus" at
// each beginIteration).
//
// Created by the engine through the object factory; starts in mode 1. Nothing is thrown.
#pragma once

#include <string>

#include "qubaapi/print2/IteratorAttendant.h"

namespace quba::print2 {

class PropertyPublisherAttendant : public IteratorAttendant {
public:
    static constexpr int DURCHREICHEN = 1;
    static constexpr int MAPPING = 2;

    void beginIteration(FormatState* state, Element* element) override;
    void beginField(FormatState* state, Element* element, const BaseIntrusivePtr<DataField>& field) override;
    // The variable name of a property; false when it is not to be published.
    virtual bool mapPropertyName(const std::string& property, std::string& variable) const;

    int getModus() const { return modus_; }
    void setModus(int modus) { modus_ = modus; }

private:
    int modus_ = DURCHREICHEN;
};

}  // namespace quba::print2
