/*
 * Runs compiled PCRE2 patterns over a subject and hands out the captured text. The constructor
 * takes a match data block from a per-thread pool and the destructor gives it back, so a matcher's
 * offsets live in that block. find() steps through the subject with startOffset_ and the
 * empty-match flag; matches() resets both and calls find() once. group() reads the offsets left by
 * the last successful find().
 */
#include "rules_base/Matcher.h"

#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

namespace tarvelrules_33_0 {

namespace {

struct MatchContextDeleter {
    void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
};

// One read-only match context with the match limit, shared by every matcher.
pcre2_match_context* matchContext() {
    // Initialised once, even with several threads calling. The limit is set before the context is
    // shared, and if creation throws, the next call tries again.
    static const std::unique_ptr<pcre2_match_context, MatchContextDeleter> context = [] {
        std::unique_ptr<pcre2_match_context, MatchContextDeleter> neu(pcre2_match_context_create(nullptr));
        if (!neu) {
            throw std::bad_alloc();
        }
        pcre2_set_match_limit(neu.get(), Matcher::MATCH_LIMIT);
        return neu;
    }();
    return context.get();
}

// Asks the compiled code, so UTF mode switched on inside the pattern text, as by a leading (*UTF),
// counts too.
bool istUtf(const pcre2_code* code) {
    uint32_t optionen = 0;
    pcre2_pattern_info(code, PCRE2_INFO_ALLOPTIONS, &optionen);
    return (optionen & PCRE2_UTF) != 0;
}

std::string pcre2Meldung(int code) {
    PCRE2_UCHAR puffer[256];
    if (pcre2_get_error_message(code, puffer, sizeof(puffer)) < 0) {
        return "unbekannter Fehler";
    }
    return reinterpret_cast<const char*>(puffer);
}

// Match data blocks this thread has finished with. Creating a block (and the backtracking
// frames it keeps after its first match) costs more than a short match, so blocks are reused.
struct MatchDataVorrat {
    static constexpr std::size_t MAX = 8;
    std::vector<pcre2_match_data*> frei;
    // Room for MAX entries up front means the push_back in gibMatchData() never reallocates, so it
    // cannot throw while a Matcher is being destroyed.
    MatchDataVorrat() { frei.reserve(MAX); }
    ~MatchDataVorrat() {
        for (pcre2_match_data* daten : frei) pcre2_match_data_free(daten);
    }
};

thread_local MatchDataVorrat vorrat;

// A block with one offset pair per capture group and one for the whole match, as
// pcre2_match_data_create_from_pattern makes it.
pcre2_match_data* nimmMatchData(const pcre2_code* code) {
    uint32_t gruppen = 0;
    pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &gruppen);
    std::vector<pcre2_match_data*>& frei = vorrat.frei;
    // The pair count must fit exactly, since groupCount() reports the block's size: "(a+)(b+)"
    // needs 3 pairs. The search runs from the back, so the block returned last is preferred.
    for (std::size_t i = frei.size(); i-- > 0;) {
        if (pcre2_get_ovector_count(frei[i]) == gruppen + 1) {
            pcre2_match_data* daten = frei[i];
            // Taking the block out of the pool makes the caller its sole owner, so nested matchers
            // on one thread never share offsets.
            frei.erase(frei.begin() + static_cast<std::ptrdiff_t>(i));
            return daten;
        }
    }
    return pcre2_match_data_create(gruppen + 1, nullptr);
}

void gibMatchData(pcre2_match_data* daten) {
    if (daten == nullptr) return;
    if (vorrat.frei.size() < MatchDataVorrat::MAX) {
        vorrat.frei.push_back(daten);
    } else {
        pcre2_match_data_free(daten);
    }
}

}  // namespace

Matcher::Matcher(const Pattern& pattern, const std::string& subject)
    : subject_(subject),
      pattern_(pattern),
      matchData_(nullptr),
      startOffset_(0),
      hatTreffer_(false),
      letzterTrefferLeer_(false) {
    // A moved-from Pattern has no code. This is checked before a block is taken, because the
    // destructor does not run when the constructor throws.
    if (pattern.code() == nullptr) {
        throw std::invalid_argument("Matcher: Pattern ohne uebersetzten Ausdruck");
    }
    matchData_ = nimmMatchData(pattern.code());
    if (matchData_ == nullptr) {
        throw std::bad_alloc();
    }
}

Matcher::~Matcher() { gibMatchData(matchData_); }

bool Matcher::find() {
    // Cleared first, so that group() gives empty text after a failed or throwing search.
    hatTreffer_ = false;
    if (letzterTrefferLeer_) {
        // An empty match would be found again at the same offset: move on by one character.
        if (startOffset_ >= subject_.size()) {
            return false;
        }
        ++startOffset_;
        // In UTF mode the offset must not land inside a character, so continuation bytes
        // (10xxxxxx) are skipped: from offset 0 before the bytes C3 9F the step ends at 2, not 1.
        if (istUtf(pattern_.code())) {
            while (startOffset_ < subject_.size() &&
                   (static_cast<unsigned char>(subject_[startOffset_]) & 0xC0) == 0x80) {
                ++startOffset_;
            }
        }
        letzterTrefferLeer_ = false;
    }
    const int rc = pcre2_match(pattern_.code(), reinterpret_cast<PCRE2_SPTR>(subject_.data()), subject_.size(),
                               startOffset_, 0, matchData_, matchContext());
    if (rc == PCRE2_ERROR_NOMATCH) {
        return false;
    }
    // Negative codes are real errors, such as a reached match limit or invalid UTF-8, and must not
    // pass for "no match". Zero would mean too few offset pairs.
    if (rc <= 0) {
        throw std::runtime_error("Fehler beim Mustervergleich (PCRE2 " + std::to_string(rc) + "): " + pcre2Meldung(rc));
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_);
    // A start beyond the end, possible with \K in a lookahead where PCRE2 allows it, is treated as
    // empty too, so the next call still moves on.
    letzterTrefferLeer_ = ovector[1] <= ovector[0];
    if (ovector[1] > startOffset_) {
        startOffset_ = ovector[1];
    }
    hatTreffer_ = true;
    return true;
}

bool Matcher::matches() {
    startOffset_ = 0;
    letzterTrefferLeer_ = false;
    if (!find()) {
        return false;
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_);
    return ovector[0] == 0 && ovector[1] == subject_.size();
}

std::string Matcher::group(int n) const {
    if (!hatTreffer_ || n < 0 || n >= groupCount()) {
        return std::string();
    }
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(matchData_);
    const PCRE2_SIZE anfang = ovector[2 * n];
    const PCRE2_SIZE ende = ovector[2 * n + 1];
    // A group that took no part in the match has unset offsets. It gives empty text, just like a
    // group that matched nothing.
    if (anfang == PCRE2_UNSET || ende == PCRE2_UNSET || anfang > ende || ende > subject_.size()) {
        return std::string();
    }
    return subject_.substr(anfang, ende - anfang);
}

// Includes group 0, the whole match, so valid arguments for group() run from 0 to groupCount() -
// 1.
int Matcher::groupCount() const { return static_cast<int>(pcre2_get_ovector_count(matchData_)); }

}  // namespace tarvelrules_33_0
