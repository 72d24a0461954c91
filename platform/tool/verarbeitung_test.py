#!/usr/bin/env python3
"""Runs `quba-host process` over the example documents and over generated 1,000-block documents
(valid, and with one error a block) and compares the result document, the return code and the
recipient with the expected files in platform/tool/erwartet/, byte for byte.

    verarbeitung_test.py QUBA_HOST SOURCE_DIR WORK_DIR [--write]

Each case gives two expected files: <case>.xml, the result document as written (or, for the
cases marked `nur_pruefsumme`, <case>.sha256 with its SHA-256 and size), and <case>.txt, the
exit code followed by what the program wrote to standard error (the return code and the
recipient; messages of the plug-in are switched off). --write records the files of the build
under test instead of comparing; use it only on a build whose behaviour is the reference.
"""

import hashlib
import os
import subprocess
import sys

BLOECKE = 1000
SEED = 26


def faelle(quelle, arbeit):
    beispiele = os.path.join(quelle, "examples")
    erzeugt_gut = os.path.join(arbeit, "gueltig_1000.xml")
    erzeugt_fehler = os.path.join(arbeit, "fehler_1000.xml")
    defaults = ["--defaults", os.path.join(quelle, "bench", "transfer_defaults.txt")]
    vorher = os.path.join(quelle, "platform", "tool", "erwartet", "zwei_bloecke.xml")
    return [
        # name, options before the command, options of the command, document, only a digest
        ("zwei_bloecke", [], ["--hersteller", "74931"], os.path.join(beispiele, "pemox_2016_zwei_bloecke.xml"),
         False),
        # The print sample is clean under its defaults data: no finding, exit code 0.
        ("druck", ["--defaults", os.path.join(beispiele, "defaults.txt")], ["--hersteller", "74931"],
         os.path.join(beispiele, "pemox_2016_druck.xml"), False),
        ("zwei_bloecke_ohne_listen", [], ["--no-error-list", "--no-hint-list"],
         os.path.join(beispiele, "pemox_2016_zwei_bloecke.xml"), False),
        ("gueltig_1000", defaults, ["--hersteller", "74931"], erzeugt_gut, False),
        ("fehler_1000", defaults, ["--hersteller", "74931"], erzeugt_fehler, False),
        ("fehler_1000_mit_vorher", defaults, ["--hersteller", "74931", "--previous", vorher, "--error-limit", "25"],
         erzeugt_fehler, False),
        ("fehler_1000_ohne_fehlerliste", defaults, ["--hersteller", "74931", "--no-error-list"], erzeugt_fehler,
         False),
        ("fehler_1000_alle", defaults, ["--hersteller", "74931", "--error-limit", "5000"], erzeugt_fehler, True),
    ]


def erzeuge(quelle, arbeit):
    skript = os.path.join(quelle, "bench", "make_transfer_documents.py")
    for name, fehler in (("gueltig_1000.xml", []), ("fehler_1000.xml", ["--errors"])):
        subprocess.run([sys.executable, skript, "--blocks", str(BLOECKE), "--seed", str(SEED)] + fehler +
                       [os.path.join(arbeit, name)], check=True)


def pruefsumme(daten):
    return ("%s %d\n" % (hashlib.sha256(daten).hexdigest(), len(daten))).encode()


def main():
    argumente = [a for a in sys.argv[1:] if a != "--write"]
    schreiben = "--write" in sys.argv[1:]
    if len(argumente) != 3:
        sys.exit(__doc__)
    host, quelle, arbeit = argumente
    os.makedirs(arbeit, exist_ok=True)
    erzeuge(quelle, arbeit)
    erwartet = os.path.join(quelle, "platform", "tool", "erwartet")
    fehlgeschlagen = []
    for name, vorne, optionen, dokument, nur_pruefsumme in faelle(quelle, arbeit):
        lauf = subprocess.run([host, "--log-level", "5"] + vorne + ["process"] + optionen + [dokument],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        ergebnis = pruefsumme(lauf.stdout) if nur_pruefsumme else lauf.stdout
        protokoll = ("exit=%d\n" % lauf.returncode).encode() + lauf.stderr
        dateien = [(name + (".sha256" if nur_pruefsumme else ".xml"), ergebnis), (name + ".txt", protokoll)]
        for datei, inhalt in dateien:
            pfad = os.path.join(erwartet, datei)
            if schreiben:
                with open(pfad, "wb") as f:
                    f.write(inhalt)
                continue
            with open(pfad, "rb") as f:
                soll = f.read()
            if soll != inhalt:
                ist = os.path.join(arbeit, datei)
                with open(ist, "wb") as f:
                    f.write(inhalt)
                fehlgeschlagen.append("%s: differs from %s (written to %s)" % (name, pfad, ist))
    for zeile in fehlgeschlagen:
        print(zeile)
    if fehlgeschlagen:
        sys.exit(1)
    print("%d cases match" % len(faelle(quelle, arbeit)))


if __name__ == "__main__":
    main()
