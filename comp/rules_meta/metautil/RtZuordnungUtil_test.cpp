/*
 * Builds a zuordnung with one source and one target and reads both back through the typed
 * accessors.
 */
#include "rules_meta/RtZuordnungUtil.h"

#include "rules_base/RtExternalIdentifier.h"
#include "rules_meta/MetaZuordnung.h"

#include <gtest/gtest.h>

namespace tarvelrules_33_0 {
namespace {

std::unique_ptr<IIdentifier> id(const std::string& name) {
    return std::make_unique<RtExternalIdentifier>(name, std::vector<int32_t>{1, 1}, -2);
}

TEST(RtZuordnungUtilTest, ReadsSourcesAndTargets) {
    MetaZuordnung::EigeneIdentifier quellen;
    quellen.push_back(id("Kz81"));
    std::vector<std::pair<MetaZuordnung::EigeneIdentifier, std::string>> ziele(1);
    ziele[0].first.push_back(id("Kz83"));
    ziele[0].second = "12,00";
    // The identifiers sit in unique_ptr and cannot be copied, so both lists are moved in. The
    // accessors then yield plain pointers, valid only while zuordnung lives.
    const MetaZuordnung zuordnung(std::move(quellen), std::move(ziele), false, 1);

    ASSERT_EQ(getQuelleinheit(zuordnung).size(), 1u);
    EXPECT_EQ(getQuelleinheit(zuordnung)[0]->getName(), "Kz81");
    ASSERT_EQ(getZieleinheit(zuordnung).size(), 1u);
    EXPECT_EQ(getZieleinheit(zuordnung)[0].first.at(0)->getName(), "Kz83");
    EXPECT_EQ(getZieleinheit(zuordnung)[0].second, "12,00");
}

}  // namespace
}  // namespace tarvelrules_33_0
