#!/usr/bin/env bash
# The real program under openbox on a German desktop (de_DE.UTF-8, whose numbers take a decimal
# comma): Location > Specify Lat / Long shows its position with a decimal point, OK on it stays
# there, and a position typed with a comma (36,5 / 117,5) or a point (36.5 / 117.5) goes to the
# same place, fractions and all. Where it went is checked on the lat/long readout, against the
# readout orovia-render draws for that position in the C locale.
# Usage: latlong_decimal_comma.sh PROGRAM DATA_DIR RENDERER
set -euo pipefail
source "$(dirname "$0")/../support/xflow.sh"
renderer=$3
enter_workdir "$2"

if ! locale -a | grep -qix 'de_DE.utf-\?8'; then
    echo "the de_DE.UTF-8 locale is not installed (scripts/test.sh installs it)" >&2
    exit 77
fi

# The lat/long readout: the control panel's first two lines, client pixels (0, 0) to (89, 43).
readout() {
    convert "$1" -crop 90x44+0+0 +repage "$2"
}

# The readout orovia-render draws at LAT N, LON W, into NAME.png, in the C locale.
expected_readout() {
    LC_ALL=C "$renderer" --lat "$2" --lon "$3" --auto-scale --data "$work" -o "full-$1.png" \
        >/dev/null
    readout "full-$1.png" "$1.png"
}
expected_readout at-47.5-120 47.5 120
expected_readout at-36.5-117.5 36.5 117.5
expected_readout at-36-117 36 117
expected_readout at-47-120 47 120
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]; }
! same at-36.5-117.5.png at-36-117.png && ! same at-47.5-120.png at-47-120.png ||
    { echo "the readouts of whole and fractional degrees are alike: nothing would be seen" >&2; exit 1; }

# The readout of the main window as on the screen, below the menu bar, into FILE.
shown_readout() {
    local height menu
    sleep 1.5
    height=$(xwininfo -id "$main" | awk '/Height:/ {print $2}')
    menu=$(( height - 374 ))
    import -window "$main" -crop "90x44+0+$menu" +repage "$1"
}

# Opens Specify Lat / Long, types LATITUDE and LONGITUDE over its texts (none: keeps them) and
# presses OK.
specify() {
    local dialog
    menu l l
    dialog=$(window "Specify Latitude / Longitude") || exit 1
    sleep 0.5
    if [ $# -gt 0 ]; then
        xdotool key ctrl+a; xdotool type --delay 50 "$1"
        xdotool key Tab ctrl+a; xdotool type --delay 50 "$2"
        sleep 0.3
    fi
    screenshot "latlong-dialog-$#"
    # OK lies at 13, 52 (37 x 14) in the 115 x 72 dialog units of the template.
    click_at_fraction "$dialog" 63 230 118 144
    window_gone "Specify Latitude / Longitude" || exit 1
}

# Checks that the readout shown is the one expected at NAME.
went_to() {
    shown_readout "shown-$1.png"
    same "shown-$1.png" "$1.png" || { echo "the readout does not show $1" >&2; exit 1; }
    echo "went to $1"
}

flow() {
    start_program "$1" || exit 1
    went_to at-47.5-120
    specify
    went_to at-47.5-120
    specify "36,5" "117,5"
    went_to at-36.5-117.5
    screenshot latlong-comma
    specify "36" "117"
    went_to at-36-117
    specify "36.5" "117.5"
    went_to at-36.5-117.5
    exit_program "$main" "$pid"
}
export LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8
under_x with_openbox flow "$1"
