#!/usr/bin/env bash
# Start to first presented frame, and peak memory, of the game beside a bare
# SDL2 program on each way to the screen (GL and the window surface), in one
# run. Needs a display: under Xvfb when there is none.
# The peak memory is that of the whole run, so what loads beside or after the
# first frame (the mixer) counts too.
#   bench/startup.sh [runs]                      (default 10)
#   QV_GAME=other/build/quorvantel bench/startup.sh   another build of the game
#   QV_BUILD=other/build bench/startup.sh             another build of both
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-10}"
build="${QV_BUILD:-$root/build}"
[ -x "$build/qv_bench_bare_sdl" ] || { echo "build first: scripts/test"; exit 1; }
# shellcheck source=bench/display.sh
. "$root/bench/display.sh"
trap bench_stop_display EXIT
bench_display
export SDL_AUDIODRIVER=dummy
saves="$(mktemp -d)"
game="${QV_GAME:-$build/quorvantel}"  # another build of the game to set beside it
# One start: milliseconds from exec to the first presented frame, and the
# peak resident memory in KiB.
once() {
  local start ns kb
  start=$(date +%s%N)
  QV_REPORT_FIRST_FRAME=1 /usr/bin/time -o "$saves/time.txt" -f "%M" "$@" >/dev/null 2>"$saves/err.txt"
  ns=$(grep -o 'first-frame-ns [0-9]*' "$saves/err.txt" | cut -d' ' -f2)
  kb=$(tail -1 "$saves/time.txt")
  awk -v a="$start" -v b="$ns" -v k="$kb" 'BEGIN { printf "%.1f %d\n", (b - a) / 1e6, k }'
  # The display takes a moment to let go of the window: a start at once
  # after another one waits for it.
  sleep 0.3
}
# The yardstick is a bare SDL2 program in the same window (432 x 960: the game
# is given --scale 3, where it would pick a smaller one on this screen) on the same way to
# the screen that shows the same picture as its first frame: the game's own
# first frame, taken here as a screenshot. The ways: gl, SDL's renderer (GL;
# Mesa's software GL where there is no GPU), against the game's --renderer gl;
# surface, the window's own surface without GL (the bare program's
# QV_BARE_SURFACE=1), against --renderer surface. A bare window that only
# clears is timed too: it never draws a picture, so its driver never prepares
# a textured draw (on Mesa's software GL that is a compile of a few tens of
# milliseconds and megabytes).
"$game" --save-dir "$saves/s" --frames 1 --screenshot "$saves/first.png" >/dev/null 2>&1
for f in clear gl-bare gl-game surface-bare surface-game; do : >"$saves/$f.txt"; done
# All take turns, so a busy machine weighs on all alike; the first start of
# the game above wrote its save folder, and is left out. Within each pair the
# one to go first changes every round, and each start waits a moment after
# the one before (see once): a start that follows another one closely finds
# the display still busy with it (the window surface's pair back to back,
# medians of 11: game 25.3 ms, bare 26.8 ms with the game first; 27.2 and
# 21.9 with the bare program first; 0.4 s apart 24.7 and 23.7).
bare() {
  if [ "$1" = surface ]; then QV_BARE_SURFACE=1 once "$build/qv_bench_bare_sdl" "$saves/first.png" 1
  else once "$build/qv_bench_bare_sdl" "$saves/first.png" 1; fi >>"$saves/$1-bare.txt"
}
ours() { once "$game" --save-dir "$saves/s" --frames 1 --scale 3 --renderer "$1" >>"$saves/$1-game.txt"; }
for round in $(seq "$runs"); do
  once "$build/qv_bench_bare_sdl" >>"$saves/clear.txt"
  for way in gl surface; do
    if [ $((round % 2)) -eq 1 ]; then bare $way; ours $way; else ours $way; bare $way; fi
  done
done
# Median time, median peak memory.
summary() {
  local ms kb
  ms=$(cut -d' ' -f1 "$1" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  kb=$(cut -d' ' -f2 "$1" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  echo "$ms ms  $kb KiB"
}
echo "bare SDL2 window, cleared (gl):                $(summary "$saves/clear.txt")"
for way in gl surface; do
  echo "$way: bare SDL2 window, the same picture:  $(summary "$saves/$way-bare.txt")"
  echo "$way: quorvantel, first frame:             $(summary "$saves/$way-game.txt")"
done
# Each round's game against the same round's yardstick, then the median of
# those ratios: a busy stretch of the machine weighs on both of a pair.
ratio() {
  paste -d' ' "$1" "$2" | awk -v what="$3" '
    { t[NR] = $3 / $1; m[NR] = $4 / $2 }
    function median(v, n,   i, j, x) {
      for (i = 2; i <= n; i++) { x = v[i]; for (j = i - 1; j >= 1 && v[j] > x; j--) v[j + 1] = v[j]; v[j + 1] = x }
      return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    END { printf "%s: time %.2f, memory %.2f\n", what, median(t, NR), median(m, NR) }'
}
echo "ratios, medians of the rounds (goal: 1.1 or less for the same picture on each way):"
ratio "$saves/gl-bare.txt" "$saves/gl-game.txt" "gl, to the same picture"
ratio "$saves/surface-bare.txt" "$saves/surface-game.txt" "surface, to the same picture"
ratio "$saves/clear.txt" "$saves/gl-game.txt" "gl, to the cleared window"
rm -rf "$saves"
