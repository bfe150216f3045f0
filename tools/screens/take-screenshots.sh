#!/usr/bin/env bash
# Screenshots of the main window in each display mode, colours off and on, shading-only, taken
# from a virtual X server. Usage: take-screenshots.sh PROGRAM OUT_DIR
set -euo pipefail
program=$1
out=$(mkdir -p "$2" && cd "$2" && pwd)
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$top"/data/*.dat "$work/"
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1024x768x24" "$program" "$work" "$out"
