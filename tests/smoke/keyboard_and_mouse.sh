#!/usr/bin/env bash
# The real program under a virtual X server, used with a real keyboard and mouse: a menu opened
# with Alt and its underlined letter, the focus width typed into its dialog and confirmed with
# Enter, a position typed into two fields with Tab between them, a click on the topographic map,
# a dialog left with Escape, and Exit through the menu. The settings file it leaves shows that
# each step took effect. Usage: keyboard_and_mouse.sh PROGRAM DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../support/xflow.sh"
enter_workdir "$2"

# Opens Specify Lat / Long, types LATITUDE, Tab, LONGITUDE, and leaves with KEY.
latlong() {
    menu l l
    window "Specify Latitude" >/dev/null || exit 1
    sleep 0.5
    xdotool key ctrl+a; xdotool type --delay 50 "$1"; xdotool key Tab; sleep 0.2
    xdotool key ctrl+a; xdotool type --delay 50 "$2"; sleep 0.3; xdotool key "$3"
    sleep 1
}

flow() {
    start_program "$1" || exit 1
    menu o d
    window "Set Focus Area" >/dev/null || exit 1
    sleep 0.5
    xdotool key ctrl+a; xdotool type --delay 50 65; sleep 0.3; xdotool key Return
    sleep 1
    # 40 N 117 W loads the sheet at 43 N 122 W.
    latlong 40 117 Return
    # The topographic map: 55 pixels right of its left edge at x 91, about 25 below the menu bar.
    xdotool mousemove --window "$main" 146 45 click 1
    sleep 1
    # Escape leaves the dialog and its typed position, which would load another sheet.
    latlong 30 110 Escape
    if xdotool search --onlyvisible --name "Specify Latitude" >/dev/null; then
        echo "Escape left the dialog open" >&2
        exit 1
    fi
    exit_program "$main" "$pid"
}
under_x flow "$1"

[ -f zelk.ini ] || { echo "no settings file written" >&2; exit 1; }
read -r latitude longitude column row width _ < <(od -An -t d2 -w12 zelk.ini)
echo "settings: $latitude $longitude $column $row $width"
[ "$latitude $longitude" = "43 122" ] || { echo "not the typed position's sheet" >&2; exit 1; }
[ "$width" = 65 ] || { echo "the typed width did not arrive" >&2; exit 1; }
[ "$column" = 120 ] || { echo "the click did not move the focus east-west" >&2; exit 1; }
[ "$row" -ge 40 ] && [ "$row" -le 70 ] || { echo "the click did not move the focus north" >&2; exit 1; }
