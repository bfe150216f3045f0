#!/usr/bin/env bash
# A fresh install into a temporary prefix: every file in its usual place, the desktop entry and
# the manual pages well formed, a picture drawn by the installed orovia-render without a display,
# and the installed viewer started from a directory that is not the checkout under a virtual X
# server, through the launcher and by itself. It must seed its working directory from the
# installed data, read its help document where it is installed, and write its settings there on
# Exit. Usage: install_and_run.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "$0")/../../support/xflow.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "$*" >&2; exit 1; }
for f in bin/orovia bin/orovia-import bin/orovia-palette libexec/orovia/orovia share/orovia/zelk.hlp \
    share/orovia/data/50125.dat share/orovia/data/city.dat share/orovia/data/places.txt \
    share/orovia/data/README.md \
    share/applications/orovia.desktop share/icons/hicolor/32x32/apps/orovia.png \
    share/icons/hicolor/64x64/apps/orovia.png share/man/man1/orovia.1 \
    share/man/man1/orovia-import.1 bin/orovia-render share/man/man1/orovia-render.1 \
    share/man/man1/orovia-palette.1 bin/orovia-export share/man/man1/orovia-export.1; do
    [ -e "$prefix/$f" ] || fail "not installed: $f"
done
[ "$(ls "$prefix"/share/orovia/data/*.dat | wc -l)" = 9 ] || fail "not every map file installed"
desktop-file-validate "$prefix/share/applications/orovia.desktop" || fail "desktop entry invalid"
for page in "$prefix"/share/man/man1/*.1; do
    warnings=$(groff -man -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || fail "$page: $warnings"
    # mandoc reads the date only in the forms it knows, such as 2026-12-16.
    warnings=$(mandoc -Tlint -W warning "$page" 2>&1) || fail "$page: $warnings"
done
for tool in orovia-import orovia-export orovia-palette orovia-render; do
    "$prefix/bin/$tool" --version >/dev/null || fail "$tool does not run"
done

# A picture from the installed data, with no display at all.
(cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/orovia-render" --lat 39 \
    --lon 122 --view 3d --data "$prefix/share/orovia/data" -o picture.png) ||
    fail "orovia-render failed without a display"
[ "$(head -c 8 "$scratch/picture.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
    fail "orovia-render wrote no PNG file"

# Without --data, from another directory and with an empty working directory, the installed
# orovia-render reads the installed data.
mkdir -p "$scratch/elsewhere" "$scratch/nohome"
(cd "$scratch/elsewhere" && OROVIA_HOME=$scratch/nohome env -u DISPLAY -u WAYLAND_DISPLAY \
    "$prefix/bin/orovia-render" --lat 39 --lon 122 --view 3d -o picture.png) ||
    fail "orovia-render without --data did not find the installed data"
[ -s "$scratch/elsewhere/picture.png" ] || fail "orovia-render without --data wrote no picture"

# Started from elsewhere, with the working directory the environment names.
export OROVIA_HOME=$scratch/home/orovia
cd "$scratch"
flow() {
    start_program "$1" || exit 1
    menu h i
    window "Orovia Help" >/dev/null || exit 1
    exit_program "$main" "$pid"
}
under_x flow "$prefix/bin/orovia"

[ -f "$OROVIA_HOME/50125.dat" ] || fail "working directory not seeded"
[ ! -e "$OROVIA_HOME/zelk.hlp" ] || fail "the help document was copied instead of read where installed"
[ -f "$OROVIA_HOME/zelk.ini" ] || fail "no settings written in the working directory"
[ ! -e "$scratch/zelk.ini" ] || fail "settings written where the program was started"
# The installed program started by itself does the same, seeding from the installation (whose
# data is marked here by one file more than the checkout has).
cp "$prefix/share/orovia/data/50125.dat" "$prefix/share/orovia/data/99125.dat"
export OROVIA_HOME=$scratch/bare/orovia
under_x flow "$prefix/libexec/orovia/orovia"
[ -f "$OROVIA_HOME/99125.dat" ] || fail "the installed program by itself did not seed from the installation"
[ -f "$OROVIA_HOME/zelk.ini" ] || fail "the installed program by itself wrote no settings there"
[ ! -e "$scratch/zelk.ini" ] || fail "settings written where the program was started"

echo "installed and ran from $prefix"
