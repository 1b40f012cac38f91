# shellcheck shell=bash
# Sourced by the window benchmarks (not run on its own): a display to draw on,
# and the scenes they measure.

# The display to draw on: the one there is, else an Xvfb of the benchmarks'
# screen (800 x 1100) on a display number it picks itself, so that several
# benchmarks can run side by side. bench_stop_display ends it.
bench_xvfb=""
bench_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  command -v Xvfb >/dev/null || { echo "no display and no Xvfb"; exit 1; }
  local said
  said="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 800x1100x24 3>"$said" >/dev/null 2>&1 &
  bench_xvfb=$!
  for _ in $(seq 50); do [ -s "$said" ] && break; sleep 0.1; done
  [ -s "$said" ] || { rm -f "$said"; echo "Xvfb did not start"; exit 1; }
  DISPLAY=":$(head -1 "$said")"
  export DISPLAY
  rm -f "$said"
}
bench_stop_display() {
  if [ -n "$bench_xvfb" ]; then kill "$bench_xvfb" 2>/dev/null || true; fi
}

# The game's options that open each scene the frame benchmarks measure: the
# menu, a level, a story scene and the thought-transfer level, the levels and
# the story played by the bot.
bench_scene_args() {
  case "$1" in
    level) echo "--scene Scenes/MiniGames/Level3 --autoplay" ;;
    story) echo "--scene Scenes/Chapter1Act1 --autoplay" ;;
    thought) echo "--scene Scenes/MiniGames/ThoughtTransferGame/ThoughtTransferGame --autoplay" ;;
  esac
}
