// DatumBereich: a date range of two day numbers (QIMDate's day scale) with the run's logger.
// Value type; the logger is not owned and must outlive the range (it may be null).
#pragma once

#include <cstdint>
#include <vector>

namespace tarvelrules_33_0 {

class ValidationLogger;

class DatumBereich {
public:
    // Throws std::runtime_error when `anfang` or `ende` is QIMDate::KEIN_DATUM.
    DatumBereich(uint32_t anfang, uint32_t ende, ValidationLogger* logger);

    uint32_t getAnfang() const noexcept { return anfang_; }
    uint32_t getEnde() const noexcept { return ende_; }
    ValidationLogger* getLogger() const noexcept { return logger_; }

    // Start not after end.
    bool isValid() const noexcept { return anfang_ <= ende_; }
    // Both ranges valid and sharing at least one day.
    bool overlaps(const DatumBereich& other) const noexcept;
    // Overlaps some range of the list.
    bool overlapsAny(const std::vector<DatumBereich>& others) const noexcept;

private:
    uint32_t anfang_;
    uint32_t ende_;
    ValidationLogger* logger_;
};

}  // namespace tarvelrules_33_0
