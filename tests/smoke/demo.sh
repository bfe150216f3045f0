#!/usr/bin/env bash
# The real program under a virtual X server runs Help > Demo: it asks first, opens and closes its
# close-up window, answers nothing while it runs, and is done in 57 to 76 seconds without keeping
# the processor busy. A command chosen during the demo is dropped: About, asked for once a
# second, opens once the demo is over, which times it, and only once. The settings file left by
# Exit holds the demo's place and focus width. Usage: demo.sh PROGRAM
# DATA_DIR
set -euo pipefail
source "$(dirname "$0")/../support/xflow.sh"
enter_workdir "$2"

# Processor time used so far by process PID, in clock ticks.
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

flow() {
    local start cpu_start end cpu_end seconds cpu_seconds
    start_program "$1" || exit 1
    menu h d
    window "Demonstration" >/dev/null || exit 1
    sleep 0.5
    xdotool key Return
    start=$(date +%s.%N); cpu_start=$(cpu "$pid")
    window "Close-Up:" 76 >/dev/null || exit 1
    for _ in $(seq 1 100); do
        xdotool search --onlyvisible --name "Close-Up:" >/dev/null || break
        sleep 0.2
    done
    if xdotool search --onlyvisible --name "Close-Up:" >/dev/null; then
        echo "the close-up window stayed open" >&2
        exit 1
    fi
    for _ in $(seq 1 80); do
        xdotool windowfocus "$main" 2>/dev/null || true
        menu h a
        sleep 0.6
        xdotool search --onlyvisible --name "^About$" >/dev/null && break
    done
    window "About" 1 >/dev/null || exit 1
    end=$(date +%s.%N); cpu_end=$(cpu "$pid")
    seconds=$(awk "BEGIN { print $end - $start }")
    cpu_seconds=$(awk "BEGIN { print ($cpu_end - $cpu_start) / $(getconf CLK_TCK) }")
    echo "demo: $seconds s, processor $cpu_seconds s"
    # The 19 pauses alone take 57 to 76 s; the once-a-second poll for About adds up to 2 s.
    if awk "BEGIN { exit !($seconds < 57 || $seconds > 79) }"; then
        echo "the demo took $seconds s" >&2
        exit 1
    fi
    # A demo that waited by spinning would use about a processor second per second.
    if awk "BEGIN { exit !($cpu_seconds > 10) }"; then
        echo "the demo kept the processor busy" >&2
        exit 1
    fi
    xdotool key Escape
    sleep 1.5
    if xdotool search --onlyvisible --name "^About$" >/dev/null; then
        echo "About, asked for during the demo, opened again after it" >&2
        exit 1
    fi
    exit_program "$main" "$pid"
}
under_x flow "$1"

read -r latitude longitude _ _ width _ < <(od -An -t d2 -w12 zelk.ini)
echo "settings: $latitude $longitude width $width"
[ "$latitude $longitude" = "39 122" ] || { echo "not the demo's sheet" >&2; exit 1; }
[ "$width" = 65 ] || { echo "not the demo's focus width" >&2; exit 1; }
