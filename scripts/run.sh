#!/usr/bin/env bash
# Builds the application and starts it on the desktop host. Paths among the arguments
# (--screenshot, --script, --writable, a script's own screenshots) are taken from the
# caller's folder; the writable folder is the project's writable/ unless --writable names one.
# By default the host runs against the local world (tests/peers/world), started here and
# stopped when the host ends; --production runs it against the servers client.json names.
# While a world started so is running, another run with a writable folder of its own
# (--writable DIR) joins that world instead of starting one: two hosts at one table.
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")/.."
root=$PWD
production=0
args=()
for arg in "$@"; do
  if [[ $arg == --production ]]; then production=1; else args+=("$arg"); fi
done
scripts/deps.sh
mkdir -p build
if ((production)); then
  cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_TESTS=OFF -DQV_BENCH=OFF \
    > build/run.configure.log 2>&1 || { cat build/run.configure.log >&2; exit 1; }
  cmake --build build/run -j"$(nproc)"
  host=build/run/platform/desktop/quorvane-desktop
else
  cmake -S . -B build/world -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BENCH=OFF \
    > build/world.configure.log 2>&1 || { cat build/world.configure.log >&2; exit 1; }
  cmake --build build/world -j"$(nproc)" --target quorvane-world quorvane-world-desktop
  host=build/world/tests/peers/world/quorvane-world-desktop
fi
if [[ -x $host ]]; then
  writable=""
  for ((i = 0; i < ${#args[@]}; ++i)); do
    [[ ${args[i]} != --writable ]] || writable=${args[i + 1]:-}
  done
  if [[ -z $writable ]]; then writable=$root/writable; args+=(--writable "$writable"); fi
  cd "$caller"
  if ((production)); then exec "$root/$host" "${args[@]}"; fi
  mkdir -p "$writable"
  writable=$(cd "$writable" && pwd)
  # A world of an earlier run that still runs: its pid and the folder it wrote client.json to.
  running=$root/build/world.running
  if [[ -f $running ]] && read -r pid folder < "$running" && kill -0 "$pid" 2>/dev/null; then
    if [[ $folder != "$writable" ]]; then
      cp "$folder/client.json" "$writable/client.json"
      rm -rf "$writable/config" && cp -r "$folder/config" "$writable/config"
    fi
    echo "world: joining the one that runs (pid $pid, log: build/world.log)"
    "$root/$host" "${args[@]}"
    exit
  fi
  # The world writes the client configuration into the writable folder, then says "ready".
  "$root/build/world/tests/peers/world/quorvane-world" --data "$root/writable/world" --resources "$root/Resources" \
    --client-config "$writable/client.json" > "$root/build/world.log" 2>&1 &
  world=$!
  trap 'kill "$world" 2>/dev/null || true; rm -f "$running"' EXIT
  for _ in $(seq 100); do grep -q "^\[world\] ready" "$root/build/world.log" 2>/dev/null && break; sleep 0.1; done
  grep -q "^\[world\] ready" "$root/build/world.log" || { cat "$root/build/world.log" >&2; exit 1; }
  echo "$world $writable" > "$running"
  echo "world: $(head -1 "$root/build/world.log") (log: build/world.log, verification codes included)"
  "$root/$host" "${args[@]}"
  exit
fi
echo "The desktop host is not built yet; the library built in build/run."
