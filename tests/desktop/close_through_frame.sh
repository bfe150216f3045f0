#!/usr/bin/env bash
# The real program under openbox, closed by the window manager (Alt+F4) after a click moved the
# focus area: the program ends and keeps the view for the next start as File > Exit does.
# Usage: close_through_frame.sh PROGRAM DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../support/xflow.sh"
enter_workdir "$2"

flow() {
    start_program "$1" || exit 1
    # The topographic map: 55 pixels right of its left edge at x 91, about 25 below the menu bar.
    xdotool mousemove --window "$main" 146 45 click 1
    sleep 1
    # Alt+F4 closes the window the manager holds active, which it learns from the focus only after
    # a while on a busy machine: ask it to activate the window and wait until it has.
    xdotool windowactivate --sync "$main"
    xdotool key alt+F4
    program_ended "$pid" || exit 1
}
under_x with_openbox flow "$1"

[ -f zelk.ini ] || { echo "closing the window wrote no settings file" >&2; exit 1; }
read -r latitude longitude column _ < <(od -An -t d2 -w12 zelk.ini)
echo "settings: $latitude $longitude $column"
[ "$column" = 120 ] || { echo "the view was not kept" >&2; exit 1; }
