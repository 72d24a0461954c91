#!/bin/sh
# quba-host process and read where the plug-in cannot read the earlier result document or the
# output cannot be written: an exit code and a message, never a signal; output left unwritten.
# The result document replaces its file only when complete, through a symbolic link never, and
# never the transfer document.
# Arguments: quba-host, the sample document, a scratch folder.
set -u
host=$1 dokument=$2 tmp=$3
rm -rf "$tmp" && mkdir -p "$tmp" || exit 1
fail() { echo "$1"; cat "$tmp/fehler.txt"; exit 1; }
# No sanitizer report, and the message expected on standard error.
check_stderr() {
  ! grep -qE "AddressSanitizer|LeakSanitizer|runtime error" "$tmp/fehler.txt" || fail "sanitizer: $1"
  grep -qF "$2" "$tmp/fehler.txt" || fail "message missing: $1: $2"
}

# Earlier result documents that are not well-formed, hold a DOCTYPE or a character beyond
# ISO-8859-15: 610001032 (exit code 3) with the reader's message, the output file untouched.
printf '<a><b></a>' > "$tmp/kaputt.xml"
printf '<!DOCTYPE QubaBearbeiteVorgang><QubaBearbeiteVorgang><Erfolg/></QubaBearbeiteVorgang>' > "$tmp/doctype.xml"
printf '<QubaBearbeiteVorgang><FehlerRegelpruefung><Text>&#8211;</Text></FehlerRegelpruefung></QubaBearbeiteVorgang>' \
  > "$tmp/zeichen.xml"
for vorher in kaputt doctype zeichen; do
  printf 'alt' > "$tmp/ergebnis.xml"
  "$host" process --hersteller 74931 --previous "$tmp/$vorher.xml" -o "$tmp/ergebnis.xml" "$dokument" \
    > "$tmp/aus.txt" 2> "$tmp/fehler.txt"
  rc=$?
  [ $rc -eq 3 ] || fail "$vorher: exit code $rc"
  check_stderr "$vorher" "Fehler beim Einlesen des Ergebnis-XML-Dokuments"
  check_stderr "$vorher" "Verarbeiten: Rueckgabewert 610001032"
  [ "$(cat "$tmp/ergebnis.xml")" = "alt" ] || fail "$vorher: output file changed"
  [ ! -s "$tmp/aus.txt" ] || fail "$vorher: output written"
done

# A result document that cannot be written, and standard output on a full device: exit code 4,
# also for a document short enough to stay in the stream's buffer until it is closed.
for listen in "" "--no-error-list --no-hint-list"; do
  # shellcheck disable=SC2086
  "$host" process --hersteller 74931 $listen -o /dev/full "$dokument" > /dev/null 2> "$tmp/fehler.txt"
  rc=$?
  [ $rc -eq 4 ] || fail "$listen -o /dev/full: exit code $rc"
  check_stderr "-o /dev/full" "Fehler: Ergebnis nicht schreibbar: /dev/full"
done
for befehl in "process --hersteller 74931 $dokument" "read $dokument" info; do
  # shellcheck disable=SC2086
  "$host" $befehl > /dev/full 2> "$tmp/fehler.txt"
  rc=$?
  [ $rc -eq 4 ] || fail "$befehl > /dev/full: exit code $rc"
  check_stderr "$befehl > /dev/full" "Fehler: Ausgabe nicht schreibbar: Standardausgabe"
done

# --previous X -o X: X becomes the new result; under a file-size limit the write fails (exit 4)
# and X stays whole, with no temporary file beside it.
mkdir "$tmp/ort" || exit 1
"$host" process --hersteller 74931 "$dokument" > "$tmp/ort/x.xml" 2> /dev/null
cp "$tmp/ort/x.xml" "$tmp/x.alt" && chmod 640 "$tmp/ort/x.xml"
# 1024 bytes in dash (512-byte blocks), 2048 in bash: less than the result in either.
(ulimit -f 2; "$host" process --hersteller 74931 --previous "$tmp/ort/x.xml" -o "$tmp/ort/x.xml" "$dokument") \
  > /dev/null 2> "$tmp/fehler.txt"
rc=$?
[ $rc -eq 4 ] || fail "-o under a file-size limit: exit code $rc"
check_stderr "-o under a file-size limit" "Fehler: Ergebnis nicht schreibbar: $tmp/ort/x.xml"
cmp -s "$tmp/ort/x.xml" "$tmp/x.alt" || fail "-o under a file-size limit: X changed"
[ "$(ls -A "$tmp/ort")" = "x.xml" ] || fail "-o under a file-size limit: left $(ls -A "$tmp/ort")"
"$host" process --hersteller 74931 --previous "$tmp/ort/x.xml" -o "$tmp/ort/x.xml" "$dokument" 2> "$tmp/fehler.txt"
rc=$?
[ $rc -eq 1 ] || fail "--previous X -o X: exit code $rc"
grep -q "<QubaBearbeiteVorgang" "$tmp/ort/x.xml" && ! cmp -s "$tmp/ort/x.xml" "$tmp/x.alt" || fail "--previous X -o X: X not new"
[ "$(stat -c %a "$tmp/ort/x.xml")" = 640 ] || fail "-o: permission bits not kept"
[ "$(ls -A "$tmp/ort")" = "x.xml" ] || fail "-o: left $(ls -A "$tmp/ort")"

# -o naming the transfer document, by its path, another path, a hard link, a symbolic link, or
# as the file standard input reads: refused before reading (exit 2), the document unchanged.
cp "$dokument" "$tmp/ort/doc.xml" && cp "$dokument" "$tmp/doc.alt" || exit 1
ln "$tmp/ort/doc.xml" "$tmp/hart.xml" && ln -s "$tmp/ort/doc.xml" "$tmp/sym.xml" || exit 1
for ziel in "$tmp/ort/doc.xml" "$tmp/ort/../ort/doc.xml" "$tmp/hart.xml" "$tmp/sym.xml"; do
  for eingabe in "$tmp/ort/doc.xml" -; do
    "$host" process --hersteller 74931 -o "$ziel" "$eingabe" < "$tmp/ort/doc.xml" > "$tmp/aus.txt" 2> "$tmp/fehler.txt"
    rc=$?
    [ $rc -eq 2 ] || fail "-o $ziel $eingabe: exit code $rc"
    check_stderr "-o $ziel $eingabe" "Fehler: Das Ergebnis wuerde das Transferdokument ersetzen: $ziel"
    cmp -s "$tmp/ort/doc.xml" "$tmp/doc.alt" && [ -L "$tmp/sym.xml" ] || fail "-o $ziel $eingabe: document changed"
  done
done

# A symbolic link at -o is replaced by the result; the file it pointed to stays.
printf 'bleibt' > "$tmp/linkziel.txt" && ln -s "$tmp/linkziel.txt" "$tmp/link.xml" || exit 1
"$host" process --hersteller 74931 -o "$tmp/link.xml" "$dokument" 2> "$tmp/fehler.txt"
[ $? -eq 1 ] || fail "-o at a symbolic link: exit code"
[ "$(cat "$tmp/linkziel.txt")" = "bleibt" ] || fail "-o at a symbolic link: written through"
[ -f "$tmp/link.xml" ] && [ ! -L "$tmp/link.xml" ] && grep -q "<QubaBearbeiteVorgang" "$tmp/link.xml" \
  || fail "-o at a symbolic link: link not replaced"
# /dev/stdout, a link to an open descriptor, is written through, also when standard output is a
# file, and stays a link.
"$host" process --hersteller 74931 -o /dev/stdout "$dokument" > "$tmp/stdout.xml" 2> "$tmp/fehler.txt"
[ $? -eq 1 ] && grep -q "<QubaBearbeiteVorgang" "$tmp/stdout.xml" && [ -L /dev/stdout ] || fail "-o /dev/stdout"
exit 0
