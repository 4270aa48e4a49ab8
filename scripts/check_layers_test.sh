#!/usr/bin/env bash
# The layer check's own test: a tree in order passes, and a planted include from a higher
# layer fails with the file, the line and both libraries named.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree/low" "$tree/high/tests"
cat > "$tree/README.md" <<'TABLE'
<!-- layer-order -->
| rank | library | folders | Qt | what it holds |
|---|---|---|---|---|
| 1 | `vq_low` | `low/` | none | below |
| 2 | `vq_high` | `high/` | Core | above |
<!-- /layer-order -->
TABLE
printf '#pragma once\n' > "$tree/low/low.h"
printf '#include "low/low.h"\n' > "$tree/high/high.h"
printf '#include "high/high.h"\n#include "low/low.h"\n' > "$tree/high/tests/high_test.cpp"

if ! python3 "$here/check_layers.py" --root "$tree" >/dev/null 2>&1; then
  echo "FAIL: a tree in order was refused" >&2
  python3 "$here/check_layers.py" --root "$tree" || true
  exit 1
fi

printf '#pragma once\n\n#include "high/high.h"\n' > "$tree/low/low.h"
if output=$(python3 "$here/check_layers.py" --root "$tree" 2>&1); then
  echo "FAIL: an include from a higher layer passed" >&2
  exit 1
fi
expected='low/low.h:3: vq_low (rank 1) includes high/high.h of vq_high (rank 2), which is not below it'
if ! grep -qF "$expected" <<<"$output"; then
  echo "FAIL: the fault was not named; got:" >&2
  echo "$output" >&2
  exit 1
fi
echo "layer check test: passed"
