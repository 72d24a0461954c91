// The form-data exports of the common fixation: tax number, senders, period, document type,
// taxpayers' names, tax office, output file name and sub-case.
#include <boost/lexical_cast.hpp>

#include "qubaapi/print2/PrintException.h"
#include "qubaqim2/QIMDaten.h"
#include "qubaqim2_print/BaseFixation2.h"
#include "qubaqim2_print/DruckLog.h"
#include "qubaqim2_print/DruckSchluessel.h"
#include "util/StringUtil.h"

namespace quba::print2::businesslogic {

namespace {

const std::string KEIN_DIENST = "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!";
const std::string LEERZEICHEN = " \t\r\n";

// A null map gives an empty text, so the exports below can pass their parameter maps on unchecked,
// and an unset prefix adds nothing to the value it precedes.
std::string parameter(SimplyTypedMap* parameters, const std::string& name) {
    std::string wert;
    if (parameters != nullptr) parameters->getStringVariable(name, wert);
    return wert;
}

// The value of a field by id; false for an empty id or a field not found.
bool feldWert(const std::shared_ptr<DataSetServiceQUBADataImpl>& dienst, const std::string& id, std::string& wert) {
    // wert is written only on success and keeps its old content otherwise, so callers that reuse
    // one variable must test the result. The service is dereferenced for a non-empty id and must
    // not be null then.
    BaseIntrusivePtr<DataField> feld;
    if (id.empty() || !dienst->getDataField(id, feld) || !feld) return false;
    wert = feld->getWert();
    return true;
}

// Sender 2 with ".name" gives "export.absender.2.name".
std::string absenderName(int nummer, const char* ende) { return "export.absender." + std::to_string(nummer) + ende; }

}  // namespace

// The converter reports success with 0. On failure the exports stay untouched and the caller
// learns of it through false.
bool BaseFixation2::exportSteuernummer(plugin2::iface::IDefdaten* defdaten, const std::string& steuernummer,
                                       SimplyTypedMap* parameters, SimplyTypedMap* exports, const std::string& name) {
    std::string anzeige;
    // Without defaults data nothing can be converted.
    if (defdaten == nullptr || defdaten->konvertiereSteuernummer(steuernummer, anzeige) != 0) {
        druckLog(4, "Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
        return false;
    }
    exports->setStringVariable(name, parameter(parameters, KEY_PREFIX_STEUERNUMMER) + anzeige);
    return true;
}

// The ids count by position: 0 name, 1 street with house number, 2 postcode, 3 place, 4 phone, 5
// email. A shorter list is allowed, and the positions left over count as empty values.
void BaseFixation2::exportAbsenderEinfach(FormatState* state, SimplyTypedMap* parameters, SimplyTypedMap* exports,
                                          int nummer, const std::string& ueberschrift,
                                          const std::vector<std::string>& ids) {
    Dienst dienst;
    if (!getDataSetService(state, dienst)) {
        druckLog(4, KEIN_DIENST);
        return;
    }
    const std::string telefonPrefix = parameter(parameters, "absender.prefix.telefonnr");
    const std::string emailPrefix = parameter(parameters, "absender.prefix.email");
    std::string werte[6];
    // The result of feldWert can be ignored here because each slot starts empty and stays so when
    // the field is not found.
    for (std::size_t i = 0; i < 6 && i < ids.size(); ++i) feldWert(dienst, ids[i], werte[i]);
    // The blank is added only behind a postcode, so a place on its own does not start with one.
    const std::string ort = werte[2].empty() ? werte[3] : werte[2] + " " + werte[3];
    exports->setStringVariable(absenderName(nummer, ".ueberschrift"), ueberschrift);
    exports->setStringVariable(absenderName(nummer, ".name"), werte[0]);
    exports->setStringVariable(absenderName(nummer, ".strasseMitHausNr"), werte[1]);
    exports->setStringVariable(absenderName(nummer, ".plzort"), ort);
    // Phone and email are left out when empty, otherwise the prefix would be exported without a
    // number or address behind it.
    if (!werte[4].empty()) exports->setStringVariable(absenderName(nummer, ".telefonnr"), telefonPrefix + werte[4]);
    if (!werte[5].empty()) exports->setStringVariable(absenderName(nummer, ".email"), emailPrefix + werte[5]);
}

// Builds a sender from single fields whose ids are given by position. It returns false without
// having exported anything when the service is not available, when there are fewer than 16 ids, or
// when neither a first nor a last name is found.
bool BaseFixation2::exportAbsender(FormatState* state, SimplyTypedMap* parameters, SimplyTypedMap* exports, int nummer,
                                   const std::string& ueberschrift, const std::vector<std::string>& ids) {
    Dienst dienst;
    if (!getDataSetService(state, dienst)) {
        druckLog(4, KEIN_DIENST);
        return false;
    }
    // This test must stay ahead of the loop, which reads ids[0] to ids[15] without a further
    // check.
    if (ids.size() < 16) return false;
    const std::string telefonPrefix = parameter(parameters, "absender.prefix.telefonnr");
    const std::string emailPrefix = parameter(parameters, "absender.prefix.email");
    std::string w[16];
    bool da[16];
    // da keeps a field that was found with an empty value apart from one not found, which w alone
    // could not show. The choices below go by da.
    for (int i = 0; i < 16; ++i) da[i] = feldWert(dienst, ids[i], w[i]);
    // The enumerators are the positions 0 to 13 in ids, so their order is part of the contract
    // with the callers. Phone and email follow at 14 and 15 and are used by number.
    enum { BEZ, VORNAME, NAME, STR, HNR, HNRZ, PLZ, ORT, LAND, APLZ, PF, PFPLZ, PFORT, GKPLZ };
    if (!da[VORNAME] && !da[NAME]) return false;
    std::string name;
    if (da[BEZ]) name += w[BEZ] + " ";
    if (da[VORNAME]) name += w[VORNAME];
    // With only NAME "Meier" found, the joined text is " Meier", and the trim removes the blank in
    // front.
    if (da[NAME]) name = util::trim(name + " " + w[NAME], LEERZEICHEN);
    exports->setStringVariable(absenderName(nummer, ".name"), name);
    exports->setStringVariable(absenderName(nummer, ".ueberschrift"), ueberschrift);
    std::string strasse;
    if (da[STR]) strasse += w[STR];
    if (da[HNR]) strasse += " " + util::stripLeadingZeros(w[HNR]);
    if (da[HNRZ]) strasse += " " + w[HNRZ];
    std::string ort;
    // Takes the field asked for, else ORT, else nothing. The blank in front is part of the result,
    // so it can be appended directly to a postcode.
    const auto ortOder = [&](int erst) {
        if (da[erst]) return " " + w[erst];
        return da[ORT] ? " " + w[ORT] : std::string();
    };
    // The first postcode or post box field found decides the kind of address, in the order PLZ,
    // APLZ, GKPLZ, PF. With PLZ "12345" and ORT "Bonn" the line is "12345 Bonn". When none of the
    // four is found, ort stays empty.
    if (da[PLZ]) {
        ort = w[PLZ] + (da[ORT] ? " " + w[ORT] : "");
    } else if (da[APLZ]) {
        ort = w[APLZ] + (da[ORT] ? " " + w[ORT] : "") + (da[LAND] ? " " + w[LAND] : "");
    } else if (da[GKPLZ]) {
        ort = w[GKPLZ] + ortOder(PFORT);
    } else if (da[PF]) {
        ort = (da[PFPLZ] ? w[PFPLZ] : "") + ortOder(PFORT);
        // Replaces the street collected above, so a post box is not mixed with a street address.
        // This happens only if no PLZ, APLZ or GKPLZ was found.
        strasse = "Postfach " + w[PF];
    }
    // The street is left out when empty, while the place line is written in any case, even as an
    // empty text.
    if (!strasse.empty()) exports->setStringVariable(absenderName(nummer, ".strasseMitHausNr"), strasse);
    exports->setStringVariable(absenderName(nummer, ".plzort"), ort);
    // These two fields go by id through exportDataField with their prefix, so the values read into
    // w[14] and w[15] are not used. An empty email id is skipped.
    exportDataField(state, ids[14], exports, absenderName(nummer, ".telefonnr"), true, telefonPrefix);
    if (!ids[15].empty()) exportDataField(state, ids[15], exports, absenderName(nummer, ".email"), true, emailPrefix);
    return true;
}

// Builds a sender from ids of the form basis + member name. personArt selects the members that
// make up the name, and the three address groups are tried in turn. The lists are taken by value
// because they are resized here.
bool BaseFixation2::exportAbsenderStrukturiert(FormatState* state, SimplyTypedMap* parameters, SimplyTypedMap* exports,
                                               int nummer, std::string ueberschrift, int personArt, std::string basis,
                                               std::vector<std::string> namen, std::vector<std::string> adresse1,
                                               std::vector<std::string> adresse2, std::vector<std::string> adresse3) {
    Dienst dienst;
    if (!getDataSetService(state, dienst)) {
        druckLog(4, KEIN_DIENST);
        return false;
    }
    // Pads short lists with empty member names, so that every member number used below lies within
    // its list.
    namen.resize(9);
    adresse1.resize(8);
    adresse2.resize(8);
    adresse3.resize(8);
    const std::string telefonPrefix = parameter(parameters, "absender.prefix.telefonnr");
    const std::string emailPrefix = parameter(parameters, "absender.prefix.email");
    // The heading is written before the name is known, so it is already in the exports when one of
    // the later checks returns false.
    exports->setStringVariable(absenderName(nummer, ".ueberschrift"), ueberschrift);
    // Member n (from 1) of a group: its value when found.
    const auto glied = [&](const std::vector<std::string>& gruppe, int n, std::string& wert) {
        // Member numbers start at 1 and the list index at 0: member 5 is gruppe[4].
        return feldWert(dienst, basis + gruppe[n - 1], wert);
    };
    // The separator is added only to a member that was found, so a missing one leaves no gap in
    // the joined text.
    const auto teil = [&](const std::vector<std::string>& gruppe, int n, const char* davor) {
        std::string wert;
        return glied(gruppe, n, wert) ? davor + wert : std::string();
    };
    std::string name;
    // Kind 0 joins members 1, 4 and 5: "Dr.", "Eva" and "Meier" give "Dr. Eva Meier". Kinds 1 and
    // 3 use member 5 alone, kind 2 uses member 2, and any other kind is refused.
    if (personArt == 0) {
        const std::string erster = teil(namen, 1, "");
        name = erster + (erster.empty() ? "" : " ") + teil(namen, 4, "") + teil(namen, 5, " ");
    } else if (personArt == 1 || personArt == 3) {
        name = teil(namen, 5, "");
    } else if (personArt == 2) {
        name = teil(namen, 2, "");
    } else {
        return false;
    }
    if (name.empty()) return false;
    exports->setStringVariable(absenderName(nummer, ".name"), util::trim(name, LEERZEICHEN));
    std::string strasse;
    std::string ort;
    std::string wert;
    // One member decides whether a group is used: 5 in the first two groups, 8 in the third. The
    // first hit wins, and wert then holds that member's value for the place line or post box line.
    if (glied(adresse1, 5, wert)) {
        strasse = teil(adresse1, 1, "") + teil(adresse1, 2, " ") + teil(adresse1, 3, " ");
        ort = wert + teil(adresse1, 6, " ");
    } else if (glied(adresse2, 5, wert)) {
        strasse = teil(adresse2, 1, "") + teil(adresse2, 2, " ") + teil(adresse2, 3, " ");
        // Member 7 stands in front of the postcode. If it is not found, the line starts with a
        // blank, which the trim before the export removes.
        ort = teil(adresse2, 7, "") + " " + wert + teil(adresse2, 6, " ");
    } else if (glied(adresse3, 8, wert)) {
        strasse = "Postfach " + wert;
        ort = teil(adresse3, 5, "") + teil(adresse3, 6, " ");
    }
    if (!strasse.empty())
        exports->setStringVariable(absenderName(nummer, ".strasseMitHausNr"), util::trim(strasse, LEERZEICHEN));
    exports->setStringVariable(absenderName(nummer, ".plzort"), util::trim(ort, LEERZEICHEN));
    exportDataField(state, basis + namen[7], exports, absenderName(nummer, ".telefonnr"), true, telefonPrefix);
    // The member name is tested and not the whole id, because with a non-empty basis the joined id
    // would never be empty.
    if (!namen[8].empty()) {
        exportDataField(state, basis + namen[8], exports, absenderName(nummer, ".email"), true, emailPrefix);
    }
    return true;
}

// An empty period or 19 stands for the whole year, 1 to 12 for a month and 41 to 44 for a quarter:
// "42" with year "2023" gives "2. Kalendervierteljahr 2023". Any other period is logged, and the
// year is still exported, so the result is true in every case.
bool BaseFixation2::exportZeitraum(SimplyTypedMap* exports, const std::string& name, const std::string& jahr,
                                   const std::string& zeitraum) {
    std::string text;
    if (zeitraum.empty()) {
        text = "Kalenderjahr";
    } else {
        // A period that is no whole number, or out of range, counts as a number without a text.
        int nummer = 0;
        try {
            nummer = boost::lexical_cast<int>(zeitraum);
        } catch (const boost::bad_lexical_cast&) {
        }
        static const char* const quartale[] = {"1. Kalendervierteljahr", "2. Kalendervierteljahr",
                                               "3. Kalendervierteljahr", "4. Kalendervierteljahr"};
        if (nummer >= 1 && nummer <= 12) {
            // The month number is used as it is, whereas the quarters are shifted: 42 - 41 gives
            // index 1.
            text = monatsnamen_.at(nummer);
        } else if (nummer == 19) {
            text = "Kalenderjahr";
        } else if (nummer >= 41 && nummer <= 44) {
            text = quartale[nummer - 41];
        } else {
            druckLog(4, "Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: ", zeitraum, " - wird ignoriert");
        }
    }
    exports->setStringVariable(name, text + " " + jahr);
    return true;
}

// p1 to p5 are names of entries in texte, not the texts themselves. erstes and zweites select p1,
// p2, p3 or p4 for the description, and p5 supplies the signature line only when erstes is false.
// The document type is read back from exports, so it must have been exported before this call.
void BaseFixation2::exportDokumentTyp(bool erstes, bool zweites, const std::string& p1, const std::string& p2,
                                      const std::string& p3, const std::string& p4, const std::string& p5,
                                      SimplyTypedMap* texte, SimplyTypedMap* exports) {
    const std::string typ = parameter(exports, "export.dokument.typ");
    if (erstes) {
        const std::string text = parameter(texte, zweites ? p1 : p2);
        if (typ == "FZD" || typ == "KEeU") {
            std::size_t start = 0;
            int n = 0;
            // Cuts behind each ". ", keeping the full stop and dropping the blank: "A. B. C" gives
            // "A.", "B." and, after the loop, "C". The parts are numbered from 1.
            for (std::size_t treffer; (treffer = text.find(". ", start)) != std::string::npos; start = treffer + 2) {
                exports->setStringVariable("export.block103031.beschreibung." + std::to_string(++n),
                                           text.substr(start, treffer + 1 - start));
            }
            // Exports what follows the last cut. A text without ". " arrives here whole as number
            // 1.
            exports->setStringVariable("export.block103031.beschreibung." + std::to_string(++n), text.substr(start));
            exports->setStringVariable("export.block103031.beschreibung", "-");
        } else {
            exports->setStringVariable("export.block103031.beschreibung", text);
        }
        return;
    }
    const std::string unterschrift = parameter(texte, p5);
    exports->setStringVariable("export.block103031.beschreibung", parameter(texte, zweites ? p3 : p4));
    exports->setStringVariable("export.block1030.unterschriftlinie", unterschrift);
}

// The parameters hold field ids; the names themselves are read from the data service. The first
// taxpayer is required for an export, the second is optional.
void BaseFixation2::exportSteuernamen(Dienst dienst, SimplyTypedMap* parameters, SimplyTypedMap* exports) {
    const std::string nach1 = parameter(parameters, KEY_STPFL1_NACHNAME);
    const std::string vor1 = parameter(parameters, KEY_STPFL1_VORNAME);
    const std::string nach2 = parameter(parameters, KEY_STPFL2_NACHNAME);
    const std::string vor2 = parameter(parameters, KEY_STPFL2_VORNAME);
    // Either id of the first taxpayer is enough to go on. The null test is needed because feldWert
    // dereferences the service.
    if ((nach1.empty() && vor1.empty()) || !dienst) return;
    std::string zeile;
    std::string wert;
    if (feldWert(dienst, nach1, wert)) zeile += wert;
    if (feldWert(dienst, vor1, wert)) zeile += " " + wert;
    zeile = util::trim(zeile, LEERZEICHEN);
    const std::string optional = parameter(parameters, KEY_STPFL_NAME_OPTIONAL);
    if (!zeile.empty()) {
        bool und = false;
        if (feldWert(dienst, nach2, wert)) {
            zeile += " und " + wert;
            und = true;
        }
        // " und " is added once, by whichever name of the second taxpayer is found first: "Meier
        // Eva" becomes "Meier Eva und Meier Max", or "Meier Eva und Max" without the second last
        // name.
        if (feldWert(dienst, vor2, wert)) zeile += (und ? " " : " und ") + wert;
        exports->setStringVariable("export.steuernamen", util::trim(zeile, LEERZEICHEN));
    } else if (optional != WERT_JA_STEUERNAMEN) {
        druckLog(4, "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >", nach1, "< oder >", vor1,
                 "< muss im Nutzdatensatz vorhanden sein.");
    }
}

// Exports the office's name, or its number when the name cannot be determined. Without a tax case,
// or with a data block of another type, nothing is exported.
void BaseFixation2::exportFinanzamtname(Iface* daten, SimplyTypedMap* exports) {
    if (daten == nullptr) {
        druckLog(4, "Steuerfall ist nicht gesetzt!");
        return;
    }
    // The cast also gives null when there is no data block, so the test below covers both cases.
    const auto* block = dynamic_cast<const qim2::QIMDaten*>(daten->getNutzdatenblock());
    if (block == nullptr) {
        druckLog(4, "Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }
    plugin2::iface::IDefdaten* defdaten = daten->getDefdaten();
    // Only a recipient of kind "F" is looked up, and 0 means the address was found. Another kind,
    // absent defaults data or a failed lookup all continue to the number below.
    if (block->getEmpfaengerId() == "F" && defdaten != nullptr) {
        std::string name, zusatz, strasse, plz, ort;
        if (defdaten->getFinanzamtAdresse(block->getEmpfaenger(), name, zusatz, strasse, plz, ort, 0) == 0) {
            exports->setStringVariable("export.meta.finanzamtname", zusatz.empty() ? name : name + " " + zusatz);
            return;
        }
    }
    druckLog(4, "Kann Namen fuer Finanzamt mit Nr=", block->getEmpfaenger(), " nicht ermitteln - vermerke Nummer");
    exports->setStringVariable("export.meta.finanzamtname", block->getEmpfaenger());
}

// Year "2023", a data type "X" and number "123" give "2023X123.pdf", or "2023X123_Preview.pdf" for
// a preview. Without control data the name is not set.
void BaseFixation2::exportAusgabedateiname(plugin2::iface::IControlData* control, const std::string& jahr,
                                           const std::string& steuernummer, SimplyTypedMap* exports) {
    if (control == nullptr) return;
    exports->setStringVariable("qubaprint.output.filename", jahr + control->getDatenart() + steuernummer +
                                                                (control->isVorschau() ? "_Preview" : "") + ".pdf");
}

void BaseFixation2::exportUnterfallart(const std::string& unterfallart, SimplyTypedMap* exports) {
    if (exports != nullptr) exports->setStringVariable(KEY_UNTERFALLART, unterfallart);
}

}  // namespace quba::print2::businesslogic
