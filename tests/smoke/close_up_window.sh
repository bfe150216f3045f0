#!/usr/bin/env bash
# The real program under a virtual X server: the expanded map chosen from the Display menu, a
# press and a double click on it open the close-up of the cell under the pointer, whose own menu
# writes the cell's elevations to the file its dialog proposes. Usage: close_up_window.sh PROGRAM
# DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../support/xflow.sh"
enter_workdir "$2"

flow() {
    local closeup title
    start_program "$1" || exit 1
    menu d t
    sleep 1
    # The map fills x 91 to 586 and the whole height below the menu bar: x 300 lies in the cell
    # of columns 240 to 299, about 100 below the menu bar in the cell of rows 60 to 119, whose
    # south-east corner is 48 N 120 W.
    xdotool mousemove --window "$main" 300 120 click 1
    sleep 0.5
    xdotool click --repeat 2 --delay 80 1
    closeup=$(window "Close-Up:") || exit 1
    title=$(xdotool getwindowname "$closeup")
    [ "$title" = "Close-Up:   48 N, 120 W" ] || { echo "close-up titled \"$title\"" >&2; exit 1; }
    sleep 1
    xdotool windowfocus --sync "$closeup"
    menu o d
    window "Write Data to File" >/dev/null || exit 1
    sleep 0.5
    xdotool key Return
    for _ in $(seq 1 25); do [ -f 48120.txt ] && break; sleep 0.2; done
    exit_program "$main" "$pid"
}
under_x flow "$1"

[ -f 48120.txt ] || { echo "no elevation text written" >&2; exit 1; }
# 16,661 bytes and the heading line of 7 blanks and 46 characters.
size=$(stat -c %s 48120.txt)
[ "$size" = 16714 ] || { echo "elevation text of $size bytes" >&2; exit 1; }
head -1 48120.txt | grep -q "^       Elevation Data for 48 degrees N, 120 degrees W" ||
    { echo "heading: $(head -1 48120.txt)" >&2; exit 1; }
