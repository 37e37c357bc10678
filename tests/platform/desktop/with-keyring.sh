#!/bin/sh
# Runs the command in a private D-Bus session whose secret service is a keyring daemon of
# its own, in a temporary home, its login keyring unlocked by a test password: the desktop
# store's secret-service road, tested without the tester's own session or keyring. The bus
# and the daemon end with the command.
set -eu
for tool in dbus-run-session gnome-keyring-daemon; do
  command -v "$tool" > /dev/null || { echo "with-keyring.sh: $tool is missing (scripts/deps.sh installs it)" >&2; exit 1; }
done
home=$(mktemp -d "${TMPDIR:-/tmp}/qv-keyring-XXXXXX")
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache
XDG_RUNTIME_DIR=$home/run QV_EXPECT_SECRET_SERVICE=1
export HOME XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR QV_EXPECT_SECRET_SERVICE
unset DBUS_SESSION_BUS_ADDRESS
status=0
dbus-run-session -- sh -c \
  'printf %s test-keyring-password | gnome-keyring-daemon --unlock --components=secrets > /dev/null && exec "$@"' \
  with-keyring "$@" || status=$?
exit "$status"
