// DatumText: a date as written together with its date format (letters 'd', 'M',
// 'y'). The completion operations change text and format together in place.
//
// A value type, copied freely; not shared between threads while it is changed.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace tarvelrules_33_0 {

class DatumBereichTeil;

struct DatumText {
    std::string text;
    std::string format;

    DatumText() = default;
    DatumText(std::string t, std::string f) : text(std::move(t)), format(std::move(f)) {}

    // When the format has no year: the separator (unless the format already ends
    // with it) and "yyyy" are appended to the format, the separator and the year to
    // the text. 'dd.MM' / '24.12' with 2016 becomes 'dd.MM.yyyy' / '24.12.2016'.
    void ergaenzeJahr(int32_t jahr);

    // Makes text and format agree on a trailing separator: whichever of the two
    // ends with the format's separator, the other gets it appended.
    void gleicheTrennerAn();

    // For formats that lack month or day altogether: puts the month of the bound
    // ("01" or "12") and then the day (the first, or for the end bound the last day
    // of that month) in front of the text, and "MM"/"dd" in front of the format.
    void ergaenzeMonatUndTag(const DatumBereichTeil& teil);

    bool operator==(const DatumText& other) const = default;
};

}  // namespace tarvelrules_33_0
