#!/usr/bin/env bash
# The real program under openbox: maximised from its title bar, then made small again, the main
# view must show one whole picture of the new size each time, the same picture that leaving
# for the expanded 3D display and coming back draws. Usage: maximised_main_view.sh PROGRAM DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../support/xflow.sh"
enter_workdir "$2"

# Waits up to 10 s for the main window to be WIDTH_TEST (a shell test on $WIDTH) wide.
wait_for_width() {
    local WIDTH
    for _ in $(seq 1 50); do
        WIDTH=$(xwininfo -id "$main" | awk '/Width:/ {print $2}')
        eval "[ \"\$WIDTH\" $1 ]" && return 0
        sleep 0.2
    done
    echo "the window did not change its size ($WIDTH wide)" >&2
    return 1
}

# The main window's picture below its menu bar, as on the screen, into FILE.
picture() {
    sleep 1.5
    import -window "$main" "$1"
}

# Pictures of the main view before and after it is drawn again from scratch must be the same.
same_after_redraw() {
    picture "$1-shown.png"
    menu d d; sleep 1.5
    menu d m
    picture "$1-redrawn.png"
    local differing
    differing=$(compare -metric AE "$1-shown.png[+0+30]" "$1-redrawn.png[+0+30]" null: 2>&1 || true)
    echo "$1: $differing pixels differ"
    [ "$differing" = 0 ] || { echo "$1: the window showed a stale picture" >&2; return 1; }
}

# Double-clicks the window manager's title bar, just above the main window, which maximises the
# window or gives it its size again.
toggle_maximised() {
    local left top
    left=$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {print $4}')
    top=$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ {print $4}')
    xdotool mousemove $(( left + 120 )) $(( top - 8 )) click --repeat 2 --delay 100 1
}

flow() {
    start_program "$1" || exit 1
    toggle_maximised
    wait_for_width "-ge 1000" || exit 1
    screenshot maximised-main-view
    same_after_redraw maximised || exit 1
    toggle_maximised
    wait_for_width "-lt 1000" || exit 1
    xdotool windowsize "$main" 500 330
    wait_for_width "-le 520" || exit 1
    screenshot small-main-view
    same_after_redraw small || exit 1
    exit_program "$main" "$pid"
}
under_x with_openbox flow "$1"
