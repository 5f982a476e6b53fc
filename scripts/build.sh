#!/usr/bin/env bash
# scripts/build.sh [release|debug-asan] - configures and builds into build/<kind>.
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
case "$kind" in
  release) flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  debug-asan) flags=(-DCMAKE_BUILD_TYPE=Debug -DHOSPITAL_SANITIZE=ON) ;;
  *) echo "build.sh: unknown build kind '$kind' (release or debug-asan)" >&2; exit 2 ;;
esac
cmake -S . -B "build/$kind" -G Ninja "${flags[@]}" >/dev/null
cmake --build "build/$kind" -j "${JOBS:-$(nproc)}"
