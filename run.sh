#!/usr/bin/env bash
# Installs what is missing, builds an optimised client and starts it.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install_deps.sh

BUILD_DIR=${BUILD_DIR:-build/release}
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_DIR=${CCACHE_DIR:-$PWD/.ccache}
# Paths inside the tree hash relative to it, so worktrees and clones share cached objects.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}

# The release preset (CMakePresets.json); -B keeps BUILD_DIR working.
cmake --preset release -B "$BUILD_DIR" >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"
exec "$BUILD_DIR/bin/velmarquist" "$@"
