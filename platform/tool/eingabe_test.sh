#!/bin/sh
# quba-host's inputs: the transfer document, the earlier result document and the defaults data
# are read up to 1 GiB, a larger input refused with the limit named (exit 4); an input that
# cannot be read, a closed standard input included, is refused as unreadable (exit 4).
# Arguments: quba-host, the sample document, a scratch folder.
set -u
host=$1 dokument=$2 tmp=$3
rm -rf "$tmp" && mkdir -p "$tmp" || exit 1
fail() { echo "$1"; cat "$tmp/fehler.txt"; exit 1; }
# Runs quba-host with the arguments after the first; expects exit code 4 and, on standard error,
# the first argument.
refused() {
  meldung=$1
  shift
  "$host" "$@" > /dev/null 2> "$tmp/fehler.txt"
  rc=$?
  [ $rc -eq 4 ] || fail "$*: exit code $rc"
  ! grep -qE "AddressSanitizer|LeakSanitizer|runtime error" "$tmp/fehler.txt" || fail "sanitizer: $*"
  grep -qF "$meldung" "$tmp/fehler.txt" || fail "message missing: $*: $meldung"
}

# A regular file over the limit is refused by its size, before it is read: a sparse 2 GiB file.
truncate -s 2G "$tmp/gross.xml" || exit 1
grenze="(Grenze: 1073741824 Bytes)"
refused "Eingabe zu gross: $tmp/gross.xml $grenze" read "$tmp/gross.xml"
refused "Eingabe zu gross: - $grenze" read - < "$tmp/gross.xml"
refused "Eingabe zu gross: $tmp/gross.xml $grenze" process --previous "$tmp/gross.xml" "$dokument"
refused "Eingabe zu gross: $tmp/gross.xml $grenze" --defaults "$tmp/gross.xml" info
# An endless input is read up to the limit and no further.
refused "Eingabe zu gross: /dev/zero $grenze" read /dev/zero

# Inputs that cannot be read: a closed standard input, a folder, a missing file.
refused "Datei nicht lesbar: -" read - <&-
refused "Datei nicht lesbar: -" process - <&-
refused "Datei nicht lesbar: -" read - < "$tmp"
refused "Datei nicht lesbar: $tmp" read "$tmp"
refused "Datei nicht lesbar: $tmp" --defaults "$tmp" info
refused "Datei nicht lesbar: $tmp/fehlt.txt" --defaults "$tmp/fehlt.txt" info
exit 0
