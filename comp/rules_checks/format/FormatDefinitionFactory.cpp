/*
 * Turns a format type number and an untyped descriptor pointer into the matching definition
 * object. The number selects both the definition class and the descriptor type the pointer is cast
 * to, and the caller owns the result.
 */
#include "rules_checks/FormatDefinitionFactory.h"

#include "rules_checks/FormatDefinitionDatum.h"
#include "rules_checks/FormatDefinitionDatumBereich.h"
#include "rules_checks/FormatDefinitionJa.h"
#include "rules_checks/FormatDefinitionJaNein.h"
#include "rules_checks/FormatDefinitionString.h"
#include "rules_checks/FormatDefinitionVordefiniert.h"
#include "rules_checks/FormatDefinitionZahl.h"
#include "rules_checks/FormatVorgaben.h"

namespace tarvelrules_33_0 {
namespace {

// The cast from void is not checked at run time, so the pointer must really refer to a Vorgabe; a
// wrong pairing is undefined behaviour.
template <typename Definition, typename Vorgabe>
std::unique_ptr<IFormatDefinition> erzeuge(const void* vorgabe) {
    return std::make_unique<Definition>(*static_cast<const Vorgabe*>(vorgabe));
}

}  // namespace

std::unique_ptr<IFormatDefinition> createFormatDefinition(int32_t formatTyp, const void* vorgabe) {
    // A null descriptor and an unknown type number both give a null result, which callers have to
    // expect.
    if (vorgabe == nullptr) {
        return nullptr;
    }
    switch (formatTyp) {
        case 0:
            return erzeuge<FormatDefinitionZahl, FormatVorgabeZahl>(vorgabe);
        case 1:
            return erzeuge<FormatDefinitionString, FormatVorgabeString>(vorgabe);
        case 2:
            return erzeuge<FormatDefinitionDatum, FormatVorgabeDatum>(vorgabe);
        case 3:
            return erzeuge<FormatDefinitionDatumBereich, FormatVorgabeDatumBereich>(vorgabe);
        case 4:
            return erzeuge<FormatDefinitionJa, FormatVorgabeJa>(vorgabe);
        case 5:
            return erzeuge<FormatDefinitionJaNein, FormatVorgabeJaNein>(vorgabe);
        case 6:
            return erzeuge<FormatDefinitionVordefiniert, FormatVorgabeVordefiniert>(vorgabe);
        case 7:
            // Types 1, 7 and 8 share one class; the descriptor type picks the constructor.
            return erzeuge<FormatDefinitionString, FormatVorgabeEnumeration>(vorgabe);
        case 8:
            return erzeuge<FormatDefinitionString, FormatVorgabeOffeneEnumeration>(vorgabe);
        default:
            return nullptr;
    }
}

}  // namespace tarvelrules_33_0
