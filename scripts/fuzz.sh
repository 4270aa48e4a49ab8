#!/usr/bin/env bash
# Runs a libFuzzer target for a while:  scripts/fuzz.sh [target] [seconds]
# New interesting inputs go into fuzz/corpus/<target>; crash inputs are written to
# fuzz/corpus/<target> as well, so the normal test run replays them from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
TARGET=${1:-message_reader}
SECONDS_TO_RUN=${2:-300}

SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
for pkg in clang-14 libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing="${missing:-} $pkg"
done
if [ -n "${missing:-}" ]; then
  $SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi

BUILD_DIR=build/fuzz
CC=clang-14 CXX=clang++-14 cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DENABLE_FUZZING=ON -DVQ_SANITIZE=ON -DVQ_BUILD_TESTS=OFF -DVQ_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" --target "vq_fuzz_$TARGET" -j "${JOBS:-$(nproc)}"
mkdir -p "fuzz/corpus/$TARGET"
"$BUILD_DIR/fuzz/vq_fuzz_$TARGET" -max_total_time="$SECONDS_TO_RUN" -max_len=4096 \
  -artifact_prefix="fuzz/corpus/$TARGET/crash-" "fuzz/corpus/$TARGET"
