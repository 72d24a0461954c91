// ProcessingResult: the errors and hints of one process request, each a ResultEntry of nine
// texts, in the order of arrival, with the two success texts (empty unless set). XmlError reports
// an earlier result document that cannot be read.
//
// A result set may keep only the first entries of each list (ResultLimits): those the result
// document can hold. errorCount and hintCount count every entry added, kept or not; errorAt and
// hintAt answer the kept positions only. Without limits every entry is kept.
//
// A plain value: entries are moved in and read out by reference. Not thread-safe. errorAt and
// hintAt throw std::out_of_range for a position outside the kept entries of their list.
#pragma once

#include <cstddef>
#include <deque>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "qubaqim2/ProcessingContext.h"

namespace quba::qim2 {

struct ResultEntry {
    ResultEntry() = default;
    // The nine texts in the order of the fields below.
    ResultEntry(std::string nutzdatenticket, std::string feldidentifikator, std::string mehrfachzeilenindex,
                std::string lfdNrVordruck, std::string untersachbereich, std::string privateKennnummer,
                std::string regelName, std::string id, std::string text)
        : nutzdatenticket(std::move(nutzdatenticket)),
          feldidentifikator(std::move(feldidentifikator)),
          mehrfachzeilenindex(std::move(mehrfachzeilenindex)),
          lfdNrVordruck(std::move(lfdNrVordruck)),
          untersachbereich(std::move(untersachbereich)),
          privateKennnummer(std::move(privateKennnummer)),
          regelName(std::move(regelName)),
          id(std::move(id)),
          text(std::move(text)) {}

    std::string nutzdatenticket;
    std::string feldidentifikator;
    std::string mehrfachzeilenindex;
    std::string lfdNrVordruck;
    std::string untersachbereich;
    std::string privateKennnummer;
    std::string regelName;
    std::string id;  // FachlicheFehlerId or FachlicheHinweisId
    std::string text;

    bool operator==(const ResultEntry&) const = default;
};

// How many entries of each list a result set keeps.
struct ResultLimits {
    static constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();

    std::size_t errors = kAll;
    std::size_t hints = kAll;
};

class ProcessingResult {
public:
    // Keeps every entry.
    ProcessingResult() = default;
    // Keeps the first `kept.errors` errors and the first `kept.hints` hints.
    explicit ProcessingResult(ResultLimits kept) : limits_(kept) {}

    // An error with the ticket, the id as decimal text and the message; the rest empty.
    void addError(const std::string& ticket, int fehlerId, const std::string& text);
    // As above with the host's message text for the code; an empty text when the context or
    // its message texts are missing.
    void addError(const std::string& ticket, int fehlerId, const ProcessingContext* context);
    void addErrorEntry(ResultEntry entry) {
        if (keepsNextError()) fehler_.push_back(std::move(entry));
        ++fehlerAnzahl_;
    }
    void addHintEntry(ResultEntry entry) {
        if (keepsNextHint()) hinweise_.push_back(std::move(entry));
        ++hinweisAnzahl_;
    }
    // Count an error or a hint whose entry the list would not keep (keepsNextError or
    // keepsNextHint false), so that the caller need not build it; while the list still keeps
    // entries, an empty one is kept in its place.
    void countError() { addErrorEntry(ResultEntry()); }
    void countHint() { addHintEntry(ResultEntry()); }
    // Whether the next entry added to the list is kept.
    bool keepsNextError() const { return fehler_.size() < limits_.errors; }
    bool keepsNextHint() const { return hinweise_.size() < limits_.hints; }

    std::size_t errorCount() const { return fehlerAnzahl_; }
    std::size_t hintCount() const { return hinweisAnzahl_; }
    std::size_t keptErrorCount() const { return fehler_.size(); }
    std::size_t keptHintCount() const { return hinweise_.size(); }
    const ResultEntry& errorAt(std::size_t position) const { return fehler_.at(position); }
    const ResultEntry& hintAt(std::size_t position) const { return hinweise_.at(position); }

    const std::string& getTelenummer() const { return telenummer_; }
    const std::string& getOrdnungsbegriff() const { return ordnungsbegriff_; }
    void setTelenummer(const std::string& text) { telenummer_ = text; }
    void setOrdnungsbegriff(const std::string& text) { ordnungsbegriff_ = text; }

private:
    ResultLimits limits_;
    std::deque<ResultEntry> fehler_;  // a deque grows without copying, so the peak follows the entries
    std::deque<ResultEntry> hinweise_;
    std::size_t fehlerAnzahl_ = 0;
    std::size_t hinweisAnzahl_ = 0;
    std::string telenummer_;
    std::string ordnungsbegriff_;
};

class XmlError : public std::runtime_error {
public:
    explicit XmlError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace quba::qim2
