// String operations of the support library: conversions between texts and numbers or
// bools, fixed-point and printf formatting, list joining for German messages, splitting,
// replacing, trimming, sign and zero handling of number texts, percent-encoding, checks
// against the allowed character set, prefixes and suffixes, cutting, substrings, filters
// and case mapping.
//
// Texts are ISO-8859-15 byte strings: one byte is one character, and only the bytes '0'
// to '9' are digits. Functions take their arguments by constant reference and return new
// strings, except the cut* functions, which change the text they are given. No function
// keeps state, so all of them may be called from any thread. The strict conversions
// (toBool, toDouble, toFloat, toInt64, toLong, toUnsigned, toUnsignedLong) throw
// boost::bad_lexical_cast (a std::bad_cast) for a text they refuse; their ...OrDefault
// forms and every other function accept any text. Memory exhaustion escapes as
// std::bad_alloc.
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
std::string toString(short value);
std::string toString(unsigned short value);
std::string toString(long long value);
// "true" or "false".
std::string toString(bool value);
// Default floating notation with 4 (float) or 13 (double) significant digits, every '.'
// replaced by ',': 3.14159f gives "3,142", 123456.0f gives "1,235e+05".
std::string toString(float value);
std::string toString(double value);
// Pointer notation with the hexadecimal base flag set.
std::string toString(const void* value);

// "%.*f" of the value with `precision` decimals, every '.' replaced by ','.
std::string formatDecimalComma(double value, std::int32_t precision);
// The printf-formatted text, whatever its length; `sizeEstimate` only sizes the first
// attempt. The empty text for an absent format, an empty output or a formatting error.
std::string formatText(std::int32_t sizeEstimate, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The 32-bit integer the whole text denotes (optional '+' or '-', then one or more
// digits, nothing else), or `defaultValue` when it denotes none or lies out of range.
std::int32_t toIntOrDefault(const std::string& text, std::int32_t defaultValue);

// True for the words "true", "yes", "ja", "ok" and "1", false for "false", "no", "nein" and
// "0", compared after toLower and without trimming; any other text throws.
bool toBool(const std::string& text);
bool toBoolOrDefault(const std::string& text, bool defaultValue);
// True for a true word of toBool, false for every other text.
bool isTrue(const std::string& text);

// A decimal number with ',' or '.' as its separator, read after normaliseDecimal: the whole
// text must be one number ("1,5", " 1.5 ", "+1,5", ",5"); "1,5x" and "1,2,3" throw.
double toDouble(const std::string& text);
double toDoubleOrDefault(const std::string& text, double defaultValue);
float toFloat(const std::string& text);
float toFloatOrDefault(const std::string& text, float defaultValue);

// Strict integers: an optional sign, then digits only, within the type's range. The unsigned
// forms also refuse a '-' after leading blanks (no wrap-around of "-1").
std::int64_t toInt64(const std::string& text);
std::int64_t toInt64OrDefault(const std::string& text, std::int64_t defaultValue);
std::int32_t toLong(const std::string& text);
std::int32_t toLongOrDefault(const std::string& text, std::int32_t defaultValue);
std::uint32_t toUnsigned(const std::string& text);
std::uint32_t toUnsignedOrDefault(const std::string& text, std::uint32_t defaultValue);
std::uint32_t toUnsignedLong(const std::string& text);
std::uint32_t toUnsignedLongOrDefault(const std::string& text, std::uint32_t defaultValue);

// The value of a decimal-comma number or integer text ("12,75", " 12,75 "), read in the
// global locale; 0 for any other text ("1.5", "abc") and when the read fails.
double parseDecimal(const std::string& text);
// parseDecimal as a float; beyond the float range the infinity of its sign.
float parseDecimalFloat(const std::string& text);
// The integer part of an integer or decimal-comma number text, the decimals cut off
// ("12,99" gives 12), clamped to 64 bits; 0 for any other text.
std::int64_t parseInteger64(const std::string& text);
// Leading white space, an optional sign and the digits that follow, as atoi reads them,
// clamped to the 32-bit range; 0 when no digit follows.
std::int32_t parseIntLoose(const std::string& text);
std::int32_t parseLongLoose(const std::string& text);

// Elements separated by ", ", the last two by " oder "; "{ leer! }" for no elements.
std::string joinList(const std::vector<std::string>& elements);

// Pieces between the characters of `delimiters`; n delimiters give n + 1 pieces, empty
// ones included, and the empty text gives one empty piece.
std::vector<std::string> split(const std::string& text, const std::string& delimiters);

// Every non-overlapping occurrence of `search`, left to right, replaced; inserted text is
// not searched again. An empty search text changes nothing.
std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement);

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

// Trimmed; "-" kept and "+" dropped; "0" put in front of a remainder that does not start
// with a digit. The empty text stays empty: " -,5" gives "-0,5".
std::string normaliseDecimal(const std::string& text);
// "-" for a text that starts with '-' after trimming, then unsignedPart.
std::string normaliseSigned(const std::string& text);
// True for a trimmed, non-empty text of digits and at most one ',' after one optional sign;
// a sign alone and a lone ',' pass.
bool isDecimalCommaNumber(const std::string& text);
// isDecimalCommaNumber, and ',' stands third from the end of the trimmed text ("1,50").
bool hasTwoDecimals(const std::string& text);
// The sum of the values of the digits in the text.
std::int32_t digitSum(const std::string& text);

// Every byte below 0x20, from 0x80 on or of "$&+,/:;=?@ #%" written as '%' and two
// upper-case hexadecimal digits.
std::string percentEncode(const std::string& text);
// Each '%' and the up to two characters after it replaced by the byte their leading
// hexadecimal digits give ("%2f", "%4"); a '%' followed by no hexadecimal digit is copied.
// '+' stays '+'.
std::string percentDecode(const std::string& text);

// The allowed character set of field values: 0x20 to 0x7E and 0xA1 to 0xFF except 0xA9,
// 0xAD, 0xB6 and 0xB7.
bool isAllowedChar(std::uint32_t code);
// Position of the first byte outside the allowed set, with tab, line feed and carriage
// return allowed too when `controlsAllowed`; std::string::npos when there is none.
std::size_t findFirstNotAllowed(const std::string& text, bool controlsAllowed);
// True when the zero-terminated text starts with a byte-order mark of UTF-8, UTF-16,
// UTF-1, UTF-7 or UTF-EBCDIC; false for an absent text. Reads no byte past the terminator.
bool hasByteOrderMark(const char* text);
// The decimal-point character of the global locale, as a text of one character.
std::string localeDecimalPoint();

// True when both hold the same bytes; false for an absent `other`.
bool equalsText(const std::string& text, const char* other);
// True when the text begins (ends) with `part`; always true for an empty part.
bool startsWith(const std::string& text, const std::string& part);
bool endsWith(const std::string& text, const std::string& part);
// The text when it already begins (ends) with `part`, else the two joined.
std::string ensurePrefix(const std::string& text, const std::string& part);
std::string ensureSuffix(const std::string& text, const std::string& part);
// Negative, 0 or positive, as std::string::compare of toLower of both texts.
int compareIgnoreCase(const std::string& text, const std::string& other);
// Start of the last occurrence of `part`, -1 when there is none; the text's length for an
// empty part.
std::int32_t lastIndexOf(const std::string& text, const std::string& part);
// Start of the first occurrence of `part` that lies wholly within the first `count` bytes
// of the text and before any zero byte; 0 for an empty part; -1 when there is none.
std::int32_t findBounded(const std::string& text, const std::string& part, std::uint32_t count);

// Cutting at a part: when the part does not occur, beforeFirst, fromFirst, afterFirst and
// beforeLast give the whole text. beforeFirst gives the empty text and afterFirst the whole
// text for an empty part.
std::string beforeFirst(const std::string& text, const std::string& part);
std::string fromFirst(const std::string& text, const std::string& part);
std::string afterFirst(const std::string& text, const std::string& part);
std::string beforeLast(const std::string& text, const std::string& part);
// The text without its first (last) `count` bytes; empty when it has no more.
std::string dropLeft(const std::string& text, std::uint32_t count);
std::string dropRight(const std::string& text, std::uint32_t count);
// head: the text before the first `separator`, tail: the text after it; head = the text and
// tail = "" when it does not occur; an empty separator gives head "" and tail the text.
void splitAtFirst(const std::string& separator, const std::string& text, std::string& head, std::string& tail);
// Returns the text before the first `c` and leaves the text after it; returns the whole
// text and leaves "" when `c` does not occur.
std::string cutAtFirst(std::string& text, char c);
// Returns the text after the last `c` and leaves the text before it; returns the whole
// text and leaves "" when `c` does not occur.
std::string cutAfterLast(std::string& text, char c);
// Returns left (right) with `count` and leaves dropLeft (dropRight) with `count`.
std::string cutLeft(std::string& text, std::uint32_t count);
std::string cutRight(std::string& text, std::uint32_t count);

// A copy without any occurrence of `part`, searched again from the start after each
// removal, so occurrences that a removal joins go too ("aabb" less "ab" is empty).
std::string removeAll(const std::string& text, const std::string& part);
std::string removeChar(const std::string& text, char c);
// A copy without the bytes of `set`.
std::string removeChars(const std::string& text, const std::string& set);
// A copy without trailing bytes of `set`.
std::string trimRight(const std::string& text, const std::string& set);
// `fill` appended until the text has `width` characters; longer texts stay as they are.
std::string padRight(const std::string& text, std::uint32_t width, char fill);

// Only 'A' to 'Z', 'a' to 'z' and '0' to '9'; the second form also keeps the German umlauts
// and sharp s of ISO-8859-15.
std::string lettersAndDigitsOnly(const std::string& text);
std::string lettersDigitsUmlautsOnly(const std::string& text);
bool isAsciiLetter(std::uint32_t code);
bool isAsciiLetterOrDigit(std::uint32_t code);

// The byte at `position` (0 to 255), and the position moves on by one; outside the text
// (a negative position too) the position becomes -1 and the result is 65535.
std::uint16_t nextByte(std::int32_t& position, const std::string& text);

// A position in a text with the count of bytes still to visit.
struct TextCursor {
    std::int32_t position = 0;
    std::int32_t remaining = 0;
};
// The remaining count drops by one; the position becomes 0 when the count was 1, else it
// moves on by one.
void advanceCursor(TextCursor& cursor);

// The first or last `count` characters, or the whole text when it is shorter.
std::string left(const std::string& text, std::size_t count);
std::string right(const std::string& text, std::size_t count);
std::string reverse(const std::string& text);

// Every byte mapped through tolower / toupper of the current locale.
std::string toLower(const std::string& text);
std::string toUpper(const std::string& text);
// toLower of a zero-terminated text; the empty text for an absent one.
std::string toLower(const char* text);

}  // namespace quba::util
