#!/usr/bin/env bash
# Runs every test program of a built tree as one process, whole, then shuffled three times
# (--gtest_shuffle --gtest_repeat=3), as many at once as given; CTest starts a process per
# test, which hides a test that leaves a singleton, a thread or a file behind for the next.
# Loopback only, as scripts/test.sh runs CTest.
#   scripts/test-whole.sh [build/normal] [jobs]     logs in <tree>/whole-runs/
set -uo pipefail
cd "$(dirname "$0")/.."

tree=${1:-build/normal}
jobs=${2:-8}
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
  for mode in whole shuffled; do
    local args=()
    [[ $mode == shuffled ]] && args=(--gtest_shuffle --gtest_repeat=3)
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

while IFS= read -r program; do
  while (($(jobs -rp | wc -l) >= jobs)); do sleep 1; done
  run_program "$program" &
done < <(find "$tree/tests" -type f -perm -u+x -name '*_tests' | sort)
wait
if compgen -G "$logs/*.failed" > /dev/null; then
  echo "== failed: $(cd "$logs" && ls -- *.failed | sed 's/\.failed$//' | tr '\n' ' ')"
  exit 1
fi
echo "== every test program passed whole and shuffled"
