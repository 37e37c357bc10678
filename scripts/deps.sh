#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the host need, when missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev clang-format
  libgtest-dev libgmock-dev libbenchmark-dev libmsgpack-cxx-dev
  rapidjson-dev libcurl4-openssl-dev libmp3lame-dev libmpg123-dev
  libfreetype-dev fonts-wqy-microhei libstb-dev libsdl2-dev
  default-jdk-headless
  libsqlite3-dev libssl-dev xvfb xdotool iproute2 time
  libsecret-1-dev gnome-keyring dbus-daemon dbus-bin
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  as_root=()
  if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo > /dev/null; then
      echo "Missing Debian packages: ${missing[*]}" >&2
      echo "Installing them needs root, and sudo is not here: run this command once as root" >&2
      echo "(or with sudo), or have root run: apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "installing ${#missing[@]} Debian packages and what they need: ${missing[*]}"
  # apt's and dpkg's own chatter goes to a log; its size summary and any failure are shown.
  log=$(mktemp "${TMPDIR:-/tmp}/quorvane-deps.XXXXXX")
  if ! { "${as_root[@]}" apt-get update -qq \
    && "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
      -o Dpkg::Use-Pty=0 "${missing[@]}"; } > "$log" 2>&1; then
    tail -30 "$log" >&2
    echo "Installing the Debian packages failed (whole log: $log)" >&2
    exit 1
  fi
  grep -E "newly installed|^Need to get|^After this operation" "$log" || true
  rm -f "$log"
fi
