#!/usr/bin/env bash
# The real program under openbox on a 1920 x 1080 screen, where the window magnified 3 times
# (1761 x 1141 and the frame) would not fit: `--zoom 3` starts at 2, Ctrl+Plus goes no further,
# the whole frame lies on the screen and the compass's south arrow can be pressed. Moved towards
# the bottom right corner and magnified again, the window comes back inside the screen. On 1150
# rows, which hold the window at 3 but not its frame as well, `--zoom 3` starts at 2. With
# openbox keeping the bottom 300 rows for itself (its work area is 1920 x 780), `--zoom 2`
# starts at 1. Usage: zoom_fits_the_screen.sh PROGRAM DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../support/xflow.sh"
enter_workdir "$2"
export XVFB_SCREEN=1920x1080x24

client_width() {
    xwininfo -id "$main" | awk '/Width:/ { print $2 }'
}

# The main window with the window manager's frame around it lies within WIDTH x HEIGHT.
frame_within() {
    local info x y width height left right top bottom
    info=$(xwininfo -id "$main")
    x=$(echo "$info" | awk '/Absolute upper-left X:/ { print $4 }')
    y=$(echo "$info" | awk '/Absolute upper-left Y:/ { print $4 }')
    width=$(echo "$info" | awk '/Width:/ { print $2 }')
    height=$(echo "$info" | awk '/Height:/ { print $2 }')
    read -r left right top bottom < <(xprop -id "$main" _NET_FRAME_EXTENTS | tr -d ',' |
        awk '{ print $3, $4, $5, $6 }')
    x=$((x - left)); y=$((y - top))
    width=$((width + left + right)); height=$((height + top + bottom))
    echo "frame: ${width}x${height} at $x,$y"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le "$1" ] && [ $((y + height)) -le "$2" ] ||
        { echo "$3: the frame reaches past ${1}x$2" >&2; return 1; }
}

# The client area (587 x 374 client pixels, each ZOOM x ZOOM) as on the screen into FILE.
client_picture() {
    local height menu
    sleep 1.5
    height=$(xwininfo -id "$main" | awk '/Height:/ { print $2 }')
    menu=$(( height - 374 * $2 ))
    import -window "$main" -crop "$(( 587 * $2 ))x$(( 374 * $2 ))+0+$menu" +repage "$1"
}

# Presses the client pixel X, Y at magnification ZOOM.
press_client() {
    local height menu
    height=$(xwininfo -id "$main" | awk '/Height:/ { print $2 }')
    menu=$(( height - 374 * $3 ))
    xdotool mousemove --window "$main" $(( $1 * $3 + $3 / 2 )) $(( menu + $2 * $3 + $3 / 2 )) click 1
}

start_zoomed() {
    "$1" --zoom "$2" &
    pid=$!
    main=$(window "Orovia: Western U.S.") || return 1
    sleep 1.5
    xdotool windowfocus --sync "$main"
}

on_the_whole_screen() {
    start_zoomed "$1" 3 || exit 1
    screenshot zoom-3-asked
    [ "$(client_width)" = 1174 ] || { echo "--zoom 3 shows $(client_width) pixels across" >&2; exit 1; }
    frame_within 1920 1080 "--zoom 3" || exit 1
    xdotool key ctrl+plus
    sleep 1
    [ "$(client_width)" = 1174 ] || { echo "Ctrl+Plus went on to $(client_width)" >&2; exit 1; }
    frame_within 1920 1080 "Ctrl+Plus" || exit 1

    client_picture before-drift.png 2
    press_client 45 348 2  # the compass's south arrow
    sleep 2
    press_client 44 329 2  # the compass's middle: stop
    client_picture after-drift.png 2
    screenshot drifted-south
    [ "$(compare -metric AE before-drift.png after-drift.png null: 2>&1 || true)" != 0 ] ||
        { echo "the south arrow could not be pressed" >&2; exit 1; }

    xdotool key ctrl+minus
    sleep 1
    xdotool windowmove "$main" 1200 600
    sleep 1
    xdotool key ctrl+plus
    sleep 1.5
    screenshot magnified-near-the-corner
    [ "$(client_width)" = 1174 ] || { echo "Ctrl+Plus at 1 shows $(client_width) across" >&2; exit 1; }
    frame_within 1920 1080 "magnified near the corner" || exit 1
    exit_program "$main" "$pid"
}

# 1141 rows fit 1150, but not with openbox's frame of 25 rows.
frame_included() {
    start_zoomed "$1" 3 || exit 1
    [ "$(client_width)" = 1174 ] ||
        { echo "--zoom 3 on 1150 rows shows $(client_width) across" >&2; exit 1; }
    frame_within 1920 1150 "--zoom 3 on 1150 rows" || exit 1
    exit_program "$main" "$pid"
}

within_the_work_area() {
    start_zoomed "$1" 2 || exit 1
    screenshot zoom-2-in-work-area
    [ "$(client_width)" = 587 ] ||
        { echo "--zoom 2 in a 780-row work area shows $(client_width) across" >&2; exit 1; }
    xdotool key ctrl+plus
    sleep 1
    [ "$(client_width)" = 587 ] || { echo "Ctrl+Plus went on to $(client_width)" >&2; exit 1; }
    exit_program "$main" "$pid"
}

under_x with_openbox on_the_whole_screen "$1"
XVFB_SCREEN=1920x1150x24 under_x with_openbox frame_included "$1"
sed 's|<bottom>0</bottom>|<bottom>300</bottom>|' /etc/xdg/openbox/rc.xml > openbox-margins.xml
export OPENBOX_CONFIG=$PWD/openbox-margins.xml
under_x with_openbox within_the_work_area "$1"
