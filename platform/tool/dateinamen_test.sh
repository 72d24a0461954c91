#!/bin/sh
# quba-host print: PDF names in UTF-8, the file system's encoding. A ticket "Müller-7" of the
# ISO-8859-15 document gives the file pemox_Müller-7.pdf in UTF-8, with two blocks and with one,
# and the "PDF:" line names it so; printing again into the same folder works; a UTF-8 folder
# with umlauts works; a folder that ISO-8859-15 cannot hold is refused before anything is made.
# Arguments: quba-host, the sample document, the defaults data, a scratch folder.
set -u
host=$1 dokument=$2 defaults=$3 tmp=$4
rm -rf "$tmp" && mkdir -p "$tmp" || exit 1
iso=$(printf 'M\374ller-7') utf8=$(printf 'M\303\274ller-7')
# The sample has no findings: printing it exits 0.
drucke() {
  "$host" --defaults "$defaults" print --hersteller 74931 "$@"
  rc=$?
  [ $rc -eq 0 ] || { echo "print $*: Exit $rc" >&2; exit 1; }
}
sed "s|<NutzdatenTicket>100001<|<NutzdatenTicket>$iso<|; s|<NutzdatenTicket>100002<|<NutzdatenTicket>B2<|" "$dokument" \
  > "$tmp/zwei.xml"
awk '/<Nutzdatenblock>/ { n++ } n == 2 && /<Nutzdatenblock>/ { weg = 1 } !weg { print } weg && /<\/Nutzdatenblock>/ { weg = 0 }' \
  "$tmp/zwei.xml" > "$tmp/eins.xml"
for fall in zwei eins; do
  drucke "$tmp/$fall.xml" --output-dir "$tmp/$fall" > "$tmp/$fall.txt"
  [ -f "$tmp/$fall/pemox_$utf8.pdf" ] || { echo "$fall: pemox_$utf8.pdf fehlt"; ls "$tmp/$fall"; exit 1; }
  [ ! -e "$tmp/$fall/pemox_$iso.pdf" ] || { echo "$fall: Name in ISO-8859-15"; exit 1; }
  grep -qxF "PDF: $tmp/$fall/pemox_$utf8.pdf" "$tmp/$fall.txt" || { echo "$fall: PDF-Zeile"; cat "$tmp/$fall.txt"; exit 1; }
  pdftotext "$tmp/$fall/pemox_$utf8.pdf" - | grep -qF "Umsatzsteuer-Voranmeldung 2016" || exit 1
done
[ -f "$tmp/zwei/pemox_B2.pdf" ] && [ "$(find "$tmp/zwei" -type f | wc -l)" -eq 2 ] || exit 1
# Again into the same folder: the access check finds the earlier PDF under the same name.
drucke "$tmp/zwei.xml" --output-dir "$tmp/zwei" > /dev/null
[ "$(find "$tmp/zwei" -type f | wc -l)" -eq 2 ] || exit 1
# A UTF-8 folder with an umlaut.
ordner="$tmp/$(printf 'Ausdr\303\274cke')"
drucke "$tmp/zwei.xml" --output-dir "$ordner" > "$tmp/ordner.txt"
grep -qxF "PDF: $ordner/pemox_B2.pdf" "$tmp/ordner.txt" && [ -f "$ordner/pemox_$utf8.pdf" ] || { cat "$tmp/ordner.txt"; exit 1; }
# Folders that ISO-8859-15 cannot hold: a character outside it, bytes that are not UTF-8.
for ordner in "$tmp/$(printf 'Emoji\360\237\230\200')" "$tmp/$(printf 'roh\374')"; do
  "$host" --defaults "$defaults" print --hersteller 74931 "$tmp/zwei.xml" --output-dir "$ordner" > /dev/null 2> "$tmp/fehler.txt"
  [ $? -eq 4 ] || { echo "nicht abgewiesen: $ordner"; exit 1; }
  grep -qF "Der Ausgabeordner ist kein in ISO-8859-15 darstellbarer UTF-8-Text" "$tmp/fehler.txt" || exit 1
  [ ! -e "$ordner" ] || exit 1
done
exit 0
