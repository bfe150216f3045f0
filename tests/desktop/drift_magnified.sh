#!/usr/bin/env bash
# The real program under openbox, magnified 2 and then 3 times by --zoom: a drift east shows each
# step whole. The window's picture once the drift stops is the one a full repaint shows after
# another window has covered the whole of it and gone: no part of a step is left unshown.
# Usage: drift_magnified.sh PROGRAM DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../support/xflow.sh"
enter_workdir "$2"
export XVFB_SCREEN=1920x1300x24

# The client area (587 x 374 client pixels, each ZOOM x ZOOM) as on the screen into FILE.
client_picture() {
    local height menu
    sleep 1.5
    height=$(xwininfo -id "$main" | awk '/Height:/ {print $2}')
    menu=$(( height - 374 * $2 ))
    import -window "$main" -crop "$(( 587 * $2 ))x$(( 374 * $2 ))+0+$menu" +repage "$1"
}

# Presses the client pixel X, Y at magnification ZOOM.
press_client() {
    local height menu
    height=$(xwininfo -id "$main" | awk '/Height:/ {print $2}')
    menu=$(( height - 374 * $3 ))
    xdotool mousemove --window "$main" $(( $1 * $3 + $3 / 2 )) $(( menu + $2 * $3 + $3 / 2 )) click 1
}

# Another window over the whole screen for a moment: every pixel of the main window is exposed.
cover_and_uncover() {
    local cover
    xmessage -title covering -geometry 1900x1280+0+0 "covering" 2>/dev/null &
    cover=$!
    window covering >/dev/null || { kill "$cover"; return 1; }
    sleep 1
    kill "$cover"
    wait "$cover" 2>/dev/null || true
    xdotool windowactivate --sync "$main"
}

# Starts PROGRAM magnified ZOOM times, drifts east, stops and compares.
drift_at() {
    local zoom=$2
    "$1" --zoom "$zoom" &
    pid=$!
    main=$(window "Orovia: Western U.S.") || return 1
    sleep 1
    xdotool windowfocus --sync "$main"
    client_picture "start-$zoom.png" "$zoom"
    press_client 63 330 "$zoom"  # the compass's east arrow
    sleep 3
    client_picture "drifting-$zoom.png" "$zoom"
    screenshot "drifting-x$zoom"
    press_client 44 329 "$zoom"  # the compass's middle: stop
    client_picture "stopped-$zoom.png" "$zoom"
    screenshot "stopped-x$zoom"
    [ "$(compare -metric AE "start-$zoom.png" "stopped-$zoom.png" null: 2>&1 || true)" != 0 ] ||
        { echo "the drift at $zoom did not move the view" >&2; return 1; }
    cover_and_uncover || return 1
    client_picture "exposed-$zoom.png" "$zoom"
    screenshot "exposed-x$zoom"
    local stale
    stale=$(compare -metric AE "stopped-$zoom.png" "exposed-$zoom.png" null: 2>&1 || true)
    [ "$stale" = 0 ] ||
        { echo "at $zoom, $stale pixels shown after the drift were not the window's" >&2; return 1; }
    exit_program "$main" "$pid"
}

flow() {
    drift_at "$1" 2 && drift_at "$1" 3
}

under_x with_openbox flow "$1"
