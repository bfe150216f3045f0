#!/usr/bin/env bash
# The real program under openbox runs Help > Demo, which opens a close-up and closes it again
# while it runs: once the demo is over the close-up's window is gone, with no input given that
# would wake the program. Usage: demo_leaves_no_close_up.sh PROGRAM DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../support/xflow.sh"
enter_workdir "$2"

flow() {
    local left
    start_program "$1" || exit 1
    menu h d
    window "Demonstration" >/dev/null || exit 1
    sleep 0.5
    xdotool key Return
    window "Close-Up:" 76 >/dev/null || exit 1
    window_gone "Close-Up:" 20 || exit 1
    # The demo goes on for five more steps of four seconds at most after closing it.
    for _ in $(seq 1 150); do
        left=$(xdotool search --name '^Close-Up' 2>/dev/null || true)
        [ -z "$left" ] && break
        sleep 0.2
    done
    [ -z "$left" ] || { echo "the demo's close-up left a window behind" >&2; exit 1; }
    exit_program "$main" "$pid"
}
under_x with_openbox flow "$1"
