// Partially known dates: date texts in which a part is written as zeros ("00" for
// day or month, "0000" for the year) because it is not known. These functions
// read and replace such parts, test a partially known date against the kind of
// partial knowledge its field allows, and give every date a point in time that
// orders open dates after the complete dates of their range.
//
// Free functions without state; safe from any thread. The texts are expected to
// have at least as many parts as their format (checks call them only for texts
// that fit their format); shorter texts give empty parts and change nothing.
#pragma once

#include "rules_checks/DatumText.h"
#include "rules_checks/DatumsPlatzhalter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {

class DatumBereichTeil;

// Kind of partial knowledge of a date field (meta key "TeilBekanntArt").
enum TeilBekanntArt : int32_t {
    Bekannt = 0,        // every part is required
    TagOptional = 1,    // the day may be "00"
    MonatOptional = 2,  // month and day may be "00"
    JahrOptional = 3,   // every part may be zero-filled
};

// The characters of the text that belong to the part; empty when the format
// lacks the part.
std::string getTeiltext(const DatumText& datum, const DatumsPlatzhalter& teil);

// Index of the first token of the format (split at the separator) that holds the
// part; throws std::runtime_error "Illegales TeilbekanntesDatum <format>, <sep>"
// when there is none.
std::size_t teilIndex(const std::string& format, char trenner, const DatumsPlatzhalter& teil);

// The part is written as its filler ("00", "0000").
bool istUnbekannt(const DatumText& datum, const DatumsPlatzhalter& teil);
bool istJahrUnbekannt(const DatumText& datum);

// Writes `wert` into the part; true when the text changed.
bool setzeTeil(DatumText& datum, const DatumsPlatzhalter& teil, const std::string& wert);

// setzeTeil when the format has the part and it is zero-filled.
bool ersetzeWennUnbekannt(DatumText& datum, const DatumsPlatzhalter& teil, const std::string& wert);

// A zero-filled day becomes "01", then a zero-filled month "01", then a
// zero-filled year "2000"; each replaced part is appended to `ersetzt`.
void setzeUnbekannteTeile(DatumText& datum, Datumsreihenfolge& ersetzt);

// Sets every listed part back to its filler.
void stelleUnbekannteTeileWiederHer(DatumText& datum, const Datumsreihenfolge& ersetzt);

// A zero-filled month becomes the bound's month ("01"/"12"), a zero-filled day the
// first or (end bound) the last day of the month; a zero-filled year stays.
void vervollstaendigeTeilbekanntesDatum(DatumText& datum, const DatumBereichTeil& teil);

// Formal error id (0, or 53 to 62) of a partially known date for the kind; an
// unknown kind throws std::runtime_error.
int32_t pruefeTeilbekanntesDatum(const DatumText& datum, int32_t art);

// Point in time (microseconds on the day-number scale) that orders dates: an open
// part takes the latest value of its range, and each open part orders the date
// one millisecond later before the end of its day.
int64_t vergleichsZeitpunkt(const DatumText& datum);

}  // namespace tarvelrules_33_0
