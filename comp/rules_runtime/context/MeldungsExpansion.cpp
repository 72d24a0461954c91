// Expansion of the '$' placeholders of rule messages.
#include "rules_runtime/MainValidatorController.h"

#include "rules_base/IDaten.h"
#include "rules_base/IMetaDataValidierung.h"
#include "rules_base/IndexKonstante.h"
#include "rules_base/Matcher.h"
#include "rules_base/PatternCache.h"
#include "rules_base/RtExternalIdentifier.h"
#include "rules_base/RtStringUtil.h"
#include "rules_base/TemplateIteration.h"
#include "rules_base/TemplateParser.h"
#include "rules_base/TemplateTexts.h"
#include "rules_checks/IFormatDefinition.h"
#include "rules_runtime/ValidationState.h"
#include "rules_runtime/ValidierungsModus.h"

#include <charconv>
#include <limits>
#include <vector>

namespace tarvelrules_33_0 {

namespace {

// What a position the iteration state does not have expands to.
const std::string UNBEKANNT = "?";
// Texts for the person index: 1 expands to PERSON_1 and 2 to PERSON_2, while other numbers expand
// to UNBEKANNT.
const std::string PERSON_1 = "steuerpflichtige Person/Ehemann/Person A";
const std::string PERSON_2 = "Ehefrau/Person B";

// The limit of nine digits keeps the later std::stoul, and the 1 added to its result, from
// overflowing: the largest accepted number is 999999999. An empty text is no number.
bool istZahl(const std::string& text) {
    return !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

// Splitting at '$' puts the placeholders at the odd positions: "a $x$ b" gives "a ", "x" and " b",
// so only "x" is expanded. This parity relies on split keeping empty parts, for example for a
// message that starts with '$'. Text after an unpaired last '$' also lands on an odd position and
// is expanded.
std::string MainValidatorController::expandMessage(const std::string& meldung, const IterationState& s) {
    std::vector<std::string> teile;
    split(meldung, '$', teile);
    std::string ergebnis;
    for (std::size_t k = 0; k < teile.size(); ++k) {
        ergebnis += k % 2 == 1 ? expandPlaceholder(teile[k], s) : teile[k];
    }
    return ergebnis;
}

// The order of the cases matters: the two fixed names start with '#' too and must be tested before
// the general '#' branch, which would otherwise treat them as a relative index or a template. A
// blank placeholder stands for a literal dollar sign.
std::string MainValidatorController::expandPlaceholder(const std::string& platzhalter, const IterationState& s) {
    const std::string text = trim(platzhalter, " ");
    const std::vector<int32_t>& indices = s.getIndices();
    if (text.empty()) {
        return "$";
    }
    // The person is read from the second index, so an iteration with fewer than two indices has no
    // answer.
    if (text == "#LfdNr.AnlageNBez") {
        if (indices.size() < 2) {
            return UNBEKANNT;
        }
        return indices[1] == 1 ? PERSON_1 : indices[1] == 2 ? PERSON_2 : UNBEKANNT;
    }
    if (text == "#Usb") {
        return indices.empty() ? UNBEKANNT : state.getIndexGruppen().usbText(indices[0]);
    }
    if (text[0] == '#') {
        Matcher relativ(getCachedPattern(TemplateTexts::RELATIVER_INDEX, utf8()), text);
        if (relativ.matches()) {
            if (indices.empty()) {
                return UNBEKANNT;
            }
            // The number starts behind the last sign; the sign itself is not handed to from_chars
            // and is applied below.
            const std::size_t zeichen = text.find_last_of("+-");
            int64_t abstand = 0;
            const char* ende = text.data() + text.size();
            const auto [stelle, fehler] = std::from_chars(text.data() + zeichen + 1, ende, abstand);
            // The whole remainder has to be digits that fit. Limiting the distance to the int32_t
            // range also keeps the 64-bit sum below from overflowing.
            if (stelle != ende || fehler != std::errc() || abstand > std::numeric_limits<int32_t>::max()) {
                return UNBEKANNT;
            }
            // Counts from the last index: at index 5 a distance of -2 gives 3, while -7 gives -2,
            // which is shown as "0".
            const int64_t index = text[zeichen] == '-' ? indices.back() - abstand : indices.back() + abstand;
            return index < 0 ? std::string("0") : std::to_string(index);
        }
        const std::string rest = text.substr(1);
        if (istZahl(rest)) {
            // The number skips the first index and counts from zero behind it: "#0" reads
            // indices[1] and "#1" reads indices[2].
            const std::size_t position = std::stoul(rest) + 1;
            return position < indices.size() ? std::to_string(indices[position]) : UNBEKANNT;
        }
        // What is neither a relative index nor a number is parsed as a template; the last index of
        // its resolved instance becomes the text, unless that index is still OFFEN.
        const RtInternalIdentifier instanz =
            state.resolveReference(TemplateIteration(parseTemplate(rest), s).firstInstance());
        if (instanz.getIndices().empty() || instanz.getIndices().back() == IndexKonstante::OFFEN) {
            return UNBEKANNT;
        }
        return std::to_string(instanz.getIndices().back());
    }

    const bool alsWert = endsWith(text, TemplateTexts::WERT_SUFFIX);
    const std::string name = alsWert ? text.substr(0, text.size() - TemplateTexts::WERT_SUFFIX.size()) : text;
    const RtInternalIdentifier instanz = TemplateIteration(parseTemplate(name), s).firstInstance();
    if (alsWert) {
        // A filled value wins. Without one the default value of the field's format is used, and a
        // field without a format gives an empty text instead of UNBEKANNT.
        const std::string& wert = state.value(instanz);
        if (!wert.empty()) {
            return wert;
        }
        const IFormatDefinition* format = metaData.getFormatDefinition(instanz.getName());
        return format != nullptr ? format->getDefaultWert(metaData, modus.getDarstellungsInformation()) : std::string();
    }
    if (name.find(TemplateTexts::SCHLUESSEL_TRENNER) == std::string::npos) {
        RtExternalIdentifier identifier = state.resolveToExternal(instanz);
        // The first index of the iteration replaces the one found by resolveToExternal, unless
        // usbUnveraendert_ asks to keep it.
        if (!usbUnveraendert_ && !indices.empty()) {
            identifier.setUsb(indices[0]);
        }
        // The path stays enclosed in dollar signs, so the expanded message still marks where a
        // field is named.
        return "$" + state.getDaten().getPfad(identifier) + "$";
    }
    return state.convertedValue(instanz);
}

}  // namespace tarvelrules_33_0
