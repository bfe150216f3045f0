#!/usr/bin/env bash
# The real program under openbox: Find Place from the keyboard alone. Ctrl+F opens it with the
# focus in its text, "whit" lists Mount Whitney first and Enter goes there; then "bend" lists
# Bend, OR and Horseshoe Bend, Tab and Down choose the second and Enter goes there. Exit then
# keeps the sheet Horseshoe Bend lies on.
# Usage: find_place_keys.sh PROGRAM DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../support/xflow.sh"
enter_workdir "$2"
cp "$2/places.txt" .

flow() {
    start_program "$1" || exit 1
    xdotool key ctrl+f
    window "Find Place" >/dev/null || exit 1
    sleep 0.5
    xdotool type --delay 120 "whit"
    sleep 0.5
    screenshot find-place-whit
    xdotool key Return
    window_gone "Find Place" || exit 1
    sleep 3
    screenshot find-place-there
    xdotool key ctrl+f
    window "Find Place" >/dev/null || exit 1
    sleep 0.5
    xdotool type --delay 120 "bend"
    sleep 0.3
    xdotool key --delay 150 Tab Down
    sleep 0.3
    screenshot find-place-bend
    xdotool key Return
    window_gone "Find Place" || exit 1
    sleep 3
    exit_program "$main" "$pid"
}
under_x with_openbox flow "$1"

[ -f zelk.ini ] || { echo "no settings file written" >&2; exit 1; }
read -r latitude longitude _ < <(od -An -t d2 -w12 zelk.ini)
echo "sheet kept: $latitude N $longitude W"
# Horseshoe Bend, 36.88 N 111.51 W, lies on the sheet of 39 N 116 W (Mount Whitney on that of
# 39 N 123 W, Bend on that of 47 N 125 W); the program opened on 50 N 125 W.
[ "$latitude $longitude" = "39 116" ] || { echo "the keys did not go to Horseshoe Bend" >&2; exit 1; }
