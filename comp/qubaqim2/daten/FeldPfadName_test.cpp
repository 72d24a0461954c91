/*
 * Checks the path lookup for known fields and for three ways it can fail: a field without meta
 * data, an answer of the wrong type and a query that throws. FalscheMeta supplies the last two,
 * picked by its constructor flag.
 */
#include "qubaqim2/FeldPfadName.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "testing/TestAuswahlFormular.h"

namespace quba::qim2 {
namespace {

// Returns the message of a std::runtime_error thrown by the call, or a fixed text if nothing was
// thrown, so a missing error shows up as a failed comparison.
std::string fehler(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(kein Fehler)";
}

// Meta data whose field lookup answers a value of the wrong type, or fails.
class FalscheMeta : public tarvelrules_33_0::IMetaDatenartVZApp {
public:
    explicit FalscheMeta(bool werfen) : werfen_(werfen) {}
    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getTypName() const override { return name_; }
    const boost::any& getWert(const std::string&) const override { return leer_; }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override {
        if (werfen_) throw std::runtime_error("Schluessel fehlt");
        // The any holds a std::string where the lookup casts to a field pointer, so that cast
        // throws.
        return std::string("kein Feld");
    }

private:
    bool werfen_;
    std::set<std::string> schluessel_;
    std::string name_;
    boost::any leer_;
};

TEST(FeldPfadName, AusDenMetaDaten) {
    const auto& meta = test::auswahlFormular();
    EXPECT_EQ(getFeldPfadName(meta, "Zahlweg"), "/Anmeldungssteuern/DatenLieferant/Zahlweg");
    EXPECT_EQ(getFeldPfadName(meta, "/Anmeldungssteuern/Steuerfall/Pemoxbogen/Art"),
              "/Anmeldungssteuern/Steuerfall/Pemoxbogen/Art");
    EXPECT_EQ(fehler([&] { getFeldPfadName(meta, "Fehlt"); }),
              "Meta-Informationen zum Feld \"Fehlt\" koennen nicht geladen werden");
    // rfind with start 0 can match only at the beginning, so 0 means "starts with"; the library's
    // own wording after it stays open.
    EXPECT_EQ(fehler([] {
                  getFeldPfadName(FalscheMeta(false), "X");
              }).rfind("Meta-Informationen zum Feld \"X\" liegen nicht im richtigen Format vor: ", 0),
              0u);
    EXPECT_EQ(fehler([] { getFeldPfadName(FalscheMeta(true), "X"); }),
              "Es liegen keine entsprechenden Meta-Informationen zum Feld \"X\" vor: Schluessel fehlt");
}

}  // namespace
}  // namespace quba::qim2
