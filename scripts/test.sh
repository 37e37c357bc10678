#!/usr/bin/env bash
# Builds and runs every test: the normal flavour, the sanitizer flavour and the
# fuzzers (QV_FUZZ_SECONDS each, 20 by default).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh

jobs=$(nproc)
fuzz_seconds=${QV_FUZZ_SECONDS:-20}

configure_and_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; return 1; }
  cmake --build "$dir" -j"$jobs"
}

mkdir -p build

echo "== format (clang-format)"
scripts/format-check.sh

echo "== normal flavour"
configure_and_build build/normal -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir build/normal -j"$jobs" --output-on-failure

echo "== sanitizer flavour (AddressSanitizer, UndefinedBehaviorSanitizer)"
configure_and_build build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_SANITIZE=ON -DQV_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize -j"$jobs" --output-on-failure

echo "== fuzzers (${fuzz_seconds} s each)"
CC=clang CXX=clang++ configure_and_build build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQV_FUZZ=ON -DQV_TESTS=OFF -DQV_BENCH=OFF
failed=0
for fuzzer in build/fuzz/tests/fuzz/fuzz_*; do
  [[ -x $fuzzer ]] || continue
  name=$(basename "$fuzzer")
  corpus=$(mktemp -d)
  if "$fuzzer" -max_total_time="$fuzz_seconds" -print_final_stats=0 "$corpus" > "build/$name.log" 2>&1; then
    echo "$name: ok ($(grep -c . "build/$name.log") log lines)"
  else
    echo "$name: FAILED"; tail -40 "build/$name.log"; failed=1
  fi
  rm -rf "$corpus"
done
((failed == 0))
