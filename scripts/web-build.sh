#!/usr/bin/env bash
# Builds the web version into build-web/site (shared by scripts/web, the
# browser tests and the web benchmark). The libraries are compiled once per
# Debian version into build-web/libs; the data folder is made by the native
# tools in build-web/data-build. The manifest's screenshots are made by the
# desktop build, as its metainfo's are (in build/, configured here when there
# is none). WEB_BUILD_DIR and BUILD_DIR name other folders than build-web/
# and build/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/web-deps.sh"
# emscripten's tools look for Debian's node modules (acorn) there.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
jobs="$(nproc)"
web="${WEB_BUILD_DIR:-$root/build-web}"
native="${BUILD_DIR:-$root/build}"

# The pictures, music and texts, made by the native tools as for the desktop
# but with the music in Ogg Vorbis: the web's decoder keeps its exact length,
# so every loop is seamless, and it is smaller than the desktop's MP3.
data_build="$web/data-build"
cmake -S "$root" -B "$data_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_MUSIC_FORMAT=ogg >/dev/null
cmake --build "$data_build" -j"$jobs" --target qv_data

JOBS="$jobs" python3 "$root/tools/web/build_libs.py" "$web/libs"

emcmake cmake -S "$root" -B "$web/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DQV_WEB_LIBS="$web/libs/libs.txt" -DQV_WEB_DATA="$data_build/data" \
  -DQV_WEB_SITE="$web/site" >/dev/null
cmake --build "$web/game" -j"$jobs"
if [ ! -f "$native/build.ninja" ]; then
  cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$native" -j"$jobs" --target qv_screenshots
python3 "$root/tools/web/make_site.py" "$root" "$web/site" "$data_build/data" "$native/screenshots"
