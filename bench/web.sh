#!/usr/bin/env bash
# The web build's first visit and a later one as tools/web/serve.py serves
# it (gzip) over a shaped link on loopback, at 10 and at 1.6 Mbit/s: the
# time from navigation to the first game frame in headless chromium, and the
# bytes on the wire as the server wrote them (headers included), before the
# first frame and for the whole visit (the offline copy and the menu's
# track included). Goals: at most 1.2 MB before the first frame, at most
# 3 MB for the whole first visit. The music is fetched as it plays, so the
# first visit holds one track however many the game has. In the same run:
# the frame time while level 0 is played, at the CPU's speed and slowed four
# times (DevTools' CPU throttling, as a slow phone).
#   bench/web.sh [RUNS]     (WEB_BUILD_DIR: another folder than build-web/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-3}"
web="${WEB_BUILD_DIR:-$root/build-web}"
WEB_BUILD_DIR="$web" "$root/scripts/web-build.sh" >/dev/null
site="$web/site"

npm_dir="$web/npm"
if [ ! -d "$npm_dir/node_modules/playwright-core" ]; then
  mkdir -p "$npm_dir"
  cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$npm_dir/"
  (cd "$npm_dir" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error)
fi
NODE_PATH="$npm_dir/node_modules" node "$root/bench/web_first_frame.js" "$site" "$runs"
