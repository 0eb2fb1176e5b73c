#!/bin/sh
# Runs a test program with a keyring or without one, never the user's own.
#   run.sh keyring PROGRAM  - a private D-Bus session with gnome-keyring-daemon, its login
#                             keyring made and unlocked in a fresh HOME without a prompt
#   run.sh none PROGRAM     - no session bus at all
set -eu
mode=$1
shift
case "$mode" in
keyring)
    for tool in dbus-run-session gnome-keyring-daemon; do
        command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh --tests"; exit 1; }
    done
    exec dbus-run-session -- sh -c '
        export HOME=$(mktemp -d)
        unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_RUNTIME_DIR
        trap "rm -rf \"\$HOME\"" EXIT
        echo -n datelark-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null
        DATELARK_EXPECT_KEYRING=1 "$@"' run "$@"
    ;;
none)
    runtime=$(mktemp -d)
    trap 'rm -rf "$runtime"' EXIT
    env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" \
        DATELARK_EXPECT_KEYRING=0 "$@"
    ;;
*)
    echo "usage: run.sh keyring|none PROGRAM [ARGS]" >&2
    exit 2
    ;;
esac
