// BasicIteratorAttendant ("MainIteratorAttendant" of the page description): puts, for every
// printed field, the formatted value, the Kennzahl with its value and the Sachbereich into the
// field's local print variables, and keeps the block variables (form number and name,
// repetition and sub-area numbers, the spacing before a block's first field) up to date.
//
// Created by the engine through the object factory; keeps no state of its own. Missing scopes
// or services are logged and skipped; nothing is thrown.
#pragma once

#include <memory>
#include <string>

#include "qubaapi/print2/DataSetServiceQUBADataImpl.h"
#include "qubaapi/print2/IteratorAttendant.h"

namespace quba::print2 {

// Lookups both attendants need.
bool findDataSetService(FormatState* state, std::shared_ptr<DataSetServiceQUBADataImpl>& out);
bool getVariablen(FormatState* state, int scope, std::shared_ptr<FormatStateVariables>& out);

class BasicIteratorAttendant : public IteratorAttendant {
public:
    void beginBlock(FormatState* state, Element* element) override;
    void beginField(FormatState* state, Element* element, const BaseIntrusivePtr<DataField>& field) override;
    void beginPrintout(FormatState* state, Element* element, unsigned formNumber) override;
    void beginSubArea(FormatState* state, Element* element, int subArea) override;
    void beginMultiBlock(FormatState* state, Element* element, int repetition) override;

    virtual void handleField(FormatState* state, const BaseIntrusivePtr<DataField>& field, std::string& wert,
                             std::string& kzWert);
    virtual std::string rechtsformText(const DataField& field);
    virtual std::string religionText(FormatState* state, const DataField& field, int jahr);
};

}  // namespace quba::print2
