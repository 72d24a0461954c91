#include "rules_meta/RtMetaFeldUtil.h"
#include "rules_meta/IMetaDatenartVZApp.h"
#include "rules_meta/IMetaFeld.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace tarvelrules_33_0 {
namespace {

// A field description holding only the keys the helpers read.
class FakeFeld : public IMetaFeld {
public:
    FakeFeld(boost::any trenner, boost::any stellen) {
        werte_["DezimalTrenner"] = std::move(trenner);
        werte_["Nachkommastellen"] = std::move(stellen);
    }
    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getTypName() const override { return name_; }
    // Throws out_of_range for a key other than the two stored ones, so a helper that starts
    // reading another key fails the tests.
    const boost::any& getWert(const std::string& key) const override { return werte_.at(key); }
    const std::string& getKennzahl(uint32_t, uint32_t) const override { return name_; }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override { return {}; }
    const std::string& getSB(uint32_t, uint32_t) const override { return name_; }
    std::string convert(const std::string&, const DarstellungsInformation&, bool,
                        IDefdatenSteuernummer*) const override {
        throw std::logic_error("convert");
    }

private:
    std::set<std::string> schluessel_{"DezimalTrenner", "Nachkommastellen"};
    std::string name_ = "Kz81";
    std::map<std::string, boost::any> werte_;
};

class FakeApp : public IMetaDatenartVZApp {
public:
    explicit FakeApp(const IMetaFeld* feld) : feld_(feld) {}
    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getTypName() const override { return name_; }
    const boost::any& getWert(const std::string&) const override { return leer_; }
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
        if (key == "MetaFeld" && params.size() == 1 && boost::any_cast<std::string>(params[0]) == "Kz81") {
            // Wraps a const IMetaFeld pointer, which is the first type getMetaFeld tries.
            return feld_;
        }
        // The any holds a typed null pointer and is not empty, so getMetaFeld's first cast
        // succeeds and hands that null on.
        return static_cast<const IMetaFeld*>(nullptr);
    }

private:
    const IMetaFeld* feld_;
    std::set<std::string> schluessel_{"MetaFeld"};
    std::string name_ = "app";
    boost::any leer_;
};

TEST(RtMetaFeldUtilTest, SumAsText) {
    const FakeFeld komma(',', int32_t{2});
    EXPECT_EQ(sumAsText(komma, {"1,5", "2,25"}), "3,75");
    // The text null and the empty text are skipped and do not count as errors.
    EXPECT_EQ(sumAsText(komma, {"1,5", "null", "", "2,25"}), "3,75");
    EXPECT_EQ(sumAsText(komma, {"1", "2"}), "3,00");
    EXPECT_EQ(sumAsText(komma, {}), "0,00");
    // The sum 0.00006 rounds to 0.0001 at four decimals. The field's two places are a minimum for
    // stripping zeros and do not cut digits.
    EXPECT_EQ(sumAsText(komma, {"0,00005", "0,00001"}), "0,0001");
    EXPECT_EQ(sumAsText(komma, {"-1,25", "0,5"}), "-0,75");

    // Here the separator is stored as text, so its first character is used.
    const FakeFeld punkt(std::string("."), int32_t{0});
    EXPECT_EQ(sumAsText(punkt, {"10.5", "4.5"}), "15");
    EXPECT_EQ(sumAsText(punkt, {"1.23456"}), "1.2346");
    // One more than the largest signed 64-bit number gives the error text, which passes through
    // stripping and separator replacement unchanged.
    EXPECT_EQ(sumAsText(punkt, {"9223372036854775807", "1"}), "Ungueltiger Wert");
}

TEST(RtMetaFeldUtilTest, GetMetaFeld) {
    const FakeFeld feld(',', int32_t{2});
    const FakeApp app(&feld);
    EXPECT_EQ(getMetaFeld("Kz81", app), &feld);
    EXPECT_EQ(getMetaFeld("Kz99", app), nullptr);
}

}  // namespace
}  // namespace tarvelrules_33_0
