// The field formatters: for every printed field the printed value and the value beside its
// Kennzahl, in German print conventions, chosen by the field's type name through the
// FormatterRegistry. FieldContext is what a formatter gets about the field; it lives on the
// stack of one call and owns nothing.
//
// Formatters keep no state; the registry is made once on first use and then only read.
// format never throws for any value text: it never reads outside the value.
#pragma once

#include <map>
#include <string>

#include "qubaapi/IPrintDaten.h"
#include "qubaapi/print2/BaseObject.h"
#include "qubaapi/print2/DataField.h"
#include "qubaapi/print2/FormatState.h"
#include "util/StringUtil.h"

namespace quba::print2::businesslogic::formatter {

class FieldContext {
public:
    FieldContext(const DataField* feld, FormatState* state, std::string zeitraum, plugin2::iface::IPrintDaten* daten)
        : feld(feld), state(state), veranlagungszeitraum(std::move(zeitraum)), printDaten(daten) {}
    virtual ~FieldContext() = default;

    const DataField* feld;
    FormatState* state;
    std::string veranlagungszeitraum;
    plugin2::iface::IPrintDaten* printDaten;  // null without a data set service
};

// The characters "0" to "9" of the text, in order.
using util::digitsOnly;

class Formatter : public BaseObject {
public:
    // The printed value; writes the Kennzahl value to *kzWert when it is not null.
    virtual std::string format(const FieldContext& context, std::string* kzWert) const = 0;
};

class DefaultFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kzWert) const override;
};
class StringFormatter : public DefaultFormatter {};
class DatumFormatter : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kzWert) const override;
};
class DatumBereichFormatter : public DatumFormatter {
public:
    std::string format(const FieldContext& context, std::string* kzWert) const override;
};
class EnumerationFormatter : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kzWert) const override;
};
class JaFormatter : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kzWert) const override;
};
class JaNeinFormatter : public JaFormatter {
public:
    std::string format(const FieldContext& context, std::string* kzWert) const override;
};
class VordefiniertFormatter : public DefaultFormatter {
public:
    std::string format(const FieldContext& context, std::string* kzWert) const override;
};
// Decimal comma, cents and thousands points for a value that is a number of the field's kind
// (an optional sign and digits, optionally one "." or "," and digits, exactly two with 2
// decimals); any other value is printed, and put beside the Kennzahl, as given.
class ZahlFormatter : public Formatter {
public:
    std::string format(const FieldContext& context, std::string* kzWert) const override;
};
class GeldMitCentFormatter : public ZahlFormatter {};
class GeldOhneCentFormatter : public ZahlFormatter {};

class FormatterRegistry {
public:
    static const FormatterRegistry& instance();
    // The formatter of the exact type name; the String formatter, with a level-4 line, for any
    // other name.
    const Formatter& lookup(const std::string& typName) const;

private:
    FormatterRegistry();
    BaseIntrusivePtr<Formatter> default_;
    std::map<std::string, BaseIntrusivePtr<Formatter>> formatter_;
};

}  // namespace quba::print2::businesslogic::formatter
