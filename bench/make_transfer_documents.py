#!/usr/bin/env python3
"""Writes a transfer document of N advance-return blocks of the 2016 form (about 1.1 KB a block).

Every block is a complete advance return with sender, creation date, entrepreneur, period, tax
number, Kennzahl 09 and amounts that pass the formal checks and every rule. With --errors each
block carries exactly one fault: a pair of amounts of which only one is given, a missing total
balance, an amount its format refuses or a year other than the assessment year. The values are
drawn from a fixed generator seeded by --seed, so the same arguments give the same bytes.

    python3 bench/make_transfer_documents.py --blocks 1000 [--errors] [--seed 26] OUT

The tax numbers are valid under the defaults data of bench/transfer_defaults.txt (quba-host
--defaults bench/transfer_defaults.txt).
"""

import argparse
import sys

# The check-digit factors of Land 91 in bench/transfer_defaults.txt (its "11er-Verfahren").
FAKTOREN = [0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2]

# Periods: the months and the quarters.
ZEITRAEUME = ["%02d" % m for m in range(1, 13)] + ["41", "42", "43", "44"]

# Pairs of assessment base (whole euros) and tax (euros and cents) that are entered together.
PAARE = [("Kz35", "Kz36"), ("Kz46", "Kz47"), ("Kz52", "Kz53"), ("Kz73", "Kz74"), ("Kz76", "Kz80"),
         ("Kz78", "Kz79"), ("Kz84", "Kz85"), ("Kz95", "Kz98"), ("Kz94", "Kz96")]

# Amounts in euros and cents that stand alone.
BETRAEGE_CENT = ["Kz61", "Kz62", "Kz63", "Kz64", "Kz66", "Kz67"]
# Amounts in whole euros that stand alone.
BETRAEGE_EURO = ["Kz41", "Kz43", "Kz44", "Kz48", "Kz49", "Kz81", "Kz86", "Kz89", "Kz91", "Kz93"]

# The field-table order of the advance return's Kennzahlen.
REIHENFOLGE = ["Kz21", "Kz35", "Kz36", "Kz39", "Kz41", "Kz42", "Kz43", "Kz44", "Kz45", "Kz46", "Kz47", "Kz48",
               "Kz49", "Kz52", "Kz53", "Kz59", "Kz60", "Kz61", "Kz62", "Kz63", "Kz64", "Kz65", "Kz66", "Kz67",
               "Kz68", "Kz69", "Kz73", "Kz74", "Kz76", "Kz77", "Kz78", "Kz79", "Kz80", "Kz81", "Kz83", "Kz84",
               "Kz85", "Kz86", "Kz89", "Kz91", "Kz93", "Kz94", "Kz95", "Kz96", "Kz98"]

FEHLERARTEN = ["paar", "gesamtsaldo", "format", "jahr"]


class Zufall:
    """A 64-bit linear congruential generator: the same numbers on every Python version."""

    def __init__(self, seed):
        self.zustand = (seed * 6364136223846793005 + 1442695040888963407) % (1 << 64)

    def zahl(self, grenze):
        self.zustand = (self.zustand * 6364136223846793005 + 1442695040888963407) % (1 << 64)
        return (self.zustand >> 33) % grenze

    def wahl(self, folge):
        return folge[self.zahl(len(folge))]


def euro(z):
    return str(100 + z.zahl(90000))


def cent(z):
    return "%d.%02d" % (10 + z.zahl(20000), z.zahl(100))


def steuernummer(z):
    """A tax number of office 9198 with a random district and distinguishing number and its check
    digit; numbers whose remainder would need the digit 10 are drawn again."""
    while True:
        ziffern = "91980%03d%04d" % (1 + z.zahl(999), z.zahl(10000))
        rest = sum(f * int(c) for f, c in zip(FAKTOREN, ziffern)) % 11
        if rest != 1:
            return ziffern + str(0 if rest == 0 else 11 - rest)


def block(nummer, z, mit_fehler):
    werte = {}
    for basis, steuer in z.wahl([PAARE[:3], PAARE[2:5], PAARE[4:7], PAARE[6:]]):
        werte[basis] = euro(z)
        werte[steuer] = cent(z)
    for kz in BETRAEGE_CENT[:2 + z.zahl(3)]:
        werte[kz] = cent(z)
    for kz in BETRAEGE_EURO[:2 + z.zahl(5)]:
        werte[kz] = euro(z)
    werte["Kz83"] = cent(z)
    jahr = "2016"
    if mit_fehler:
        art = z.wahl(FEHLERARTEN)
        if art == "paar":
            paar = [p for p in PAARE if p[0] in werte]
            del werte[z.wahl(paar)[z.zahl(2)]]
        elif art == "gesamtsaldo":
            del werte["Kz83"]
        elif art == "format":
            kz = z.wahl(sorted(k for k in werte if k in BETRAEGE_CENT))
            werte[kz] = werte[kz].replace(".", ",")
        else:
            jahr = "2015"
    ticket = str(200000 + nummer)
    kennzahlen = "".join("<%s>%s</%s>" % (kz, werte[kz], kz) for kz in REIHENFOLGE if kz in werte)
    return (
        "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>%s</NutzdatenTicket>"
        "<Empfaenger id=\"F\">9198</Empfaenger><Hersteller><ProduktName>Beispiel</ProduktName>"
        "<ProduktVersion>2.4</ProduktVersion></Hersteller>"
        "<DatenLieferant>M\xfcller &amp; S\xf6hne GmbH</DatenLieferant>"
        "</NutzdatenHeader><Nutzdaten><Anmeldungssteuern art=\"Pemox\" version=\"201601\"><DatenLieferant>"
        "<Name>M\xfcller &amp; S\xf6hne GmbH</Name><Strasse>Hauptstra\xdfe %d</Strasse><PLZ>12345</PLZ>"
        "<Ort>Musterstadt</Ort></DatenLieferant><Erstellungsdatum>201602%02d</Erstellungsdatum><Steuerfall>"
        "<Unternehmer><Bezeichnung>M\xfcller &amp; S\xf6hne GmbH</Bezeichnung><Str>Hauptstra\xdfe</Str>"
        "<Hausnummer>%d</Hausnummer><Ort>Musterstadt</Ort><PLZ>12345</PLZ></Unternehmer><Pemoxbogen>"
        "<Jahr>%s</Jahr><Zeitraum>%s</Zeitraum><Steuernummer>%s</Steuernummer><Kz09>74931</Kz09>%s"
        "</Pemoxbogen></Steuerfall></Anmeldungssteuern></Nutzdaten></Nutzdatenblock>\n"
        % (ticket, 1 + nummer % 99, 1 + z.zahl(28), 1 + nummer % 99, jahr, z.wahl(ZEITRAEUME),
           steuernummer(z), kennzahlen))


def dokument(bloecke, mit_fehlern, seed):
    z = Zufall(seed)
    teile = [
        "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n"
        "<Tarvel xmlns=\"http://www.example.invalid/tarvelxml/schema/v11\" version=\"11\">"
        "<TransferHeader version=\"11\"><Verfahren>TarvelAnmeldung</Verfahren><DatenArt>Pemox</DatenArt>"
        "<Vorgang>send-Auth</Vorgang><HerstellerID>74931</HerstellerID></TransferHeader><DatenTeil>\n"]
    for i in range(bloecke):
        teile.append(block(i, z, mit_fehlern))
    teile.append("</DatenTeil></Tarvel>\n")
    return "".join(teile).encode("iso-8859-15")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--blocks", type=int, required=True, help="number of payload blocks")
    parser.add_argument("--errors", action="store_true", help="one fault in every block")
    parser.add_argument("--seed", type=int, default=26, help="seed of the value generator")
    parser.add_argument("out", help="file to write, - for standard output")
    a = parser.parse_args()
    if a.blocks < 1:
        parser.error("--blocks must be at least 1")
    daten = dokument(a.blocks, a.errors, a.seed)
    if a.out == "-":
        sys.stdout.buffer.write(daten)
    else:
        with open(a.out, "wb") as f:
            f.write(daten)


if __name__ == "__main__":
    main()
