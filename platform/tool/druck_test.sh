#!/bin/sh
# quba-host print: two PDFs whose text holds the formatted amount, the converted tax number,
# the period, the senders and only the filled sections; one-block documents named after their
# ticket; a hard link at a PDF's name replaced, not written through, a symbolic link refused; no
# folder for an unreadable document; tickets with "../" or "/" leave nothing outside the folder,
# and the folder made for them is removed again; a document with errors reported as process
# reports it, its PDFs written.
# Arguments: quba-host, the print sample, the defaults data, a scratch folder, a document with
# errors.
set -u
host=$1 dokument=$2 defaults=$3 tmp=$4 fehlerhaft=$5
# Exit code of printing the print sample and the documents made from it: processing finds
# nothing in them.
druck_exit=0
rm -rf "$tmp" && mkdir -p "$tmp" || exit 1
# Prints with the sample's options; fails unless the exit code is the sample's.
druckt() {
  "$host" --defaults "$defaults" print --hersteller 74931 "$@"
  rc=$?
  [ $rc -eq $druck_exit ] || { echo "print $*: exit code $rc"; return 1; }
}
druckt "$dokument" --output-dir "$tmp/pdf" > "$tmp/ausgabe.txt" || exit 1
[ "$(grep -c '^PDF: ' "$tmp/ausgabe.txt")" -eq 2 ] || exit 1
pdftotext -layout "$tmp/pdf/pemox_100001.pdf" "$tmp/1.txt" && pdftotext -layout "$tmp/pdf/pemox_100002.pdf" "$tmp/2.txt" || exit 1
for text in "1.275,00" "März 2016" "Müller & Söhne GmbH" "Steuerbüro Beispiel Anna Beispiel" "Abziehbare Vorsteuerbeträge"; do
  grep -qF "$text" "$tmp/1.txt" || { echo "fehlt: $text"; exit 1; }
done
# The tax number in the display form of the host's defaults data.
grep -qE "Steuernummer 9198/0?113/1001/1" "$tmp/1.txt" || exit 1
# Only filled sections print: no heading of the special payment in the advance return, none of
# the advance return in the special payment's PDF, and no unfilled Kennzahl 10 in the page head.
! grep -qE "Kennzahl 09|Berichtigte Anmeldung|UStDV" "$tmp/1.txt" || { echo "leere Abschnitte gedruckt"; exit 1; }
! grep -qF "I. Anmeldung der Umsatzsteuer-Vorauszahlung" "$tmp/2.txt" || { echo "leere Abschnitte gedruckt"; exit 1; }
grep -qF "Kalenderjahr 2016" "$tmp/2.txt" || exit 1
# A preview carries the draft marking.
druckt --preview "$dokument" --output-dir "$tmp/vorschau" > /dev/null 2>&1 || exit 1
pdftotext "$tmp/vorschau/pemox_100001.pdf" - | grep -qF "*** Entwurf ***" || exit 1
# One-block documents are named after their ticket too: two prints into one folder, two files;
# the folder may be given with a trailing slash.
awk '/<Nutzdatenblock>/ { n++ } n == 2 && /<Nutzdatenblock>/ { weg = 1 } !weg { print } weg && /<\/Nutzdatenblock>/ { weg = 0 }' \
  "$dokument" > "$tmp/eins.xml"
sed 's|<NutzdatenTicket>100001<|<NutzdatenTicket>200001<|' "$tmp/eins.xml" > "$tmp/zwei.xml"
druckt "$tmp/eins.xml" --output-dir "$tmp/einzeln/" > "$tmp/e1.txt" 2> /dev/null || exit 1
druckt "$tmp/zwei.xml" --output-dir "$tmp/einzeln" > "$tmp/e2.txt" 2> /dev/null || exit 1
[ -f "$tmp/einzeln/pemox_100001.pdf" ] && [ -f "$tmp/einzeln/pemox_200001.pdf" ] || { echo "Einzelblock-Dateien fehlen"; exit 1; }
[ "$(find "$tmp/einzeln" -type f | wc -l)" -eq 2 ] || exit 1
grep -qxF "PDF: $tmp/einzeln/pemox_100001.pdf" "$tmp/e1.txt" || exit 1
# A hard link planted at a PDF's name: the file it links to stays as it was.
echo "bleibt" > "$tmp/ziel.txt"
ln -f "$tmp/ziel.txt" "$tmp/einzeln/pemox_200001.pdf"
druckt "$tmp/zwei.xml" --output-dir "$tmp/einzeln" > /dev/null 2>&1 || exit 1
[ "$(cat "$tmp/ziel.txt")" = "bleibt" ] || { echo "Ziel des harten Links ueberschrieben"; exit 1; }
pdftotext "$tmp/einzeln/pemox_200001.pdf" - | grep -qF "Umsatzsteuer-Voranmeldung 2016" || exit 1
# A symbolic link there: the access check refuses the name (610501004), the link stays.
ln -sf "$tmp/ziel.txt" "$tmp/einzeln/pemox_200001.pdf"
"$host" --defaults "$defaults" print --hersteller 74931 "$tmp/zwei.xml" --output-dir "$tmp/einzeln" > "$tmp/sym.txt" 2>&1
[ $? -eq 3 ] && grep -qF "Drucken: Rueckgabewert 610501004" "$tmp/sym.txt" || { echo "symbolischer Link"; exit 1; }
[ -L "$tmp/einzeln/pemox_200001.pdf" ] && [ "$(cat "$tmp/ziel.txt")" = "bleibt" ] || exit 1
# A document that cannot be read leaves no folder behind.
"$host" --defaults "$defaults" print "$tmp/gibt_es_nicht.xml" --output-dir "$tmp/nie" > /dev/null 2>&1
[ $? -eq 4 ] && [ ! -e "$tmp/nie" ] || { echo "Ordner trotz fehlender Eingabe"; exit 1; }
sed 's|<NutzdatenTicket>100001<|<NutzdatenTicket>../boese<|; s|<NutzdatenTicket>100002<|<NutzdatenTicket>a/b<|' "$dokument" > "$tmp/boese.xml"
"$host" --defaults "$defaults" print --hersteller 74931 "$tmp/boese.xml" --output-dir "$tmp/pdf2" > "$tmp/boese.txt" 2> "$tmp/boese.err"
[ $? -eq 3 ] || exit 1
# Nothing printed: the folder the command made is gone again.
[ -z "$(find "$tmp" -name '*boese*.pdf')" ] && [ ! -e "$tmp/pdf2" ] || { echo "Ordner bleibt"; exit 1; }
grep -qF 'Das Ticket "../boese" kann nicht Teil des PDF-Dateinamens sein' "$tmp/boese.err" || exit 1
# A folder that existed before stays.
mkdir "$tmp/da"
"$host" --defaults "$defaults" print --hersteller 74931 "$tmp/boese.xml" --output-dir "$tmp/da" > /dev/null 2>&1
[ $? -eq 3 ] && [ -d "$tmp/da" ] || { echo "vorhandener Ordner entfernt"; exit 1; }
# One block with such a ticket: refused by the host, no file.
sed 's|<NutzdatenTicket>100001<|<NutzdatenTicket>../boese<|' "$tmp/eins.xml" > "$tmp/boese1.xml"
"$host" --defaults "$defaults" print --hersteller 74931 "$tmp/boese1.xml" --output-dir "$tmp/pdf3" > /dev/null 2> "$tmp/boese1.err"
[ $? -eq 4 ] && grep -qF 'Das Ticket "../boese" kann nicht Teil des PDF-Dateinamens sein' "$tmp/boese1.err" || exit 1
[ -z "$(find "$tmp" -name '*boese*.pdf')" ] && [ ! -e "$tmp/pdf3" ] || exit 1
# A control character in that ticket (a tab) is shown masked.
printf 's|<NutzdatenTicket>100001<|<NutzdatenTicket>a\tb<|' > "$tmp/steuer.sed"
sed -f "$tmp/steuer.sed" "$tmp/eins.xml" > "$tmp/steuer.xml"
"$host" --defaults "$defaults" print --hersteller 74931 "$tmp/steuer.xml" --output-dir "$tmp/pdf4" > /dev/null 2> "$tmp/steuer.err"
[ $? -eq 4 ] && grep -qF 'Das Ticket "a?b" kann nicht Teil des PDF-Dateinamens sein: es enthaelt ein Steuerzeichen' \
  "$tmp/steuer.err" || { echo "Steuerzeichen"; cat "$tmp/steuer.err"; exit 1; }
# A document with errors: process's two lines on standard error, exit code 1, every PDF written.
"$host" --defaults "$defaults" print --hersteller 74931 "$fehlerhaft" --output-dir "$tmp/fehler" > "$tmp/fehler.txt" \
  2> "$tmp/fehler.err"
rc=$?
[ $rc -eq 1 ] || { echo "Dokument mit Fehlern: exit code $rc"; cat "$tmp/fehler.err"; exit 1; }
grep -qxF "Verarbeiten: Rueckgabewert 610001002" "$tmp/fehler.err" && grep -q '^Empfaenger: Typ "L", "' "$tmp/fehler.err" \
  || { echo "Verarbeitungszeilen fehlen"; exit 1; }
[ "$(grep -c '^PDF: ' "$tmp/fehler.txt")" -eq 2 ] && [ "$(find "$tmp/fehler" -name '*.pdf' -size +0 | wc -l)" -eq 2 ] || exit 1
exit 0
