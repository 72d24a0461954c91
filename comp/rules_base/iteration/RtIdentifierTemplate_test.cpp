#include "rules_base/RtIdentifierTemplate.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "rules_base/RtIdentifierTemplateBuilder.h"
#include "rules_base/SemanticIndexTemplate.h"

namespace tarvelrules_33_0 {
namespace {

// A template in static storage, default-constructed at load before any template of a test
// exists, that a test then gives the shared "no semantic index". At exit the holder reads it
// again: the shared semantic index and the empty text must still be alive, although the first
// template that needed them was built after the holder. One destroyed first shows as a use after
// free under the sanitizer build.
struct StatischeVorlage {
    RtIdentifierTemplate vorlage;

    ~StatischeVorlage() {
        const SemanticIndexTemplate* semantic = vorlage.getSemantic();
        if (!vorlage.getText().empty() || (semantic != nullptr && semantic->getKind() != SemanticIndexTemplate::KEINE)) {
            std::fputs("Vorlage in statischem Speicher beim Beenden verdorben\n", stderr);
            std::abort();
        }
    }
};

StatischeVorlage statisch;

TEST(RtIdentifierTemplate, GeteilteObjekteUeberlebenStatischeVorlagen) {
    EXPECT_TRUE(statisch.vorlage.isEmpty());
    EXPECT_EQ(statisch.vorlage.getSemantic(), nullptr);
    const RtIdentifierTemplate gebaut = RtIdentifierTemplateBuilder().name("Kz09").isField(1).usb(-2).index(1).build();
    statisch.vorlage = gebaut;
    ASSERT_NE(statisch.vorlage.getSemantic(), nullptr);
    EXPECT_EQ(statisch.vorlage.getSemantic(), gebaut.getSemantic());
    EXPECT_EQ(statisch.vorlage.getSemantic()->getKind(), SemanticIndexTemplate::KEINE);
    EXPECT_EQ(&statisch.vorlage.getText(), &gebaut.getText());
}

}  // namespace
}  // namespace tarvelrules_33_0
