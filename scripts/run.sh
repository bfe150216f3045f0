#!/usr/bin/env bash
# Installs what is missing, builds the viewer and starts it in a per-user working directory that
# is seeded once with the bundled map data. The viewer reads and writes its files there (settings,
# palettes, exports), so the checkout stays clean and nothing the user saved is overwritten.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
OROVIA_TARGET=orovia "$top/scripts/build.sh" "$top/build"

work=${OROVIA_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/orovia}
mkdir -p "$work"
for f in "$top"/data/*.dat; do
    [ -e "$f" ] || continue
    [ -e "$work/$(basename "$f")" ] || cp "$f" "$work/"
done
# The help document is the program's own, not the user's: always the checkout's.
cp "$top/resources/help/zelk.hlp" "$work/"
cd "$work"
exec "$top/build/src/app/orovia"
