#!/usr/bin/env bash
# Starts the real program under a virtual X server in a directory holding the bundled data, waits
# for its main window to appear by its title, then closes the program.
# Usage: window_appears.sh PROGRAM DATA_DIR
set -euo pipefail
program=$1
data=$2
title="Orovia: Western U.S."

# Test runs are headless by default; this one needs the real X platform.
export QT_QPA_PLATFORM=xcb

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$data"/*.dat "$work/"
cd "$work"
export OROVIA_HOME=$work  # the program reads and writes its files there

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    program=$1; title=$2
    "$program" & pid=$!
    for _ in $(seq 1 100); do
        if xwininfo -root -tree 2>/dev/null | grep -qF "\"$title\""; then
            geometry=$(xwininfo -name "$title" | grep -E "Width|Height" | tr -s " ")
            echo "window found:" $geometry
            kill "$pid"
            wait "$pid" 2>/dev/null || true
            exit 0
        fi
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "the program ended before its window appeared" >&2
            exit 1
        fi
        sleep 0.2
    done
    echo "no window titled \"$title\" within 20 seconds" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
' smoke "$program" "$title"
