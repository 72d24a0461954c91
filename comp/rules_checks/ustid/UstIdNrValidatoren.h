// The 28 member-state validators of VAT identification numbers, one class per registry key.
// Each checks the national part by the state's own rules (lengths, ranges, dates and check
// characters) and answers false at the first failing step.
//
// Created and owned by UstIdNrValidatorRegistry; no data, safe from any thread, never throw.
// The CZ rules for nine and ten characters and the BG and LV birth dates read two-digit years
// relative to the process clock's current year.
#pragma once

#include "ustid/IUstIdNrValidator.h"
#include "ustid/UstIdNrValidatorBase.h"

namespace tarvelrules_33_0 {

// Combines the interface, whose two virtual methods it overrides, with a base that supplies the
// parsing and checksum helpers such as teil, zahl and gewichteteSumme. The other classes here have
// the same shape, so they differ only in their rules and their code. They stand in alphabetical
// order of the German country names, which makes a gap easy to spot.
class AustriaValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    // Expects the number without its country code. The U belongs to the national part, so U and
    // eight digits make up the nine characters. The text is taken as it comes: a lower-case u or
    // an embedded space fails.
    bool isValid(const std::string& nationalerTeil) const override;
    // The codes in this file are the ISO 3166 two-letter codes, with Greece as the one exception.
    // No two classes return the same code, and a new class has to keep it that way to stay
    // distinguishable.
    std::string getLaenderkennung() const override { return "AT"; }
};

class BelgienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    // Leading zeros matter: the ten characters must start with 0 followed by a digit other than 0,
    // so a nine-character form with the zero dropped fails on length.
    bool isValid(const std::string& nationalerTeil) const override;
    std::string getLaenderkennung() const override { return "BE"; }
};

class BritannienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    // Accepts three lengths: 5 for GD or HA with a three-digit number, 9 for the plain number, and
    // 12 for the same number with a three-digit suffix. Only the two longer forms go through the
    // checksum.
    bool isValid(const std::string& nationalerTeil) const override;
    // The ISO code is GB; the common abbreviation UK does not match it.
    std::string getLaenderkennung() const override { return "GB"; }
};

class BulgarienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    // Only ten-digit numbers can depend on the clock. A failed birth date does not reject such a
    // number, because two further schemes without a date are still tried; nine-digit numbers are
    // decided by checksum alone.
    bool isValid(const std::string& nationalerTeil) const override;
    std::string getLaenderkennung() const override { return "BG"; }
};

class DaenemarkValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    // Takes exactly eight digits, the first of them not 0. The check digit is part of the weighted
    // sum, so there is no separate comparison at the end.
    bool isValid(const std::string& nationalerTeil) const override;
    std::string getLaenderkennung() const override { return "DK"; }
};

class DeutschlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& nationalerTeil) const override;
    std::string getLaenderkennung() const override { return "DE"; }
};

class EstlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& nationalerTeil) const override;
    // EE is Estonia, while ES belongs to SpanienValidator; mixing them up would apply one state's
    // rules to the other's numbers.
    std::string getLaenderkennung() const override { return "EE"; }
};

class FinnlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& nationalerTeil) const override;
    std::string getLaenderkennung() const override { return "FI"; }
};

class FrankreichValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& nationalerTeil) const override;
    std::string getLaenderkennung() const override { return "FR"; }
};

class GriechenlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& nationalerTeil) const override;
    // VAT numbers use EL for Greece, not the ISO code GR, so country data keyed by ISO codes has
    // to be mapped before it is compared with this value.
    std::string getLaenderkennung() const override { return "EL"; }
};

class IrlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& nationalerTeil) const override;
    std::string getLaenderkennung() const override { return "IE"; }
};

class ItalienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& nationalerTeil) const override;
    std::string getLaenderkennung() const override { return "IT"; }
};

class KroatienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& nationalerTeil) const override;
    // HR comes from the country's own name, Hrvatska, and so shares no initial with the class
    // name.
    std::string getLaenderkennung() const override { return "HR"; }
};

class LettlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& nationalerTeil) const override;
    // LV is Latvia and LT is Lithuania, the next class; the German names start alike too, so check
    // the pair when editing either.
    std::string getLaenderkennung() const override { return "LV"; }
};

class LitauenValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& nationalerTeil) const override;
    std::string getLaenderkennung() const override { return "LT"; }
};

class LuxemburgValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& nationalerTeil) const override;
    std::string getLaenderkennung() const override { return "LU"; }
};

class MaltaValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& nationalerTeil) const override;
    std::string getLaenderkennung() const override { return "MT"; }
};

class NiederlandeValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& nationalerTeil) const override;
    std::string getLaenderkennung() const override { return "NL"; }
};

class PolenValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& nationalerTeil) const override;
    std::string getLaenderkennung() const override { return "PL"; }
};

class PortugalValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& nationalerTeil) const override;
    std::string getLaenderkennung() const override { return "PT"; }
};

class RumaenienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& nationalerTeil) const override;
    std::string getLaenderkennung() const override { return "RO"; }
};

class SchwedenValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& nationalerTeil) const override;
    std::string getLaenderkennung() const override { return "SE"; }
};

class SlowakeiValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& nationalerTeil) const override;
    // SK is Slovakia; SI, in the next class, is Slovenia.
    std::string getLaenderkennung() const override { return "SK"; }
};

class SlowenienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& nationalerTeil) const override;
    std::string getLaenderkennung() const override { return "SI"; }
};

class SpanienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& nationalerTeil) const override;
    std::string getLaenderkennung() const override { return "ES"; }
};

class TschechienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    // Because of the two-digit years, the same nine- or ten-character number may get a different
    // answer in a later year, so a stored result need not stay correct.
    bool isValid(const std::string& nationalerTeil) const override;
    std::string getLaenderkennung() const override { return "CZ"; }
};

class UngarnValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& nationalerTeil) const override;
    std::string getLaenderkennung() const override { return "HU"; }
};

class ZypernValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& nationalerTeil) const override;
    // CY is Cyprus, one letter away from CZ in TschechienValidator.
    std::string getLaenderkennung() const override { return "CY"; }
};

}  // namespace tarvelrules_33_0
