// DataField: one field of the payload as the print engine hands it to the print classes: its
// identifier text, value, format name and format text, decimals, date format, predefined type
// name, Sachbereich, Kennzahl and Mzi (each with a presence test). DataItemDataField carries an
// AbstractDataItem: the field's typed properties, in order, and their lookup by name.
//
// Made by the engine, held through BaseIntrusivePtr; not thread-safe.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "qubaapi/print2/BaseObject.h"
#include "qubaapi/print2/Variables.h"

namespace quba::print2 {

class QUBA_PRINT_API DataField : public BaseObject {
public:
    ~DataField() override;

    std::string identifier;
    std::string wert;
    std::string formatName;  // the field type: "Zahl", "Datum", "Enumeration", ...
    std::string formatText;  // the field's format, such as "ha/a/m" or "JJJJ"
    int nachkommastellen = -1;
    std::string datumFormat;
    std::string vordefiniertName;
    std::string sachbereich;
    std::string kennzahl;
    int mzi = 0;
    bool mitSachbereich = false;
    bool mitKennzahl = false;
    bool mitMzi = false;

    const std::string& getIdentifier() const { return identifier; }
    const std::string& getWert() const { return wert; }
    const std::string& getFormatName() const { return formatName; }
    const std::string& getFormatText() const { return formatText; }
    int getNachkommastellen() const { return nachkommastellen; }
    const std::string& getDatumFormat() const { return datumFormat; }
    const std::string& getVordefiniertName() const { return vordefiniertName; }
    bool hasSachbereich() const { return mitSachbereich; }
    const std::string& getSachbereich() const { return sachbereich; }
    bool hasKennzahl() const { return mitKennzahl; }
    const std::string& getKennzahl() const { return kennzahl; }
    bool hasMzi() const { return mitMzi; }
    int getMzi() const { return mzi; }
};

// A property value of another type than text, int and unsigned is left out by publishers.
using Eigenschaftswert = std::variant<std::string, int, unsigned, double>;

class QUBA_PRINT_API AbstractDataItem : public BaseObject {
public:
    ~AbstractDataItem() override;

    std::string identification;
    std::string wert;
    std::vector<std::pair<std::string, Eigenschaftswert>> eigenschaften;

    const std::string& getIdentification() const { return identification; }
    const std::string& getWert() const { return wert; }
    const std::vector<std::pair<std::string, Eigenschaftswert>>& properties() const { return eigenschaften; }
    // The text of the property `name`; false when absent or not a text.
    bool getProperty(const std::string& name, std::string& out) const;
};

class QUBA_PRINT_API DataItemDataField : public DataField {
public:
    ~DataItemDataField() override;

    BaseIntrusivePtr<AbstractDataItem> item;
    bool mitUntersachbereich = false;

    bool hasUntersachbereich() const { return mitUntersachbereich; }
    AbstractDataItem* getDataItem() const { return item.get(); }
};

}  // namespace quba::print2
