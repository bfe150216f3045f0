#!/usr/bin/env bash
# The real program under a virtual X server on hostile files in its working directory: garbage,
# truncated, over-long and empty map files, a directory named like a map file, city files of odd
# length, of 400 records and with names lacking terminators, settings files that are short,
# absurd or name no sheet, a palette file of 3 bytes (refused), and help files that are a link to
# /dev/zero, a pipe, a sparse file of 4 GiB and a directory. Each time it must open its window,
# draw every display mode, refuse the palette, say that the help cannot be opened (without hanging
# or growing), and end normally through File > Exit.
# Usage: hostile_inputs.sh PROGRAM DATA_DIR
set -euo pipefail
program=$1
data=$2
source "$(dirname "$0")/../support/xflow.sh"

# Six 16-bit values, least significant byte first, as the settings file holds them.
settings() {
    local value
    for value in "$@"; do
        printf "\\x$(printf %02x $((value & 255)))\\x$(printf %02x $(((value >> 8) & 255)))"
    done
}

# N city records whose 20-byte names have neither terminator nor trailing blank.
unterminated_cities() {
    for i in $(seq 1 "$1"); do
        printf 'PLACE%015d\x94\x11\xe0\x2e' "$i"
    done
}

# The hostile working directory of each run, by name.
scenario() {
    cp "$data"/*.dat .
    printf '\x01\x02\x03' > short.pal
    case $1 in
        maps)
            # The sheet at 48 N 120 W is made of all four hostile files.
            head -c 60000 "$program" > 50125.dat
            cat "$data/50115.dat" "$program" > 50115.dat
            head -c 1000 "$data/45125.dat" > 45125.dat
            : > 45115.dat
            rm 40125.dat && mkdir 40125.dat
            settings 48 120 300 150 100 1 > zelk.ini
            printf 'odd' >> city.dat
            ln -s /dev/zero zelk.hlp
            ;;
        short-settings)
            # Only the sheet: 43 N 120 W, whose south-west file is a directory.
            settings 43 120 > zelk.ini
            rm 40125.dat && mkdir 40125.dat
            unterminated_cities 400 > city.dat
            mkfifo zelk.hlp
            ;;
        absurd-settings)
            settings -32768 32767 -32768 32767 -32768 32767 > zelk.ini
            unterminated_cities 3 > city.dat
            printf 'PLACE' >> city.dat
            truncate -s 4G zelk.hlp
            ;;
        no-sheet)
            settings 40 100 300 150 100 1 > zelk.ini
            : > city.dat
            mkdir zelk.hlp
            ;;
    esac
}

# Starts PROGRAM in the hostile working directory, with its help read from there too; a map file
# that is a directory is reported first, as seeding finds it (the scenarios that have one).
start_hostile() {
    local box
    "$1" --help-from "$PWD" &
    pid=$!
    if [ -d 40125.dat ]; then
        box=$(window "^Error$") || { echo "the directory named like a map file was not reported" >&2; exit 1; }
        xdotool windowfocus --sync "$box"; xdotool key Return
    fi
    main=$(window "Orovia: Western U.S.") || exit 1
    sleep 1
    xdotool windowfocus --sync "$main"
}

flow() {
    local status box
    start_hostile "$1" || exit 1
    menu d d; sleep 0.5
    menu d t; sleep 0.5
    menu d m; sleep 0.5
    menu p l
    window "File Open" >/dev/null || exit 1
    sleep 0.3
    xdotool key ctrl+a; xdotool type --delay 30 short.pal; xdotool key Return
    box=$(window "^Error$" 5) || { echo "the 3-byte palette was not refused" >&2; exit 1; }
    xdotool windowfocus --sync "$box"; xdotool key Return
    window_gone "^Error$" || exit 1
    xdotool windowfocus --sync "$main"
    menu h i
    box=$(window "^Help$") || { echo "the hostile help file was not reported" >&2; exit 1; }
    xdotool windowfocus --sync "$box"; xdotool key Return
    sleep 0.3
    exit_program "$main" "$pid" || exit 1
    wait "$pid" && status=0 || status=$?
    [ "$status" = 0 ] || { echo "the program ended with status $status" >&2; exit 1; }
}

for name in maps short-settings absurd-settings no-sheet; do
    dir=$(mktemp -d)
    (
        trap 'rm -rf "$dir"' EXIT
        cd "$dir"
        export OROVIA_HOME=$dir
        scenario "$name"
        under_x flow "$program" || { echo "failed on: $name" >&2; exit 1; }
        [ -f zelk.ini ] || { echo "$name: no settings written on Exit" >&2; exit 1; }
        echo "$name: window, every display mode, palette and Exit"
    )
done
