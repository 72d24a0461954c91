// DatumDarstellung: how the user writes dates, built from the presentation
// settings: the separator between date parts, the separator between the two
// dates of a range, the order of the parts and whether day and month may go
// without leading zeros. It derives display formats from internal formats and
// converts date and date-range texts between the two forms.
//
// Formats use the letters 'd', 'M' and 'y'. A value type; only read after
// construction, so one object may serve several threads.
#pragma once

#include "rules_checks/DarstellungsInformation.h"
#include "rules_checks/DatumsPlatzhalter.h"

#include <cstdint>
#include <string>

namespace tarvelrules_33_0 {

struct DatumText;

class DatumDarstellung {
public:
    // Reads and validates the four date settings; a rejected setting throws
    // UngueltigeDarstellungsInformationException.
    DatumDarstellung(const DarstellungsInformation& darstellung, int32_t vzJahr);

    std::string getDarstellungsformat(const std::string& internesFormat) const;

    // The display range separator, or the internal one when none is set.
    const std::string& getBereichTrenner(const std::string& internerTrenner) const;
    int32_t getBereichTrennerLaenge(const std::string& internerTrenner) const;

    // The display separator is ".", the format has day and month but no year, and
    // the display order puts the day before the month.
    bool isStandardDarstellung(const std::string& format) const;

    // Conversions of one date; `jahr` completes year-less dates. Texts that are not
    // dates of their format throw std::runtime_error.
    std::string zurInternenForm(const std::string& text, const std::string& internesFormat, bool teilbekannt,
                                int32_t jahr) const;
    std::string zurDarstellungsform(const std::string& text, const std::string& internesFormat, bool teilbekannt,
                                    int32_t jahr) const;

    // Conversions of a date range; the years come from the assessment year and the
    // range-year mode.
    std::string bereichZurInternenForm(const std::string& text, const std::string& internesFormat,
                                       const std::string& internerTrenner, int32_t bereichsModus) const;
    std::string bereichZurDarstellungsform(const std::string& text, const std::string& internesFormat,
                                           const std::string& internerTrenner, int32_t bereichsModus) const;

    // Lengths of date and date-range texts in display form.
    int32_t getMaxDatumLaenge(const std::string& internesFormat) const;
    int32_t getMinDatumLaenge(const std::string& internesFormat) const;
    int32_t getMaxDatumBereichLaenge(const std::string& internesFormat, const std::string& internerTrenner) const;
    int32_t getMinDatumBereichLaenge(const std::string& internesFormat, const std::string& internerTrenner) const;

    int32_t getVzJahr() const { return vzJahr_; }

private:
    bool isTagVorMonat() const;
    // Shared step of both directions: separators reconciled, year completed,
    // parsed strictly and printed in the target format.
    static std::string umrechnen(DatumText datum, const std::string& zielformat, int32_t jahr);

    std::string datumTrenner_;
    std::string bereichTrenner_;
    Datumsreihenfolge reihenfolge_;
    bool nullenOptional_;
    int32_t vzJahr_;
};

}  // namespace tarvelrules_33_0
