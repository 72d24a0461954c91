// Matcher: matches one Pattern against one subject text and gives access to the capture groups.
//
// The pattern and the subject are not owned and must outlive the matcher (temporaries are
// refused at compile time); the match data is owned, its blocks reused within a thread. Not
// copyable, one thread at a time.
// Matching runs under a match limit; any PCRE2 failure other than "no match" (the match limit
// reached, invalid UTF-8 in a UTF pattern's subject) throws std::runtime_error instead of being
// mistaken for a failed match.
#pragma once

#include "rules_base/Pattern.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tarvelrules_33_0 {

class Matcher {
public:
    // Limit on PCRE2's internal backtracking steps for one match attempt.
    static constexpr uint32_t MATCH_LIMIT = 1000000;

    Matcher(const Pattern& pattern, const std::string& subject);
    Matcher(const Pattern& pattern, std::string&& subject) = delete;
    Matcher(Pattern&& pattern, const std::string& subject) = delete;
    Matcher(const Matcher&) = delete;
    Matcher& operator=(const Matcher&) = delete;
    ~Matcher();

    // Searches from the current start offset; on a match the next search starts at the end of
    // the match (one character further after an empty match). False when there is no match.
    bool find();
    // Restarts at offset 0; true when a match covers the whole subject.
    bool matches();
    // Text of group n of the last successful match; "" when the group did not take part, when n
    // is out of range, or when there is no match.
    std::string group(int n) const;
    // Number of offset pairs: the pattern's capture groups plus one.
    int groupCount() const;

private:
    const std::string& subject_;
    const Pattern& pattern_;
    pcre2_match_data* matchData_;
    std::size_t startOffset_;
    bool hatTreffer_;
    bool letzterTrefferLeer_;
};

}  // namespace tarvelrules_33_0
