// String operations of the support library: number-to-text conversion, a tolerant
// text-to-integer conversion, list joining for German messages, splitting, replacing,
// trimming, sign and zero handling of number texts, padding, substrings and case mapping.
//
// Texts are ISO-8859-15 byte strings: one byte is one character, and only the bytes '0'
// to '9' are digits. Every function takes its arguments by constant reference, returns a
// new string and keeps no state, so all of them may be called from any thread. None
// reports errors: bad input to toIntOrDefault yields the default, everything else accepts
// any text. Memory exhaustion escapes as std::bad_alloc.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quba::util {

// Blank set used by all number-text operations: blank, tab, carriage return, line feed.
inline constexpr const char* kBlanks = " \t\r\n";

// The library's version text, "28.0.0.0".
std::string getApiVersion();

// Decimal text in the classic locale (no grouping, '-' for negatives, never '+').
std::string toString(int value);
std::string toString(long value);
std::string toString(unsigned int value);
std::string toString(unsigned long value);
std::string toString(unsigned long long value);
// "true" or "false".
std::string toString(bool value);

// The 32-bit integer the whole text denotes (optional '+' or '-', then one or more
// digits, nothing else), or `defaultValue` when it denotes none or lies out of range.
std::int32_t toIntOrDefault(const std::string& text, std::int32_t defaultValue);

// Elements separated by ", ", the last two by " oder "; "{ leer! }" for no elements.
std::string joinList(const std::vector<std::string>& elements);

// Pieces between the characters of `delimiters`; n delimiters give n + 1 pieces, empty
// ones included, and the empty text gives one empty piece.
std::vector<std::string> split(const std::string& text, const std::string& delimiters);

// Every non-overlapping occurrence of `search`, left to right, replaced; inserted text is
// not searched again. An empty search text changes nothing.
std::string replaceAll(const std::string& text, const std::string& search,
                       const std::string& replacement);

// Leading and trailing (trim) or only leading (trimLeft) characters of `set` removed.
std::string trim(const std::string& text, const std::string& set);
std::string trimLeft(const std::string& text, const std::string& set);

// Trimmed of blanks, one leading '+' or '-' removed, trimmed again.
std::string stripSign(const std::string& text);
// stripSign of the text, or "0" when that is empty.
std::string unsignedPart(const std::string& text);
// "-" for a negative text, then the unsigned part zero-filled to `width` (never cut).
std::string padNumber(const std::string& text, unsigned width);
// `fill` put in front until the text has `width` characters; longer texts stay as they are.
std::string padLeft(const std::string& text, unsigned width, char fill);

// True for a whole number, blanks around it and between sign and digits allowed.
bool isInteger(const std::string& text);
// True when every character is a digit (also for the empty text).
bool isDigits(const std::string& text);
// Sign ("-" kept, "+" dropped) and the unsigned part without leading zeros; "0" stays
// in front of a remaining decimal separator ',' or when nothing remains.
std::string stripLeadingZeros(const std::string& text);
// Only the digits of the text, in order.
std::string digitsOnly(const std::string& text);

// The first or last `count` characters, or the whole text when it is shorter.
std::string left(const std::string& text, std::size_t count);
std::string right(const std::string& text, std::size_t count);
std::string reverse(const std::string& text);

// Every byte mapped through tolower / toupper of the current locale.
std::string toLower(const std::string& text);
std::string toUpper(const std::string& text);

}  // namespace quba::util
