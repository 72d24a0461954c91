// The eight value transformations, one per group of source field types. Each holds only its set
// of supported conversion kinds; getWertTransformation hands out their process-wide instances.
// See WertTransformation.h for ownership, threading and failures.
#pragma once

#include "transformation/WertTransformation.h"

namespace tarvelrules_33_0 {

// "String", "NichtAbgeschlosseneEnumeration": TRUNCATE cuts to the target's "MaxLaenge" (code
// points when the target is UTF-8, else bytes).
class WertTransformationString : public WertTransformation {
public:
    WertTransformationString();
    std::string transformiere(const std::string& wert, const Konvertierung& konvertierung, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;
};

// "Zahl", "GeldBetragOhneCent", "GeldBetragMitCent": rounding, sign change and the target's
// decimal places and separator.
class WertTransformationZahl : public WertTransformation {
public:
    WertTransformationZahl();
    std::string transformiere(const std::string& wert, const Konvertierung& konvertierung, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;
};

// "Datum": reformats into a "Datum" target; FOLGE_JAHR moves the date into the next year. A value
// shorter than its format or a year that is no number throws std::runtime_error.
class WertTransformationDatum : public WertTransformation {
public:
    WertTransformationDatum();
    std::string transformiere(const std::string& wert, const Konvertierung& konvertierung, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;

protected:
    explicit WertTransformationDatum(std::set<int32_t> arten) : WertTransformation(std::move(arten)) {}
    // The value reformatted from one date format into another (letters T or d, M, J or y).
    static std::string formatiere(const std::string& wert, const std::string& quellFormat,
                                  const std::string& zielFormat, int32_t art);
};

// "DatumBereich": both halves of a range reformatted into a "DatumBereich" target.
class WertTransformationDatumBereich : public WertTransformationDatum {
public:
    WertTransformationDatumBereich();
    std::string transformiere(const std::string& wert, const Konvertierung& konvertierung, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;
};

// "Ja": the source's true value becomes the target's ("Ja" or "JaNein" targets).
class WertTransformationJa : public WertTransformation {
public:
    WertTransformationJa();
    std::string transformiere(const std::string& wert, const Konvertierung& konvertierung, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;
};

// "JaNein": true and false values mapped onto a "JaNein" target's.
class WertTransformationJaNein : public WertTransformation {
public:
    WertTransformationJaNein();
    std::string transformiere(const std::string& wert, const Konvertierung& konvertierung, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;
};

// "Enumeration": WERTE_ZUORDNUNG maps the value through the source's "WertZuordnung" table for
// the target field.
class WertTransformationEnumeration : public WertTransformation {
public:
    WertTransformationEnumeration();
    std::string transformiere(const std::string& wert, const Konvertierung& konvertierung, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;
};

// The predefined types: the value unchanged.
class WertTransformationVordefiniert : public WertTransformation {
public:
    WertTransformationVordefiniert();
    std::string transformiere(const std::string& wert, const Konvertierung& konvertierung, const IMetaFeld& quelle,
                              const IMetaFeld& ziel) const override;
};

}  // namespace tarvelrules_33_0
