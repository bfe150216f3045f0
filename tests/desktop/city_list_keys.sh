#!/usr/bin/env bash
# The real program under openbox: the City List worked from the keyboard alone. Tab goes round
# the list and the two buttons, the arrow keys pick the first city and Enter goes there; Exit
# then keeps that city's map sheet.
# Usage: city_list_keys.sh PROGRAM DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../support/xflow.sh"
enter_workdir "$2"

flow() {
    start_program "$1" || exit 1
    menu l c
    window "City List" >/dev/null || exit 1
    sleep 0.5
    screenshot city-list
    # Once round the three tab stops, so the focus is where the dialog opened it.
    xdotool key --delay 150 Tab Tab Tab
    sleep 0.3
    # Down and back up: the first city, whether Down first picks the first line or the second.
    xdotool key --delay 150 Down Up
    sleep 0.3
    screenshot city-list-keys
    xdotool key Return
    window_gone "City List" || exit 1
    sleep 3
    exit_program "$main" "$pid"
}
under_x with_openbox flow "$1"

[ -f zelk.ini ] || { echo "no settings file written" >&2; exit 1; }
read -r latitude longitude _ < <(od -An -t d2 -w12 zelk.ini)
echo "sheet kept: $latitude N $longitude W"
# The first city, Phoenix (33.5 N, 112.1 W), lies on the sheet of 36 N 117 W; the program opened
# on 50 N 125 W.
[ "$latitude $longitude" = "36 117" ] || { echo "the keyboard did not choose the first city" >&2; exit 1; }
