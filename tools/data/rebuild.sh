#!/usr/bin/env bash
# Rebuilds the bundled data from Debian packages: data/35115.dat ... data/50125.dat and
# data/city.dat, data/places.txt, and the bitmaps and icon in resources/. See data/README.md.
#   tools/data/rebuild.sh [BUILD_DIR]
# Needs root or sudo the first time, to install the packages of scripts/packages-data.txt.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
here="$top/tools/data"
build=${1:-$top/build}
etopo5=/usr/share/ferret-vis/data/etopo5.cdf

"$top/scripts/install-deps.sh" "$top/scripts/packages.txt" "$top/scripts/packages-data.txt"
cmake -S "$top" -B "$build" >/dev/null
cmake --build "$build" --target orovia-import orovia-resources --parallel "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "Exporting PRISMelevation and the maps layers"
Rscript "$here/export-prism.R" "$work/prism.asc"
Rscript "$here/export-layers.R" "$work"
echo "Drawing the land mask from the full-resolution GSHHG shorelines"
"$here/land-mask.sh" "$work/land.nc"

echo "Importing the map files"
start=$(date +%s%N)
"$build/tools/import/orovia-import" --out "$top/data" --force \
    --land-share "$work/land.nc" --lakes "$work/lakes.geojson" --borders "$work/borders.geojson" \
    --zero-is-sea "$work/prism.asc" "$etopo5"
echo "Import took $(( ($(date +%s%N) - start) / 1000000 )) ms"

Rscript "$here/make-cities.R" "$here/labels.csv" "$top/data/city.dat"
Rscript "$here/make-places.R" "$here/landmarks.csv" "$here/labels.csv" "$top/data/places.txt"

"$build/tools/resources/orovia-resources" --land "$work/usland.geojson" \
    --lakes "$work/uslakes.geojson" --borders "$work/borders.geojson" --out "$top/resources"
