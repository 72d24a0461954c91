// KonvertierungsInformation: the conversion settings of one validation run, built
// once from the form's decimal separator, the run's presentation settings and the
// assessment year. Format definitions read it through their check context to test
// values in display form and to convert them between display and internal form.
// Without any presentation setting every date conversion returns its input.
//
// A value type holding its own copy of the settings; only read after
// construction.
#pragma once

#include "rules_checks/DarstellungsInformation.h"
#include "rules_checks/DatumDarstellung.h"

#include <cstdint>
#include <string>

namespace tarvelrules_33_0 {

class KonvertierungsInformation {
public:
    // Throws UngueltigeDarstellungsInformationException for a rejected date or
    // decimal setting; nothing is partially applied.
    KonvertierungsInformation(char formDezimalTrenner, const DarstellungsInformation& darstellung, int32_t vzJahr);

    std::string datumZurInternenForm(const std::string& text, const std::string& internesFormat,
                                     bool teilbekannt) const;
    std::string datumZurDarstellungsform(const std::string& text, const std::string& internesFormat,
                                         bool teilbekannt) const;
    std::string datumBereichZurInternenForm(const std::string& text, const std::string& internesFormat,
                                            const std::string& internerTrenner, int32_t bereichsModus) const;
    std::string datumBereichZurDarstellungsform(const std::string& text, const std::string& internesFormat,
                                                const std::string& internerTrenner, int32_t bereichsModus) const;
    std::string getDatumsDarstellungsformat(const std::string& internesFormat) const;

    const std::string& getDatumBereichTrenner(const std::string& internerTrenner) const;
    bool isStandardDatumsdarstellung(const std::string& format) const;
    int32_t getMaxDatumLaenge(const std::string& internesFormat) const;
    int32_t getMinDatumLaenge(const std::string& internesFormat) const;
    int32_t getMaxDatumBereichLaenge(const std::string& internesFormat, const std::string& internerTrenner) const;
    int32_t getMinDatumBereichLaenge(const std::string& internesFormat, const std::string& internerTrenner) const;

    // The run-wide value of a presentation setting, "null" when absent.
    const std::string& getDarstellungsWert(const std::string& schluessel) const;
    const DarstellungsInformation& getDarstellung() const { return darstellung_; }
    const DatumDarstellung& getDatumDarstellung() const { return datumDarstellung_; }

    bool isKonvertiereSteuernummer() const { return konvertiereSteuernummer_; }
    bool isKonvertiereEnumerationen() const { return konvertiereEnumerationen_; }
    bool isDezimalTrennerGesetzt() const { return dezimalTrennerGesetzt_; }
    // "null" when the setting is absent: the yes/no formats then use their own values.
    const std::string& getWertWahr() const { return wertWahr_; }
    const std::string& getWertFalsch() const { return wertFalsch_; }
    char getDezimalTrenner() const { return dezimalTrenner_; }
    char getFormDezimalTrenner() const { return formDezimalTrenner_; }
    bool isDezimalTrennerKomma() const { return dezimalTrenner_ != '.'; }

private:
    bool konvertiertDaten() const { return !darstellung_.isLeer(); }

    DarstellungsInformation darstellung_;
    DatumDarstellung datumDarstellung_;
    bool konvertiereSteuernummer_ = false;
    bool konvertiereEnumerationen_ = false;
    bool dezimalTrennerGesetzt_ = false;
    std::string wertWahr_;
    std::string wertFalsch_;
    char formDezimalTrenner_;
    char dezimalTrenner_;
};

}  // namespace tarvelrules_33_0
