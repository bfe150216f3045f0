#!/usr/bin/env bash
# The real program under openbox on a 1600 x 1000 screen, started over Mount Rainier: [ and ]
# turn the 3D view to four different pictures and back; Ctrl+Plus shows every client pixel as a
# 2 x 2 block (the window's picture, halved by dropping pixels, is the picture at 1, so every
# panel stays crisp); resting the pointer over the expanded map shows the readout beside it, in a
# window above the client area. Usage: turned_and_magnified.sh PROGRAM DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../support/xflow.sh"
enter_workdir "$2"
export XVFB_SCREEN=1600x1000x24

# The settings file: sheet 50 N 125 W, focus centre column 194, row 188 (46.87 N, 121.77 W),
# 100 miles, exaggeration 1; six 16-bit values, least significant byte first.
printf '\x32\x00\x7d\x00\xc2\x00\xbc\x00\x64\x00\x01\x00' > zelk.ini

# The client area of the main window as on the screen (below the menu bar) into FILE.
client_picture() {
    local height menu
    sleep 1.5
    height=$(xwininfo -id "$main" | awk '/Height:/ {print $2}')
    menu=$(( height - $2 ))
    import -window "$main" -crop "x$2+0+$menu" +repage "$1"
}

differ() {
    local differing
    differing=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    [ "$differing" != 0 ] || { echo "$1 and $2 are the same" >&2; return 1; }
}

wait_for_width() {
    local width
    for _ in $(seq 1 50); do
        width=$(xwininfo -id "$main" | awk '/Width:/ {print $2}')
        [ "$width" -ge "$1" ] && return 0
        sleep 0.2
    done
    echo "the window stayed $width wide" >&2
    return 1
}

flow() {
    start_program "$1" || exit 1
    client_picture north.png 374
    screenshot look-north
    for look in east south west; do
        xdotool key bracketright
        client_picture "$look.png" 374
        screenshot "look-$look"
    done
    differ north.png east.png && differ east.png south.png && differ south.png west.png &&
        differ west.png north.png || exit 1
    xdotool key bracketright
    client_picture north-again.png 374
    [ "$(compare -metric AE north.png north-again.png null: 2>&1 || true)" = 0 ] ||
        { echo "four quarter turns do not come back to the first picture" >&2; exit 1; }

    xdotool key ctrl+plus
    wait_for_width 1174 || exit 1
    client_picture zoom2.png 748
    screenshot magnified-2
    convert zoom2.png -sample 50% zoom2-halved.png
    local differing
    differing=$(compare -metric AE zoom2-halved.png north.png null: 2>&1 || true)
    echo "magnified and halved against the picture at 1: $differing pixels differ"
    [ "$differing" = 0 ] || { echo "the magnified window is not the picture in blocks" >&2; exit 1; }

    # The expanded map; client pixel (252, 235) is the sample of Mount Rainier, row 188, column
    # 194, shown at (504, 470) to (505, 471) of the client area.
    menu d t
    sleep 1.5
    local height menu
    height=$(xwininfo -id "$main" | awk '/Height:/ {print $2}')
    menu=$(( height - 748 ))
    xdotool mousemove --window "$main" 505 $(( 471 + menu ))
    sleep 1
    xdotool mousemove --window "$main" 504 $(( 470 + menu ))
    sleep 1.5
    screenshot readout-over-rainier
    client_picture map-with-pointer.png 748
    menu d m
    sleep 1
    screenshot magnified-2-main-view
    exit_program "$main" "$pid"
    grep -qx 'zoom 2' orovia-view.txt || { echo "the magnification was not kept" >&2; exit 1; }
}
under_x with_openbox flow "$1"
