// Text and path helpers of the rules runtime. All texts are byte strings; the functions are
// stateless and safe to call from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {

// Appends the pieces between separators to out (not cleared): n separators give n + 1 pieces,
// a leading or trailing separator an empty first or last piece, "" one empty piece.
void split(const std::string& text, char separator, std::vector<std::string>& out);
std::string join(const std::vector<std::string>& pieces, char separator);
std::string join(const std::vector<std::string>& pieces, const std::string& separator);
// Every non-overlapping occurrence, left to right; an empty search text changes nothing.
std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement);
std::string replaceChar(const std::string& text, char search, char replacement);
// Removes characters of the set from the right end, then from the left end.
std::string trim(const std::string& text, const std::string& set);
bool startsWith(const std::string& text, const std::string& prefix);
bool endsWith(const std::string& text, const std::string& suffix);
std::size_t countChar(const std::string& text, char c);
// The first or last character is a blank or a tab; false for "".
bool startsWithBlank(const std::string& text);
bool endsWithBlank(const std::string& text);
// "" or "null".
bool isNullOrEmpty(const std::string& text);
// Strips blanks, then tabs, then line feeds, then carriage returns from both ends (one kind at a
// time) and answers whether nothing remains.
bool isBlank(const std::string& text);
// Without its first and last character; "" for texts shorter than two.
std::string stripFirstAndLast(const std::string& text);
// Decimal integer like strtol with base 10 (leading blanks, optional sign, stops at the first
// non-digit, 0 when nothing is read), clamped to the 32-bit range.
int32_t toInt(const std::string& text);
std::string toString(int32_t value);
std::string toString(int64_t value);

// Number of '/' in the path.
std::size_t countSlashes(const std::string& path);
// Number of '/' minus 1.
int32_t pathDepth(const std::string& path);
// The path cut before the (level + 1)-th '/' after its first character, or the whole path:
// for /A/B/C level 0 gives /A, level 1 /A/B, level 2 and above /A/B/C.
std::string prefixUpTo(const std::string& path, std::size_t level);

// Removes '0' from the end of a decimal text while they stand more than minDecimals places after
// the first '.' (or, without one, the first ','), then a trailing separator. A text without
// separator is returned unchanged.
std::string stripTrailingZeros(const std::string& text, std::size_t minDecimals);

}  // namespace tarvelrules_33_0
