#!/usr/bin/env bash
# A fresh install into a temporary prefix: every file in its usual place, the desktop entry and
# the manual pages well formed, and the installed viewer started from a directory that is not the
# checkout under a virtual X server. It must seed its working directory from the installed data,
# find its help document, and write its settings there on Exit. Usage: install_and_run.sh
# BUILD_DIR
set -euo pipefail
build=$1
export QT_QPA_PLATFORM=xcb

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "$*" >&2; exit 1; }
for f in bin/orovia bin/orovia-import libexec/orovia/orovia share/orovia/zelk.hlp \
    share/orovia/data/50125.dat share/orovia/data/city.dat share/orovia/data/README.md \
    share/applications/orovia.desktop share/icons/hicolor/32x32/apps/orovia.png \
    share/icons/hicolor/64x64/apps/orovia.png share/man/man1/orovia.1 \
    share/man/man1/orovia-import.1; do
    [ -e "$prefix/$f" ] || fail "not installed: $f"
done
[ "$(ls "$prefix"/share/orovia/data/*.dat | wc -l)" = 9 ] || fail "not every map file installed"
desktop-file-validate "$prefix/share/applications/orovia.desktop" || fail "desktop entry invalid"
for page in "$prefix"/share/man/man1/*.1; do
    warnings=$(groff -man -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || fail "$page: $warnings"
done
"$prefix/bin/orovia-import" --help >/dev/null 2>&1 || [ $? = 2 ] || fail "orovia-import does not run"

# Started from elsewhere, with the working directory the environment names.
export OROVIA_HOME=$scratch/home/orovia
cd "$scratch"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -u
    program=$1
    window() {
        for _ in $(seq 1 100); do
            id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
            [ -n "$id" ] && { echo "$id"; return 0; }
            sleep 0.2
        done
        echo "no window \"$1\"" >&2
        return 1
    }
    "$program" & pid=$!
    main=$(window "Orovia: Western U.S.") || exit 1
    sleep 1
    xdotool windowfocus --sync "$main"
    xdotool key alt+h; sleep 0.4; xdotool key i
    window "Orovia Help" >/dev/null || exit 1
    xdotool windowfocus --sync "$main"
    xdotool key alt+f; sleep 0.4; xdotool key x
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    if kill -0 "$pid" 2>/dev/null; then
        echo "the program did not end on Exit" >&2
        kill "$pid"
        exit 1
    fi
' run "$prefix/bin/orovia"

[ -f "$OROVIA_HOME/50125.dat" ] || fail "working directory not seeded"
[ -f "$OROVIA_HOME/zelk.hlp" ] || fail "no help document in the working directory"
[ -f "$OROVIA_HOME/zelk.ini" ] || fail "no settings written in the working directory"
[ ! -e "$scratch/zelk.ini" ] || fail "settings written where the program was started"
echo "installed and ran from $prefix"
