#!/usr/bin/env bash
# The launcher on hostile working directories, under a virtual X server: each failure must reach
# the user as an "Error" message box, no bundled map file may be left cut short, and the viewer
# must start whenever the directory can be used. Usage: launcher_places.sh LAUNCHER DATA_DIR
set -euo pipefail
launcher=$1
data=$2
source "$(dirname "$0")/../support/xflow.sh"
scratch=$(mktemp -d)
trap 'umount "$scratch/tiny" 2>/dev/null || true; rm -rf "$scratch"' EXIT
fail() { echo "$*" >&2; exit 1; }

# Every bundled map file in DIR is whole or absent.
no_partial_file() {
    local f
    for f in "$data"/*.dat; do
        [ ! -e "$1/${f##*/}" ] || cmp -s "$f" "$1/${f##*/}" || fail "${f##*/} cut short in $1"
    done
}

# Starts the launcher, waits for its "Error" box and answers it: sets `pid`.
start_with_error() {
    "$launcher" &
    pid=$!
    local box
    box=$(window "Error") || fail "no message box for: $OROVIA_HOME"
    xdotool windowfocus --sync "$box"
    xdotool key Return
}

# OROVIA_HOME names a file: the box, then the viewer ends with status 1.
unusable() {
    start_with_error
    local status=0
    wait "$pid" || status=$?
    [ "$status" = 1 ] || fail "ended with status $status on an unusable directory"
}

# A usable directory with a failure in it: the box, then the viewer, then Exit.
usable_with_failure() {
    start_with_error
    main=$(window "Orovia: Western U.S.") || fail "the viewer did not start after the message"
    sleep 1
    exit_program "$main" "$pid"
}

echo x > "$scratch/a-file"
OROVIA_HOME=$scratch/a-file under_x unusable
echo "a file as the working directory: message, no start"

mkdir "$scratch/linked"
ln -s "$scratch/nowhere/40125.dat" "$scratch/linked/40125.dat"
OROVIA_HOME=$scratch/linked under_x usable_with_failure
[ -L "$scratch/linked/40125.dat" ] && [ ! -e "$scratch/nowhere" ] ||
    fail "something was written through the dangling link"
cmp -s "$data/35115.dat" "$scratch/linked/35115.dat" || fail "the other map files were not seeded"
echo "a dangling link named like a map file: message, kept, viewer started"

mkdir "$scratch/tiny"
if mount -t tmpfs -o size=128k tmpfs "$scratch/tiny" 2>/dev/null; then
    OROVIA_HOME=$scratch/tiny under_x usable_with_failure
    no_partial_file "$scratch/tiny"
    echo "a nearly full disk: message, no partial file, viewer started"
else
    echo "cannot mount a small file system here: the full disk is left to app_tests"
fi
