#!/usr/bin/env bash
# Guards "same behaviour" across a change that should not alter play (speed
# work, refactoring): record runs once with a known-good build, then replay
# them with every later build and compare the trace, the final state and the
# save file byte for byte.
#   bench/trace_check.sh record [dir]   recordings and their reference output
#   bench/trace_check.sh check  [dir]   replay and compare (exit 1 on a difference)
# QV_GAME names another game binary (default build/quorvantel).
# Runs: the bot's whole game from a fresh save, and a seeded wander of random
# taps and drags through menus, dialogs and levels. With QV_TRACE_WINDOW=1 the
# check also replays the first 1500 frames of each in a window (Xvfb when
# there is no display).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-check}"
dir="${2:-$root/build/trace-check}"
game="${QV_GAME:-$root/build/quorvantel}"
[ -x "$game" ] || { echo "build first: scripts/test"; exit 1; }
export SDL_AUDIODRIVER=dummy
frames=30000

# Taps, holds and drags at random points, a few a second, from a fixed seed.
wander() {
  awk -v seed="$1" -v frames="$2" 'BEGIN {
    srand(seed); f = 1
    while (f < frames) {
      x = int(rand() * 1440) / 10; y = int(rand() * 3200) / 10
      printf "{\"frame\":%d,\"kind\":\"press\",\"x\":%.1f,\"y\":%.1f}\n", f, x, y
      hold = 1 + int(rand() * 40)
      if (rand() < 0.3) {
        tx = int(rand() * 1440) / 10
        for (i = 1; i < hold; i++) printf "{\"frame\":%d,\"kind\":\"move\",\"x\":%.1f,\"y\":%.1f}\n", f + i, x + (tx - x) * i / hold, y
        x = tx
      }
      printf "{\"frame\":%d,\"kind\":\"release\",\"x\":%.1f,\"y\":%.1f}\n", f + hold, x, y
      f += hold + 5 + int(rand() * 50)
    }
  }'
}

# replay NAME OUTDIR [extra options]: one replay into OUTDIR/NAME.{trace,state,save}
replay() {
  local name="$1" out="$2"
  shift 2
  # One fixed save folder: its path is part of the dumped state.
  local saves="$dir/saves"
  rm -rf "$saves"
  mkdir -p "$saves"
  "$game" --frames "$frames" --seed 7 --save-dir "$saves" --replay "$dir/$name.rec" \
    --trace "$out/$name.trace" --dump-state "$@" | sed "s#$dir/#<dir>/#g" >"$out/$name.state"
  cp "$saves/quorvantel.save" "$out/$name.save"
  rm -rf "$saves"
}

if [ "$mode" = record ]; then
  rm -rf "$dir"
  mkdir -p "$dir/ref"
  saves="$(mktemp -d)"
  "$game" --headless --autoplay --frames "$frames" --seed 7 --save-dir "$saves" --record "$dir/bot.rec" >/dev/null
  rm -rf "$saves"
  wander 11 "$frames" >"$dir/wander.rec"
  for run in bot wander; do replay "$run" "$dir/ref" --headless; done
  echo "recorded in $dir: $(wc -l <"$dir/bot.rec") bot events, $(wc -l <"$dir/ref/bot.trace") trace lines;" \
       "$(wc -l <"$dir/wander.rec") wander events, $(wc -l <"$dir/ref/wander.trace") trace lines"
  exit 0
fi

[ -d "$dir/ref" ] || { echo "no recording in $dir: run '$0 record' with a known-good build first"; exit 1; }
now="$(mktemp -d)"
trap 'rm -rf "$now"' EXIT
status=0
compare() {
  local run="$1" how="$2"
  for part in trace state save; do
    if ! cmp -s "$dir/ref/$run.$part" "$now/$run.$part"; then
      echo "DIFFERENT: $run ($how) $part"
      diff "$dir/ref/$run.$part" "$now/$run.$part" | head -5 || true
      status=1
    fi
  done
}
for run in bot wander; do
  replay "$run" "$now" --headless
  compare "$run" headless
done
if [ "${QV_TRACE_WINDOW:-0}" = 1 ]; then
  # shellcheck source=bench/display.sh
  . "$root/bench/display.sh"
  trap 'bench_stop_display; rm -rf "$now"' EXIT
  bench_display
  # Paced at 60 frames a second: only the first 1500 frames, against the
  # same frames of the reference trace.
  for run in bot wander; do
    saves="$(mktemp -d)"
    "$game" --frames 1500 --seed 7 --save-dir "$saves" --replay "$dir/$run.rec" --trace "$now/$run.window" >/dev/null
    rm -rf "$saves"
    if ! cmp -s <(awk 'match($0, /"frame":[0-9]+/) && substr($0, RSTART + 8, RLENGTH - 8) + 0 <= 1500' "$dir/ref/$run.trace") "$now/$run.window"; then
      echo "DIFFERENT: $run (window) trace"
      status=1
    fi
  done
fi
[ "$status" = 0 ] && echo "same: every trace, state and save matches the recording"
exit "$status"
