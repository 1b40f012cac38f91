#!/usr/bin/env bash
# Do settings saves hold up the frame when the disk is slow? Runs the game in a
# window on a replay that opens the language and sound dialog from the menu and
# then taps Sound and Text speed in turn, each tap a save, and reads the frame
# figures (QV_FRAME_LOG): frames over 20 ms, the longest time between frames,
# the most work one frame did. Every run is made twice: with each fsync,
# fdatasync, syncfs and sync_file_range slowed by QV_SLOW_SYNC_MS (the shim
# bench/slow_sync.c, preloaded), and with the disk's own syncs. Given two
# builds, they take turns in every round, so both meet the same machine.
#   bench/save_stall.sh GAME [OTHER_GAME]       e.g. build/quorvantel /tmp/before/build/quorvantel
# Settings (environment):
#   QV_SLOW_SYNC_MS  the delay of one sync (200)     QV_ROUNDS     rounds (3)
#   QV_TAPS          toggles, each a save (30)        QV_TAP_EVERY  frames from tap to tap (10)
#   QV_SAVE_ROOT     where the save folders go: the first of it, /tmp and /var/tmp
#                    that is on a disk, not in memory (where a sync costs nothing)
# Needs a display (Xvfb when there is none) and cc for the shim.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -ge 1 ] && [ $# -le 2 ] || { sed -n '2,16p' "$0"; exit 2; }
games=()
for g in "$@"; do
  [ -x "$g" ] || { echo "not a program: $g"; exit 2; }
  games+=("$(cd "$(dirname "$g")" && pwd)/$(basename "$g")")
done
slow_ms="${QV_SLOW_SYNC_MS:-200}"
rounds="${QV_ROUNDS:-3}"
taps="${QV_TAPS:-30}"
every="${QV_TAP_EVERY:-10}"

# The saves must reach a real disk: on a folder in memory a sync costs nothing.
work=""
for base in ${QV_SAVE_ROOT:-} /tmp /var/tmp; do
  [ -d "$base" ] && [ -w "$base" ] || continue
  case "$(stat -f -c %T "$base")" in tmpfs | ramfs) continue ;; esac
  work="$(mktemp -d "$base/qv-save-stall.XXXXXX")"
  break
done
[ -n "$work" ] || { echo "no folder on a disk for the saves: set QV_SAVE_ROOT"; exit 1; }
# shellcheck source=bench/display.sh
. "$root/bench/display.sh"
cleanup() {
  bench_stop_display
  rm -rf "$work"
}
trap cleanup EXIT
echo "saves in $work ($(stat -f -c %T "$work"), $(df -P "$work" | awk 'NR == 2 { print $1 }'))"

shim="$work/slow_sync.so"
cc -shared -fPIC -O2 -o "$shim" "$root/bench/slow_sync.c" -ldl

bench_display
export SDL_AUDIODRIVER=dummy

# The taps, in the 144 x 320 view of a first start's menu (no Story button
# yet; data/Scenes/GameMenue.json): Language and sound at (72, 173) opens the
# dialog, its panel at (12, 66) holds Sound at (72, 161) and Text speed at
# (72, 187). Each press is let go two frames later.
open_at=60
first_tap=90
frames=$((first_tap + taps * every + 60))
awk -v open="$open_at" -v first="$first_tap" -v taps="$taps" -v every="$every" 'BEGIN {
  tap(open, 72, 173)
  for (i = 0; i < taps; i++) tap(first + i * every, 72, i % 2 == 0 ? 161 : 187)
}
function tap(f, x, y) {
  printf "{\"frame\":%d,\"kind\":\"press\",\"x\":%d,\"y\":%d}\n", f, x, y
  printf "{\"frame\":%d,\"kind\":\"release\",\"x\":%d,\"y\":%d}\n", f + 2, x, y
}' >"$work/taps.replay"
# What the last save must hold: the sound toggled taps/2 rounded up times
# from on, the text speed stepped taps/2 times through normal, fast, instant.
sound_taps=$(((taps + 1) / 2))
speed_taps=$((taps / 2))
[ $((sound_taps % 2)) = 1 ] && want_sound=false || want_sound=true
want_speed=$(echo normal fast instant | awk -v n=$((speed_taps % 3 + 1)) '{ print $n }')

# A first start's save of each build, the same at the start of every run.
for i in "${!games[@]}"; do
  mkdir -p "$work/seed$i"
  "${games[$i]}" --headless --save-dir "$work/seed$i" --frames 1 >/dev/null
done

# run I MODE ROUND: one windowed run of game I; appends its figures to
# $work/I-MODE.runs: over20 max_interval_ms max_work_ms saves syncs
run() {
  local i="$1" mode="$2" r="$3" ms=0 saves="$work/run" tag="$1-$2"
  [ "$mode" = slow ] && ms="$slow_ms"
  rm -rf "$saves" "$work/frames" "$work/syncs" "$work/trace"
  mkdir -p "$saves"
  cp "$work/seed$i/quorvantel.save" "$saves/"
  # The shim goes into the game alone (not into timeout).
  if ! timeout 300 env LD_PRELOAD="$shim" QV_SLOW_SYNC_MS="$ms" QV_SLOW_SYNC_LOG="$work/syncs" \
    QV_FRAME_LOG="$work/frames" "${games[$i]}" --save-dir "$saves" --replay "$work/taps.replay" --frames "$frames" \
    --trace "$work/trace" >"$work/out" 2>&1; then
    echo "game $((i + 1)) ($mode, round $r) failed:"; cat "$work/out"; exit 1
  fi
  local pressed saved syncs stored
  pressed=$(grep '"name":"pressed"' "$work/trace" | grep -c -E '"node":"(ButSound|ButTextSpeed)"' || true)
  saved=$(grep -c '"type":"save"' "$work/trace" || true)
  syncs=$(awk '{ n += $2 } END { print n + 0 }' "$work/syncs")
  stored=$(grep -o -E '"(3|156)":[^,}]*' "$saves/quorvantel.save" | tr '\n' ' ')
  # The taps must have landed on the buttons, and the newest choice on the disk.
  if [ "$pressed" != "$taps" ]; then
    echo "game $((i + 1)) ($mode, round $r): $pressed of $taps taps pressed Sound or Text speed"; exit 1
  fi
  if [ "$stored" != "\"3\":$want_sound \"156\":\"$want_speed\" " ]; then
    echo "game $((i + 1)) ($mode, round $r): the save holds $stored, not the last choices" \
      "(\"3\":$want_sound \"156\":\"$want_speed\")"
    exit 1
  fi
  awk -v saved="$saved" -v syncs="$syncs" '{ print $8, $6, $12, saved, syncs }' "$work/frames" >>"$work/$tag.runs"
  awk -v g=$((i + 1)) -v m="$mode" -v r="$r" -v saved="$saved" -v syncs="$syncs" '{
    slowest = ""; for (k = 19; k <= 21 && k <= NF; k++) slowest = slowest " " $k
    printf "  round %d  game %d  %-6s %4d frames, %3d over 20 ms, longest %7.1f ms, most work %7.1f ms, %2d saves, %3d syncs; slowest (frame:ms)%s\n",
      r, g, m, $2, $8, $6, $12, saved, syncs, slowest }' "$work/frames"
}

for i in "${!games[@]}"; do echo "game $((i + 1)): ${games[$i]}"; done
echo "$taps taps, one every $every frames from frame $first_tap, $frames frames a run; slow sync $slow_ms ms; $rounds rounds"
for r in $(seq "$rounds"); do
  # The builds take turns, first one first, then the other.
  order=("${!games[@]}")
  [ $((r % 2)) = 0 ] && [ ${#games[@]} = 2 ] && order=(1 0)
  for mode in slow normal; do
    for i in "${order[@]}"; do run "$i" "$mode" "$r"; done
  done
done

echo
printf "%-6s %-7s %-22s %-26s %-26s %s\n" game sync "over 20 ms (all rounds)" "longest frame, ms (worst)" \
  "most work, ms (worst)" "saves, syncs a run"
for i in "${!games[@]}"; do
  for mode in slow normal; do
    awk -v g=$((i + 1)) -v m="$mode" -v ms="$slow_ms" '
      { over += $1; if ($2 > gap) gap = $2; if ($3 > work) work = $3; saves = saves sep $4; syncs = syncs sep $5; sep = "," }
      END { printf "%-6s %-7s %-22d %-26.1f %-26.1f %s; %s\n", g, (m == "slow" ? ms " ms" : "disk"), over, gap, work, saves, syncs }
    ' "$work/$i-$mode.runs"
  done
done
