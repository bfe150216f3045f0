#!/usr/bin/env bash
# The Debian package of a build: made by cpack, clean under lintian (no error, no warning),
# depending on the libraries its binaries link and recommending the Wayland platform, every
# installed binary hardened, and the package's own orovia-render drawing a picture from the
# package's own data once unpacked into a scratch root.
# Usage: debian_package.sh BUILD_DIR [HARDENED], HARDENED OFF for a build without the hardening
# flags (the user's own compiler flags), whose binaries are not checked for it.
set -euo pipefail
# The checks read what readelf, lintian and dpkg print, in English whatever the desktop's language.
export LC_ALL=C
build=$1
hardened=${2:-ON}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "$*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.txt" 2>&1 ||
    fail "cpack failed: $(cat "$scratch/cpack.txt")"
deb=$(ls "$scratch"/out/*.deb)
[ -f "$deb" ] || fail "cpack made no package"

fields=$(dpkg-deb --field "$deb" Package Depends Recommends Section)
grep -q '^Package: orovia$' <<<"$fields" || fail "package name: $fields"
grep -q '^Depends:.*libqt6widgets6' <<<"$fields" || fail "no Qt dependency worked out: $fields"
grep -q '^Depends:.*libgdal' <<<"$fields" || fail "no GDAL dependency worked out: $fields"
grep -q '^Depends:.*fonts-dejavu-core' <<<"$fields" || fail "the fonts are not depended on: $fields"
grep -q '^Recommends: qt6-wayland$' <<<"$fields" || fail "qt6-wayland not recommended: $fields"

lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$scratch/lintian.txt" 2>&1 ||
    fail "lintian: $(cat "$scratch/lintian.txt")"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
for f in usr/bin/orovia usr/libexec/orovia/orovia usr/share/orovia/zelk.hlp \
    usr/share/orovia/data/city.dat usr/share/doc/orovia/copyright \
    usr/share/doc/orovia/changelog.Debian.gz usr/share/man/man1/orovia-render.1.gz \
    usr/share/metainfo/io.github.orovia.orovia.metainfo.xml; do
    [ -e "$root/$f" ] || fail "not in the package: $f"
done

binaries=0
for f in "$root"/usr/bin/* "$root"/usr/libexec/orovia/*; do
    head -c 4 "$f" | grep -q ELF || continue
    binaries=$((binaries + 1))
    [ "$hardened" = OFF ] && continue
    # Control-flow protection needs every object of the C library built for it, which this
    # release's is not; the rest is what dpkg-buildflags' hardening gives.
    hardening-check --nocfprotection "$f" >"$scratch/hardening.txt" 2>&1 ||
        fail "not hardened: $(cat "$scratch/hardening.txt")"
done
[ "$binaries" -ge 5 ] || fail "only $binaries binaries in the package"

(cd "$scratch" && env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/orovia-render" --lat 36.5 \
    --lon 118.3 --view 3d --colors --data "$root/usr/share/orovia/data" -o picture.png) ||
    fail "the packaged orovia-render failed"
[ "$(head -c 8 "$scratch/picture.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
    fail "the packaged orovia-render wrote no PNG file"
echo "$(basename "$deb"): lintian clean, $binaries hardened binaries, orovia-render ran from it"
