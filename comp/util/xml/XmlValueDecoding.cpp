// Value decoding (XmlValueDecoding.h).
#include "util/xml/XmlValueDecoding.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "util/xml/XmlResultSet.h"

namespace quba::util::xml {
namespace {

constexpr const char* kPrefix = "Fehler beim Aufloesen einer XML-Entitaet: ";
constexpr const char* kSuffix = " nicht zulaessig bei ";
// How much of an unresolved reference its message shows.
constexpr std::size_t kShownReference = 32;

[[noreturn]] void refuseCharacter(const char* what, const std::string& number) {
    throw XmlResultSet::ParseException(std::string(kPrefix) + what + number + kSuffix);
}

[[noreturn]] void refuseReference(const char* ampersand, const char* end) {
    const char* semicolon =
        static_cast<const char*>(std::memchr(ampersand, ';', static_cast<std::size_t>(end - ampersand)));
    std::size_t shown = static_cast<std::size_t>((semicolon ? semicolon + 1 : end) - ampersand);
    if (shown > kShownReference) shown = kShownReference;
    throw XmlResultSet::ParseException(std::string(kPrefix) + "Referenz " + std::string(ampersand, shown) + kSuffix);
}

bool equalsIgnoringCase(const char* p, const char* end, const char* name) {
    for (; *name != 0; ++p, ++name) {
        if (p == end) return false;
        char c = *p;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != *name) return false;
    }
    return true;
}

// The ISO-8859-15 byte for a code point, or -1 when there is none.
int isoByteOf(std::uint32_t codePoint) {
    switch (codePoint) {
        case 8364:
            return 164;
        case 352:
            return 166;
        case 353:
            return 168;
        case 381:
            return 180;
        case 382:
            return 184;
        case 338:
            return 188;
        case 339:
            return 189;
        case 376:
            return 190;
        default:
            break;
    }
    return codePoint <= 255 ? static_cast<int>(codePoint) : -1;
}

bool isReplacedLatin1(std::uint32_t codePoint) {
    switch (codePoint) {
        case 164:
        case 166:
        case 168:
        case 180:
        case 184:
        case 188:
        case 189:
        case 190:
            return true;
        default:
            return false;
    }
}

// Resolves the character reference after "&#" at `p`; appends its byte and returns the
// position after the semicolon.
const char* characterReference(const char* ampersand, const char* p, const char* end, std::string& out) {
    unsigned base = 10;
    if (p != end && *p == 'x') {
        base = 16;
        ++p;
    }
    const char* digits = p;
    std::uint64_t value = 0;
    bool overflow = false;
    for (; p != end && *p != ';'; ++p) {
        unsigned digit;
        if (*p >= '0' && *p <= '9') {
            digit = static_cast<unsigned>(*p - '0');
        } else if (base == 16 && *p >= 'a' && *p <= 'f') {
            digit = static_cast<unsigned>(*p - 'a' + 10);
        } else if (base == 16 && *p >= 'A' && *p <= 'F') {
            digit = static_cast<unsigned>(*p - 'A' + 10);
        } else {
            refuseReference(ampersand, end);
        }
        value = value * base + digit;
        if (value > UINT32_MAX) {
            overflow = true;
            value = static_cast<std::uint64_t>(UINT32_MAX) + 1;
        }
    }
    if (p == end) refuseReference(ampersand, end);
    if (p == digits) refuseCharacter("Zeichen #", "0");
    // A number beyond 32 bits is named as written rather than wrapped around.
    if (overflow) {
        refuseCharacter("Zeichen #", (base == 16 ? "x" : "") + std::string(digits, p));
    }
    const auto codePoint = static_cast<std::uint32_t>(value);
    if (isReplacedLatin1(codePoint)) refuseCharacter("Codepoint #", std::to_string(codePoint));
    const int byte = isoByteOf(codePoint);
    if (byte < 0) refuseCharacter("Zeichen #", std::to_string(codePoint));
    out += static_cast<char>(byte);
    return p + 1;
}

// Resolves the reference after the ampersand at `ampersand`; returns the position after it.
const char* reference(const char* ampersand, const char* end, std::string& out) {
    const char* p = ampersand + 1;
    if (p != end && *p == '#') return characterReference(ampersand, p + 1, end, out);
    static const struct {
        const char* name;
        char value;
    } kEntities[] = {{"amp;", '&'}, {"apos;", '\''}, {"gt;", '>'}, {"lt;", '<'}, {"quot;", '"'}};
    for (const auto& entity : kEntities) {
        if (equalsIgnoringCase(p, end, entity.name)) {
            out += entity.value;
            return p + std::strlen(entity.name);
        }
    }
    refuseReference(ampersand, end);
}

// Appends [p, end), a stretch without markup, with its references resolved.
void appendText(const char* p, const char* const end, std::string& out) {
    while (p != end) {
        const auto* ampersand = static_cast<const char*>(std::memchr(p, '&', static_cast<std::size_t>(end - p)));
        if (ampersand == nullptr) {
            out.append(p, end);
            return;
        }
        out.append(p, ampersand);
        p = reference(ampersand, end, out);
    }
}

bool startsWith(const char* p, const char* end, std::string_view prefix) {
    return static_cast<std::size_t>(end - p) >= prefix.size() && std::memcmp(p, prefix.data(), prefix.size()) == 0;
}

// The first `terminator` at or after p, or null when there is none before end.
const char* find(const char* p, const char* end, std::string_view terminator) {
    const std::string_view rest(p, static_cast<std::size_t>(end - p));
    const std::size_t at = rest.find(terminator);
    return at == std::string_view::npos ? nullptr : p + at;
}

// The position after the section that starts at p and ends with `terminator`; end when the
// range ends first.
const char* skip(const char* p, const char* end, std::string_view terminator) {
    const char* at = find(p, end, terminator);
    return at == nullptr ? end : at + terminator.size();
}

// The markup at `lt`, a "<": a CDATA section appends its text as it stands, a comment or a
// processing instruction appends nothing, and any other markup (the tags of a child element)
// keeps its "<" and is decoded further as text. Returns where decoding goes on. A section cut
// off by the end of the range runs to that end.
const char* markup(const char* lt, const char* end, std::string& out) {
    constexpr std::string_view kCData = "<![CDATA[";
    if (startsWith(lt, end, kCData)) {
        const char* text = lt + kCData.size();
        const char* close = find(text, end, "]]>");
        out.append(text, close == nullptr ? end : close);
        return close == nullptr ? end : close + 3;
    }
    if (startsWith(lt, end, "<!--")) return skip(lt + 4, end, "-->");
    if (startsWith(lt, end, "<?")) return skip(lt + 2, end, "?>");
    out += '<';
    return lt + 1;
}

}  // namespace

std::string decodeXmlValue(const char* start, std::size_t length) {
    std::string out;
    if (length == 0) return out;
    out.reserve(length);
    const char* p = start;
    const char* const end = start + length;
    while (p != end) {
        const auto* lt = static_cast<const char*>(std::memchr(p, '<', static_cast<std::size_t>(end - p)));
        if (lt == nullptr) {
            appendText(p, end, out);
            break;
        }
        appendText(p, lt, out);
        p = markup(lt, end, out);
    }
    return out;
}

}  // namespace quba::util::xml
