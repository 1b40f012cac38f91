#!/usr/bin/env bash
# CPU per displayed frame of the game beside a bare SDL2 program that uploads
# and presents a changing picture of the same size in the same window on the
# same way to the screen, in one run, for the menu, a level, a story scene and
# the thought-transfer level, on each way (below); then
# the frame-time histogram (median, p99, max of the time between presented
# frames) of a whole autoplay game in a window. Needs a display: under Xvfb
# when there is none.
#   bench/frames.sh [frames per sample] [rounds]    (defaults 600 and 5)
#   QV_FULL_GAME=0 bench/frames.sh                  skips the whole game (6 minutes)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
frames="${1:-600}"
samples="${2:-5}"
build="${QV_BUILD:-$root/build}"
[ -x "$build/qv_bench_bare_sdl" ] || { echo "build first: scripts/test"; exit 1; }
# shellcheck source=bench/display.sh
. "$root/bench/display.sh"
work="$(mktemp -d)"
cleanup() { bench_stop_display; rm -rf "$work"; }
trap cleanup EXIT
bench_display
export SDL_AUDIODRIVER=dummy

# The scenes (bench_scene_args opens each).
scenes="menu level story thought"
# The pictures the bare program shows (it turns their rows every frame, so
# it uploads a new picture each time): the game's own frames.
for what in $scenes; do
  # shellcheck disable=SC2046
  "$build/quorvantel" --headless --save-dir "$work/s0-$what" $(bench_scene_args "$what") --frames 700 --screenshot "$work/$what.png"
done

# field N of a frame log line: 12 the longest frame's work in ms, 14 main-thread
# CPU us, 15 process CPU us
field() { awk -v f="$2" '{ print $f }' "$1"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The ways to the screen: gl, SDL's renderer as it comes (GL where there is
# one: Mesa's software GL under Xvfb); surface, the window's own surface
# without any GL (--renderer surface, and the bare program's
# QV_BARE_SURFACE); and, asked for with QV_WAYS, software: SDL's software
# renderer, whose window surface SDL itself still presents through a GL
# texture.
ways="${QV_WAYS:-gl surface}"
# sample WAY WHAT: one run of each program, their figures appended
sample() {
  local way="$1" what="$2" driver="" bare="" renderer=gl
  [ "$way" = software ] && driver=software
  [ "$way" = surface ] && bare=1 && renderer=surface
  rm -rf "$work/s"
  # In the bare program's window, 432 x 960 (the game would pick a smaller
  # one on this screen).
  # shellcheck disable=SC2046
  SDL_RENDER_DRIVER="$driver" QV_FRAME_LOG="$work/$way-$what.game" \
    "$build/quorvantel" --save-dir "$work/s" --frames "$frames" --scale 3 --renderer "$renderer" $(bench_scene_args "$what")
  if [ -n "$bare" ]; then
    QV_BARE_SURFACE=1 QV_FRAME_LOG="$work/$way-$what.bare" "$build/qv_bench_bare_sdl" "$work/$what.png" "$frames"
  else
    SDL_RENDER_DRIVER="$driver" QV_FRAME_LOG="$work/$way-$what.bare" \
      "$build/qv_bench_bare_sdl" "$work/$what.png" "$frames"
  fi
}

# Rounds: each round runs every way and scene once, game then bare program.
for _ in $(seq "$samples"); do
  for way in $ways; do
    for what in $scenes; do sample "$way" "$what"; done
  done
done
printf "%-8s %-8s %24s %24s %13s %17s\n" way scene "game us/frame (main, all)" "bare us/frame (main, all)" "ratio" \
  "work max ms (game, bare)"
for way in $ways; do
  for what in $scenes; do
    g=$(field "$work/$way-$what.game" 14 | median); ga=$(field "$work/$way-$what.game" 15 | median)
    b=$(field "$work/$way-$what.bare" 14 | median); ba=$(field "$work/$way-$what.bare" 15 | median)
    # the longest frame's work (start to presented) of all rounds
    gw=$(field "$work/$way-$what.game" 12 | sort -n | tail -1); bw=$(field "$work/$way-$what.bare" 12 | sort -n | tail -1)
    printf "%-8s %-8s %11.0f %11.0f %12.0f %11.0f %6.2f %6.2f %8.2f %8.2f\n" "$way" "$what" "$g" "$ga" "$b" "$ba" \
      "$(awk -v a="$g" -v b="$b" 'BEGIN { print a / b }')" "$(awk -v a="$ga" -v b="$ba" 'BEGIN { print a / b }')" "$gw" "$bw"
  done
done
echo "(medians of $samples interleaved rounds of $frames frames; main = the drawing thread, all = the whole process)"

if [ "${QV_FULL_GAME:-1}" = 1 ]; then
  rm -rf "$work/s"
  QV_FRAME_LOG="$work/full" "$build/quorvantel" --save-dir "$work/s" --autoplay --frames 21600
  awk '{ printf "whole autoplay game, %d frames: between frames median %s ms, p99 %s ms, max %s ms, %d over 20 ms; " \
         "a frame'\''s work median %s ms, p99 %s ms, max %s ms\n", $2, $4, $5, $6, $8, $10, $11, $12 }' "$work/full"
fi
