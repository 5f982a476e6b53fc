#!/usr/bin/env bash
# scripts/random-play.sh [FRAMES] [SEED] - the long random run: a restless
# child's fingers, the mouse, backgrounding and resizes for FRAMES frames
# (default 1000000) on the release build, every frame drawn on SDL's dummy
# video driver; fails on an error line in the trace, growing memory, or a
# census (every 100 frames) that does not find each of the thirteen
# characters in exactly one place.
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-1000000}
seed=${2:-$RANDOM}
scripts/install-deps.sh
scripts/build.sh release
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
echo "random-play: $frames frames, seed $seed"
cmake -DHOSPITAL=build/release/src/app/hospital -DGENERATOR=build/release/tests/scenarios/random_input \
  -DFRAMES="$frames" -DSEED="$seed" -DMARGIN_MB="${MARGIN_MB:-160}" -DCENSUS=100 -DOUTDIR="$PWD/build/release/random_play" \
  -P tests/scenarios/scenario_random_play.cmake
