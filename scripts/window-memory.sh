#!/usr/bin/env bash
# The desktop host's peak memory through one road against the local world, headless and in
# its window on a virtual display (Xvfb): sign-in through the login form, a nine-seat table
# created and started, a seat and a buy-in, then three hands played. Each measured start has
# an account of its own (a player left seated comes back to the table at the next sign-in),
# made by a headless start before it that signs up, as the world runs do. Prints both peaks (resident
# set, kernel's count) beside the goal, with the machine's load.
#   scripts/window-memory.sh [BUILD_DIR] [--heaptrack|--massif]
# BUILD_DIR holds tests/peers/world/quorvane-world and quorvane-world-desktop (build/world
# by default, as scripts/run.sh builds them). --heaptrack or --massif runs the window's start
# once more under that tool and prints where the heap and the mappings went.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=build/world
tool=""
for arg in "$@"; do
  case $arg in
    --heaptrack | --massif) tool=${arg#--} ;;
    *) build=$arg ;;
  esac
done
world_bin=$root/$build/tests/peers/world/quorvane-world
host_bin=$root/$build/tests/peers/world/quorvane-world-desktop
[[ -x $world_bin && -x $host_bin ]] || { echo "window-memory: build quorvane-world and quorvane-world-desktop in $build first"; exit 1; }
goal_mib=120

tmp=$(mktemp -d "${TMPDIR:-/tmp}/qv-memory.XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  [[ -n ${QV_MEMORY_KEEP:-} ]] && echo "kept $tmp" >&2 || rm -rf "$tmp"
}
trap cleanup EXIT

mkdir -p "$tmp/writable"
"$world_bin" --data "$tmp/data" --resources "$root/Resources" --client-config "$tmp/writable/client.json" \
  --seed 7 --opponent-think 0 --hand-pause 100 --fixed-code 246810 --table-seats 9 > "$tmp/world.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q "^\[world\] ready" "$tmp/world.log" 2>/dev/null && break; sleep 0.1; done
grep -q "^\[world\] ready" "$tmp/world.log" || { echo "window-memory: the world did not start"; cat "$tmp/world.log"; exit 1; }

# The lines a person's eyes wait on, as the world runs' host scripts have them: before each tap
# by name half a second for a page's slide, then the node on the screen and the busy overlay
# gone; a tap the overlay or a box would take fails at once instead of vanishing.
waiting_taps() {
  awk '/^tap / { print "wait 0.5"; if ($0 !~ /,/) print "waitready " substr($0, 5); print "waitgone LoadingView" } { print }'
}
world_says() { printf 'waitline %s %s\n' "$tmp/world.log" "$1"; }

# A start that signs up (the code by the world's SMS, its fixed code) and ends in the lobby.
signup_script() {
  {
    printf 'waitfor btn_register\ntap btn_register\ntap register_page/reg_phone\ntype %s\n' "$1"
    printf 'tap register_page/btn_get_code\n'
    world_says "[world] verification code for 86$1: 246810"
    printf 'tap register_page/reg_code\ntype 246810\ntap register_page/reg_password\ntype secret12\n'
    printf 'tap register_page/btn_reg\nwaitfor btn_first\ntap btn_first\nwaitfor bottom_bar\n'
  } | waiting_taps
}
# The measured start of account $1: the returning player signs in, creates a nine-seat table
# (match $2) on the games tab, starts it (the first touch folds the waiting room's panel), sits
# once the world's opponents have, buys in and plays three hands, the call button tapped each
# time the action bar shows it (a call, or a check when nothing is to be called).
table_script() {
  {
    printf 'waitfor btn_login\ntap btn_login\nwaitfor bottom_bar\n'
    printf 'tap bottom_bar/tab_home\ntap create_private_btn\n'
    printf 'tap name_box\ntype Nine at the world\nkey return\ntap button_create_match\n'
    world_says "[world] game: account $1 joined match $2"
    printf 'tap UIGameStart/BACKGROUND/BUTTON_START\nwaitgone UIGameStart/BACKGROUND\n'
    world_says "took seat 2 of match $2"
    printf 'tap seat_5/sit_button\ntap bring_chips/BUTTON_OK\n'
    world_says "[world] game: account $1 bought in"
    for hand in 1 2 3; do
      printf 'tapeach interactive_layer/action_layer/btn_call\n'
      world_says "[world] game: match $2 hand $hand ended"
    done
    printf 'quit\n'
  } | waiting_taps
}

hands_of() { grep -cE "\[world\] game: match $1 hand [0-9]+ ended" "$tmp/world.log" || true; }

# One start of the host, the command before it (env, a tool) given; prints its peak in KiB
# (GNU time's count of the resident set). HOST_FLAGS: the host's own options.
HOST_FLAGS=()
run_host() {
  local name=$1 script=$2
  shift 2
  if ! /usr/bin/time -f "%M" -o "$tmp/$name.peak" "$@" "$host_bin" "${HOST_FLAGS[@]}" --writable "$WRITABLE" \
    --script "$tmp/$script" > "$tmp/$name.txt" 2>&1; then
    echo "window-memory: the $name start failed:" >&2
    tail -5 "$tmp/$name.txt" >&2
    return 1
  fi
  tail -1 "$tmp/$name.peak"
}

# A measured start with an account of its own: a writable folder with the world's client
# configuration, signed up in a headless start first; the match it then creates is the next,
# played by table.script.
accounts=0
matches=0
fresh_account() {
  accounts=$((accounts + 1))
  WRITABLE=$tmp/writable-$accounts
  cp -r "$tmp/writable" "$WRITABLE"
  signup_script "1390000003$accounts" > "$tmp/signup-$accounts.script"
  HOST_FLAGS=(--headless)
  run_host "signup-$accounts" "signup-$accounts.script" env > /dev/null
  table_script "$accounts" $((matches + 1)) > "$tmp/table.script"
}
check_hands() {
  matches=$((matches + 1))
  local hands
  hands=$(hands_of "$matches")
  ((hands >= 3)) || { echo "window-memory: the $1 start played $hands hands, not three" >&2; return 1; }
}

fresh_account
headless=$(run_host headless table.script env)
check_hands headless

xvfb=$(command -v Xvfb || true)
window=""
if [[ -n $xvfb ]]; then
  # Xvfb takes the first free display itself and writes its number once it accepts
  # connections: a number guessed from lock files could be another server's starting beside it.
  display=""
  "$xvfb" -displayfd 3 -screen 0 480x720x24 -nolisten tcp 3> "$tmp/display" > "$tmp/xvfb.txt" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [[ -s $tmp/display ]] && break; sleep 0.1; done
  [[ -s $tmp/display ]] && display=:$(head -1 "$tmp/display")
  if [[ -n $display ]]; then
    fresh_account
    HOST_FLAGS=()
    window=$(run_host window table.script env DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy)
    check_hands window
    if [[ -n $tool ]]; then
      fresh_account
      HOST_FLAGS=()
    fi
    if [[ $tool == heaptrack ]]; then
      run_host heaptrack table.script env DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
        heaptrack -o "$tmp/heap" > /dev/null
      check_hands heaptrack
      heaptrack_print -f "$tmp"/heap*.zst --print-peaks 1 --print-allocators 0 --print-temporary 0 \
        --print-leaks 0 --peak-limit 12 --sub-peak-limit 3 2> /dev/null | sed -n '/MOST MEMORY CONSUMED/,$p' | head -120
    elif [[ $tool == massif ]]; then
      run_host massif table.script env DISPLAY="$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
        valgrind --tool=massif --pages-as-heap=yes --massif-out-file="$tmp/massif.out" > /dev/null
      check_hands massif
      ms_print --threshold=2 "$tmp/massif.out" | head -150
    fi
  fi
fi

load=$(cut -d' ' -f1 /proc/loadavg)
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
if [[ -n $window ]]; then
  echo "desktop host, sign-in + nine-seat table + three hands: headless peak $(mib "$headless") MiB," \
    "window peak $(mib "$window") MiB (goal < $goal_mib MiB), the window adds $(mib $((window - headless))) MiB;" \
    "load $load on $(nproc) cores"
  ((window < goal_mib * 1024))
else
  echo "desktop host, sign-in + nine-seat table + three hands: headless peak $(mib "$headless") MiB;" \
    "no Xvfb here, the window's peak is not measured (goal < $goal_mib MiB); load $load on $(nproc) cores"
fi
