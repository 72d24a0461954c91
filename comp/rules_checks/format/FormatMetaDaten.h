// The two settings of the form's meta data that the format definitions read beyond the check
// context: the form's decimal separator and the assessment year that completes year-less dates.
//
// IFormatMetaDaten is implemented by the meta data view alongside IMetaDataValidierung; the
// format definitions reach it through the two functions below, which throw std::logic_error
// when the view does not offer it.
#pragma once

#include <cstdint>

namespace tarvelrules_33_0 {

class IMetaDataValidierung;

class IFormatMetaDaten {
public:
    virtual ~IFormatMetaDaten() = default;

    // The header's decimal separator.
    virtual char getDezimaltrenner() const = 0;
    // The header's year when the data kind is VZ-based, otherwise 2000.
    virtual int32_t getVZJahr() const = 0;
};

char dezimalTrennerAus(const IMetaDataValidierung& meta);
int32_t vzJahrAus(const IMetaDataValidierung& meta);

}  // namespace tarvelrules_33_0
