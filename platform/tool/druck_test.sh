#!/bin/sh
# quba-host print: two PDFs whose text holds the formatted amount, the converted tax number,
# the period and the senders; tickets with "../" or "/" leave nothing outside the folder.
# Arguments: quba-host, the sample document, the defaults data, a scratch folder.
set -u
host=$1 dokument=$2 defaults=$3 tmp=$4
rm -rf "$tmp" && mkdir -p "$tmp" || exit 1
"$host" --defaults "$defaults" print --hersteller 74931 "$dokument" --output-dir "$tmp/pdf" > "$tmp/ausgabe.txt" || exit 1
[ "$(grep -c '^PDF: ' "$tmp/ausgabe.txt")" -eq 2 ] || exit 1
pdftotext -layout "$tmp/pdf/pemox_100001.pdf" "$tmp/1.txt" && pdftotext -layout "$tmp/pdf/pemox_100002.pdf" "$tmp/2.txt" || exit 1
for text in "1.234.567,89" "März 2016" "Müller & Söhne GmbH"; do
  grep -qF "$text" "$tmp/1.txt" || { echo "fehlt: $text"; exit 1; }
done
# The tax number in the display form of the host's defaults data.
grep -qE "Steuernummer 9198/0?113/1001/0" "$tmp/1.txt" || exit 1
grep -qF "Kalenderjahr 2016" "$tmp/2.txt" || exit 1
# A preview carries the draft marking.
"$host" --defaults "$defaults" print --preview --hersteller 74931 "$dokument" --output-dir "$tmp/vorschau" > /dev/null || exit 1
pdftotext "$tmp/vorschau/pemox_100001.pdf" - | grep -qF "*** Entwurf ***" || exit 1
sed 's|<NutzdatenTicket>100001<|<NutzdatenTicket>../boese<|; s|<NutzdatenTicket>100002<|<NutzdatenTicket>a/b<|' "$dokument" > "$tmp/boese.xml"
"$host" --defaults "$defaults" print --hersteller 74931 "$tmp/boese.xml" --output-dir "$tmp/pdf2" > "$tmp/boese.txt"
[ $? -eq 3 ] || exit 1
[ -z "$(find "$tmp" -name '*boese*.pdf')" ] && [ -z "$(find "$tmp/pdf2" -type f)" ] || exit 1
exit 0
