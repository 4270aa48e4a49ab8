#!/usr/bin/env bash
# Installs the Debian 12 packages the client and its tests need.
# Runs apt-get only when something is missing; uses sudo when not root.
#   --test-peers   also node, npm and the packages of the WebSocket test peer
#                  (datamodel/tests/ws-peer, pinned by its lockfile); test.sh passes it
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache lld pkg-config clang-format git
  qtbase5-dev qtdeclarative5-dev qtquickcontrols2-5-dev qtmultimedia5-dev
  qtpositioning5-dev libqt5svg5-dev qtwebengine5-dev
  qml-module-qtquick2 qml-module-qtquick-controls2 qml-module-qtqml-models2
  libssl-dev openssl zlib1g-dev libzip-dev libtinyxml-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  locales tzdata python3
  xvfb xauth fonts-dejavu-core fonts-liberation2
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A comma-decimal locale, so the tests can prove that number texts ignore the user's locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf8$'; then
  if [ -f /etc/locale.gen ]; then
    $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    $SUDO locale-gen >/dev/null || echo "warning: locale-gen failed; locale tests will be skipped"
  fi
fi

# The independent WebSocket peer of the framing tests. A node that came with its own npm (not
# from Debian) is kept: Debian's npm package would conflict with it.
if [ "${1:-}" = "--test-peers" ]; then
  if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    echo "Installing: nodejs npm"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends nodejs npm
  fi
  peer="$(cd "$(dirname "$0")/.." && pwd)/datamodel/tests/ws-peer"
  if [ ! -f "$peer/node_modules/.package-lock.json" ] ||
     [ "$peer/package-lock.json" -nt "$peer/node_modules/.package-lock.json" ]; then
    # The framing is tested against this independent peer: without it the suite is not
    # complete, so a failed install fails the run.
    (cd "$peer" && npm ci --silent --no-audit --no-fund >/dev/null) || {
      echo "error: npm ci failed in $peer" >&2
      exit 1
    }
  fi
fi
