#!/usr/bin/env bash
# Builds the application and starts it on the desktop host. Paths among the arguments
# (--screenshot, --script, --writable, a script's own screenshots) are taken from the
# caller's folder; the writable folder is the project's writable/ unless --writable names one.
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")/.."
root=$PWD
scripts/deps.sh
mkdir -p build
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_TESTS=OFF -DQV_BENCH=OFF \
  > build/run.configure.log 2>&1 || { cat build/run.configure.log >&2; exit 1; }
cmake --build build/run -j"$(nproc)"
if [[ -x build/run/platform/desktop/quorvane-desktop ]]; then
  args=("$@")
  writable=0
  for arg in "$@"; do [[ $arg != --writable ]] || writable=1; done
  ((writable)) || args+=(--writable "$root/writable")
  cd "$caller"
  exec "$root/build/run/platform/desktop/quorvane-desktop" "${args[@]}"
fi
echo "The desktop host is not built yet; the library built in build/run."
