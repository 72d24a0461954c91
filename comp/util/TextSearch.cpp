// Comparisons, prefixes and suffixes, searching, cutting, removal and padding (StringUtil.h).
#include <algorithm>
#include <utility>

#include "util/StringUtil.h"

namespace quba::util {

// The comparison uses the full length of `text`, so "ab" followed by a zero byte is not equal to
// "ab". A null pointer equals nothing, not even the empty text.
bool equalsText(const std::string& text, const char* other) { return other != nullptr && text == other; }

bool startsWith(const std::string& text, const std::string& part) {
    return text.size() >= part.size() && text.compare(0, part.size(), part) == 0;
}

bool endsWith(const std::string& text, const std::string& part) {
    // The size test must come first, as the subtraction would wrap around for a longer `part`.
    return text.size() >= part.size() && text.compare(text.size() - part.size(), part.size(), part) == 0;
}

std::string ensurePrefix(const std::string& text, const std::string& part) {
    return startsWith(text, part) ? text : part + text;
}

std::string ensureSuffix(const std::string& text, const std::string& part) {
    return endsWith(text, part) ? text : text + part;
}

int compareIgnoreCase(const std::string& text, const std::string& other) {
    // Only the sign of the result has a meaning. The order is by bytes after lowering both sides.
    return toLower(text).compare(toLower(other));
}

// An empty `part` is found at the end, so "abc" gives 3.
std::int32_t lastIndexOf(const std::string& text, const std::string& part) {
    const std::size_t found = text.rfind(part);
    return found == std::string::npos ? -1 : static_cast<std::int32_t>(found);
}

// The whole `part` has to lie inside the bound. In "abcabc", "ca" starts at 2 and ends at 4, so a
// count of 3 gives -1 and a count of 4 gives 2. An empty part is at 0 even with count 0.
std::int32_t findBounded(const std::string& text, const std::string& part, std::uint32_t count) {
    if (part.empty()) return 0;
    // The searched area ends at the bound, at the first zero byte or at the end of the text.
    const std::size_t limit = std::min<std::size_t>({count, text.size(), text.find('\0')});
    if (part.size() > limit) return -1;
    const std::size_t found = text.substr(0, limit).find(part);
    return found == std::string::npos ? -1 : static_cast<std::int32_t>(found);
}

// A missing `part` gives npos as the length, so the whole text is returned; an empty one is found
// at 0 and gives an empty text.
std::string beforeFirst(const std::string& text, const std::string& part) { return text.substr(0, text.find(part)); }

std::string fromFirst(const std::string& text, const std::string& part) {
    const std::size_t found = text.find(part);
    return found == std::string::npos ? text : text.substr(found);
}

std::string afterFirst(const std::string& text, const std::string& part) {
    const std::size_t found = part.empty() ? std::string::npos : text.find(part);
    return found == std::string::npos ? text : text.substr(found + part.size());
}

// Cuts at the last match, so "a=b=c" gives "a=b"; without a match the text stays whole.
std::string beforeLast(const std::string& text, const std::string& part) { return text.substr(0, text.rfind(part)); }

std::string dropLeft(const std::string& text, std::uint32_t count) {
    // substr throws when the start lies beyond the end, so larger counts are handled first.
    return count >= text.size() ? std::string() : text.substr(count);
}

std::string dropRight(const std::string& text, std::uint32_t count) {
    return count >= text.size() ? std::string() : text.substr(0, text.size() - count);
}

void splitAtFirst(const std::string& separator, const std::string& text, std::string& head, std::string& tail) {
    const std::size_t found = text.find(separator);
    if (found == std::string::npos) {
        // The head is written before the tail is cleared; with `tail` being `text` itself, the
        // reverse order would lose the content.
        head = text;
        tail.clear();
        return;
    }
    // Copies first: `head` or `tail` may be `text` itself.
    std::string before = text.substr(0, found);
    std::string after = text.substr(found + separator.size());
    head = std::move(before);
    tail = std::move(after);
}

// Passes `text` as both source and tail and so depends on splitAtFirst coping with that.
// "key=value" returns "key" and leaves "value"; without the separator everything is returned and
// `text` ends empty.
std::string cutAtFirst(std::string& text, char c) {
    std::string head;
    splitAtFirst(std::string(1, c), text, head, text);
    return head;
}

std::string cutAfterLast(std::string& text, char c) {
    const std::size_t found = text.rfind(c);
    std::string tail;
    if (found == std::string::npos) {
        // Without the separator the whole text counts as the tail, and the swap leaves `text`
        // empty. SimpleTime::parse sees this as a missing hour or minute.
        tail.swap(text);
    } else {
        tail = text.substr(found + 1);
        text.erase(found);
    }
    return tail;
}

std::string cutLeft(std::string& text, std::uint32_t count) {
    // The head has to be copied before `text` is overwritten. A count beyond the size takes
    // everything.
    std::string head = left(text, count);
    text = dropLeft(text, count);
    return head;
}

std::string cutRight(std::string& text, std::uint32_t count) {
    std::string tail = right(text, count);
    text = dropRight(text, count);
    return tail;
}

// Searches from the start after each removal, because closing the gap can form a new match: "aabb"
// without "ab" becomes "ab" and then "". replaceAll with an empty replacement would stop at "ab".
std::string removeAll(const std::string& text, const std::string& part) {
    std::string result(text);
    // An empty part is found every time while erasing nothing, so the loop would not end.
    if (part.empty()) return result;
    for (std::size_t found; (found = result.find(part)) != std::string::npos;) {
        result.erase(found, part.size());
    }
    return result;
}

std::string removeChar(const std::string& text, char c) { return removeAll(text, std::string(1, c)); }

// Treats `set` as single characters, unlike removeAll, and needs one pass, since removing a
// character cannot create another.
std::string removeChars(const std::string& text, const std::string& set) {
    std::string result;
    for (char c : text) {
        if (set.find(c) == std::string::npos) result += c;
    }
    return result;
}

std::string trimRight(const std::string& text, const std::string& set) {
    const std::size_t last = text.find_last_not_of(set);
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string padRight(const std::string& text, std::uint32_t width, char fill) {
    // Returning early also keeps the unsigned difference below from wrapping around.
    if (text.size() >= width) return text;
    return text + std::string(width - text.size(), fill);
}

// Constructing a std::string from a null pointer is not allowed, so null is turned into an empty
// text first.
std::string toLower(const char* text) { return text == nullptr ? std::string() : toLower(std::string(text)); }

// Returns the byte at `position` and moves on by one. At the end, or for a negative position, it
// returns 65535, which no byte can equal, and sets the position to -1; further calls then keep
// reporting the end.
std::uint16_t nextByte(std::int32_t& position, const std::string& text) {
    if (position < 0 || static_cast<std::size_t>(position) >= text.size()) {
        position = -1;
        return 65535;
    }
    // The cast keeps bytes above 127 positive: \351 is 233.
    return static_cast<unsigned char>(text[static_cast<std::size_t>(position++)]);
}

void advanceCursor(TextCursor& cursor) {
    // `remaining` is tested before it is lowered, so 1 marks the last step, which resets the
    // position: {5, 2} goes to {6, 1} and then to {0, 0}.
    cursor.position = cursor.remaining == 1 ? 0 : cursor.position + 1;
    --cursor.remaining;
}

}  // namespace quba::util
