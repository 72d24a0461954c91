// IPrintDaten: the data of the payload block being printed, as the host's print engine and the
// print classes read it: values by identifier, field properties from the form's meta data and
// facts of the print run. Belongs to the plug-in's print driver and lives for one print call:
// nobody may keep it after that call.
#pragma once

#include <memory>
#include <string>

#include "qubaapi/IControlData.h"
#include "qubaapi/IDefdaten.h"
#include "qubaapi/INutzdatenblock.h"
#include "qubaapi/IPrintDatenIterator.h"
#include "qubaapi/IPrintIdentifier.h"

namespace quba::plugin2::iface {

class IPrintDaten {
public:
    virtual ~IPrintDaten() = default;

    virtual std::string getWert(const IPrintIdentifier* identifier) const = 0;
    // A new iterator over all values of the block, owned by the caller.
    virtual IPrintDatenIterator* getIterator() const = 0;
    virtual std::string getPfad(const IPrintIdentifier* identifier) const = 0;
    virtual std::string getKennzahl(const IPrintIdentifier* identifier) const = 0;
    virtual std::string getFeldtyp(const IPrintIdentifier* identifier) const = 0;
    virtual std::string getSachbereich(const IPrintIdentifier* identifier) const = 0;
    virtual std::string getOberflaechenwert(const std::string& feldname, const std::string& wert) const = 0;
    virtual std::string getSonderdruck(const IPrintIdentifier* identifier) const = 0;
    virtual std::string getFormat(const IPrintIdentifier* identifier) const = 0;
    virtual int getNachkommastellen(const IPrintIdentifier* identifier) const = 0;
    virtual bool isErsteSeiteFeld(const IPrintIdentifier* identifier) const = 0;
    virtual bool reservedQuery() const = 0;
    virtual bool isFeldnamenEindeutig() const = 0;
    virtual IControlData* getControlData() const = 0;
    virtual IDefdaten* getDefdaten() const = 0;
    virtual const INutzdatenblock* getNutzdatenblock() const = 0;
    virtual bool getIteratorAt(const std::string& feldname, std::shared_ptr<IPrintDatenIterator>& out) const = 0;
    virtual bool hasWert(const std::string& feldname) const = 0;
    virtual bool getPfadName(const std::string& feldname, std::string& out) const = 0;
    virtual int getBlockIndex() const = 0;
    virtual int getBlockCount() const = 0;
    virtual std::string getPdfFileName() const = 0;
    virtual void setNoMetaTexts(int aus) = 0;
};

}  // namespace quba::plugin2::iface
