#!/usr/bin/env bash
# The real program under a virtual X server runs Help > Demo: it asks first, opens and closes its
# close-up window, answers nothing while it runs, and is done in 57 to 76 seconds without keeping
# the processor busy. A command chosen during the demo waits for its end, which times it. The
# settings file left by Exit holds the demo's place and focus width. Usage: demo.sh PROGRAM
# DATA_DIR
set -euo pipefail
program=$1
data=$2
export QT_QPA_PLATFORM=xcb

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$data"/*.dat "$work/"
cd "$work"

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -u
    program=$1
    # Waits up to $2 seconds (default 20) for a window of that title; prints its id.
    window() {
        for _ in $(seq 1 $(( ${2:-20} * 5 ))); do
            id=$(xdotool search --name "$1" 2>/dev/null | head -1)
            [ -n "$id" ] && { echo "$id"; return 0; }
            sleep 0.2
        done
        echo "no window \"$1\"" >&2
        return 1
    }
    # Processor time used so far by the process, in clock ticks.
    cpu() { awk "{ print \$14 + \$15 }" /proc/$pid/stat; }
    "$program" & pid=$!
    main=$(window "Orovia: Western U.S.") || exit 1
    sleep 1
    xdotool windowfocus --sync "$main"
    xdotool key alt+h; sleep 0.4; xdotool key d
    window "Demonstration" >/dev/null || exit 1
    sleep 0.5
    xdotool key Return
    start=$(date +%s.%N); cpu_start=$(cpu)
    closeup=$(window "Close-Up:" 76) || exit 1
    for _ in $(seq 1 100); do xdotool search --onlyvisible --name "Close-Up:" >/dev/null || break; sleep 0.2; done
    if xdotool search --onlyvisible --name "Close-Up:" >/dev/null; then
        echo "the close-up window stayed open" >&2
        exit 1
    fi
    # About, chosen now, opens only once the demo is over.
    xdotool windowfocus "$main" 2>/dev/null
    xdotool key alt+h; sleep 0.4; xdotool key a
    about=$(window "About" 76) || exit 1
    end=$(date +%s.%N); cpu_end=$(cpu)
    seconds=$(awk "BEGIN { print $end - $start }")
    cpu_seconds=$(awk "BEGIN { print ($cpu_end - $cpu_start) / $(getconf CLK_TCK) }")
    echo "demo: $seconds s, processor $cpu_seconds s"
    # The 19 pauses alone take 57 to 76 s; the poll for About adds a little.
    if awk "BEGIN { exit !($seconds < 57 || $seconds > 78) }"; then
        echo "the demo took $seconds s" >&2
        exit 1
    fi
    # A demo that waited by spinning would use about a processor second per second.
    if awk "BEGIN { exit !($cpu_seconds > 10) }"; then
        echo "the demo kept the processor busy" >&2
        exit 1
    fi
    xdotool key Escape; sleep 0.5
    xdotool windowfocus --sync "$main"
    xdotool key alt+f; sleep 0.4; xdotool key x
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    if kill -0 "$pid" 2>/dev/null; then
        echo "the program did not end on Exit" >&2
        kill "$pid"
        exit 1
    fi
' flow "$program"

read -r latitude longitude _ _ width _ < <(od -An -t d2 -w12 zelk.ini)
echo "settings: $latitude $longitude width $width"
[ "$latitude $longitude" = "39 122" ] || { echo "not the demo's sheet" >&2; exit 1; }
[ "$width" = 65 ] || { echo "not the demo's focus width" >&2; exit 1; }
