#!/usr/bin/env bash
# CPU per displayed frame of the game beside a bare SDL2 program that draws the
# same picture in the same window on the same way to the screen, in one run,
# for the menu and for play, on each way (below); then
# the frame-time histogram (median, p99, max of the time between presented
# frames) of a whole autoplay game in a window. Needs a display: under Xvfb
# when there is none.
#   bench/frames.sh [frames per sample] [samples]   (defaults 600 and 3)
#   QV_FULL_GAME=0 bench/frames.sh                  skips the whole game (6 minutes)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
frames="${1:-600}"
samples="${2:-3}"
build="${QV_BUILD:-$root/build}"
[ -x "$build/qv_bench_bare_sdl" ] || { echo "build first: scripts/test"; exit 1; }
work="$(mktemp -d)"
cleanup() { rm -rf "$work"; }
if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "no display and no Xvfb"; exit 1; }
  Xvfb :95 -screen 0 800x1100x24 >/dev/null 2>&1 &
  xvfb=$!
  cleanup() { kill "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
  export DISPLAY=:95
  sleep 1
fi
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy

# The pictures the bare program shows: the game's own frames.
"$build/quorvantel" --headless --save-dir "$work/s0" --frames 30 --screenshot "$work/menu.png"
"$build/quorvantel" --headless --save-dir "$work/s0" --scene Scenes/MiniGames/Level3 --autoplay --frames 700 \
  --screenshot "$work/play.png"

# field N of a frame log line: 14 main-thread CPU us, 15 process CPU us
field() { awk -v f="$2" '{ print $f }' "$1"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The ways to the screen: gl, SDL's renderer as it comes (GL where there is
# one: Mesa's software GL under Xvfb); software, SDL's software renderer,
# whose window surface SDL itself still presents through a GL texture; and
# surface, the window's own surface without any GL (--renderer surface, and
# the bare program's QV_BARE_SURFACE).
# sample WAY WHAT: one run of each program, their figures appended
sample() {
  local way="$1" what="$2" args=() driver="" bare=""
  [ "$what" = play ] && args=(--scene Scenes/MiniGames/Level3 --autoplay)
  [ "$way" = software ] && driver=software
  [ "$way" = surface ] && bare=1
  local renderer=gl
  [ "$way" = surface ] && renderer=surface
  rm -rf "$work/s"
  SDL_RENDER_DRIVER="$driver" QV_FRAME_LOG="$work/$way-$what.game" \
    "$build/quorvantel" --save-dir "$work/s" --frames "$frames" --renderer "$renderer" "${args[@]}"
  if [ -n "$bare" ]; then
    QV_BARE_SURFACE=1 QV_FRAME_LOG="$work/$way-$what.bare" "$build/qv_bench_bare_sdl" "$work/$what.png" "$frames"
  else
    SDL_RENDER_DRIVER="$driver" QV_FRAME_LOG="$work/$way-$what.bare" \
      "$build/qv_bench_bare_sdl" "$work/$what.png" "$frames"
  fi
}

printf "%-10s %-5s %24s %24s %13s\n" way scene "game us/frame (main, all)" "bare us/frame (main, all)" "ratio"
for renderer in gl software surface; do
  name="$renderer"
  for what in menu play; do
    for _ in $(seq "$samples"); do sample "$renderer" "$what"; done
    g=$(field "$work/$renderer-$what.game" 14 | median); ga=$(field "$work/$renderer-$what.game" 15 | median)
    b=$(field "$work/$renderer-$what.bare" 14 | median); ba=$(field "$work/$renderer-$what.bare" 15 | median)
    printf "%-10s %-5s %11.0f %11.0f %12.0f %11.0f %6.2f %6.2f\n" "$name" "$what" "$g" "$ga" "$b" "$ba" \
      "$(awk -v a="$g" -v b="$b" 'BEGIN { print a / b }')" "$(awk -v a="$ga" -v b="$ba" 'BEGIN { print a / b }')"
  done
done
echo "(medians of $samples samples of $frames frames; main = the drawing thread, all = the whole process)"

if [ "${QV_FULL_GAME:-1}" = 1 ]; then
  rm -rf "$work/s"
  QV_FRAME_LOG="$work/full" "$build/quorvantel" --save-dir "$work/s" --autoplay --frames 21600
  awk '{ printf "whole autoplay game, %d frames: between frames median %s ms, p99 %s ms, max %s ms, %d over 20 ms; " \
         "a frame'\''s work median %s ms, p99 %s ms, max %s ms\n", $2, $4, $5, $6, $8, $10, $11, $12 }' "$work/full"
fi
