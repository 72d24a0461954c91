// QIMDaten: one payload block of a transfer document: its header texts and its field values
// keyed by QIMIdentifier. The rules runtime reads and writes it through IDaten, the host sees
// it as an INutzdatenblock, the print engine iterates it through printIterator.
//
// Owned by the payload list through shared pointers. The blocks of one read share the pool of
// their value maps' identifiers (QIMWerte.h). getWert, setWert, insertWert and
// containsIdentifier throw std::invalid_argument for an identifier with fewer than two indices.
// Not thread-safe.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "qubaapi/INutzdatenblock.h"
#include "qubaapi/IPrintDatenIterator.h"
#include "qubaqim2/QIMDatenIterator.h"
#include "qubaqim2/QIMIdentifier.h"
#include "qubaqim2/QIMWerte.h"
#include "rules_base/IDaten.h"

namespace quba::qim2 {

class QIMDaten : public tarvelrules_33_0::IDaten, public plugin2::iface::INutzdatenblock {
public:
    // path: XPath of the block's Nutzdaten element in the transfer document ("" for none).
    // pool: the identifiers shared with the other blocks of the read (null: a pool of its own).
    explicit QIMDaten(std::string path = "", std::shared_ptr<QIMIdentifierPool> pool = nullptr);
    ~QIMDaten() override = default;
    QIMDaten(const QIMDaten&) = delete;
    QIMDaten& operator=(const QIMDaten&) = delete;

    // "" when no value is stored.
    std::string getWert(const tarvelrules_33_0::IIdentifier& identifier) const override;
    // The block's path followed by the identifier's XPath form.
    std::string getPfad(const tarvelrules_33_0::IIdentifier& identifier) const override;
    std::unique_ptr<tarvelrules_33_0::IDatenIterator> iterator() const override;
    // Replaces an earlier value of the identifier.
    void setWert(const tarvelrules_33_0::IIdentifier& identifier, const std::string& wert) override;
    virtual std::unique_ptr<plugin2::iface::IPrintDatenIterator> printIterator() const;
    // Writes the values' identifiers (not the values) to the host log at level 1.
    virtual void dump() const;

    // Stores the value only when none is stored under an equal identifier: true when it stored,
    // false when a value was there already, which stays as it was.
    bool insertWert(const tarvelrules_33_0::IIdentifier& identifier, const std::string& wert);
    bool containsIdentifier(const tarvelrules_33_0::IIdentifier& identifier) const;
    // Room for `werte` values of `bytes` bytes in all, before a block is read.
    void reserve(std::size_t werte, std::size_t bytes) { werte_.reserve(werte, bytes); }
    // Gives back the room the value map keeps for further values; for a block that is read.
    void shrinkToFit() { werte_.shrinkToFit(); }
    // Equal path, header texts and values (identifiers and value texts in key order).
    bool operator==(const QIMDaten& other) const;
    const QIMWerte& getWerte() const { return werte_; }
    const std::string& getPath() const { return path_; }

    const std::string& getNutzdatenTicket() const override { return nutzdatenTicket_; }
    const std::string& getHeaderVersion() const override { return headerVersion_; }
    const std::string& getEmpfaenger() const override { return empfaenger_; }
    const std::string& getEmpfaengerId() const override { return empfaengerId_; }
    const std::string& getProduktName() const override { return produktName_; }
    const std::string& getProduktVersion() const override { return produktVersion_; }
    const std::string& getDatenLieferant() const override { return datenLieferant_; }
    std::size_t getAnzahlWerte() const override { return werte_.size(); }
    const std::string& getNutzdatenVersion() const { return nutzdatenVersion_; }
    const std::string& getArt() const { return art_; }

    void setNutzdatenTicket(const std::string& text) { nutzdatenTicket_ = text; }
    void setHeaderVersion(const std::string& text) { headerVersion_ = text; }
    void setNutzdatenVersion(const std::string& text) { nutzdatenVersion_ = text; }
    void setArt(const std::string& text) { art_ = text; }
    void setEmpfaengerId(const std::string& text) { empfaengerId_ = text; }
    void setEmpfaenger(const std::string& text) { empfaenger_ = text; }
    void setProduktName(const std::string& text) { produktName_ = text; }
    void setProduktVersion(const std::string& text) { produktVersion_ = text; }
    void setDatenLieferant(const std::string& text) { datenLieferant_ = text; }

protected:
    void dumpWerte() const;

private:
    std::string path_;
    std::string nutzdatenTicket_;
    std::string headerVersion_;
    std::string nutzdatenVersion_;
    std::string art_;
    std::string empfaengerId_;
    std::string empfaenger_;
    std::string produktName_;
    std::string produktVersion_;
    std::string datenLieferant_;
    QIMWerte werte_;
};

}  // namespace quba::qim2
