#!/usr/bin/env bash
# Builds the optimised flavour and runs every benchmark; then the hand evaluator beside the
# published anchors (when the shared anchors are there) and the desktop host's memory against
# the local world, headless and in its window. The goal lines of all of them, each with the
# machine's load, are repeated at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF > /dev/null
cmake --build build/bench -j"$(nproc)"
log=$(mktemp "${TMPDIR:-/tmp}/qv-bench.XXXXXX")
trap 'rm -f "$log"' EXIT
for b in build/bench/bench/*/bench_*; do
  [[ -x $b ]] || continue
  echo "== $(basename "$b")" | tee -a "$log"
  "$b" "$@" | tee -a "$log"
done

# The evaluator against OMPEval and PokerHandEvaluator in one process, from the project root.
anchors=""
for candidate in ../shared/bench-anchors/run ../../shared/bench-anchors/run; do
  [[ -x $candidate ]] && { anchors=$candidate; break; }
done
echo "== evaluator anchors" | tee -a "$log"
if [[ -n $anchors ]]; then
  # The script judges its own goals; its lines are what count here. Three runs, as one run says
  # little: where a process's stack happens to sit moves the best five's figure by a tenth.
  for run in 1 2 3; do
    line=$("$anchors" || true)
    echo "$line; run $run, load $(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores" | tee -a "$log"
  done
else
  echo "evaluator anchors: no shared bench-anchors/run beside the project; not measured" | tee -a "$log"
fi

# The host's memory needs the world and the host, which live with the tests.
echo "== desktop host memory" | tee -a "$log"
cmake -S . -B build/world -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BENCH=OFF > build/world.configure.log 2>&1 \
  || { cat build/world.configure.log >&2; exit 1; }
cmake --build build/world -j"$(nproc)" --target quorvane-world quorvane-world-desktop > /dev/null
scripts/window-memory.sh build/world | tee -a "$log" || true

echo
echo "== goals"
grep -E "goal|^load " "$log" | grep -vE "^BM_" || true
