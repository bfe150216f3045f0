#!/usr/bin/env bash
# Key to settled picture of each viewer named, one after the other in one run under one virtual X
# server of 3840 x 2160 with openbox: in the default window and in a 3830 x 2110 window, the
# expanded 3D display with colours on. Prints one line of figures per viewer and window.
# Usage: key-to-picture.sh CLIENT DATA_DIR VIEWER... (CLIENT is bench_key_to_picture)
# KEYS (default 50) sets the keys sent per measurement.
set -euo pipefail
client=$(realpath "$1")
data=$(realpath "$2")
shift 2
viewers=()
for viewer in "$@"; do viewers+=("$(realpath "$viewer")"); done
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tests/support/xflow.sh"
export XVFB_SCREEN=3840x2160x24
keys=${KEYS:-50}

# One viewer in a fresh working directory: its figures in the default window, then in the large
# one.
measure() {
    local viewer=$1 id
    (
        enter_workdir "$data"
        start_program "$viewer"
        id=$(xdotool getwindowfocus)
        # The picture of the first keys is drawn with cold caches; they are not counted.
        "$client" "$id" 4 >/dev/null || true
        echo "$viewer default: $("$client" "$id" "$keys")"
        xdotool windowsize --sync "$main" 3830 2110
        sleep 1
        menu d d
        sleep 1
        menu o c
        sleep 1
        "$client" "$id" 4 >/dev/null || true
        echo "$viewer 3830x2110 expanded 3D, colours: $("$client" "$id" "$keys")"
        screenshot "key-to-picture-$(basename "$viewer")"
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    )
}

run_all() {
    for viewer in "$@"; do measure "$viewer"; done
}

under_x with_openbox run_all "${viewers[@]}"
