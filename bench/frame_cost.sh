#!/usr/bin/env bash
# Instructions per frame of the game's own work, in parts, under callgrind:
# the same count on every run of the same build, however busy the machine.
#   bench/frame_cost.sh [frames]            (default 300, after 300 of warm-up)
#   QV_BUILD=other/build bench/frame_cost.sh   another build
# Per scene: update (the engine's frame), draw (the frame drawn in software),
# scale-up (the window surface's 3x copy of it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
frames="${1:-300}"
build="${QV_BUILD:-$root/build}"
bench="$build/qv_bench_frame_cost"
[ -x "$bench" ] || { echo "build first: scripts/test"; exit 1; }
command -v valgrind >/dev/null || { echo "needs valgrind"; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf "%-52s %12s %12s %12s\n" "scene, instructions per frame" update draw scale-up
while read -r name scene bot; do
  out="$work/$name.out"
  valgrind --tool=callgrind --callgrind-out-file="$out" "$bench" "$scene" "$frames" $bot >/dev/null 2>"$work/$name.err" ||
    { echo "$name: failed"; cat "$work/$name.err"; continue; }
  # Inclusive cost of each measured part, divided by the frames.
  part() {
    callgrind_annotate --inclusive=yes --threshold=100 "$out" 2>/dev/null |
      awk -v fn="$1" -v n="$frames" 'index($0, fn) { gsub(",", "", $1); printf "%.0f", $1 / n; exit }'
  }
  printf "%-52s %12s %12s %12s\n" "$name ($scene)" "$(part measuredUpdate)" "$(part measuredDraw)" "$(part measuredScaleUp)"
done <<'EOF'
menu Scenes/GameMenue
level Scenes/MiniGames/Level3 --autoplay
story Scenes/Chapter1Act1 --autoplay
story-map Scenes/Chapter2Act1 --autoplay
thought-transfer Scenes/MiniGames/ThoughtTransferGame/ThoughtTransferGame --autoplay
EOF
