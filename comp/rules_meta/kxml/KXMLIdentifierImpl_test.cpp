/*
 * Builds an identifier from another implementation with sub-area 3 and checks that name and
 * indices come over while getUsb answers -2, also on a clone used through the base interface.
 */
#include "kxml/KXMLIdentifierImpl.h"

#include <gtest/gtest.h>

#include "rules_base/RtExternalIdentifier.h"

namespace tarvelrules_33_0 {
namespace {

TEST(KXMLIdentifierImpl, CopiesNameAndIndicesButHasNoSubArea) {
    const KXMLIdentifierImpl aus(RtExternalIdentifier("/X/Y", {1, 2}, 3));
    EXPECT_EQ(aus.getName(), "/X/Y");
    EXPECT_EQ(aus.getIndices(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(aus.getUsb(), -2);
    const std::unique_ptr<IIdentifier> kopie = aus.clone();
    EXPECT_EQ(kopie->getName(), "/X/Y");
    EXPECT_EQ(kopie->getIndices(), aus.getIndices());
    EXPECT_EQ(kopie->getUsb(), -2);
}

}  // namespace
}  // namespace tarvelrules_33_0
