#!/usr/bin/env bash
# What a desktop and a distribution read of a fresh install: the program's licence and its data's
# terms, the AppStream description (valid, naming the licence and the menu entry that is
# installed), and the icon at every hicolor size at its true pixel size, with a scalable one.
# Usage: package_files.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "$*" >&2; exit 1; }

doc=$prefix/share/doc/orovia
for f in LICENSE LICENSE.data LICENSES/GPL-3.0.txt LICENSES/LGPL-3.0.txt; do
    [ -s "$doc/$f" ] || fail "not installed: share/doc/orovia/$f"
done
grep -q "GNU GENERAL PUBLIC LICENSE" "$doc/LICENSE" || fail "LICENSE holds no licence text"

metainfo=$prefix/share/metainfo/io.github.orovia.orovia.metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream metainfo installed"
grep -q "<project_license>GPL-2.0-or-later</project_license>" "$metainfo" ||
    fail "the metainfo names another licence"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[ -f "$prefix/share/applications/$launchable" ] || fail "the metainfo launches $launchable, not installed"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --pedantic --no-net "$metainfo" >"$scratch/validate.txt" 2>&1 ||
        fail "metainfo invalid: $(cat "$scratch/validate.txt")"
    # Pedantic hints count too: a clean description has none.
    if grep -q '^[EWIP]:' "$scratch/validate.txt"; then fail "metainfo: $(cat "$scratch/validate.txt")"; fi
fi
# The screenshots the metainfo shows are installed with the program, under their own names.
for shot in $(sed -n 's|.*<image[^>]*>.*/\([^/<]*\.png\)</image>.*|\1|p' "$metainfo"); do
    [ -s "$prefix/share/orovia/screenshots/$shot" ] || fail "screenshot $shot not installed"
done
[ "$(grep -c '<screenshot[ >]' "$metainfo")" -ge 2 ] || fail "fewer than two screenshots"
grep -q '<url type="homepage">' "$metainfo" || fail "the metainfo names no home page"

# A PNG file's width and height, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }
icon=$(sed -n 's/^Icon=//p' "$prefix/share/applications/orovia.desktop")
for size in 16 22 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ -f "$png" ] || fail "no ${size}-pixel icon"
    [ "$(png_size "$png")" = "${size}x${size}" ] || fail "the ${size}-pixel icon is $(png_size "$png")"
done
grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" || fail "no scalable icon"

for page in "$prefix"/share/man/man1/*.1; do
    grep -q "General Public License" "$page" || fail "$page does not name the licence"
done
echo "licence, metainfo and icons installed under $prefix"
