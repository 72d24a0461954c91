// QIMErklDaten: a payload block of a declaration case that offers its thirteen Vorsatz values
// (case kind, procedure, creation date and time, tax number, identification numbers, period,
// sender's address) through named getters and setters, and keeps private Kennnummern by
// identifier, seven further texts and further values (several per identifier, in the order
// added). Neither of the latter takes part in the values, the iteration, the comparison or the
// dump of the block. The Vorsatz values are ordinary field values of the block, stored under
// "/Vorsatzdat/Vorsatzdaten/<name>" with indices [1, 1]; getPfad gives an identifier's text
// form.
//
// Ownership and failures as QIMDaten; addPrivateKennnummer throws PrivateKennnummerFehler for a
// second Kennnummer of an identifier. Not thread-safe.
#pragma once

#include <array>
#include <map>
#include <string>

#include "qubaqim2/PrivateKennnummerFehler.h"
#include "qubaqim2/QIMDaten.h"

namespace quba::qim2 {

class QIMErklDaten : public QIMDaten {
public:
    // The Vorsatz values in slot order.
    enum Vorsatz {
        UNTERFALLART,
        ORD_NR_ART,
        VORGANG,
        ST_NR,
        ID,
        ID_EHEFRAU,
        ZEITRAUM,
        ERSTELLDATUM,
        ERSTELLZEIT,
        ABS_NAME,
        ABS_STR,
        ABS_PLZ,
        ABS_ORT,
        ANZAHL_VORSATZ
    };
    // The element names of the Vorsatz values, in the order of Vorsatz.
    static const char* const VORSATZ_NAMEN[ANZAHL_VORSATZ];

    QIMErklDaten() = default;

    // The identifier's text form ("StNr/1.1").
    std::string getPfad(const tarvelrules_33_0::IIdentifier& identifier) const override;
    void dump() const override;

    virtual std::string getUnterfallart() const { return vorsatzWert(UNTERFALLART); }
    virtual std::string getOrdNrArt() const { return vorsatzWert(ORD_NR_ART); }
    virtual std::string getVorgang() const { return vorsatzWert(VORGANG); }
    virtual std::string getStNr() const { return vorsatzWert(ST_NR); }
    virtual std::string getID() const { return vorsatzWert(ID); }
    virtual std::string getIDEhefrau() const { return vorsatzWert(ID_EHEFRAU); }
    virtual std::string getZeitraum() const { return vorsatzWert(ZEITRAUM); }
    virtual std::string getErstelldatum() const { return vorsatzWert(ERSTELLDATUM); }
    virtual std::string getErstellzeit() const { return vorsatzWert(ERSTELLZEIT); }
    virtual std::string getAbsName() const { return vorsatzWert(ABS_NAME); }
    virtual std::string getAbsStr() const { return vorsatzWert(ABS_STR); }
    virtual std::string getAbsPlz() const { return vorsatzWert(ABS_PLZ); }
    virtual std::string getAbsOrt() const { return vorsatzWert(ABS_ORT); }
    virtual void setUnterfallart(const std::string& wert) { setVorsatzWert(UNTERFALLART, wert); }
    virtual void setOrdNrArt(const std::string& wert) { setVorsatzWert(ORD_NR_ART, wert); }
    virtual void setVorgang(const std::string& wert) { setVorsatzWert(VORGANG, wert); }
    virtual void setStNr(const std::string& wert) { setVorsatzWert(ST_NR, wert); }
    virtual void setID(const std::string& wert) { setVorsatzWert(ID, wert); }
    virtual void setIDEhefrau(const std::string& wert) { setVorsatzWert(ID_EHEFRAU, wert); }
    virtual void setZeitraum(const std::string& wert) { setVorsatzWert(ZEITRAUM, wert); }
    virtual void setErstelldatum(const std::string& wert) { setVorsatzWert(ERSTELLDATUM, wert); }
    virtual void setErstellzeit(const std::string& wert) { setVorsatzWert(ERSTELLZEIT, wert); }
    virtual void setAbsName(const std::string& wert) { setVorsatzWert(ABS_NAME, wert); }
    virtual void setAbsStr(const std::string& wert) { setVorsatzWert(ABS_STR, wert); }
    virtual void setAbsPlz(const std::string& wert) { setVorsatzWert(ABS_PLZ, wert); }
    virtual void setAbsOrt(const std::string& wert) { setVorsatzWert(ABS_ORT, wert); }

    using Zusatzwerte = std::multimap<QIMIdentifier, std::string, QIMIdentifierOrdnung>;

    // "" when none is stored. Throws std::invalid_argument for fewer than two indices.
    std::string getPrivateKennnummer(const tarvelrules_33_0::IIdentifier& identifier) const;
    // Stores the identifier's Kennnummer; throws PrivateKennnummerFehler, keeping the stored
    // one, when the identifier has one already.
    void addPrivateKennnummer(const tarvelrules_33_0::IIdentifier& identifier, const std::string& kennnummer);

    // Adds a further value; the values of one identifier keep the order in which they came.
    void addZusatzwert(const tarvelrules_33_0::IIdentifier& identifier, const std::string& wert);
    const Zusatzwerte& getZusatzwerte() const { return zusatzwerte_; }

    const std::string& getZusatztext1() const { return zusatztexte_[0]; }
    const std::string& getZusatztext2() const { return zusatztexte_[1]; }
    const std::string& getZusatztext3() const { return zusatztexte_[2]; }
    const std::string& getZusatztext4() const { return zusatztexte_[3]; }
    const std::string& getZusatztext5() const { return zusatztexte_[4]; }
    const std::string& getZusatztext6() const { return zusatztexte_[5]; }
    const std::string& getZusatztext7() const { return zusatztexte_[6]; }
    void setZusatztext1(const std::string& text) { zusatztexte_[0] = text; }
    void setZusatztext2(const std::string& text) { zusatztexte_[1] = text; }
    void setZusatztext3(const std::string& text) { zusatztexte_[2] = text; }
    void setZusatztext4(const std::string& text) { zusatztexte_[3] = text; }
    void setZusatztext5(const std::string& text) { zusatztexte_[4] = text; }
    void setZusatztext6(const std::string& text) { zusatztexte_[5] = text; }
    void setZusatztext7(const std::string& text) { zusatztexte_[6] = text; }

protected:
    // The identifier of one Vorsatz entry; the K-XML form names them differently.
    virtual const QIMIdentifier& vorsatzIdentifier(Vorsatz vorsatz) const;
    // The thirteen identifiers "<praefix><name>" with indices [1, 1], in the order of Vorsatz.
    static std::array<QIMIdentifier, ANZAHL_VORSATZ> vorsatzIdentifiers(const std::string& praefix);

    std::string vorsatzWert(Vorsatz vorsatz) const { return getWert(vorsatzIdentifier(vorsatz)); }
    void setVorsatzWert(Vorsatz vorsatz, const std::string& wert) { setWert(vorsatzIdentifier(vorsatz), wert); }

    std::array<std::string, 7> zusatztexte_;
    std::map<QIMIdentifier, std::string, QIMIdentifierOrdnung> privateKennnummern_;
    Zusatzwerte zusatzwerte_;
};

}  // namespace quba::qim2
