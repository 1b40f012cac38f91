#!/usr/bin/env bash
# The web build's size and start-up: what a first visit transfers (each file
# gzipped, as a server would send it) and the time from navigation to the
# first game frame in headless chromium on loopback, fresh and from the
# offline copy. Goals: under 3 MB gzipped together, first frame under 1.5 s.
#   bench/web.sh [RUNS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-5}"
"$root/scripts/web-build.sh" >/dev/null
site="$root/build-web/site"

total=0
printf '%-24s %10s %10s\n' file bytes gzipped
for f in "$site"/*; do
  raw=$(stat -c %s "$f")
  packed=$(gzip -9 -c "$f" | wc -c)
  total=$((total + packed))
  printf '%-24s %10d %10d\n' "$(basename "$f")" "$raw" "$packed"
done
printf '%-24s %10s %10d  (%.2f MB)\n' total '' "$total" "$(echo "$total / 1048576" | bc -l)"

npm_dir="$root/build-web/npm"
if [ ! -d "$npm_dir/node_modules/playwright-core" ]; then
  mkdir -p "$npm_dir"
  cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$npm_dir/"
  (cd "$npm_dir" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error)
fi
NODE_PATH="$npm_dir/node_modules" node "$root/bench/web_first_frame.js" "$site" "$runs"
