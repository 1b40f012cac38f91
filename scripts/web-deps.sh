#!/usr/bin/env bash
# What the web build needs beyond scripts/deps.sh: Debian's emscripten, the
# Vorbis encoder for its music, the browser and node for the browser tests,
# and the source packages of the libraries that are compiled for wasm
# (apt-get source, hence a deb-src line).
set -euo pipefail

PACKAGES=(emscripten chromium nodejs npm dpkg-dev python3 vorbis-tools)

SUDO=()
if [ "$(id -u)" -ne 0 ]; then SUDO=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

updated=0
apt_update() {
  if [ "$updated" -eq 0 ]; then "${SUDO[@]}" apt-get update -qq; updated=1; fi
}

# Source lines beside the binary ones, once: a copy of each deb822 stanza of
# debian.sources with "Types: deb-src".
SRC_LIST=/etc/apt/sources.list.d/quorvantel-src.sources
if [ ! -f "$SRC_LIST" ] && ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | "${SUDO[@]}" tee "$SRC_LIST" >/dev/null
  else
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | "${SUDO[@]}" tee /etc/apt/sources.list.d/quorvantel-src.list >/dev/null
  fi
  updated=0
  apt_update
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    # nodejs from another origin may bring npm along
    if [ "$p" = npm ] && command -v npm >/dev/null; then continue; fi
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt_update
  "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
