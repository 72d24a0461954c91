#!/bin/sh
# quba-host process and read where the plug-in cannot read the earlier result document or the
# output cannot be written: an exit code and a message, never a signal; output left unwritten.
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
exit 0
