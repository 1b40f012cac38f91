#!/usr/bin/env bash
# Builds the web version and tests it in Debian's chromium (tests/web),
# driven by playwright-core from npm, installed into build-web/npm at the
# version that tests/web/package-lock.json pins.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/web-build.sh"
# The reference pictures come from the desktop build.
cmake --build "$root/build" -j"$(nproc)" --target quorvantel

npm_dir="$root/build-web/npm"
if ! cmp -s "$root/tests/web/package-lock.json" "$npm_dir/package-lock.json" || [ ! -d "$npm_dir/node_modules/playwright-core" ]; then
  mkdir -p "$npm_dir"
  cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$npm_dir/"
  (cd "$npm_dir" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error)
fi
NODE_PATH="$npm_dir/node_modules" node --test "$root/tests/web/"*_test.js
