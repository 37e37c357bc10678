#!/usr/bin/env bash
# Runs every test program of a built tree as one process, whole, then shuffled three times
# (--gtest_shuffle --gtest_repeat=3), as many at once as given; CTest starts a process per
# test, which hides a test that leaves a singleton, a thread or a file behind for the next.
# Loopback only, as scripts/test.sh runs CTest. With "once", each program runs one pass in a
# shuffled order instead (what scripts/test.sh runs: it finds most of the same faults in a
# quarter of the time). The slowest programs start first, so that they do not end the run alone.
#   scripts/test-whole.sh [build/normal] [jobs] [once]     logs in <tree>/whole-runs/
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1

tree=${1:-build/normal}
jobs=${2:-8}
modes=(whole shuffled)
[[ ${3:-} == once ]] && modes=(once)
[[ -d $tree/tests ]] || { echo "no built tests in $tree" >&2; exit 64; }
logs=$tree/whole-runs
rm -rf "$logs"
mkdir -p "$logs"

isolate=(unshare -rn)
[[ $(id -u) -eq 0 ]] && isolate=(unshare -n)
# shellcheck disable=SC2016 # expanded by the inner shell
if "${isolate[@]}" sh -c 'ip link set lo up' > /dev/null 2>&1; then
  isolate+=(sh -c 'ip link set lo up && exec "$@"' loopback-only)
else
  echo "== no network namespace on this machine: the tests run with its network"
  isolate=()
fi

run_program() {
  local program=$1 name mode status=0
  name=$(basename "$program")
  for mode in "${modes[@]}"; do
    local args=()
    [[ $mode == shuffled ]] && args=(--gtest_shuffle --gtest_repeat=3)
    [[ $mode == once ]] && args=(--gtest_shuffle)
    if (cd "$(dirname "$program")" && "${isolate[@]}" "./$name" "${args[@]}") > "$logs/$name.$mode.txt" 2>&1; then
      :
    else
      status=1
      echo "$name ($mode): FAILED; $(grep -E '^\[  FAILED  \] [A-Za-z]' "$logs/$name.$mode.txt" | sort -u \
        | sed -E 's/^\[  FAILED  \] ([^ ]+).*/\1/' | tr '\n' ' ')(log: $logs/$name.$mode.txt)"
    fi
  done
  if ((status == 0)); then echo "$name: ok"; else touch "$logs/$name.failed"; fi
}

# The world's programs and the exhaustive hand test take minutes; the rest seconds.
slowest_first() {
  local all
  all=$(find "$tree/tests" -type f -perm -u+x -name '*_tests' | sort)
  grep -E '/(world_[a-z_]*|game_eval)_tests$' <<< "$all"
  grep -vE '/(world_[a-z_]*|game_eval)_tests$' <<< "$all"
}

while IFS= read -r program; do
  while (($(jobs -rp | wc -l) >= jobs)); do sleep 1; done
  run_program "$program" &
done < <(slowest_first)
wait
if compgen -G "$logs/*.failed" > /dev/null; then
  echo "== failed: $(cd "$logs" && ls -- *.failed | sed 's/\.failed$//' | tr '\n' ' ')"
  exit 1
fi
if [[ ${modes[0]} == once ]]; then
  echo "== every test program passed as one process in a shuffled order"
else
  echo "== every test program passed whole and shuffled"
fi
