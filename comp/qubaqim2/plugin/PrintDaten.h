// PrintDaten: the plug-in's view of the payload block being printed, for the host's print
// engine and the plug-in's print classes: values by identifier or field name, field properties
// from the form's meta data (type, format, decimals, Kennzahl, Sachbereich, enumeration surface
// texts, first-page and special-print markers) and facts of the print run.
//
// The print driver makes one per block on its stack; it owns nothing and lives for that
// block's print call. A required meta property that is absent or of another type throws
// boost::bad_any_cast (Feldtyp, Sonderdruck, ErsteSeiteFeld, Feldnamen_Eindeutig).
#pragma once

#include <memory>
#include <string>

#include "IFormularFront.h"
#include "qubaapi/IPrintDaten.h"
#include "qubaqim2/QIMDaten.h"
#include "rules_meta/IMetaFeld.h"

namespace quba::qim2 {

class PrintDaten : public plugin2::iface::IPrintDaten {
public:
    PrintDaten(QIMDaten* block, int blockIndex, int blockCount, const IFormularFront* validator,
               plugin2::iface::IControlData* controlData, std::string pdfFileName, plugin2::iface::IDefdaten* defdaten);
    ~PrintDaten() override = default;
    PrintDaten(const PrintDaten&) = delete;
    PrintDaten& operator=(const PrintDaten&) = delete;

    std::string getWert(const plugin2::iface::IPrintIdentifier* identifier) const override;
    plugin2::iface::IPrintDatenIterator* getIterator() const override;
    std::string getPfad(const plugin2::iface::IPrintIdentifier* identifier) const override;
    // Empty while meta texts are off.
    std::string getKennzahl(const plugin2::iface::IPrintIdentifier* identifier) const override;
    std::string getFeldtyp(const plugin2::iface::IPrintIdentifier* identifier) const override;
    // Empty while meta texts are off.
    std::string getSachbereich(const plugin2::iface::IPrintIdentifier* identifier) const override;
    std::string getOberflaechenwert(const std::string& feldname, const std::string& wert) const override;
    std::string getSonderdruck(const plugin2::iface::IPrintIdentifier* identifier) const override;
    std::string getFormat(const plugin2::iface::IPrintIdentifier* identifier) const override;
    // -1 for a field without the property, 0 for a field the meta data do not hold.
    int getNachkommastellen(const plugin2::iface::IPrintIdentifier* identifier) const override;
    bool isErsteSeiteFeld(const plugin2::iface::IPrintIdentifier* identifier) const override;
    bool reservedQuery() const override { return false; }
    bool isFeldnamenEindeutig() const override;
    plugin2::iface::IControlData* getControlData() const override { return controlData_; }
    plugin2::iface::IDefdaten* getDefdaten() const override { return defdaten_; }
    const plugin2::iface::INutzdatenblock* getNutzdatenblock() const override { return block_; }
    // False, and `out` unchanged, for a name whose first instance the block does not hold.
    bool getIteratorAt(const std::string& feldname,
                       std::shared_ptr<plugin2::iface::IPrintDatenIterator>& out) const override;
    bool hasWert(const std::string& feldname) const override;
    bool getPfadName(const std::string& feldname, std::string& out) const override;
    int getBlockIndex() const override { return blockIndex_; }
    int getBlockCount() const override { return blockCount_; }
    std::string getPdfFileName() const override { return pdfFileName_; }
    void setNoMetaTexts(int aus) override { metaTexteAus_ = aus; }
    std::string getFeldname(const plugin2::iface::IPrintIdentifier* identifier) const;

private:
    const tarvelrules_33_0::IMetaFeld* metaFeld(const std::string& name) const;
    const tarvelrules_33_0::IMetaFeld* metaFeldOderMeldung(const plugin2::iface::IPrintIdentifier* identifier) const;
    // The identifier of the first instance of the field; false when there is none to form.
    bool erstesVorkommen(const std::string& feldname, QIMIdentifier& out) const;

    QIMDaten* block_;
    int blockIndex_;
    int blockCount_;
    const IFormularFront* validator_;
    plugin2::iface::IControlData* controlData_;
    plugin2::iface::IDefdaten* defdaten_;
    std::string pdfFileName_;
    int metaTexteAus_ = 0;
};

}  // namespace quba::qim2
