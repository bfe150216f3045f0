#!/usr/bin/env bash
# Makes the README's picture of the main view (colours, cities and markings on) on the bundled
# data under a virtual X server: docs/images/main-view.png. Builds what it needs in build/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
OROVIA_TARGET=orovia-screens "$top/scripts/build.sh" "$top/build"
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
"$top/tests/screens/take-screenshots.sh" "$top/build/tests/screens/orovia-screens" "$shots" >/dev/null
mkdir -p "$top/docs/images"
cp "$shots/main-colors.png" "$top/docs/images/main-view.png"
echo "$top/docs/images/main-view.png"
