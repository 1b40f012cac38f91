#!/usr/bin/env bash
# Configures and builds into build/ (shared by play and test). Our own checks
# build with warnings as errors; BUILD_TYPE picks the configuration
# (default RelWithDebInfo), BUILD_DIR the folder (default build/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DQV_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
