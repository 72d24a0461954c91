// BaseFixation2: the common fixation logic of the print preparation. fixate exports the
// print-state variables every form needs (signed and test flags, operating mode, footer and
// program-version line, hash code, transmission time, field and debug variables, print mode,
// first-page flag); the form-data exports write tax number, senders, period, document type,
// taxpayers' names, tax office and output file name with the field ids of a form. It also holds
// the German month names by month number (1 to 12), in ISO-8859-15.
//
// A form's preparation makes one per call of its own fixate; it is never registered with the
// object factory. fixate, exportOperatingMode and isSteuerfallSigniert throw PrintException;
// variables set before an exception stay set. exportZeitraum treats a period that is no whole
// number like a number without a text (logged, a blank and the year).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qubaapi/IControlData.h"
#include "qubaapi/IDefdaten.h"
#include "qubaapi/IPrintDaten.h"
#include "qubaapi/print2/FormatFixationExternalClass.h"

namespace quba::print2::businesslogic {

class BaseFixation2 : public FormatFixationExternalClass {
public:
    using Globals = std::shared_ptr<FormatStateVariables>;
    using Dienst = std::shared_ptr<DataSetServiceQUBADataImpl>;
    using Iface = plugin2::iface::IPrintDaten;

    BaseFixation2();
    ~BaseFixation2() override;

    void fixate(FormatState* state, std::vector<std::string> texts, SimplyTypedMap* parameters,
                SimplyTypedMap* exports) override;
    void fixateEnd(int) override {}

    virtual bool exportSteuernummer(plugin2::iface::IDefdaten* defdaten, const std::string& steuernummer,
                                    SimplyTypedMap* parameters, SimplyTypedMap* exports, const std::string& name);
    virtual bool exportAbsenderStrukturiert(FormatState* state, SimplyTypedMap* parameters, SimplyTypedMap* exports,
                                            int nummer, std::string ueberschrift, int personArt, std::string basis,
                                            std::vector<std::string> namen, std::vector<std::string> adresse1,
                                            std::vector<std::string> adresse2, std::vector<std::string> adresse3);
    // ids: Bezeichnung, Vorname, Name, Str, Hausnummer, HNrZusatz, PLZ, Ort, Land, AuslandsPLZ,
    // Postfach, PostfachPLZ, PostfachOrt, GKPLZ, Telefon, Email.
    virtual bool exportAbsender(FormatState* state, SimplyTypedMap* parameters, SimplyTypedMap* exports, int nummer,
                                const std::string& ueberschrift, const std::vector<std::string>& ids);
    virtual bool exportZeitraum(SimplyTypedMap* exports, const std::string& name, const std::string& jahr,
                                const std::string& zeitraum);
    virtual bool isSteuerfallSigniert(Iface* daten);
    virtual void exportDokumentTyp(bool erstes, bool zweites, const std::string& p1, const std::string& p2,
                                   const std::string& p3, const std::string& p4, const std::string& p5,
                                   SimplyTypedMap* texte, SimplyTypedMap* exports);
    virtual void exportSteuernamen(Dienst dienst, SimplyTypedMap* parameters, SimplyTypedMap* exports);
    virtual void exportOperatingMode(FormatState* state, Globals& globals);
    virtual void exportFusstext(Iface* daten, Globals& globals, SimplyTypedMap* parameters, SimplyTypedMap* exports);
    virtual void exportClientBetrieb(Globals& globals);
    virtual void exportServerBetrieb(Globals& globals);
    virtual std::string formatVersion(const std::string& version);
    virtual std::string stripCheckPrefix(const std::string& text);
    virtual void exportHashcode(const std::string& hashcode, SimplyTypedMap* exports);
    virtual void exportUebermittlungszeitpunkt(Iface* daten, SimplyTypedMap* exports);
    virtual void exportDebugVariablen(FormatState* state, SimplyTypedMap* exports, const std::string& prefix);
    virtual void exportIstSigniert(Globals& globals, Iface* daten);
    virtual void exportTestmerker(Dienst dienst, SimplyTypedMap* exports);
    virtual void exportDruckmodus(int modus, SimplyTypedMap* exports);
    virtual void exportFeldvariablen(FormatState* state, SimplyTypedMap* parameters, SimplyTypedMap* exports,
                                     const std::string& parameter, bool optional);

    // ids: name, street, postcode, town, telephone, e-mail.
    void exportAbsenderEinfach(FormatState* state, SimplyTypedMap* parameters, SimplyTypedMap* exports, int nummer,
                               const std::string& ueberschrift, const std::vector<std::string>& ids);
    void exportFinanzamtname(Iface* daten, SimplyTypedMap* exports);
    void exportAusgabedateiname(plugin2::iface::IControlData* control, const std::string& jahr,
                                const std::string& steuernummer, SimplyTypedMap* exports);
    // Sets "export.meta.unterfallart" to the text; without an export map nothing is set.
    void exportUnterfallart(const std::string& unterfallart, SimplyTypedMap* exports);

    const std::map<int, std::string>& getMonatsnamen() const { return monatsnamen_; }

private:
    std::map<int, std::string> monatsnamen_;
};

}  // namespace quba::print2::businesslogic
