// FormalePhase: the formal phase of one validation run. It walks every (identifier, value) entry
// of the run's data, checks that the field exists, that indices and sub-area number are in range
// and that the value is not empty, not too long, uses allowed characters only, has no leading or
// trailing blank and satisfies the field's format definition; values that pass are converted and
// stored in the run state, values that fail are excluded there. Every failure is reported as a
// numbered formal error through the run's report.
//
// Lives on the stack of CheckCommand::formalePruefung; references the run and the sink, owns the
// value table of the walk. Not thread-safe.
#pragma once

#include "rules_base/RtInternalIdentifier.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarvelrules_33_0 {

class CheckCommand;
class FeldWerteIteratorWrapper;
struct FeldAuskunft;
class IErgebnis;
class IFormatDefinition;
class IIdentifier;
class IMetaDataValidierung;

class FormalePhase {
public:
    // Values of 100000 characters or more are rejected unread by the format checks.
    static constexpr std::size_t MAX_WERTLAENGE = 100000;

    FormalePhase(CheckCommand& lauf, IErgebnis& ergebnis, const std::set<RtInternalIdentifier>* relevante);
    FormalePhase(const FormalePhase&) = delete;
    FormalePhase& operator=(const FormalePhase&) = delete;

    void laufe();

    // The key of an entry of the value table: the parts of its internal identifier, with the
    // place of the name among the form's unique names (FeldAuskunft::rang, -1 when not known).
    struct Schluessel {
        const std::string* name;  // unique field name or container path; outlives the table
        std::vector<int32_t> indices;
        int32_t usb;
        int32_t rang;
    };
    // The order of the internal identifiers the keys stand for (shorter name first, then the
    // name's bytes, then the sub-area number, then the indices); where both places are known
    // they decide between different names without comparing the texts.
    static bool vor(const Schluessel& a, const Schluessel& b) {
        if (a.rang >= 0 && b.rang >= 0) {
            if (a.rang != b.rang) {
                return a.rang < b.rang;
            }
        } else if (*a.name != *b.name) {
            return a.name->size() != b.name->size() ? a.name->size() < b.name->size() : *a.name < *b.name;
        }
        if (a.usb != b.usb) {
            return a.usb < b.usb;
        }
        return a.indices < b.indices;
    }

private:
    using Ersetzungen = std::vector<std::pair<std::string, std::string>>;

    // One entry of the value table. The table keeps its entries in the order they came and is
    // put into key order at the end.
    struct Eintrag {
        Schluessel schluessel;
        std::string wert;
        std::string konvertiert;
        const FeldAuskunft* auskunft;  // of the field; null for a container or none
        bool mitUsb;                   // the field lies on a sheet with USB
        bool bleibt = true;            // false for a later entry of an identifier already there
    };

    // h is the current entry of it, whose value is read from it; auskunft is the field's (may be
    // null).
    void pruefeFeld(const IIdentifier& h, const FeldWerteIteratorWrapper& it, const FeldAuskunft* auskunft);
    void uebernimmContainer(const IIdentifier& h);
    // Index count, positivity and maxima; false after a report.
    bool pruefeIndices(const IIdentifier& h, const std::vector<int32_t>& maxima);
    bool pruefeUsb(const IIdentifier& h, int32_t maxUsb);
    // 0 valid, 1 rejected (reported), 2 a test identification number.
    int32_t pruefeEinzelwert(const std::string& wert, const IIdentifier& h, const IFormatDefinition& format);
    bool zeichenErlaubt(const std::string& wert) const;
    bool istRelevant(const RtInternalIdentifier& k) const;
    // Adds the entry of h under the unique name (owned by the meta data) with both texts.
    void speichere(const std::string& eindeutig, const IIdentifier& h, std::string&& wert, std::string&& konvertiert,
                   bool mitUsb, const FeldAuskunft* auskunft);
    void uebergibWerte();
    void meldeUnbekannteFelder();
    // Reports the catalogue text of the number with its placeholders replaced.
    void melde(const IIdentifier& h, int32_t nummer, const std::string& fehlerId, const Ersetzungen& ersetzungen,
               bool mitLog);

    CheckCommand& lauf_;
    IErgebnis& ergebnis_;
    const IMetaDataValidierung& meta_;
    std::map<std::string, std::set<RtInternalIdentifier>> filter_;
    bool mitFilter_;
    bool utf8_;
    bool dolvTexte_;
    // The allowed characters below 256, looked up without hashing.
    std::array<bool, 256> erlaubtKlein_{};
    std::deque<Eintrag> werte_;               // in the order of the walk
    std::deque<std::string> containerNamen_;  // the names of the container entries
};

}  // namespace tarvelrules_33_0
