#!/usr/bin/env bash
# Builds the application and starts it on the desktop host.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_TESTS=OFF -DQV_BENCH=OFF > /dev/null
cmake --build build/run -j"$(nproc)"
if [[ -x build/run/platform/desktop/quorvane-desktop ]]; then
  exec build/run/platform/desktop/quorvane-desktop "$@"
fi
echo "The desktop host is not built yet; the library built in build/run."
