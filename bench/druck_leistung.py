#!/usr/bin/env python3
"""PDFs per second of `quba-host print`, one program against another in the same run, and the
growth of the peak memory of print and of process from 1 to 1,000 blocks.

PDFs per second are given for whole runs of print, and for print's share of a run: its time
less that of process on the same document by the same program, which takes out what both
commands do (loading the program and its libraries, reading and checking the document).

Run by hand, never as a test. Give the quba-host of the build to compare with (for instance one
built from an older commit in another folder) and the one to measure; each has its plug-in
library built in. The documents are the first block of examples/pemox_2016_druck.xml repeated
with tickets of their own; both programs print into fresh folders of a scratch directory.

    python3 bench/druck_leistung.py /tmp/alt/build/platform/tool/quba-host build/platform/tool/quba-host
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

WURZEL = Path(__file__).resolve().parent.parent
BEISPIEL = WURZEL / "examples/pemox_2016_druck.xml"
DEFAULTS = WURZEL / "examples/defaults.txt"


def dokument(bloecke):
    """The sample's first block `bloecke` times, tickets 1 to bloecke."""
    text = BEISPIEL.read_bytes().decode("iso-8859-15")
    anfang = text.index("<Nutzdatenblock>")
    ende = text.index("</Nutzdatenblock>") + len("</Nutzdatenblock>")
    block = text[anfang:ende]
    teile = [re.sub(r"<NutzdatenTicket>[^<]*<", "<NutzdatenTicket>%d<" % (i + 1), block) for i in range(bloecke)]
    schluss = text.index("</DatenTeil>")
    return (text[:anfang] + "\n".join(teile) + "\n  " + text[schluss:]).encode("iso-8859-15")


def lauf(befehl):
    """Wall time in seconds and peak resident memory in KiB of one run; fails on a bad exit."""
    beginn = time.perf_counter()
    kind = subprocess.Popen(befehl, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, nutzung = os.wait4(kind.pid, 0)
    dauer = time.perf_counter() - beginn
    code = os.waitstatus_to_exitcode(status)
    if code not in (0, 1):
        raise SystemExit("exit code %d: %s" % (code, " ".join(map(str, befehl))))
    return dauer, nutzung.ru_maxrss


def drucke(host, datei, ordner):
    shutil.rmtree(ordner, ignore_errors=True)
    return lauf([host, "--defaults", DEFAULTS, "print", "--hersteller", "74931", datei, "--output-dir", ordner])


def verarbeite(host, datei):
    return lauf([host, "--defaults", DEFAULTS, "process", "--hersteller", "74931", datei, "-o", os.devnull])


def main():
    args = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    args.add_argument("vorher", help="quba-host to compare with")
    args.add_argument("nachher", help="quba-host to measure")
    args.add_argument("--runden", type=int, default=7, help="runs per program and size (median taken)")
    a = args.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        dateien = {}
        for n in (1, 10, 100, 1000):
            dateien[n] = tmp / ("bloecke_%d.xml" % n)
            dateien[n].write_bytes(dokument(n))
        # Whole runs of print, and print's share: the run of print less the run of process of
        # the same document by the same program (reading, checking and loading taken out).
        print("PDFs per second (median of %d runs, the programs taking turns)" % a.runden)
        print("%8s %12s %12s %8s   %14s %14s %8s" % ("blocks", "before", "after", "ratio", "share before",
                                                   "share after", "ratio"))
        for n in (1, 10, 100):
            zeiten = {(k, b): [] for k in ("vorher", "nachher") for b in ("print", "process")}
            for _ in range(a.runden):
                for name in ("vorher", "nachher"):
                    host = getattr(a, name)
                    zeiten[(name, "print")].append(drucke(host, dateien[n], tmp / ("pdf_" + name))[0])
                    zeiten[(name, "process")].append(verarbeite(host, dateien[n])[0])
            median = {k: statistics.median(v) for k, v in zeiten.items()}
            ganz = [n / median[(k, "print")] for k in ("vorher", "nachher")]
            anteil = [n / max(median[(k, "print")] - median[(k, "process")], 1e-6) for k in ("vorher", "nachher")]
            print("%8d %12.1f %12.1f %8.2f   %14.1f %14.1f %8.2f" % (n, ganz[0], ganz[1], ganz[1] / ganz[0], anteil[0],
                                                                   anteil[1], anteil[1] / anteil[0]))
        print()
        print("peak RSS in MiB, 1 and 1,000 blocks")
        print("%-22s %9s %9s %9s" % ("", "1", "1000", "growth"))
        for name in ("vorher", "nachher"):
            host = getattr(a, name)
            for befehl, messung in (("print", lambda d: drucke(host, d, tmp / "pdf_rss")),
                                    ("process", lambda d: verarbeite(host, d))):
                eins, tausend = (messung(dateien[n])[1] / 1024 for n in (1, 1000))
                print("%-22s %9.1f %9.1f %+9.1f" % ("%s %s" % ("before" if name == "vorher" else "after", befehl),
                                                    eins, tausend, tausend - eins))


if __name__ == "__main__":
    main()
