/*
 * Fills in the year, month, day or closing separator that a date text lacks, keeping text and
 * format in step so that the result can be parsed.
 */
#include "rules_checks/DatumText.h"

#include "datum/DatumsFormat.h"
#include "rules_base/DatumBereichTeil.h"
#include "rules_base/RtStringUtil.h"
#include "rules_checks/DatumsPlatzhalter.h"
#include "rules_checks/Tagesnummer.h"

namespace tarvelrules_33_0 {

void DatumText::ergaenzeJahr(int32_t jahr) {
    if (DatumsPlatzhalter::JAHR.kommtVorIn(format)) {
        return;
    }
    const std::string s = getTrenner(format);
    // 24.12 with dd.MM gains the separator and then the year, giving 24.12.2016; 24.12. with
    // dd.MM. gains the year alone.
    if (!endsWith(format, s)) {
        format += s;
        text += s;
    }
    format += JAHR_TOKEN;
    text += std::to_string(jahr);
}

void DatumText::gleicheTrennerAn() {
    const std::string s = getTrenner(format);
    const bool textEndet = endsWith(text, s);
    const bool formatEndet = endsWith(format, s);
    if (textEndet && !formatEndet) {
        format += s;
    } else if (formatEndet && !textEndet) {
        text += s;
    }
}

void DatumText::ergaenzeMonatUndTag(const DatumBereichTeil& teil) {
    const std::string s = getTrenner(format);
    if (!DatumsPlatzhalter::MONAT.kommtVorIn(format)) {
        format = "MM" + s + format;
        text = teil.getMonatText() + s + text;
    }
    if (!DatumsPlatzhalter::TAG.kommtVorIn(format)) {
        std::string tag = "01";
        if (teil == DatumBereichTeil::ENDE) {
            // The month must be in place by now, because the last day is worked out from a trial
            // date on the 1st: 02.2016 becomes 01.02.2016 and yields 29.
            tag = letzterTagText(DatumText("01" + s + text, "dd" + s + format));
        }
        format = "dd" + s + format;
        text = tag + s + text;
    }
}

}  // namespace tarvelrules_33_0
