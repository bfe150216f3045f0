#!/usr/bin/env bash
# The real program under openbox: three double clicks on the expanded map open three close-ups,
# each coming to the front with the keyboard focus, and all of them stay above the main window,
# also after a press on the main window gives it the focus again. Closed by hand (through the
# window manager and from their own menu), they leave no window behind.
# Usage: close_ups_above_main.sh PROGRAM DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../support/xflow.sh"
enter_workdir "$2"

# The windows the window manager manages, bottom to top, as decimal ids (as xdotool gives them).
stacking() {
    xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x' |
        while read -r id; do printf '%d\n' "$id"; done
}

active_window() {
    printf '%d\n' "$(xprop -root _NET_ACTIVE_WINDOW | awk '{ print $NF }')"
}

close_ups() {
    xdotool search --name '^Close-Up' 2>/dev/null || true
}

# Every close-up lies above the main window: none comes before it from the bottom.
close_ups_above_main() {
    local order id below=""
    order=$(stacking)
    for id in $(close_ups); do
        if ! echo "$order" | sed -n "/^$main\$/,\$p" | grep -qx "$id"; then
            below="$below $id"
        fi
    done
    [ -z "$below" ] || { echo "$1: close-ups$below lie below the main window" >&2; return 1; }
}

# Waits up to 10 s for COUNT close-ups.
wait_for_close_ups() {
    for _ in $(seq 1 50); do
        [ "$(close_ups | wc -l)" = "$1" ] && return 0
        sleep 0.2
    done
    echo "$(close_ups | wc -l) close-ups instead of $1" >&2
    return 1
}

flow() {
    local count=0 before newest
    start_program "$1" || exit 1
    menu d t
    sleep 1
    # The map fills x 91 to 586 below the menu bar: x 560 lies in its easternmost cells, right of
    # where the close-ups open (from x 100 to 502), and y 60, 160 and 260 in three of its rows.
    for y in 60 160 260; do
        before=$(close_ups)
        xdotool mousemove --window "$main" 560 "$y" click 1
        sleep 0.5
        xdotool click --repeat 2 --delay 80 1
        count=$((count + 1))
        wait_for_close_ups "$count" || exit 1
        newest=$(close_ups | grep -vxF "${before:-none}")
        sleep 1
        [ "$(active_window)" = "$newest" ] ||
            { echo "close-up $count did not get the keyboard focus" >&2; exit 1; }
        [ "$(stacking | tail -1)" = "$newest" ] ||
            { echo "close-up $count is not in front" >&2; exit 1; }
        close_ups_above_main "after close-up $count" || exit 1
    done
    screenshot three-close-ups

    # A press on the main window (the map, right of the close-ups) makes it active, not frontmost.
    xdotool mousemove --window "$main" 560 330 click 1
    sleep 1
    [ "$(active_window)" = "$main" ] || { echo "the press did not focus the main window" >&2; exit 1; }
    close_ups_above_main "after a press on the main window" || exit 1
    screenshot main-window-pressed

    # One through the window manager, the others from their own menu.
    local id
    id=$(close_ups | head -1)
    xdotool windowactivate --sync "$id"
    xdotool key alt+F4
    sleep 0.5
    for id in $(close_ups); do
        xdotool windowactivate --sync "$id"
        menu o w
        sleep 0.5
    done
    sleep 1
    [ -z "$(close_ups)" ] || { echo "closed close-ups left windows behind: $(close_ups)" >&2; exit 1; }
    exit_program "$main" "$pid"
}
under_x with_openbox flow "$1"
