#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan, and runs every test.
#   ./test.sh                 the whole suite
#   ./test.sh -L base         extra arguments go to ctest (one test per layer program)
#   GTEST_FILTER=Xml* ./test.sh -L base   only some cases of a layer
#   BUILD_DIR=build/x ./test.sh   another build folder (parallel work)
#   VQ_WERROR=OFF ./test.sh       warnings do not fail the build (they do by default, as in CI)
#   VQ_TSAN=1 ./test.sh -L testlobby   ThreadSanitizer instead (build/tsan): the two-thread
#                                      tests of the data model against the test lobby
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install_deps.sh --test-peers

PRESET=asan
if [ "${VQ_TSAN:-0}" = 1 ]; then
  PRESET=tsan
fi
BUILD_DIR=${BUILD_DIR:-build/$PRESET}
JOBS=${JOBS:-$(nproc)}
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_DIR=${CCACHE_DIR:-$PWD/.ccache}
# Paths inside the tree hash relative to it, so worktrees and clones share cached objects.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}

start=$(date +%s)
# The asan (or tsan) preset (CMakePresets.json); -B keeps BUILD_DIR working. Warnings fail the build
# unless VQ_WERROR=OFF.
cmake --preset "$PRESET" -B "$BUILD_DIR" -DVQ_WERROR="${VQ_WERROR:-ON}" >/dev/null
# Formatting is the repository's .clang-format everywhere.
git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror
# The layers keep their order (README.md's table): includes and the link graph.
./scripts/check_layers_test.sh
python3 scripts/check_layers.py --build "$BUILD_DIR"
cmake --build "$BUILD_DIR" -j "$JOBS"
built=$(date +%s)

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS=suppressions=$PWD/testsupport/lsan.supp
export TSAN_OPTIONS=${TSAN_OPTIONS:-second_deadlock_stack=1}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
status=0
ctest --test-dir "$BUILD_DIR" --output-on-failure --no-tests=error -j "$JOBS" --timeout 600 "$@" || status=$?
done_at=$(date +%s)

echo "Build time: $((built - start)) s; test time: $((done_at - built)) s"
exit $status
