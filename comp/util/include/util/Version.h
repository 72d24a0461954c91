// A four-part version number such as "2019, 1, 27, 0", read from a text, compared part by
// part and written back as "a, b, c, d". A value type; not synchronised. No operation
// reports an error: a text without four numbers gives a version that is not valid.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace quba::util {

class Version {
public:
    // Parts 0, 0, 0, 0; not valid.
    Version();
    // The four parts given; not valid (validity comes only from a parse).
    Version(std::int16_t first, std::int16_t second, std::int16_t third, std::int16_t fourth);
    // Every run of digits is one part, any other bytes separate them ('-' included). The
    // parse stops at a number above 32767 and keeps the parts before it. Valid when at least
    // four parts were read; missing parts are 0.
    explicit Version(const std::string& text);
    explicit Version(const char* text);
    virtual ~Version() = default;

    Version(const Version&) = default;
    Version& operator=(const Version&) = default;

    // -1, 0 or 1 by the first of the four parts that differs.
    static std::int16_t compare(const Version& first, const Version& second);

    bool isValid() const { return valid_; }
    // At least four parts; only the first four are compared and written.
    const std::vector<std::int16_t>& parts() const { return parts_; }

    // Each setter stores the low 16 bits of its value.
    void setFirst(std::int32_t value);
    void setSecond(std::int32_t value);
    void setThird(std::int32_t value);
    void setFourth(std::int32_t value);

    // "a, b, c, d", or the empty text when all four parts are 0.
    std::string toString() const;

private:
    void parse(const std::string& text);

    bool valid_ = false;
    std::vector<std::int16_t> parts_;
};

bool operator==(const Version& a, const Version& b);
bool operator!=(const Version& a, const Version& b);
bool operator<(const Version& a, const Version& b);
bool operator<=(const Version& a, const Version& b);
bool operator>(const Version& a, const Version& b);
bool operator>=(const Version& a, const Version& b);
// Writes toString().
std::ostream& operator<<(std::ostream& out, const Version& version);

// The plug-in's file version "2019, 1, 27, 0" and product version "29, 3, 2, 0".
std::unique_ptr<Version> getFileVersion();
std::unique_ptr<Version> getProductVersion();

}  // namespace quba::util
