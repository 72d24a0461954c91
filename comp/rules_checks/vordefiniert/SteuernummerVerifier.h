// SteuernummerVerifier: verifier of the predefined type "Steuernummer", a German tax number. It
// checks the 13-digit federal form against the host's definition data (tax office known, district
// number not 0, none of the Land's never-valid patterns, the Land's check-digit procedure) and
// converts between the display form a person types for one Land ("<layout>@<Land number>") and
// the federal form.
//
// A process-wide singleton (instanz(), also handed out by FeldtypVordefiniertFactory) without
// state of its own; the display pattern of each Land layout and each never-valid pattern are
// compiled once, in the process-wide pattern cache. Safe from any thread. Broken host data (a
// layout that cannot describe the federal form, a procedure without 12 factors, a never-valid
// pattern that does not compile) throw std::runtime_error from verifiziere; the conversions throw
// for missing definition data and a display text without '@', and answer every other problem
// with the value and a message.
#pragma once

#include "rules_checks/IFeldtypVordefiniert.h"

#include <string>

namespace tarvelrules_33_0 {

class SteuernummerVerifier : public IFeldtypVordefiniert {
public:
    // Message of every invalid number and every failed display-form conversion (UTF-8).
    static const std::string MELDUNG_UNGUELTIG;
    // Message of a backward conversion of an invalid number (UTF-8).
    static const std::string MELDUNG_NUR_GUELTIGE;

    static const SteuernummerVerifier& instanz();

    SteuernummerVerifier() = default;
    ~SteuernummerVerifier() override = default;
    SteuernummerVerifier(const SteuernummerVerifier&) = delete;
    SteuernummerVerifier& operator=(const SteuernummerVerifier&) = delete;

    // 0, or 1001 (not the federal form), 1002 (tax office unknown), 1003 (district number 0),
    // 1004 (a never-valid pattern of the Land), 1005 (wrong check digit or unknown procedure).
    // Without definition data only the form is checked.
    int32_t verifiziere(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;

    // Display form with '@' and Land number to federal form.
    KonvertierungsErgebnis konvertiere(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;
    // Federal form to display form with '@' and Land number; only for a number that verifies.
    KonvertierungsErgebnis konvertiereZurueck(const std::string& wert, IDefdatenSteuernummer* defdaten) const override;

    // The check shared with "Bundessteuernummer": the whole value must match the pattern, whose
    // groups 1 and 2 together give the tax-office number; a pattern without groups fixes the tax
    // office, which the caller passes as festesFinanzamt. Null definition data give 0.
    int32_t pruefeSteuernummer(const std::string& wert, IDefdatenSteuernummer* defdaten, const std::string& muster,
                               bool finanzamtBekannt, int32_t festesFinanzamt = 0) const;

    // The message of a verification result: MELDUNG_UNGUELTIG for 1001 to 1005, else "".
    static std::string meldung(int32_t fehlerId);
};

}  // namespace tarvelrules_33_0
