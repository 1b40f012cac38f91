#!/usr/bin/env bash
# Start to first presented frame, and peak memory, of the game beside a bare
# SDL2 program, in one run. Needs a display: under Xvfb when there is none.
#   bench/startup.sh [runs]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-10}"
build="$root/build"
[ -x "$build/qv_bench_bare_sdl" ] || { echo "build first: scripts/test"; exit 1; }
if [ -z "${DISPLAY:-}" ]; then
  if command -v Xvfb >/dev/null; then
    Xvfb :97 -screen 0 800x1100x24 >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb' EXIT
    export DISPLAY=:97
    sleep 1
  else
    echo "no display and no Xvfb"; exit 1
  fi
fi
export SDL_AUDIODRIVER=dummy
saves="$(mktemp -d)"
# Mean milliseconds from exec to the first presented frame, and the peak
# resident memory over the runs.
measure() {
  local total_ms=0 peak_kb=0
  for _ in $(seq "$runs"); do
    local start ns kb
    start=$(date +%s%N)
    QV_REPORT_FIRST_FRAME=1 /usr/bin/time -o "$saves/time.txt" -f "%M" "$@" >/dev/null 2>"$saves/err.txt"
    ns=$(grep -o 'first-frame-ns [0-9]*' "$saves/err.txt" | cut -d' ' -f2)
    kb=$(tail -1 "$saves/time.txt")
    total_ms=$(awk -v t="$total_ms" -v a="$start" -v b="$ns" 'BEGIN { print t + (b - a) / 1e6 }')
    [ "$kb" -gt "$peak_kb" ] && peak_kb=$kb
  done
  awk -v t="$total_ms" -v n="$runs" -v k="$peak_kb" 'BEGIN { printf "%.1f ms  %d KiB\n", t / n, k }'
}
bare=$(measure "$build/qv_bench_bare_sdl")
game=$(measure "$build/quorvantel" --save-dir "$saves" --frames 1)
rm -rf "$saves"
echo "bare SDL2 window, one frame:   $bare"
echo "quorvantel, first frame:       $game"
awk -v b="$bare" -v g="$game" 'BEGIN {
  split(b, x, " "); split(g, y, " ");
  printf "ratio: time %.2f, memory %.2f (goal: 1.3 or less on both)\n", y[1] / x[1], y[3] / x[3] }'
