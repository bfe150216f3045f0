#!/usr/bin/env bash
# The real program under openbox, started over Mount Shasta: Shift with ] and [ (a brace on the
# keyboard the X server has) turns the 3D view 15 degrees each, and a drag across the view turns
# it freely; each heading shows another picture and is kept beside the settings file. A click on
# the view turns nothing. Usage: turning_by_degrees.sh PROGRAM DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../support/xflow.sh"
enter_workdir "$2"

# The settings file: sheet 45 N 125 W, focus centre column 169, row 215 (41.42 N, 122.18 W),
# 100 miles, exaggeration 6; six 16-bit values, least significant byte first.
printf '\x2d\x00\x7d\x00\xa9\x00\xd7\x00\x64\x00\x06\x00' > zelk.ini

# The main view's 3D panel (client 91..587 x 125..374) as on the screen into FILE.
view_picture() {
    local height menu
    sleep 1.5
    height=$(xwininfo -id "$main" | awk '/Height:/ {print $2}')
    menu=$(( height - 374 ))
    import -window "$main" -crop "496x249+91+$(( 125 + menu ))" +repage "$1"
}

differ() {
    [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != 0 ] ||
        { echo "$1 and $2 are the same" >&2; return 1; }
}

kept_heading() {
    grep -qx "heading $1" orovia-view.txt ||
        { echo "kept: $(tr '\n' ' ' < orovia-view.txt), not heading $1" >&2; return 1; }
}

flow() {
    start_program "$1" || exit 1
    view_picture north.png
    xdotool key shift+bracketright shift+bracketright shift+bracketright
    view_picture at45.png
    screenshot heading-45
    differ north.png at45.png || exit 1
    kept_heading 45.00 || exit 1
    xdotool key shift+bracketleft
    view_picture at30.png
    differ at30.png at45.png || exit 1
    kept_heading 30.00 || exit 1

    # A click on the view: nothing turns.
    local height menu
    height=$(xwininfo -id "$main" | awk '/Height:/ {print $2}')
    menu=$(( height - 374 ))
    xdotool mousemove --window "$main" 300 $(( 250 + menu )) click 1
    view_picture clicked.png
    [ "$(compare -metric AE at30.png clicked.png null: 2>&1 || true)" = 0 ] ||
        { echo "a click turned the view" >&2; exit 1; }

    # 124 pixels to the right across the 496-pixel view is 45 degrees more: 75.
    xdotool mousemove --window "$main" 300 $(( 250 + menu )) mousedown 1
    for step in $(seq 1 31); do
        xdotool mousemove --window "$main" $(( 300 + 4 * step )) $(( 250 + menu ))
    done
    xdotool mouseup 1
    view_picture dragged.png
    screenshot heading-75
    differ at30.png dragged.png || exit 1
    kept_heading 75.00 || exit 1
    exit_program "$main" "$pid"
}
under_x with_openbox flow "$1"
