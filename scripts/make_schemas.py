#!/usr/bin/env python3
"""Writes the form's two XML schemas as zlib streams into the plug-in's sources.

Each schema text is built from the structure of the transfer document and the form's fields,
then padded with annotation text to its fixed uncompressed size; the share of varied words in
the padding is tuned until zlib at level 9 gives the fixed compressed size. The output is
deterministic: run it again after changing a schema and commit the generated source.

    python3 scripts/make_schemas.py            # writes comp/qubaqim2/plugin/schema/SchemaDaten.cpp
"""
import random
import sys
import zlib
from pathlib import Path

NS = "http://www.example.invalid/tarvelxml/schema/v11"
KOPF = ('<?xml version="1.0" encoding="ISO-8859-15"?>\r\n'
        '<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="%s" targetNamespace="%s" '
        'elementFormDefault="qualified" attributeFormDefault="unqualified" version="%s">\r\n' % (NS, NS, "%s"))
ANNOTATION = '\t<xs:annotation>\r\n\t\t<xs:documentation>%s</xs:documentation>\r\n\t</xs:annotation>\r\n'


def element(name, typ, min_occurs=None, max_occurs=None, einzug=3):
    attrs = ' name="%s" type="%s"' % (name, typ)
    if min_occurs is not None:
        attrs += ' minOccurs="%s"' % min_occurs
    if max_occurs is not None:
        attrs += ' maxOccurs="%s"' % max_occurs
    return "\t" * einzug + "<xs:element%s/>\r\n" % attrs


def complex_type(name, elemente, attribute=""):
    return ('\t<xs:complexType name="%s">\r\n\t\t<xs:sequence>\r\n%s\t\t</xs:sequence>\r\n%s'
            '\t</xs:complexType>\r\n' % (name, "".join(elemente), attribute))


def transfer_schema():
    text = KOPF % "11"
    text += "%s"
    text += '\t<xs:include schemaLocation="./headerbasis000002.xsd"/>\r\n'
    text += '\t<xs:include schemaLocation="./th000008_extern.xsd"/>\r\n'
    text += '\t<xs:include schemaLocation="./ndh000010_extern.xsd"/>\r\n'
    text += '\t<xs:include schemaLocation="./lorn_201601.xsd"/>\r\n'
    text += ('\t<xs:element name="Tarvel">\r\n\t\t<xs:complexType>\r\n\t\t\t<xs:sequence>\r\n'
             '\t\t\t\t<xs:element name="TransferHeader" type="TransferHeaderCType"/>\r\n'
             '\t\t\t\t<xs:element name="DatenTeil" type="DatenTeilCType"/>\r\n'
             '\t\t\t</xs:sequence>\r\n'
             '\t\t\t<xs:attribute name="version" type="xs:string" use="required" fixed="11"/>\r\n'
             '\t\t</xs:complexType>\r\n\t</xs:element>\r\n')
    text += complex_type("DatenTeilCType", [element("Nutzdatenblock", "NutzdatenblockCType", 1, "unbounded")])
    text += complex_type("NutzdatenblockCType", [element("NutzdatenHeader", "NutzdatenHeaderCType"),
                                                 element("Nutzdaten", "NutzdatenCType")])
    text += ('\t<xs:complexType name="NutzdatenCType">\r\n\t\t<xs:sequence>\r\n'
             '\t\t\t<xs:element ref="Anmeldungssteuern"/>\r\n\t\t</xs:sequence>\r\n\t</xs:complexType>\r\n')
    text += "</xs:schema>\r\n"
    return text


def string_typ(name, laenge, muster=None):
    fassette = '\t\t\t<xs:minLength value="1"/>\r\n\t\t\t<xs:maxLength value="%d"/>\r\n' % laenge
    if muster:
        fassette += '\t\t\t<xs:pattern value="%s"/>\r\n' % muster
    return ('\t<xs:simpleType name="%s">\r\n\t\t<xs:restriction base="xs:string">\r\n%s'
            '\t\t</xs:restriction>\r\n\t</xs:simpleType>\r\n' % (name, fassette))


ADRESSE = [("Bezeichnung", 50), ("Name", 60), ("Vorname", 30), ("Namensvorsatz", 20), ("Namenszusatz", 20),
           ("Str", 33), ("Hausnummer", 9), ("HNrZusatz", 15), ("AnschriftenZusatz", 40), ("Ort", 34), ("PLZ", 5),
           ("AuslandsPLZ", 13), ("Land", 20), ("PostfachOrt", 34), ("Postfach", 10), ("PostfachPLZ", 5),
           ("GKPLZ", 5), ("Telefon", 20), ("Email", 70)]
MIT_CENT = {36, 47, 53, 59, 61, 62, 63, 64, 65, 66, 67, 69, 74, 79, 80, 83, 85, 96, 98, 39}
JA = {10, 22, 26, 29}
PEMOX_KZ = [9, 10, 21, 22, 26, 29, 35, 36, 39, 41, 42, 43, 44, 45, 46, 47, 48, 49, 52, 53, 59, 60, 61, 62, 63,
            64, 65, 66, 67, 68, 69, 73, 74, 76, 77, 78, 79, 80, 81, 83, 84, 85, 86, 89, 91, 93, 94, 95, 96, 98]


def kz_typ(kz):
    if kz == 9:
        return "Kz09STyp"
    if kz in JA:
        return "JaSTyp"
    if kz in MIT_CENT:
        return "BetragMitCentSTyp" if kz != 39 else "BetragMitCentPositivSTyp"
    return "BetragSTyp"


def form_schema():
    text = KOPF % "201601"
    text += "%s"
    text += ('\t<xs:element name="Anmeldungssteuern">\r\n\t\t<xs:complexType>\r\n\t\t\t<xs:sequence>\r\n'
             '\t\t\t\t<xs:element name="DatenLieferant" type="DatenLieferantCType"/>\r\n'
             '\t\t\t\t<xs:element name="Erstellungsdatum" type="DatumSTyp"/>\r\n'
             '\t\t\t\t<xs:element name="Steuerfall" type="SteuerfallCType"/>\r\n'
             '\t\t\t</xs:sequence>\r\n'
             '\t\t\t<xs:attribute name="version" type="xs:string" use="required"/>\r\n'
             '\t\t\t<xs:attribute name="art" type="xs:string" use="optional"/>\r\n'
             '\t\t</xs:complexType>\r\n\t</xs:element>\r\n')
    text += complex_type("DatenLieferantCType", [
        element("Name", "Text45STyp"), element("Strasse", "Text30STyp"), element("PLZ", "Text12STyp"),
        element("Ort", "Text30STyp"), element("Telefon", "Text20STyp", 0), element("Email", "Text70STyp", 0)])
    text += ('\t<xs:complexType name="SteuerfallCType">\r\n\t\t<xs:sequence>\r\n'
             + element("Berater", "BeraterCType", 0) + element("Mandant", "MandantCType", 0)
             + element("Unternehmer", "UnternehmerCType", 0)
             + '\t\t\t<xs:choice>\r\n'
             + element("Pemoxbogen", "PemoxbogenCType", einzug=4)
             + element("Dauerfristverlaengerung", "DauerfristverlaengerungCType", einzug=4)
             + element("Umsatzsteuersondervorauszahlung", "UmsatzsteuersondervorauszahlungCType", einzug=4)
             + '\t\t\t</xs:choice>\r\n\t\t</xs:sequence>\r\n\t</xs:complexType>\r\n')
    adresse = [element(n, "Text%dSTyp" % l, 0) for n, l in ADRESSE]
    text += complex_type("BeraterCType", adresse)
    text += complex_type("MandantCType", [element("Name", "Text60STyp", 0), element("Vorname", "Text30STyp", 0),
                                          element("MandantenNr", "Text60STyp", 0),
                                          element("Bearbeiterkennzeichen", "Text20STyp", 0)])
    text += complex_type("UnternehmerCType", adresse)
    kopf = [element("Jahr", "JahrSTyp"), element("Zeitraum", "ZeitraumSTyp"), element("Steuernummer", "StNrSTyp")]
    text += complex_type("PemoxbogenCType",
                         kopf + [element("Kz%02d" % kz, kz_typ(kz), 0) for kz in PEMOX_KZ])
    text += complex_type("DauerfristverlaengerungCType",
                         [element("Jahr", "JahrSTyp"), element("Steuernummer", "StNrSTyp"),
                          element("Kz09", "Kz09STyp", 0)])
    text += complex_type("UmsatzsteuersondervorauszahlungCType",
                         [element("Jahr", "JahrSTyp"), element("Steuernummer", "StNrSTyp"),
                          element("Kz09", "Kz09STyp", 0), element("Kz10", "JaSTyp", 0),
                          element("Kz26", "JaSTyp", 0), element("Kz29", "JaSTyp", 0),
                          element("Kz38", "BetragPositivSTyp", 0)])
    for laenge in sorted({l for _, l in ADRESSE} | {45, 30, 12, 60, 20, 70}):
        text += string_typ("Text%dSTyp" % laenge, laenge)
    text += string_typ("Kz09STyp", 95, "([0-9]{5})|([0-9]{5}\\*.{0,85}\\*.{0,85}\\*.{0,85}\\*.{0,85}\\*.{0,85})")
    text += string_typ("StNrSTyp", 13, "[0-9]{13}")
    text += string_typ("DatumSTyp", 8, "[0-9]{8}")
    text += string_typ("JahrSTyp", 4, "[0-9]{4}")
    text += ('\t<xs:simpleType name="ZeitraumSTyp">\r\n\t\t<xs:restriction base="xs:string">\r\n'
             + "".join('\t\t\t<xs:enumeration value="%s"/>\r\n' % z
                       for z in ["%02d" % m for m in range(1, 13)] + ["41", "42", "43", "44"])
             + '\t\t</xs:restriction>\r\n\t</xs:simpleType>\r\n')
    text += string_typ("JaSTyp", 1, "1")
    text += string_typ("BetragSTyp", 14, "-?[1-9][0-9]{0,12}|0")
    text += string_typ("BetragPositivSTyp", 13, "[1-9][0-9]{0,12}|0")
    text += string_typ("BetragMitCentSTyp", 15, "-?([1-9][0-9]{0,10}|0),[0-9]{2}")
    text += string_typ("BetragMitCentPositivSTyp", 14, "([1-9][0-9]{0,10}|0),[0-9]{2}")
    text += "</xs:schema>\r\n"
    return text


WOERTER = ("Anmeldung Umsatzsteuer Voranmeldung Zeitraum Kennzahl Steuernummer Bemessungsgrundlage Vorsteuer "
           "Lieferung Leistung Unternehmer Berater Mandant Erstattung Verrechnung Sondervorauszahlung "
           "Dauerfristverlaengerung Datenlieferant Nutzdaten Steuerfall Finanzamt Betrag Cent Jahr Monat "
           "Quartal Schema Element Typ Wert Feld").split()


def auffuellung(laenge, vielfalt, saat):
    """Annotation text of `laenge` characters whose first `vielfalt` are varied letters."""
    zufall = random.Random(saat)
    teile = []
    n = 0
    while n < vielfalt:
        wort = "".join(zufall.choice("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")
                       for _ in range(zufall.randint(2, 9)))
        teile.append(wort + " ")
        n += len(wort) + 1
    text = "".join(teile)[:vielfalt]
    i = 0
    while len(text) < laenge:
        text += WOERTER[i % len(WOERTER)] + " "
        i += 1
    return text[:laenge]


def fuelle(vorlage, unkomprimiert, komprimiert):
    leer = vorlage % (ANNOTATION % "")
    rest = unkomprimiert - len(leer.encode("latin-1"))
    if rest < 0:
        sys.exit("schema longer than %d bytes" % unkomprimiert)
    for saat in range(1, 200):
        def groesse(vielfalt):
            text = (vorlage % (ANNOTATION % auffuellung(rest, vielfalt, saat))).encode("latin-1")
            return text, len(zlib.compress(text, 9))
        unten, oben = 0, rest
        if groesse(unten)[1] > komprimiert or groesse(oben)[1] < komprimiert:
            sys.exit("compressed size %d not reachable" % komprimiert)
        while oben - unten > 1:
            mitte = (unten + oben) // 2
            if groesse(mitte)[1] < komprimiert:
                unten = mitte
            else:
                oben = mitte
        for vielfalt in range(max(0, unten - 40), min(rest, oben + 40)):
            text, z = groesse(vielfalt)
            if z == komprimiert:
                assert len(text) == unkomprimiert
                return text, zlib.compress(text, 9)
    sys.exit("no padding found")


def als_cpp(name, daten):
    zeilen = []
    for i in range(0, len(daten), 16):
        zeilen.append("    " + " ".join("0x%02x," % b for b in daten[i:i + 16]))
    return "const unsigned char %s[%d] = {\n%s\n};\n" % (name, len(daten), "\n".join(zeilen))


def main():
    wurzel = Path(__file__).resolve().parent.parent
    ziel = wurzel / "comp/qubaqim2/plugin/schema/SchemaDaten.cpp"
    transfer_text, transfer = fuelle(transfer_schema(), 2709, 782)
    form_text, form = fuelle(form_schema(), 18306, 2096)
    quelle = ("// Generated by scripts/make_schemas.py: the form's two XML schemas as zlib streams.\n"
              '#include "schema/SchemaDaten.h"\n\nnamespace quba::pemox::az2016 {\n\n'
              + 'const char SCHEMA_NAMESPACE[] = "%s";\n\n' % NS
              + als_cpp("TRANSFER_SCHEMA", transfer) + "\n" + als_cpp("FORM_SCHEMA", form)
              + "\n}  // namespace quba::pemox::az2016\n")
    ziel.write_text(quelle)
    print("transfer schema %d -> %d bytes, form schema %d -> %d bytes"
          % (len(transfer_text), len(transfer), len(form_text), len(form)))


if __name__ == "__main__":
    main()
