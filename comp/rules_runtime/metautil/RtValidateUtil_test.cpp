/*
 * Exercises the single-value checks against a fake field and a fake application. The application
 * answers the field lookup with its one field, the field logs each value it is asked to check and
 * throws for one fixed value, and the tests compare exception texts with that log. A wrong key
 * raises std::logic_error in both fakes' getWertParams, which fehlerVon does not catch, so it
 * fails the test.
 */
#include "metautil/RtValidateUtil.h"

#include "rules_base/RtExternalIdentifier.h"
#include "rules_meta/IMetaDatenartVZApp.h"
#include "rules_meta/IMetaFeld.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tarvelrules_33_0 {
namespace {

// A field whose single-value check rejects "falsch" and records what it was asked.
class PruefFeld : public IMetaFeld {
public:
    // Mutable because the check is const in the interface. A rejected value is listed too, since
    // it is appended before the throw.
    mutable std::vector<std::string> geprueft;

    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getTypName() const override { return name_; }
    const boost::any& getWert(const std::string&) const override { return leer_; }
    const std::string& getKennzahl(uint32_t, uint32_t) const override { return name_; }
    const std::string& getSB(uint32_t, uint32_t) const override { return name_; }
    std::string convert(const std::string&, const DarstellungsInformation&, bool,
                        IDefdatenSteuernummer*) const override {
        throw std::logic_error("convert");
    }
    boost::any getWertParams(const std::string& schluessel, const std::vector<boost::any>& parameter) const override {
        if (schluessel != "Validierung") throw std::logic_error(schluessel);
        const auto wert = boost::any_cast<std::string>(parameter.at(0));
        geprueft.push_back(wert);
        if (wert == "falsch") throw std::runtime_error("Der Wert 'falsch' ist fuer das Feld '/A/F' nicht gueltig.");
        return true;
    }

private:
    std::set<std::string> schluessel_{"Validierung"};
    std::string name_ = "F";
    boost::any leer_;
};

class App : public IMetaDatenartVZApp {
public:
    PruefFeld feld;
    // Must stay a bool inside the any, because validateValue reads it with any_cast<bool>.
    boost::any eindeutig = true;

    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getTypName() const override { return name_; }
    const boost::any& getWert(const std::string& schluessel) const override {
        if (schluessel != "Feldnamen_Eindeutig") throw std::logic_error(schluessel);
        return eindeutig;
    }
    boost::any getWertParams(const std::string& schluessel, const std::vector<boost::any>& parameter) const override {
        if (schluessel != "MetaFeld") throw std::logic_error(schluessel);
        const auto name = boost::any_cast<std::string>(parameter.at(0));
        // Short name and path lead to the same field, so one fake serves both naming modes. The
        // cast matters: boost::any matches the exact stored type, here const IMetaFeld*. Any other
        // name gives an empty any, which ends in the "unbekannt" error.
        return name == "F" || name == "/A/F" ? boost::any(static_cast<const IMetaFeld*>(&feld)) : boost::any();
    }

private:
    std::set<std::string> schluessel_{"Feldnamen_Eindeutig"};
    std::string name_ = "App";
};

// A call that does not throw yields "kein Fehler", so a missing exception shows up as a text
// mismatch.
std::string fehlerVon(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "kein Fehler";
}

TEST(RtValidateUtilTest, ValidateValue) {
    App app;
    EXPECT_NO_THROW(validateValue(RtExternalIdentifier("F", {1, 1}, -2), app, "gut"));
    EXPECT_EQ(app.feld.geprueft, (std::vector<std::string>{"gut"}));
    EXPECT_EQ(fehlerVon([&] {
                  validateValue(RtExternalIdentifier("G", {1, 1}, -2), app, "gut");
              }),
              "Feld G unbekannt.");
    EXPECT_EQ(fehlerVon([&] {
                  validateValue(RtExternalIdentifier("F", {1, 1}, -2), app, "falsch");
              }),
              "Der Wert 'falsch' ist fuer das Feld '/A/F' nicht gueltig.");
    EXPECT_EQ(fehlerVon([&] {
                  validateValue(RtExternalIdentifier("F", {1, 1, 1}, -2), app, "gut");
              }),
              "Anzahl der Indizes fuer Feld F muss 2 sein.");
    app.eindeutig = false;  // paths: one index per '/'
    // "/A/F" has two slashes, so the two indices fit.
    EXPECT_NO_THROW(validateValue(RtExternalIdentifier("/A/F", {1, 1}, -2), app, "gut"));
}

TEST(RtValidateUtilTest, ValidateValuesInContentOrderAndRejectsBlankValues) {
    App app;
    const RtExternalIdentifier erstes("F", {1, 1}, -2);
    const RtExternalIdentifier zweites("F", {1, 2}, -2);
    // Listed in reverse on purpose: the index lists {1, 1} and {1, 2} decide the order, so "gut"
    // is checked before "falsch" throws.
    IdentifierWerte werte{{&zweites, "falsch"}, {&erstes, "gut"}};
    EXPECT_EQ(fehlerVon([&] { validateValues(werte, app); }),
              "Der Wert 'falsch' ist fuer das Feld '/A/F' nicht gueltig.");
    EXPECT_EQ(app.feld.geprueft, (std::vector<std::string>{"gut", "falsch"}));

    // Each of these must be stopped by the blank check of validateValues, before the field is
    // asked.
    for (const std::string leer : {"", " ", "\t\n\r"}) {
        IdentifierWerte blank{{&erstes, leer}};
        EXPECT_EQ(fehlerVon([&] { validateValues(blank, app); }),
                  "Fuer das Feld F wurde ein ungueltiger Wert uebergeben. Der Leerstring und nur aus Leerzeichen "
                  "bestehende Werte sind nicht erlaubt.");
    }
}

}  // namespace
}  // namespace tarvelrules_33_0
