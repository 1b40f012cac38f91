#!/usr/bin/env bash
# Runs every writer of checked-in data: the game's facts, the scene files and
# the text tables. With --check it then fails when anything it wrote differs
# from what is checked in (CI runs it so on a clean clone).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
python3 tools/facts/write_facts.py
for writer in tools/scenes/*.py; do
  case "$(basename "$writer")" in common.py | story_kit.py | story_acts.py) continue ;; esac
  python3 "$writer" >/dev/null
done
python3 tools/texts_source.py data/Assets/Texts
if [ "${1:-}" = --check ]; then
  changed="$(git status --porcelain -- data game/state/GameFacts.hpp cmake/Tracks.cmake docs/story.md)"
  if [ -n "$changed" ]; then
    echo "The writers give other data than is checked in (edit the writers, run scripts/regen-data.sh, commit):"
    echo "$changed"
    git --no-pager diff --stat -- data game/state/GameFacts.hpp cmake/Tracks.cmake docs/story.md | tail -n 20
    exit 1
  fi
  echo "every writer gives the checked-in data"
fi
