#!/usr/bin/env bash
# Memory of the game in its window over a long run: the bot plays from a fresh
# save for FRAMES frames (default 200,000, an hour at 60 a second), starting
# the game over each time it is done (--endless: a whole game is about 43,000
# frames), and the resident size (and its anonymous part: the heap, stacks) is read
# five times a second. Printed: the size over a tenth of the run after the
# first whole game (which loads the chapters' pictures; for shorter runs the
# second tenth) and over the last tenth (medians of their readings), the
# largest, and the growth between. QV_MEMORY_LOG=FILE
# keeps the readings (seconds since the start, resident KiB, anonymous KiB).
#   bench/memory.sh [frames] [renderer]     (defaults 200000 and surface)
# By default the window lives on SDL's dummy video driver (its surface in
# memory, the same window code) and nothing waits for a display, so the run
# takes minutes; QV_MEMORY_DISPLAY=1 runs it in a real window at 60 frames a
# second (under Xvfb when there is no display), the whole hour.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
frames="${1:-200000}"
renderer="${2:-surface}"
build="${QV_BUILD:-$root/build}"
[ -x "$build/quorvantel" ] || { echo "build first: scripts/test"; exit 1; }
# shellcheck source=bench/display.sh
. "$root/bench/display.sh"
work="$(mktemp -d)"
cleanup() { bench_stop_display; rm -rf "$work"; }
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy
if [ "${QV_MEMORY_DISPLAY:-0}" = 1 ]; then
  bench_display
else
  export SDL_VIDEODRIVER=dummy
fi

"$build/quorvantel" --save-dir "$work/s" --autoplay --endless --frames "$frames" --renderer "$renderer" >"$work/out.txt" 2>&1 &
game=$!
log="${QV_MEMORY_LOG:-$work/log.txt}"
: >"$log"
start=$(date +%s.%N)
while kill -0 "$game" 2>/dev/null; do
  now=$(date +%s.%N)
  awk -v t="$now" -v s="$start" '/^VmRSS:/ { r = $2 } /^RssAnon:/ { a = $2 }
    END { if (r != "") printf "%.1f %d %d\n", t - s, r, a }' "/proc/$game/status" 2>/dev/null >>"$log" || true
  sleep 0.2
done
wait "$game" || { echo "the game failed:"; tail -5 "$work/out.txt"; exit 1; }
# The first whole game loads every chapter's pictures once; what comes after
# it is the part that must stay flat.
awk -v frames="$frames" -v game=44000 '
  { v[++n] = $2; h[n] = $3; if ($2 > top) top = $2 }
  function median(a, from, to,   i, j, x, k, w) {
    k = 0
    for (i = from; i <= to; i++) w[++k] = a[i]
    for (i = 2; i <= k; i++) { x = w[i]; for (j = i - 1; j >= 1 && w[j] > x; j--) w[j + 1] = w[j]; w[j + 1] = x }
    return w[int((k + 1) / 2)]
  }
  END {
    if (n < 20) { print "too short a run to judge (" n " readings)"; exit 1 }
    t = int(n / 10)
    from = frames >= 2 * game ? int(n * game / frames) + 1 : t + 1
    what = frames >= 2 * game ? "after the first whole game" : "over the second tenth"
    first = median(v, from, from + t - 1); last = median(v, n - t + 1, n)
    firstHeap = median(h, from, from + t - 1); lastHeap = median(h, n - t + 1, n)
    printf "%d frames, %d readings: resident %.1f MiB %s (anonymous %.1f), %.1f MiB over the last tenth (anonymous %.1f), " \
           "largest %.1f MiB; growth %.2f MiB (anonymous %.2f)\n", frames, n, first / 1024, what, firstHeap / 1024,
           last / 1024, lastHeap / 1024, top / 1024, (last - first) / 1024, (lastHeap - firstHeap) / 1024
  }' "$log"
