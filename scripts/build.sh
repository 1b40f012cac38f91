#!/usr/bin/env bash
# Configures and builds. BUILD_DIR picks the folder (default build/),
# BUILD_TYPE the configuration (default RelWithDebInfo). Our own checks
# (scripts/test, CI) build with warnings as errors; WERROR=OFF leaves them
# warnings, BUILD_TESTING=OFF leaves out the tests and benchmarks. Targets
# named as arguments are built alone (default: everything).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DQV_WERROR="${WERROR:-ON}" -DBUILD_TESTING="${BUILD_TESTING:-ON}" >/dev/null
targets=()
[ $# -eq 0 ] || targets=(--target "$@")
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
