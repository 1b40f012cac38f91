#!/usr/bin/env bash
# Builds the web version and tests it in Debian's chromium (tests/web),
# driven by playwright-core from npm, installed into build-web/npm at the
# version that tests/web/package-lock.json pins. WEB_BUILD_DIR and BUILD_DIR
# name other folders than build-web/ and build/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
web="${WEB_BUILD_DIR:-$root/build-web}"
native="${BUILD_DIR:-$root/build}"
export WEB_BUILD_DIR="$web" BUILD_DIR="$native"
"$root/scripts/web-build.sh"
# The music loops as the web plays it: each track decoded natively by the
# Vorbis decoder that the web build's SDL_mixer carries.
stb="$(ls -d "$web"/libs/src/libsdl2-mixer-*/src/codecs/stb_vorbis | tail -n 1)"
g++ -std=c++17 -O2 -Wall -Wextra -Werror -isystem "$stb" "$root/tests/web/music_loop_check.cpp" \
  -o "$web/music_loop_check"
"$web/music_loop_check" "$web/data-build/data" "$root/audio/music"
# The reference pictures come from the desktop build (configured by
# web-build.sh, which takes the manifest's screenshots from it).
cmake --build "$native" -j"$(nproc)" --target quorvantel

npm_dir="$web/npm"
if ! cmp -s "$root/tests/web/package-lock.json" "$npm_dir/package-lock.json" || [ ! -d "$npm_dir/node_modules/playwright-core" ]; then
  mkdir -p "$npm_dir"
  cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$npm_dir/"
  (cd "$npm_dir" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error)
fi
QV_WEB_SITE="$web/site" QV_NATIVE="$native/quorvantel" NODE_PATH="$npm_dir/node_modules" node --test "$root/tests/web/"*_test.js
