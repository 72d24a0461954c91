// HostSteuerung: the host's control data of one request, answering from plain fields that the
// program or a test sets. The recipient the plug-in writes is kept in `empfaengerTyp` and
// `empfaenger`.
//
// A plain value; not thread-safe. Belongs to the request that hands it out.
#pragma once

#include <string>

#include "qubaapi/IControlData.h"

namespace quba::host {

class HostSteuerung : public plugin2::iface::IControlData {
public:
    std::string datenart = "Pemox";
    std::string uebermittlungszeitpunkt;
    std::string hersteller;
    std::string testmerker;
    std::string hashcode;
    std::string versandart;
    bool signiert = false;
    std::string empfaengerTyp;
    std::string empfaenger;
    bool fehlerListe = true;
    bool druck = false;
    bool erfolgTextA = false;
    bool erfolgTextB = false;
    bool hinweisListe = true;
    bool vorschau = false;
    bool teilpruefung = false;
    std::string pdfDateiname;
    std::string fusstext;
    bool testIdNummerUnterdrueckt = false;

    std::string getDatenart() const override { return datenart; }
    std::string getUebermittlungszeitpunkt() const override { return uebermittlungszeitpunkt; }
    std::string getHersteller() const override { return hersteller; }
    std::string getTestmerker() const override { return testmerker; }
    std::string getHashcode() const override { return hashcode; }
    std::string getVersandart() const override { return versandart; }
    bool isSigniert() const override { return signiert; }
    void setEmpfaengerTyp(const std::string& typ) override { empfaengerTyp = typ; }
    void setEmpfaenger(const std::string& wert) override { empfaenger = wert; }
    bool isErrorListRequested() const override { return fehlerListe; }
    bool isPrintRequested() const override { return druck; }
    bool isErfolgTextFlagA() const override { return erfolgTextA; }
    bool isErfolgTextFlagB() const override { return erfolgTextB; }
    bool isHintListRequested() const override { return hinweisListe; }
    bool isVorschau() const override { return vorschau; }
    bool isPartialCheckRequested() const override { return teilpruefung; }
    std::string getPdfFileName() const override { return pdfDateiname; }
    std::string getFusstext() const override { return fusstext; }
    bool isTestIdNummerSuppressed() const override { return testIdNummerUnterdrueckt; }
};

}  // namespace quba::host
