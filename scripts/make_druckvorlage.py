#!/usr/bin/env python3
"""Writes the built-in page description of the print as a zlib stream into the plug-in's sources.

The description is built from the run data of the 2016 form (blocks, fields, line numbers and
the texts of the official form), its configurations, fixation and layouts; it is padded with a
comment to its fixed uncompressed size and the padding tuned until zlib at level 9 gives the
fixed compressed size (the tuning of scripts/make_schemas.py). Deterministic: run it again after
a change and commit both outputs.

    python3 scripts/make_druckvorlage.py   # writes comp/qubaqim2/plugin/druckvorlage/
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_schemas  # noqa: E402

UNKOMPRIMIERT = 90432
KOMPRIMIERT = 9020
FALL = "/Anmeldungssteuern/Steuerfall/"

KLASSEN = ["HaruDruckText", "HaruDruckTextFrei", "HaruDruckZeile", "HaruLaufdatenbereich", "HaruDruckRechteck",
           "HaruDruckLinie", "HaruDruckTrennlinie", "HaruErstelleDokument", "HaruTabellenZeile", "HaruDruckSpalte",
           "HaruDruckSpalteDef"]

TEXTE = {
    "41": "an Abnehmer mit USt-IdNr.",
    "44": "neuer Fahrzeuge an Abnehmer ohne USt-IdNr.",
    "49": "neuer Fahrzeuge außerhalb eines Unternehmens (§ 2a UStG)",
    "43": "Weitere steuerfreie Umsätze mit Vorsteuerabzug",
    "48": "Steuerfreie Umsätze ohne Vorsteuerabzug (§ 4 Nr. 8 bis 28 UStG)",
    "81": "zum Steuersatz von 19 %",
    "86": "zum Steuersatz von 7 %",
    "35": "zu anderen Steuersätzen (Bemessungsgrundlage)",
    "36": "zu anderen Steuersätzen (Steuer)",
    "77": "Lieferungen land- und forstwirtschaftlicher Betriebe an Abnehmer mit USt-IdNr.",
    "76": "Umsätze, für die eine Steuer nach § 24 UStG zu entrichten ist (Bemessungsgrundlage)",
    "80": "Umsätze, für die eine Steuer nach § 24 UStG zu entrichten ist (Steuer)",
    "91": "Erwerbe nach §§ 4b und 25c UStG",
    "89": "Steuerpflichtige Erwerbe zum Steuersatz von 19 %",
    "93": "Steuerpflichtige Erwerbe zum Steuersatz von 7 %",
    "95": "zu anderen Steuersätzen (Bemessungsgrundlage)",
    "98": "zu anderen Steuersätzen (Steuer)",
    "94": "neuer Fahrzeuge von Lieferern ohne USt-IdNr. (Bemessungsgrundlage)",
    "96": "neuer Fahrzeuge von Lieferern ohne USt-IdNr. (Steuer)",
    "42": "Lieferungen des ersten Abnehmers bei innergemeinschaftlichen Dreiecksgeschäften",
    "68": "Steuerpflichtige Umsätze, für die der Leistungsempfänger die Steuer schuldet",
    "60": "Steuerpflichtige Umsätze nach § 13b Abs. 5 UStG",
    "21": "Nicht steuerbare sonstige Leistungen (§ 18b Satz 1 Nr. 2 UStG)",
    "45": "Übrige nicht steuerbare Umsätze (Leistungsort nicht im Inland)",
    "46": "Sonstige Leistungen eines im übrigen Gemeinschaftsgebiet ansässigen Unternehmers (Bemessungsgrundlage)",
    "47": "Sonstige Leistungen eines im übrigen Gemeinschaftsgebiet ansässigen Unternehmers (Steuer)",
    "52": "Andere Leistungen (§ 13b Abs. 2 Nr. 1, 2, 4 bis 11 UStG) (Bemessungsgrundlage)",
    "53": "Andere Leistungen (Steuer)",
    "73": "Lieferungen sicherungsübereigneter Gegenstände (Bemessungsgrundlage)",
    "74": "Lieferungen sicherungsübereigneter Gegenstände (Steuer)",
    "78": "Umsätze, die unter das GrEStG fallen (Bemessungsgrundlage)",
    "79": "Umsätze, die unter das GrEStG fallen (Steuer)",
    "84": "Bauleistungen und Gebäudereinigung (Bemessungsgrundlage)",
    "85": "Bauleistungen und Gebäudereinigung (Steuer)",
    "65": "Steuer infolge Wechsels der Besteuerungsform sowie Nachsteuer",
    "66": "Vorsteuerbeträge aus Rechnungen von anderen Unternehmern",
    "61": "Vorsteuerbeträge aus dem innergemeinschaftlichen Erwerb von Gegenständen",
    "62": "Entstandene Einfuhrumsatzsteuer",
    "67": "Vorsteuerbeträge aus Leistungen im Sinne des § 13b UStG",
    "63": "Vorsteuerbeträge, die nach allgemeinen Durchschnittssätzen berechnet sind",
    "64": "Berichtigung des Vorsteuerabzugs (§ 15a UStG)",
    "59": "Vorsteuerabzug für innergemeinschaftliche Lieferungen neuer Fahrzeuge",
    "69": "In Rechnungen unrichtig oder unberechtigt ausgewiesene Steuerbeträge",
    "39": "Abzug der festgesetzten Sondervorauszahlung für Dauerfristverlängerung",
    "83": "Verbleibende Umsatzsteuer-Vorauszahlung bzw. verbleibender Überschuss",
    "29": "Verrechnung des Erstattungsbetrags erwünscht",
    "26": "Die Einzugsermächtigung wird ausnahmsweise widerrufen",
    "09": "Kennzahl 09",
    "10": "Berichtigte Anmeldung",
    "38": "Sondervorauszahlung",
}

# (name, uid, layout, heading, fields as (case/Kennzahl, line, layout))
def feld(kz, zeile, vorlage="spaltenformat_3", fall="Pemoxbogen"):
    return (fall, kz, zeile, vorlage)

BLOECKE = [
    ("1", "64199", "blockEbene_1", "Umsatzsteuer-Voranmeldung 2016", []),
    ("1010", "64201", "blockEbene_2", "I. Anmeldung der Umsatzsteuer-Vorauszahlung", []),
    ("1010010", "64203", "blockEbene_3", "Lieferungen und sonstige Leistungen (einschließlich unentgeltlicher Wertabgaben)", []),
    ("1010010010", "64208", "blockEbene_4", "Steuerfreie Umsätze mit Vorsteuerabzug: innergemeinschaftliche Lieferungen (§ 4 Nr. 1 Buchst. b UStG)",
     [feld("41", 20), feld("44", 21), feld("49", 22), feld("43", 23)]),
    ("1010010020", "64209", "blockEbene_4", "Steuerfreie Umsätze ohne Vorsteuerabzug", [feld("48", 24)]),
    ("1010010030", "64210", "blockEbene_4", "Steuerpflichtige Umsätze (Lieferungen und sonstige Leistungen einschließlich unentgeltlicher Wertabgaben)",
     [feld("81", 26), feld("86", 27), feld("35", 28), feld("36", 28), feld("77", 29), feld("76", 30), feld("80", 30)]),
    ("1010020", "64204", "blockEbene_3", "Innergemeinschaftliche Erwerbe", []),
    ("1010020010", "64211", "blockEbene_4", "Steuerfreie innergemeinschaftliche Erwerbe", [feld("91", 32)]),
    ("1010020020", "64212", "blockEbene_4", "Steuerpflichtige innergemeinschaftliche Erwerbe",
     [feld("89", 33), feld("93", 34), feld("95", 35), feld("98", 35), feld("94", 36), feld("96", 36)]),
    ("1010030", "64205", "blockEbene_3", "Ergänzende Angaben zu Umsätzen",
     [feld("42", 38), feld("68", 39), feld("60", 40), feld("21", 41), feld("45", 42)]),
    ("1010030010", "64215", "blockEbene_4", "Leistungsempfänger als Steuerschuldner (§ 13b UStG)",
     [feld("46", 48), feld("47", 48), feld("52", 49), feld("53", 49), feld("73", 50), feld("74", 50), feld("78", 51),
      feld("79", 51), feld("84", 52), feld("85", 52), feld("65", 53)]),
    ("1010040", "64206", "blockEbene_3", "Abziehbare Vorsteuerbeträge",
     [feld("66", 56), feld("61", 57), feld("62", 58), feld("67", 59), feld("63", 60), feld("64", 61), feld("59", 62)]),
    ("1010050", "64207", "blockEbene_3", "Andere Steuerbeträge", [feld("69", 65)]),
    ("1010060", "72629", "blockEbene_3", "Umsatzsteuer-Vorauszahlung/Überschuss", [feld("39", 67), feld("83", 68)]),
    ("1020", "64202", "blockEbene_2", "II. Sonstige Angaben",
     [feld("29", 72, "spaltenformat_3_links"), feld("26", 74, "spaltenformat_3_links")]),
    ("1030", "78483", "blockEbene_2", "Antrag auf Dauerfristverlängerung / Anmeldung der Sondervorauszahlung", []),
    ("1030010", "78485", "blockEbene_3", "Kennzahl 09",
     [feld("09", 5, "keinDruck", "Dauerfristverlaengerung"), feld("09", 5, "keinDruck", "Umsatzsteuersondervorauszahlung")]),
    ("1040", "78486", "blockEbene_2", "Anmeldung der Sondervorauszahlung (§§ 46 bis 48 UStDV)",
     [feld("10", 22, "spaltenformat_3_links", "Umsatzsteuersondervorauszahlung"),
      feld("38", 27, "spaltenformat_3", "Umsatzsteuersondervorauszahlung"),
      feld("29", 29, "spaltenformat_3_links", "Umsatzsteuersondervorauszahlung"),
      feld("26", 31, "spaltenformat_3_links", "Umsatzsteuersondervorauszahlung")]),
]


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def variable(name, wert, einzug):
    return '%s<variable varname="%s" varstringwert="%s"/>\r\n' % ("\t" * einzug, name, esc(wert))


def konfiguration(name):
    z = '\t\t<konfiguration name="%s" typ="pdf" klienten="%s">\r\n' % (name, name)
    z += '\t\t\t<komponente name="FormatTemplateRenderer" klasse="FormatTemplateRendererIndexed">\r\n'
    z += variable("benutzeKomponenten", "PropertyPublisherAttendant,MainIteratorAttendant", 4)
    z += '\t\t\t</komponente>\r\n'
    z += '\t\t\t<komponente name="PropertyPublisherAttendant" klasse="PropertyPublisherAttendant">\r\n'
    z += variable("exportModus", "MAPPING", 4)
    z += '\t\t\t</komponente>\r\n'
    z += '\t\t\t<komponente name="MainIteratorAttendant" klasse="BasicIteratorAttendant"/>\r\n'
    return z + '\t\t</konfiguration>\r\n'


def fixierung():
    optional = ",".join([FALL + "Pemoxbogen/Kz10", FALL + "Pemoxbogen/Kz22", FALL + "Umsatzsteuersondervorauszahlung/Kz38"])
    exporte = ("export.meta.finanzamtname,export.anmeldungszeitraum,export.steuernummer,export.meta.unterfallart,"
               "export.absender.1.name,export.absender.1.strasseMitHausNr,export.absender.1.plzort")
    z = '\t<fixierungen typ="PDF">\r\n\t\t<fixierungsklasse klassenname="PemoxVorbereitung" exportvariablen="%s">\r\n' % exporte
    for name, wert in [("feldid.stpfl1.vorname", "/Anmeldungssteuern/Steuerfall/Mandant/Vorname"),
                       ("feldid.stpfl1.nachname", "/Anmeldungssteuern/Steuerfall/Mandant/Name"),
                       ("prefix.steuernummer", "Steuernummer "),
                       ("prefix.programmversion", "Programmversion: "),
                       ("stpfl.name.optional", "ja"),
                       ("feldvariablen.feldids.optional", optional),
                       ("prefix.feldvariablen", "export.feld."),
                       ("absender.prefix.telefonnr", "Telefon "),
                       ("absender.prefix.email", "E-Mail "),
                       ("absender.datenlieferant.ueberschrift", "Datenlieferant:"),
                       ("absender.unternehmer.ueberschrift", "Unternehmer:"),
                       ("absender.berater.ueberschrift", "Berater:")]:
        z += variable(name, wert, 3)
    z += '\t\t\t<globalevariablen>\r\n'
    for name, wert in [("layout.pdf.zeilenabstand.erstesFeldImBlock", "2"),
                       ("text.titel", "Umsatzsteuer-Voranmeldung 2016"),
                       ("text.titel.57", "Antrag auf Dauerfristverlängerung / Anmeldung der Sondervorauszahlung 2016"),
                       ("text.kz10", "Berichtigte Anmeldung"),
                       ("text.kz22", "Belege (Verträge, Rechnungen, Erläuterungen usw.) werden gesondert eingereicht"),
                       ("text.nichtFuerFA", "Nicht für das Finanzamt bestimmt"),
                       ("text.spalte.kz", "Kz"),
                       ("text.spalte.wert", "Betrag")]:
        z += variable(name, wert, 4)
    z += '\t\t\t</globalevariablen>\r\n\t\t\t<ausgaben>\r\n\t\t\t\t<ausgabe vorlageRef="neuerVordruck"/>\r\n'
    return z + '\t\t\t</ausgaben>\r\n\t\t</fixierungsklasse>\r\n\t</fixierungen>\r\n'


def laufdaten():
    z = '\t<laufdaten>\r\n\t\t<vordruck name="Anmeldungssteuern" vorlageRef="neuerVordruck">\r\n'
    offen = []

    def schliesse_bis(name):
        nonlocal z
        while offen and not name.startswith(offen[-1]):
            offen.pop()
            z += "\t" * (len(offen) + 3) + "</block>\r\n"

    for name, uid, vorlage, titel, felder in BLOECKE:
        schliesse_bis(name)
        e = "\t" * (len(offen) + 3)
        z += '%s<block name="%s" uid="%s" vorlageRef="%s">\r\n' % (e, name, uid, vorlage)
        z += '%s\t<statischerinhalt textvariable="block.text">%s</statischerinhalt>\r\n' % (e, esc(titel))
        if name == "1030":
            z += ('%s\t<statischerinhalt textvariable="erlaeuternderText">Die Angaben zur Dauerfristverlängerung '
                  'und zur Sondervorauszahlung stehen in Kennzahl 09.</statischerinhalt>\r\n' % e)
        for fall, kz, zeile, fv in felder:
            z += '%s\t<feld id="%s%s/Kz%s" vorlageRef="%s" zeilennummer="%d">\r\n' % (e, FALL, fall, kz, fv, zeile)
            z += '%s\t\t<textvariable name="feldtext">%s</textvariable>\r\n%s\t</feld>\r\n' % (e, esc(TEXTE[kz]), e)
        offen.append(name)
    schliesse_bis("")
    return z + '\t\t</vordruck>\r\n\t</laufdaten>\r\n'


def text(attr, inhalt="", einzug=3):
    a = " ".join('%s="%s"' % (k, esc(v)) for k, v in attr)
    e = "\t" * einzug
    return '%s<text %s>%s</text>\r\n' % (e, a, esc(inhalt)) if inhalt else '%s<text %s/>\r\n' % (e, a)


def zeile(abstand=None, einzug=3):
    return "\t" * einzug + ('<zeile abstand="%d"/>\r\n' % abstand if abstand is not None else "<zeile/>\r\n")


# Columns of the field rows: label, Kennzahl and value (right-aligned at the right edge).
X_KZ, BREITE_KZ, X_WERT, BREITE_WERT, X_WERT_LINKS = "438", "26", "559", "88", "470"


def kennzahl_zeile(label, kz, wert, einzug, nur_mit_wert=False):
    """A row as the field layout prints it: label, Kennzahl, right-aligned value; label and
    Kennzahl are a variable (a pair) or a fixed text. `nur_mit_wert`: the row prints only while
    the value's variable is set."""
    def inhalt(teil):
        return ([teil], "") if isinstance(teil, tuple) else ([], teil)
    (la, lt), (ka, kt) = inhalt(label), inhalt(kz)
    bedingt = [("wennGesetzt", wert)] if nur_mit_wert else []
    return (text(la + [("x", "60"), ("groesse", "7")] + bedingt, lt, einzug)
            + text(ka + [("x", X_KZ), ("breite", BREITE_KZ), ("groesse", "8")] + bedingt, kt, einzug)
            + text([("var", wert), ("x", X_WERT), ("breite", BREITE_WERT), ("groesse", "8"), ("ausrichtung", "rechts")],
                   einzug=einzug))


def seitenkopf(titel, mit_kennzahlen, einzug):
    """The page head: title, tax office and tax number, period and taxpayers, for the advance
    return Kennzahl 10 and 22 when filled, the three senders side by side, and the column
    headings."""
    z = text([("var", titel), ("x", "36"), ("groesse", "13"), ("schrift", "fett")], einzug=einzug) + zeile(4, einzug)
    for links, rechts in [("export.meta.finanzamtname", "export.steuernummer"),
                          ("export.anmeldungszeitraum", "export.steuernamen")]:
        z += text([("var", links), ("x", "36"), ("breite", "250")], einzug=einzug)
        z += text([("var", rechts), ("x", "300")], einzug=einzug) + zeile(None, einzug)
    if mit_kennzahlen:
        for kz in ("10", "22"):
            z += kennzahl_zeile(("var", "text.kz" + kz), kz, "export.feld." + FALL + "Pemoxbogen/Kz" + kz, einzug,
                                nur_mit_wert=True)
            z += zeile(None, einzug)
    z += zeile(4, einzug)
    for ende in ["ueberschrift", "name", "strasseMitHausNr", "plzort", "telefonnr", "email"]:
        for n in (1, 2, 3):
            attr = [("var", "export.absender.%d.%s" % (n, ende)), ("x", str(36 + 174 * (n - 1))), ("breite", "170"),
                    ("groesse", "7")]
            z += text(attr + ([("schrift", "fett")] if ende == "ueberschrift" else []), einzug=einzug)
        z += zeile(None, einzug)
    z += zeile(4, einzug)
    z += text([("var", "text.spalte.kz"), ("x", X_KZ), ("breite", BREITE_KZ), ("groesse", "7"), ("schrift", "fett")],
              einzug=einzug)
    z += text([("var", "text.spalte.wert"), ("x", X_WERT), ("breite", BREITE_WERT), ("groesse", "7"),
               ("schrift", "fett"), ("ausrichtung", "rechts")], einzug=einzug)
    return z + zeile(8, einzug)


def formatvorlagen():
    z = '\t<formatvorlagen typ="PDF">\r\n'
    # The title by the sub-case: "57" the application for the permanent extension and the special
    # advance payment, "58" and no code the advance return.
    z += '\t\t<bedingtevorlage name="seitenkopf">\r\n'
    for code, titel, mit_kennzahlen in [("57", "text.titel.57", False), ("58", "text.titel", True),
                                        ("", "text.titel", True)]:
        z += '\t\t\t<alternative>\r\n'
        z += ('\t\t\t\t<bedingung auswerten="Bedingung_variablenWert" varname="export.meta.unterfallart" '
              'varstringwert="%s"/>\r\n' % code)
        z += seitenkopf(titel, mit_kennzahlen, 4) + '\t\t\t</alternative>\r\n'
    z += '\t\t</bedingtevorlage>\r\n'
    z += '\t\t<vorlage name="seitenfuss">\r\n'
    z += text([("var", "export.meta.programmversion"), ("x", "36"), ("y", "792"), ("groesse", "7")])
    z += text([("var", "export.druckmodus.hinweis"), ("x", X_WERT), ("y", "792"), ("breite", "150"), ("groesse", "7"),
               ("ausrichtung", "rechts")])
    z += '\t\t</vorlage>\r\n'
    z += '\t\t<bedingtevorlage name="diagonal">\r\n\t\t\t<alternative>\r\n'
    z += '\t\t\t\t<bedingung auswerten="Bedingung_nichtFuerFABestimmt"/>\r\n'
    z += text([("var", "text.nichtFuerFA"), ("x", "120"), ("y", "650"), ("groesse", "36"), ("drehung", "diagonal")],
              einzug=4)
    z += '\t\t\t</alternative>\r\n\t\t</bedingtevorlage>\r\n'
    # Block 1's heading is the form's title, which the page head already shows.
    z += '\t\t<vorlage name="blockEbene_1">\r\n' + zeile(4) + '\t\t</vorlage>\r\n'
    for ebene, groesse in [(2, "11"), (3, "10"), (4, "9")]:
        z += '\t\t<vorlage name="blockEbene_%d">\r\n' % ebene
        z += text([("var", "feldtext"), ("x", str(36 + 5 * (ebene - 1))), ("groesse", groesse), ("schrift", "fett")])
        z += zeile(20 - 2 * ebene) + '\t\t</vorlage>\r\n'
    z += '\t\t<vorlage name="spaltenformat_3">\r\n'
    z += kennzahl_zeile(("var", "feldtext"), ("var", "feld.kz"), "feld.kzwert", 3) + '\t\t</vorlage>\r\n'
    label = text([("var", "feldtext"), ("x", "60"), ("groesse", "7")], einzug=4)
    z += '\t\t<bedingtevorlage name="spaltenformat_3_links">\r\n\t\t\t<alternative>\r\n'
    z += '\t\t\t\t<bedingung auswerten="Bedingung_istGesetzt" varname="feld.kzwert"/>\r\n'
    z += label + text([("var", "feld.kz"), ("x", X_KZ), ("breite", BREITE_KZ), ("groesse", "8")], einzug=4)
    z += text([("var", "feld.kzwert"), ("x", X_WERT_LINKS), ("groesse", "8")], einzug=4)
    z += '\t\t\t</alternative>\r\n\t\t\t<alternative>\r\n'
    z += '\t\t\t\t<bedingung auswerten="Bedingung_variablenWert" varname="feld.sbkey" varstringwert="99"/>\r\n'
    z += label + text([("var", "feld.wert"), ("x", X_WERT_LINKS), ("groesse", "8")], einzug=4)
    z += '\t\t\t</alternative>\r\n\t\t</bedingtevorlage>\r\n'
    z += '\t\t<vorlage name="keinDruck"/>\r\n'
    z += '\t\t<vorlage name="erlaeuterung">\r\n' + text([("var", "feldtext"), ("x", "46"), ("groesse", "7")])
    z += zeile(12) + '\t\t</vorlage>\r\n'
    return z + '\t</formatvorlagen>\r\n'


def druckvorlage():
    z = '<?xml version="1.0" encoding="ISO-8859-15"?>\r\n'
    z += ('<qubaprint template="anmst" qz-veranlagungszeitraum="2016" qz-datenart="Pemox" qz-label="3.1">\r\n')
    for k in KLASSEN:
        z += '\t<registrierklasse klassenname="XML%s" elementname="%s"/>\r\n' % (k, k)
    z += '\t<konfigurationen>\r\n' + konfiguration("swhersteller") + konfiguration("server") + '\t</konfigurationen>\r\n'
    z += fixierung() + laufdaten() + formatvorlagen()
    return z.replace("%", "%%") + "%s</qubaprint>\r\n"


def main():
    wurzel = Path(__file__).resolve().parent.parent
    ziel = wurzel / "comp/qubaqim2/plugin/druckvorlage"
    make_schemas.ANNOTATION = "<!-- %s -->\r\n"
    vorlage = druckvorlage()
    text_bytes, daten = make_schemas.fuelle(vorlage.encode("iso-8859-15").decode("latin-1"), UNKOMPRIMIERT, KOMPRIMIERT)
    (ziel / "2016_Pemox.xml").write_bytes(text_bytes)
    quelle = ("// Generated by scripts/make_druckvorlage.py: the built-in page description as a zlib stream.\n"
              '#include "druckvorlage/DruckvorlageDaten.h"\n\nnamespace quba::pemox {\n\n'
              + make_schemas.als_cpp("DRUCKVORLAGE", daten) + "\n}  // namespace quba::pemox\n")
    (ziel / "DruckvorlageDaten.cpp").write_text(quelle)
    print("%d bytes, %d compressed" % (len(text_bytes), len(daten)))


if __name__ == "__main__":
    main()
