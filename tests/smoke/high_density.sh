#!/usr/bin/env bash
# The real program at a device pixel ratio of 2 under a virtual X server: a click on the
# topographic map, given in screen pixels, must land on the client pixel under it (half its
# coordinates), as the settings file left by Exit shows. Usage: high_density.sh PROGRAM DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../support/xflow.sh"
enter_workdir "$2"
export QT_SCALE_FACTOR=2

flow() {
    start_program "$1" || exit 1
    # Twice the position the keyboard test clicks at: 55 client pixels right of the map's left
    # edge, about 25 below the menu bar.
    xdotool mousemove --window "$main" 292 90 click 1
    sleep 1
    exit_program "$main" "$pid"
}
under_x flow "$1"

read -r _ _ column row _ < <(od -An -t d2 -w12 zelk.ini)
echo "focus centre: column $column, row $row"
[ "$column" = 120 ] || { echo "the click did not land on its client pixel (column $column)" >&2; exit 1; }
[ "$row" -ge 40 ] && [ "$row" -le 70 ] || { echo "the click landed on row $row" >&2; exit 1; }
