// FormalePhase: the formal phase of one validation run. It walks every (identifier, value) entry
// of the run's data, checks that the field exists, that indices and sub-area number are in range
// and that the value is not empty, not too long, uses allowed characters only, has no leading or
// trailing blank and satisfies the field's format definition; values that pass are converted and
// stored in the run state, values that fail are excluded there. Every failure is reported as a
// numbered formal error through the run's report.
//
// Lives on the stack of CheckCommand::formalePruefung; references the run and the sink, owns the
// value table of the walk. Not thread-safe.
#ifndef TARVELRULES_FORMALEPHASE_H
#define TARVELRULES_FORMALEPHASE_H

#include "RtInternalIdentifier.h"

#include <array>
#include <cstdint>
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

private:
    using Ersetzungen = std::vector<std::pair<std::string, std::string>>;

    // The value table orders its keys as RtInternalIdentifier does; where both names have a
    // known place (FeldAuskunft::rang, -1 otherwise) the places decide between different names
    // without comparing the texts.
    struct Schluessel {
        RtInternalIdentifier identifier;
        int32_t rang;
    };
    struct SchluesselVor {
        bool operator()(const Schluessel& a, const Schluessel& b) const {
            if (a.rang >= 0 && b.rang >= 0 && a.rang != b.rang) {
                return a.rang < b.rang;
            }
            return a.identifier < b.identifier;
        }
    };
    struct Werte {
        std::string wert;
        std::string konvertiert;
        const FeldAuskunft* auskunft;  // of the field; null for a container or none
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
    // Takes the identifier and both texts over into the collected values.
    void speichere(RtInternalIdentifier&& k, std::string&& wert, std::string&& konvertiert, bool mitUsb,
                   const FeldAuskunft* auskunft);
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
    std::map<Schluessel, Werte, SchluesselVor> werte_;
};

}  // namespace tarvelrules_33_0

#endif
