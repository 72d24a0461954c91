// Version record: parsing, comparison and text (Version.h).
#include "util/Version.h"

#include <boost/lexical_cast.hpp>
#include <locale>
#include <sstream>

namespace quba::util {

Version::Version() : Version(0, 0, 0, 0) {}

// Validity is decided in parse alone, so a version built from four numbers does not count as
// valid.
Version::Version(std::int16_t first, std::int16_t second, std::int16_t third, std::int16_t fourth) {
    parts_.reserve(4);
    parts_ = {first, second, third, fourth};
}

Version::Version(const std::string& text) {
    parts_.reserve(4);
    parse(text);
}

// Building a std::string from a null pointer is undefined, so null is read as empty text.
Version::Version(const char* text) : Version(std::string(text == nullptr ? "" : text)) {}

// Any character that is no digit separates numbers, a minus sign included. The loop runs one step
// past the end so that a number at the very end is stored too.
void Version::parse(const std::string& text) {
    parts_.clear();
    std::string digits;
    try {
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] >= '0' && text[i] <= '9') {
                digits += text[i];
            } else if (!digits.empty()) {
                // The text holds digits only, so the cast can fail only on range: "1.40000.3.4"
                // keeps 1 and stops.
                parts_.push_back(boost::lexical_cast<std::int16_t>(digits));
                digits.clear();
            }
        }
    } catch (const boost::bad_lexical_cast&) {
        // A number above 32767 ends the parse; the parts before it stay.
    }
    // Must come before the padding, after which even "1.2" would have four parts. Further parts
    // are kept, so the vector can be longer than four but never shorter, which the fixed indexes
    // elsewhere rely on.
    valid_ = parts_.size() >= 4;
    if (parts_.size() < 4) parts_.resize(4, 0);
}

std::int16_t Version::compare(const Version& first, const Version& second) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (first.parts_[i] < second.parts_[i]) return -1;
        if (first.parts_[i] > second.parts_[i]) return 1;
    }
    return 0;
}

// The setters keep the low 16 bits, so 65543 is stored as 7, and they leave the validity as it
// was.
void Version::setFirst(std::int32_t value) { parts_[0] = static_cast<std::int16_t>(value); }
void Version::setSecond(std::int32_t value) { parts_[1] = static_cast<std::int16_t>(value); }
void Version::setThird(std::int32_t value) { parts_[2] = static_cast<std::int16_t>(value); }
void Version::setFourth(std::int32_t value) { parts_[3] = static_cast<std::int16_t>(value); }

std::string Version::toString() const {
    // Four zeros are written as empty text, which parses back to four zeros.
    if (parts_[0] == 0 && parts_[1] == 0 && parts_[2] == 0 && parts_[3] == 0) return std::string();
    std::ostringstream out;
    out.exceptions(std::ios::badbit | std::ios::failbit);
    // A global locale with digit grouping could otherwise put a separator into a number such as
    // 2019.
    out.imbue(std::locale::classic());
    out << parts_[0] << ", " << parts_[1] << ", " << parts_[2] << ", " << parts_[3];
    return out.str();
}

bool operator==(const Version& a, const Version& b) { return Version::compare(a, b) == 0; }
bool operator!=(const Version& a, const Version& b) { return Version::compare(a, b) != 0; }
bool operator<(const Version& a, const Version& b) { return Version::compare(a, b) < 0; }
bool operator<=(const Version& a, const Version& b) { return Version::compare(a, b) <= 0; }
bool operator>(const Version& a, const Version& b) { return Version::compare(a, b) > 0; }
bool operator>=(const Version& a, const Version& b) { return Version::compare(a, b) >= 0; }

std::ostream& operator<<(std::ostream& out, const Version& version) { return out << version.toString(); }

// The text goes through parse, so the result is valid, unlike one built from four numbers. The
// caller owns a new object on each call.
std::unique_ptr<Version> getFileVersion() { return std::make_unique<Version>("2019, 1, 27, 0"); }
std::unique_ptr<Version> getProductVersion() { return std::make_unique<Version>("29, 3, 2, 0"); }

}  // namespace quba::util
