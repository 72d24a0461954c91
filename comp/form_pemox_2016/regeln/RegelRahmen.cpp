/*
 * Builds the templates and field lists that the rule conditions are evaluated against. A static
 * table names the fields of each area, and helper functions turn a table into a list that starts
 * with the area's container. Bereichslisten does this once and holds the results, which the
 * condition kinds then refer to. An area is chosen through the enum, so the path, the field table
 * and the slot in the array must agree for each enumerator.
 */
#include "regeln/RegelRahmen.h"

#include "rules_base/RtIdentifierTemplateBuilder.h"
#include "rules_base/VectorBuilder.h"

#include <span>
#include <string_view>

namespace quba_pemox_2016 {

using tarvelrules_33_0::RtIdentifierTemplateBuilder;
using tarvelrules_33_0::VectorBuilder;

namespace {

using namespace std::string_view_literals;

constexpr std::string_view DAUERFRIST = "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung"sv;
constexpr std::string_view SONDERVORAUSZAHLUNG = "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung"sv;
constexpr std::string_view PEMOX = "/Anmeldungssteuern/Steuerfall/Pemoxbogen"sv;

// Field templates carry a name but no path. The endings therefore separate fields of the same
// kind: Jahr_0 belongs to this area, Jahr_1 and Jahr_2 to the next two.
constexpr std::string_view DAUERFRIST_FELDER[] = {"Jahr_0", "Steuernummer_0", "Kz09_0"};

constexpr std::string_view SONDERVORAUSZAHLUNG_FELDER[] = {"Jahr_1", "Steuernummer_1", "Kz09_1", "Kz10_0",
                                                           "Kz26_0", "Kz29_0",         "Kz38"};

// Holds 53 fields, so the finished list has 54 templates including the container.
constexpr std::string_view PEMOX_FELDER[] = {
    "Jahr_2", "Zeitraum", "Steuernummer_2", "Kz09_2", "Kz10_1", "Kz21", "Kz22", "Kz26_1", "Kz29_1", "Kz35", "Kz36",
    "Kz39",   "Kz41",     "Kz42",           "Kz43",   "Kz44",   "Kz45", "Kz46", "Kz47",   "Kz48",   "Kz49", "Kz52",
    "Kz53",   "Kz59",     "Kz60",           "Kz61",   "Kz62",   "Kz63", "Kz64", "Kz65",   "Kz66",   "Kz67", "Kz68",
    "Kz69",   "Kz73",     "Kz74",           "Kz76",   "Kz77",   "Kz78", "Kz79", "Kz80",   "Kz81",   "Kz83", "Kz84",
    "Kz85",   "Kz86",     "Kz89",           "Kz91",   "Kz93",   "Kz94", "Kz95", "Kz96",   "Kz98"};

constexpr std::string_view BERATER_FELDER[] = {
    "Bezeichnung_0", "Name_1",        "Vorname_0",           "Namensvorsatz_0", "Namenszusatz_0", "Str_0",
    "Hausnummer_0",  "HNrZusatz_0",   "AnschriftenZusatz_0", "Ort_1",           "PLZ_1",          "AuslandsPLZ_0",
    "Land_0",        "PostfachOrt_0", "Postfach_0",          "PostfachPLZ_0",   "GKPLZ_0",        "Telefon_1",
    "Email_1"};

constexpr std::string_view MANDANT_FELDER[] = {"Name_2", "Vorname_1", "MandantenNr", "Bearbeiterkennzeichen"};

constexpr std::string_view UNTERNEHMER_FELDER[] = {
    "Bezeichnung_1", "Name_3",        "Vorname_2",           "Namensvorsatz_1", "Namenszusatz_1", "Str_1",
    "Hausnummer_1",  "HNrZusatz_1",   "AnschriftenZusatz_1", "Ort_2",           "PLZ_2",          "AuslandsPLZ_1",
    "Land_1",        "PostfachOrt_1", "Postfach_1",          "PostfachPLZ_1",   "GKPLZ_1",        "Telefon_2",
    "Email_2"};

using Felder = std::span<const std::string_view>;

// The returned span points into the static tables and stays valid. A new enumerator needs its own
// case, otherwise it falls through to the Pemox fields.
Felder felderVon(Bereich bereich) {
    switch (bereich) {
        case Bereich::Dauerfrist:
            return DAUERFRIST_FELDER;
        case Bereich::Sondervorauszahlung:
            return SONDERVORAUSZAHLUNG_FELDER;
        case Bereich::Pemox:
            break;
    }
    return PEMOX_FELDER;
}

// Adds the container template followed by its fields in field-table order.
void fuegeAn(VectorBuilder<RtIdentifierTemplate>& b, std::string_view container, Felder felder) {
    b.add(containerTemplate(container));
    for (std::string_view name : felder) b.add(feldTemplate(name, 4));
}

// The area's container template followed by its fields in field-table order.
Templates bereichsliste(Bereich bereich) {
    const Felder felder = felderVon(bereich);
    VectorBuilder<RtIdentifierTemplate> b(felder.size() + 1);
    fuegeAn(b, bereichsPfad(bereich), felder);
    return std::move(b).get();
}

// Berater, Mandant and Unternehmer: each container followed by its fields.
Templates beteiligtenliste() {
    // 45 is the sum of 3 containers and 19 + 4 + 19 fields; adding a name to one of the three
    // tables changes it.
    VectorBuilder<RtIdentifierTemplate> b(45);
    fuegeAn(b, "/Anmeldungssteuern/Steuerfall/Berater"sv, BERATER_FELDER);
    fuegeAn(b, "/Anmeldungssteuern/Steuerfall/Mandant"sv, MANDANT_FELDER);
    fuegeAn(b, "/Anmeldungssteuern/Steuerfall/Unternehmer"sv, UNTERNEHMER_FELDER);
    return std::move(b).get();
}

}  // namespace

// The number of indices must match the depth at which the rule iterates. Name_0 with 3 levels gets
// usb -2 and the indices 1, 1, 1, the same sequence as in the placeholder $Name_0@-2@1@1@1$ of its
// message.
RtIdentifierTemplate feldTemplate(std::string_view name, int32_t ebenen) {
    RtIdentifierTemplateBuilder b;
    b.name(name).isField(1).usb(-2);
    for (int32_t i = 0; i < ebenen; ++i) b.index(1);
    return std::move(b).build();
}

// Three indices fit paths with three parts, such as /Anmeldungssteuern/Steuerfall/Berater. The
// fields inside lie one level deeper and get four.
RtIdentifierTemplate containerTemplate(std::string_view pfad) {
    return RtIdentifierTemplateBuilder().name(pfad).isField(0).usb(-2).index(1).index(1).index(1).build();
}

std::string_view bereichsPfad(Bereich bereich) {
    switch (bereich) {
        case Bereich::Dauerfrist:
            return DAUERFRIST;
        case Bereich::Sondervorauszahlung:
            return SONDERVORAUSZAHLUNG;
        case Bereich::Pemox:
            break;
    }
    return PEMOX;
}

// The order of the array must follow the enum, because von uses the enumerator as the index:
// Dauerfrist 0, Sondervorauszahlung 1, Pemox 2.
Bereichslisten::Bereichslisten()
    : bereiche_{bereichsliste(Bereich::Dauerfrist), bereichsliste(Bereich::Sondervorauszahlung),
                bereichsliste(Bereich::Pemox)},
      beteiligte_(beteiligtenliste()) {}

// Copies the texts into strings once, so a rule call does not build them again. None of the
// pointers may be null, as std::string cannot be made from a null pointer.
Regeltexte::Regeltexte(const Regel& regel)
    : pfad(regel.pfad),
      regelart(regel.regelart),
      ebenen(regel.ebenen),
      feld(regel.feld),
      fehlerId(regel.fehlerId),
      meldung(regel.meldung) {}

// The result holds its own templates, so the pointers need to be valid only during the call. They
// are dereferenced without a test and must not be null.
Templates liste(std::initializer_list<const RtIdentifierTemplate*> templates) {
    VectorBuilder<RtIdentifierTemplate> b(templates.size());
    for (const RtIdentifierTemplate* t : templates) b.add(*t);
    return std::move(b).get();
}

}  // namespace quba_pemox_2016
