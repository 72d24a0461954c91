// Analysis of date format texts. A format uses 'd' (day), 'M' (month) and 'y'
// (year): "dd"/"MM" are two-digit parts, "d"/"M" one or two digits, "yyyy" a
// four-digit year; "yy" (two-digit year) is understood only by isGueltigesDatum.
// Every other character is a separator, and a format has one kind of separator,
// its first non-letter character.
//
// Free functions without state; safe from any thread.
#pragma once

#include <string>
#include <vector>

namespace tarvelrules_33_0 {

// The first character that is not 'd', 'M' or 'y', as a text; empty when none.
std::string getTrenner(const std::string& format);

// The format has day and month but no year.
bool ohneJahr(const std::string& format);

// "dd" becomes "d" and "MM" becomes "M".
std::string kurzesFormat(const std::string& format);

// "d" becomes "dd" unless "dd" occurs, "M" becomes "MM" unless "MM" occurs.
std::string langesFormat(const std::string& format);

// "M" or "MM", "d" or "dd".
std::string monatsformat(bool kurz);
std::string tagesformat(bool kurz);

// The part letters ('d', 'M', 'y') of the format in the order of their position.
// A year written "yy" yields no letter.
std::vector<char> zerlegeFormat(const std::string& format);

}  // namespace tarvelrules_33_0
