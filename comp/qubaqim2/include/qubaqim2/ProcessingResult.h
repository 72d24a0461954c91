// ProcessingResult: the errors and hints of one process request, each a ResultEntry of nine
// texts, in the order of arrival, with the two success texts (empty unless set). XmlError reports
// an earlier result document that cannot be read.
//
// A plain value: entries are copied in and out. Not thread-safe. errorAt and hintAt throw
// std::out_of_range for a position outside their list.
#pragma once

#include <cstddef>
#include <deque>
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

class ProcessingResult {
public:
    // An error with the ticket, the id as decimal text and the message; the rest empty.
    void addError(const std::string& ticket, int fehlerId, const std::string& text);
    // As above with the host's message text for the code; an empty text when the context or
    // its message texts are missing.
    void addError(const std::string& ticket, int fehlerId, const ProcessingContext* context);
    void addErrorEntry(const ResultEntry& entry) { fehler_.push_back(entry); }
    void addHintEntry(const ResultEntry& entry) { hinweise_.push_back(entry); }

    std::size_t errorCount() const { return fehler_.size(); }
    std::size_t hintCount() const { return hinweise_.size(); }
    const ResultEntry& errorAt(std::size_t position) const { return fehler_.at(position); }
    const ResultEntry& hintAt(std::size_t position) const { return hinweise_.at(position); }

    const std::string& getTelenummer() const { return telenummer_; }
    const std::string& getOrdnungsbegriff() const { return ordnungsbegriff_; }
    void setTelenummer(const std::string& text) { telenummer_ = text; }
    void setOrdnungsbegriff(const std::string& text) { ordnungsbegriff_ = text; }

private:
    std::deque<ResultEntry> fehler_;  // a deque grows without copying, so the peak follows the entries
    std::deque<ResultEntry> hinweise_;
    std::string telenummer_;
    std::string ordnungsbegriff_;
};

class XmlError : public std::runtime_error {
public:
    explicit XmlError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace quba::qim2
