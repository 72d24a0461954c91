#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing. Idempotent; run as root.
set -euo pipefail
pkgs=(cmake make g++ pkg-config python3 libxerces-c-dev libboost-dev libpcre2-dev zlib1g-dev
      googletest libgtest-dev libgmock-dev libbenchmark-dev libmd-dev libcli11-dev binutils
      libcairo2-dev libpango1.0-dev fonts-dejavu-core poppler-utils
      clang libclang-rt-dev)  # clang and libFuzzer: scripts/fuzz.sh
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
