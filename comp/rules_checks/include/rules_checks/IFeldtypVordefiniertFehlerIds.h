// IFeldtypVordefiniertFehlerIds: first base of the formal error catalogues. It
// names the error numbers that the verifiers of the predefined field types return
// (0 means the value is valid); the catalogues answer a text for each number under
// the type's error key.
//
// Constants only; safe to read from any thread.
#pragma once

#include <cstdint>

namespace tarvelrules_33_0 {

class IFeldtypVordefiniertFehlerIds {
public:
    virtual ~IFeldtypVordefiniertFehlerIds() = default;

    static constexpr int32_t KEIN_FEHLER = 0;

    static constexpr int32_t BIC_AUFBAU_UNGUELTIG = 101;
    static constexpr int32_t BIC_LAENDERCODE_UNGUELTIG = 102;

    static constexpr int32_t BUFA_AUFBAU_UNGUELTIG = 201;
    static constexpr int32_t BUFA_UNBEKANNT = 202;

    static constexpr int32_t BUNDESSTEUERNUMMER_UNGUELTIG = 301;

    // Shared by the types DATUM_MMJJ and DATUM_TTMMJJ.
    static constexpr int32_t DATUM_UNGUELTIG = 401;

    static constexpr int32_t EMAIL_UNGUELTIG = 501;

    static constexpr int32_t IBAN_AUFBAU_UNGUELTIG = 601;
    static constexpr int32_t IBAN_LAENDERCODE_UNGUELTIG = 602;
    static constexpr int32_t IBAN_LAENDERFORMAT_UNGUELTIG = 603;
    static constexpr int32_t IBAN_PRUEFZIFFER_FALSCH = 604;

    static constexpr int32_t IDNR_KEINE_ZIFFERN = 701;
    static constexpr int32_t IDNR_WIEDERHOLUNG_FALSCH = 702;
    static constexpr int32_t IDNR_LAENGE_FALSCH = 703;
    static constexpr int32_t IDNR_PRUEFZIFFER_FALSCH = 704;

    static constexpr int32_t LAENDERKUERZEL_UNGUELTIG = 801;

    static constexpr int32_t USTIDNR_AUFBAU_UNGUELTIG = 901;
    static constexpr int32_t USTIDNR_DE_LAENGE_FALSCH = 902;
    static constexpr int32_t USTIDNR_ZU_KURZ = 903;
    static constexpr int32_t USTIDNR_ZU_LANG = 904;
    static constexpr int32_t USTIDNR_UNGUELTIG = 905;

    static constexpr int32_t STEUERNUMMER_MUSTER_FALSCH = 1001;
    static constexpr int32_t STEUERNUMMER_FINANZAMT_UNBEKANNT = 1002;
    static constexpr int32_t STEUERNUMMER_BEZIRK_NULL = 1003;
    static constexpr int32_t STEUERNUMMER_NEGATIVMUSTER = 1004;
    static constexpr int32_t STEUERNUMMER_PRUEFZIFFER_FALSCH = 1005;

    static constexpr int32_t DEUTSCHE_USTIDNR_LAENGE_FALSCH = 1101;
    static constexpr int32_t DEUTSCHE_USTIDNR_AUFBAU_UNGUELTIG = 1102;
    static constexpr int32_t DEUTSCHE_USTIDNR_UNGUELTIG = 1103;

    static constexpr int32_t VERFAHRENSKENNUNG_LAENGE_FALSCH = 1201;
    static constexpr int32_t VERFAHRENSKENNUNG_AUFBAU_UNGUELTIG = 1202;
    static constexpr int32_t VERFAHRENSKENNUNG_PRUEFZIFFER_FALSCH = 1203;

    static constexpr int32_t REGISTRIERUNGSNUMMER_LAENGE_FALSCH = 1301;
    static constexpr int32_t REGISTRIERUNGSNUMMER_AUFBAU_UNGUELTIG = 1302;
    static constexpr int32_t REGISTRIERUNGSNUMMER_LAND_UNBEKANNT = 1303;
    static constexpr int32_t REGISTRIERUNGSNUMMER_PRUEFZIFFER_FALSCH = 1304;
};

}  // namespace tarvelrules_33_0
