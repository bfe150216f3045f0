#!/usr/bin/env bash
# Makes the README's pictures with orovia-render on the bundled data, no display needed:
# docs/images/main-view.png (the main view at the starting position, colours, cities and markings
# on) and docs/images/death-valley-3d.png (an expanded 3D view). Builds what it needs in build/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
OROVIA_TARGET=orovia-render "$top/scripts/build.sh" "$top/build"
render() { "$top/build/tools/render/orovia-render" --data "$top/data" "$@"; }
mkdir -p "$top/docs/images"
render --lat 47.5 --lon 120 --colors --cities --markings -o "$top/docs/images/main-view.png"
render --lat 36.4 --lon 117 --view 3d --colors --cities --palette natural --exaggeration 3 \
    --size 960x420 -o "$top/docs/images/death-valley-3d.png"
echo "$top/docs/images/main-view.png $top/docs/images/death-valley-3d.png"
