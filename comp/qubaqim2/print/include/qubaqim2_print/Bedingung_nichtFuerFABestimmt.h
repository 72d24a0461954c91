// Print conditions. Basic_Bedingung gives the two lookups every condition needs and four
// questions about the field being laid out (Kennzahl, Mzi 1, sub-area, changed Sachbereich),
// which read and change nothing else and answer false, with a debug line, when a field, service
// or store is missing; Bedingung_nichtFuerFABestimmt answers whether the print is not meant for the tax office: not
// in server mode, not a document of type "FZD", and a print mode other than live or a print
// that counts as signed.
//
// Created by the engine through the object factory; no data. Never throws: a missing store,
// service or signed flag answers false with a level-4 line.
#pragma once

#include <memory>

#include "qubaapi/print2/DataField.h"
#include "qubaapi/print2/DataSetServiceQUBADataImpl.h"
#include "qubaapi/print2/FormatConditionalAssignmentPredicate.h"

namespace quba::print2 {

class Basic_Bedingung : public formatting::finder::FormatConditionalAssignmentPredicate {
public:
    bool findDataSetService(FormatState* state, std::shared_ptr<DataSetServiceQUBADataImpl>& out);
    bool getVariablen(FormatState* state, int scope, std::shared_ptr<FormatStateVariables>& out);

    // The field carries a Kennzahl.
    bool hatKennzahl(BaseIntrusivePtr<DataField> feld);
    // The field's repetition number is 1.
    bool istMziEins(BaseIntrusivePtr<DataField> feld);
    // The field lies in a sub-area; never for the document types "FZD" and "KEeU".
    bool hatUSB(BaseIntrusivePtr<DataItemDataField> feld, FormatState* state);
    // The current field's Sachbereich differs from the last one that the variable named
    // CONTEXT_KEY_LETZTER_SB holds, or there was none.
    bool hatSachbereichGewechselt(FormatState* state);
};

class Bedingung_nichtFuerFABestimmt : public Basic_Bedingung {
public:
    bool evaluate(FormatState* state, void* unused) override;
};

}  // namespace quba::print2
