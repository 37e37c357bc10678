#!/usr/bin/env bash
# Builds and runs every test: the normal flavour, the sanitizer flavour and the
# fuzzers (QV_FUZZ_SECONDS each, 30 by default, as many at once as there are cores, each
# from its seed corpus in tests/fuzz/corpus/).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh

jobs=$(nproc)
fuzz_seconds=${QV_FUZZ_SECONDS:-30}

configure_and_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; return 1; }
  cmake --build "$dir" -j"$jobs"
}

# Line tables only (-g1): enough for the sanitizers' stack traces and a debugger's line numbers,
# and with the sanitizer flavour's shared libraries it keeps the three trees near 2.5 GB instead
# of 6 GB; full debug info filled CI's disk.
release_flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")

mkdir -p build

# CTest runs in a network namespace of its own that has only loopback, so that a test that
# looks a name up or connects past 127.0.0.1 fails at once and the same way on every machine.
# Root makes the namespace directly; anyone else through a user namespace mapping them to root.
isolate=(unshare -rn)
[[ $(id -u) -eq 0 ]] && isolate=(unshare -n)
# shellcheck disable=SC2016 # expanded by the inner shell
if "${isolate[@]}" sh -c 'ip link set lo up' > /dev/null 2>&1; then
  isolate+=(sh -c 'ip link set lo up && exec "$@"' loopback-only)
else
  echo "== no network namespace on this machine: the tests run with its network"
  isolate=()
fi

echo "== format (clang-format)"
scripts/format-check.sh

echo "== normal flavour"
configure_and_build build/normal "${release_flags[@]}"
"${isolate[@]}" ctest --test-dir build/normal -j"$jobs" --output-on-failure
# CTest starts a process per test; run as one, each program shows what a test leaves behind.
echo "== normal flavour, each test program as one process in a shuffled order"
scripts/test-whole.sh build/normal "$jobs" once

echo "== sanitizer flavour (AddressSanitizer, UndefinedBehaviorSanitizer)"
configure_and_build build/sanitize "${release_flags[@]}" -DQV_SANITIZE=ON -DQV_BENCH=OFF \
  -DQV_LIBRARY_KIND=SHARED
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "${isolate[@]}" ctest --test-dir build/sanitize -j"$jobs" --output-on-failure

echo "== fuzzers (${fuzz_seconds} s each)"
CC=clang CXX=clang++ configure_and_build build/fuzz "${release_flags[@]}" \
  -DQV_FUZZ=ON -DQV_TESTS=OFF -DQV_BENCH=OFF
# New inputs go to a scratch folder; the committed seeds are only read.
run_fuzzer() {
  local fuzzer=$1 name corpus seeds=() status=0
  name=$(basename "$fuzzer")
  corpus=$(mktemp -d)
  [[ -d tests/fuzz/corpus/$name ]] && seeds=("tests/fuzz/corpus/$name")
  if "$fuzzer" -max_total_time="$fuzz_seconds" -print_final_stats=0 "$corpus" "${seeds[@]}" \
    > "build/$name.log" 2>&1; then
    echo "$name: ok ($(grep -E '^#[0-9]+' "build/$name.log" | tail -1 | sed -E 's/^#([0-9]+).*cov: ([0-9]+).*/\1 runs, coverage \2/'))"
  else
    echo "$name: FAILED"; tail -40 "build/$name.log"; status=1
  fi
  rm -rf "$corpus"
  return $status
}
pids=()
for fuzzer in build/fuzz/tests/fuzz/fuzz_*; do
  [[ -x $fuzzer ]] || continue
  while (($(jobs -rp | wc -l) >= jobs)); do sleep 1; done
  run_fuzzer "$fuzzer" &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
((failed == 0))
