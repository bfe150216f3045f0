#!/usr/bin/env bash
# Runs gdal_viewshed and orovia-export --viewshed side by side on the same sheet, from the same
# sample, and prints the time each program takes and how far they agree.
#
#   scripts/compare-viewshed.sh BUILD_DIR [ROW COLUMN [NORTH WEST]]
#
# The observer stands on sample ROW, COLUMN (205 402: Mount Whitney) of the map file whose
# north-west corner is NORTH, WEST (40 125), 2 m above the ground. gdal_viewshed measures
# distances on the grid's own georeferencing, so the exported heights are given one in metres:
# an equidistant projection true at the observer's latitude, whose pixels are the arc-minutes
# there on WGS84. Both use the curvature coefficient 0.85714. Each time is the best of five runs
# of the whole program (start, reading, working out, writing).
set -euo pipefail
build=$(cd "$1" && pwd)
row=${2:-205} column=${3:-402} north=${4:-40} west=${5:-125}
top=$(cd "$(dirname "$0")/.." && pwd)
exporter="$build/tools/export/orovia-export"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$exporter" --data "$top/data" --bounds "$((west - 1))" "$((north - 4))" "$((west - 9))" \
    "$((north - 1))" -o heights.tif >/dev/null
read -r latitude longitude dx dy <<<"$(awk -v r="$row" -v c="$column" -v n="$north" -v w="$west" '
    BEGIN { a = 6378137; f = 1 / 298.257223563; e2 = f * (2 - f); pi = atan2(0, -1)
            lat = n - r / 60; phi = lat * pi / 180; s = sin(phi); q = 1 - e2 * s * s
            m = pi / 10800
            printf "%.14f %.14f %.6f %.6f", lat, w - c / 60, a / sqrt(q) * cos(phi) * m,
                   a * (1 - e2) / (q * sqrt(q)) * m }')"
gdal_translate -q -a_srs "+proj=eqc +lat_ts=$latitude +lon_0=-$longitude +datum=WGS84 +units=m" \
    -a_ullr 0 0 "$(awk -v d="$dx" 'BEGIN { print 600 * d }')" \
    "$(awk -v d="$dy" 'BEGIN { print -300 * d }')" heights.tif metres.tif
ox=$(awk -v d="$dx" -v c="$column" 'BEGIN { printf "%.3f", (c + 0.5) * d }')
oy=$(awk -v d="$dy" -v r="$row" 'BEGIN { printf "%.3f", -(r + 0.5) * d }')

best() {  # the best wall time in milliseconds of five runs of the command
    local best=999999 start end ms
    for _ in 1 2 3 4 5; do
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        ms=$(( (end - start) / 1000000 ))
        (( ms < best )) && best=$ms
    done
    echo "$best"
}
gdal_ms=$(best gdal_viewshed -q -cc 0.85714 -oz 2 -ox "$ox" -oy "$oy" metres.tif gdal.tif)
ours_ms=$(best "$exporter" --data "$top/data" --viewshed "$latitude,$longitude" -o ours.tif)

for f in heights gdal ours; do gdal_translate -q -of XYZ "$f.tif" "$f.xyz"; done
paste -d' ' heights.xyz gdal.xyz ours.xyz | awk -v g="$gdal_ms" -v o="$ours_ms" '
    $3 != -32768 { land++; a = $6 == 255; b = $9 == 255
                   agree += a == b; gs += a; os += b; only += a && !b }
    END { printf "gdal_viewshed %d ms, orovia-export --viewshed %d ms (whole programs)\n", g, o
          printf "land samples %d: agree %d (%.2f %%); seen by gdal_viewshed %d, by orovia %d, " \
                 "by gdal_viewshed alone %d\n", land, agree, 100 * agree / land, gs, os, only }'
