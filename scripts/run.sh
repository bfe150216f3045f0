#!/usr/bin/env bash
# Installs what is missing, builds the viewer and starts it in a per-user working directory that
# is seeded once with the bundled map data (see src/app/orovia-launch.in). The viewer reads and
# writes its files there (settings, palettes, exports), so the checkout stays clean and nothing
# the user saved is overwritten.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
OROVIA_TARGET=orovia "$top/scripts/build.sh" "$top/build"
exec "$top/build/src/app/orovia-launch"
