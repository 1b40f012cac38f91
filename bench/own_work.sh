#!/usr/bin/env bash
# The game's own work in each frame, by the main thread's CPU clock (its
# update and its drawing into the canvas, and the sound's turn between
# frames; not the present, not the pacing): the median, the 99th and 99.9th
# percentile and the longest, in ms, and how many frames took over 4 ms. A
# thread's CPU clock does not run while the thread waits for a core, so on a
# busy machine the figures stay those of the work itself.
#   bench/own_work.sh [frames of the whole game] [frames per scene]   (44000 and 600)
# First the bot's whole game from a fresh save, in a window on SDL's dummy
# video driver (unpaced; the canvas draws every frame as in a real window),
# with the longest frames named by what the trace shows on them; then the four
# scenes of bench/frames.sh on each way to the screen, in a real window
# (under Xvfb when there is no display).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game_frames="${1:-44000}"
frames="${2:-600}"
build="${QV_BUILD:-$root/build}"
[ -x "$build/quorvantel" ] || { echo "build first: scripts/test"; exit 1; }
# shellcheck source=bench/display.sh
. "$root/bench/display.sh"
work="$(mktemp -d)"
cleanup() { bench_stop_display; rm -rf "$work"; }
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy

# The figures of one run's frame log: median, p99, p99.9, max, over 4 ms.
figures() { grep -o 'own_cpu_ms [0-9. ]*over4ms [0-9]*' "$1" | awk '{ printf "%s %s %s %s ms, %s over 4 ms", $2, $3, $4, $5, $7 }'; }

SDL_VIDEODRIVER=dummy QV_FRAME_LOG="$work/game.log" "$build/quorvantel" --save-dir "$work/s" --autoplay \
  --frames "$game_frames" --renderer surface --trace "$work/trace.jsonl" >/dev/null
echo "whole game, $game_frames frames (median, p99, p99.9, max): $(figures "$work/game.log")"
# The ten longest and what happened on them and on the frame before (the
# log and the trace number the frames alike).
echo "the longest frames (frame: ms, then what the trace shows on it):"
grep -o 'own_slowest.*' "$work/game.log" | tr ' ' '\n' | tail -n +2 | while IFS=: read -r n ms; do
  what=$(awk -v lo=$((n - 1)) -v hi="$n" -F'"frame":' '{ split($2, a, ","); if (a[1] + 0 >= lo && a[1] + 0 <= hi) print }' "$work/trace.jsonl" |
         grep -o '"type":"[a-z_]*"\|"path":"[^"]*"\|"op":"[a-z]*"\|"name":"[^"]*"' | tr '\n' ' ' | cut -c1-160 || true)
  echo "  $n: $ms  $what"
done

bench_display
for way in gl surface; do
  for what in menu level story thought; do
    rm -rf "$work/s2"
    # shellcheck disable=SC2046
    QV_FRAME_LOG="$work/$way-$what.log" "$build/quorvantel" --save-dir "$work/s2" --frames "$frames" \
      --renderer "$way" $(bench_scene_args "$what") >/dev/null
    echo "$way, $what, $frames frames: $(figures "$work/$way-$what.log")"
  done
done
